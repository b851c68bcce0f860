/*
 * Builds a course sign-in sheet on the shared HistoryWindow, held to the sale side. The report
 * prints the rows with mTitle, which runQuery() sets after a run and a click in the grid replaces.
 * The title is thus read from state when the button is pressed, not worked out by the report
 * handler.
 */
#include "reports/crep_history_pro2.h"

#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "reports/attendancesheet.h"

#include <QTableView>

using History::Side;

// Always the sale side.
Trep_history_pro2::Trep_history_pro2(QWidget *parent)
    : HistoryWindow({AttendanceSheet::config(),
                     {History::byProductCaption.sale, History::byProductCaption.sale},
                     [](Side) { return History::byProductGrid(Side::Sale); },
                     {History::byProductCsv.sale, History::byProductCsv.sale},
                     History::byProductEmptyResult},
                    parent)
{
    addSideChoice({QStringLiteral("  สินค้าที่..... "), QStringLiteral(" Choose Product type ")}, 1);
    addSubjectChoice({QStringLiteral("สินค้า"), QStringLiteral(" Product ")}, History::allSubjects,
                     History::oneSubject,
                     {QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Product")});
    addSearch(AttendanceSheet::search);
    addLineSortChoice();
    addOfficesAndPeriod(true);
    addReportButton(QStringLiteral("SpeedButton4"), lang(QStringLiteral("รายงาน"), QStringLiteral("&Report")),
                    [this] { return AttendanceSheet::makeReport(rows(), mTitle, english()); });
    addCsv();
    addMoneyTotals({QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Total")});
    sideChanged();
    // One course is the sheet's purpose.
    subjectChoice()->setItemIndex(1);
    // Called directly so that the subject controls follow the index set just above.
    subjectChoiceChanged();
    // The base's click has moved to the row by now.
    connect(grid(), &QTableView::clicked, this, [this] { mTitle = AttendanceSheet::title(rows()); });
}

bool Trep_history_pro2::runQuery(QString &error)
{
    // Cleared before the run, so a failed or empty run cannot leave the previous course's name on
    // the sheet.
    mTitle.clear();
    if (!HistoryWindow::runQuery(error))
        return false;
    // With no rows there is no course to name, and the title stays empty.
    if (!rows().isEmpty())
        mTitle = AttendanceSheet::title(rows());
    return true;
}
