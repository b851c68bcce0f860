/*
 * Assembles the product history from the shared HistoryWindow, using the by-product functions of
 * History for query, caption, grid and CSV name. The constructor adds the controls and ends with
 * sideChanged(), once they are all in place.
 */
#include "reports/crep_history_pro.h"

#include "platform/text/language.h"
#include "reports/historyreportlayout.h"

Trep_history_pro::Trep_history_pro(QWidget *parent)
    : HistoryWindow({History::byProduct(), History::byProductCaption, History::byProductGrid,
                     History::byProductCsv, History::byProductEmptyResult},
                    parent)
{
    move(2, 15);
    addSideChoice({QStringLiteral("  สินค้าที่..... "), QStringLiteral(" Choose Product type ")});
    addSubjectChoice({QStringLiteral("สินค้า"), QStringLiteral(" Product ")}, History::allSubjects,
                     History::oneSubject,
                     {QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Product")});
    addSearch(History::productSearch);
    addLineSortChoice();
    addOfficesAndPeriod(true);
    // Shared by both buttons below, so they print the same layout. It reads rows, request and
    // totals when pressed, not when the window is built.
    const auto report = [this] {
        return HistoryLayout::makeByProductReport(rows(), request(), lastTotals());
    };
    addReportButton(QStringLiteral("SpeedButton4"), lang(QStringLiteral("รายงาน"), QStringLiteral("&Report")),
                    report);
    // This caption stays Thai in both languages, while that of SpeedButton4 follows the language.
    addReportButton(QStringLiteral("SpeedButton3"), QStringLiteral("รายงาน"), report);
    addCsv();
    addMoneyTotals({QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Total")});
    sideChanged();
}
