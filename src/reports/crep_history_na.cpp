/*
 * Assembles the history by name from the shared HistoryWindow, with a search and two report
 * layouts over the same rows, request and totals. The wording of the subject box depends on the
 * side, so it is left blank at first and filled by sideChanged(), which the constructor calls once
 * the controls exist.
 */
#include "reports/crep_history_na.h"

#include "platform/text/language.h"
#include "reports/historybyname.h"

Trep_history_na::Trep_history_na(QWidget *parent)
    : HistoryWindow(
          {HistoryByName::config(), HistoryByName::caption, HistoryByName::grid, HistoryByName::csvFile},
          parent)
{
    addSideChoice({QStringLiteral("  สินค้าที่..... "), QStringLiteral(" Choose Product type ")});
    // Its texts follow the side (sideChanged()).
    addSubjectChoice({}, History::allSubjects, History::oneSubject, {});
    addSearch(HistoryByName::search);
    addLineSortChoice();
    addOfficesAndPeriod(true);
    addReportButton(QStringLiteral("SpeedButton4"),
                    lang(QStringLiteral("รายงาน 1"), QStringLiteral("&Report 1")),
                    [this] { return HistoryByName::makeReport(rows(), request(), lastTotals(), false); });
    // Differs from the first report in the final flag alone; both print the same run.
    addReportButton(QStringLiteral("SpeedButton3"),
                    lang(QStringLiteral("รายงาน 2"), QStringLiteral("&Report 2")),
                    [this] { return HistoryByName::makeReport(rows(), request(), lastTotals(), true); });
    addCsv();
    addMoneyTotals({QStringLiteral("รวมเงิน"), QStringLiteral("Grand total")});
    // Within this constructor the call reaches this class's override, which gives the subject box
    // its first texts.
    sideChanged();
}

// Purchases speak of suppliers and any other side of students. The subject box must already exist,
// as its texts are replaced here.
void Trep_history_na::sideChanged()
{
    if (side() == History::Side::Purchase)
        setSubjectTexts(
            {QStringLiteral("ผู้ขาย"), QStringLiteral(" Supplier ")},
            {QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Supplier")},
            {QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Vendor Click from table")});
    else
        setSubjectTexts(
            {QStringLiteral("นักเรียน"), QStringLiteral(" Student ")},
            {QStringLiteral("นักเรียน  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Student")},
            {QStringLiteral("นักเรียน  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Student Click from table")});
    // The base still has its own work to do on a change of side, so the override must pass the
    // call on.
    HistoryWindow::sideChanged();
}
