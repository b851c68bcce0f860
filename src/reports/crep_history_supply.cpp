/*
 * Assembles the supplier group history from the shared HistoryWindow, fixed to the purchase side.
 * HistoryBySupplier has one caption, one grid and one CSV name, so each is given for both sides.
 * The constructor adds the controls and then calls sideChanged(); csvWritten() supplies the text
 * shown about a written file.
 */
#include "reports/crep_history_supply.h"

#include "core/globals.h"
#include "platform/text/language.h"
#include "reports/historybysupplier.h"

Trep_history_supply::Trep_history_supply(QWidget *parent)
    : HistoryWindow({HistoryBySupplier::config(),
                     {HistoryBySupplier::caption, HistoryBySupplier::caption},
                     [](History::Side) { return HistoryBySupplier::grid(); },
                     {HistoryBySupplier::csvFile, HistoryBySupplier::csvFile}},
                    parent)
{
    // Stands in place of addSideChoice(), so the user gets no purchase or sale choice here.
    fixSide(History::Side::Purchase);
    addSubjectChoice({QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral(" Supplier ")}, History::allSubjects,
                     {QStringLiteral("เฉพาะกลุ่ม"), QStringLiteral("List")},
                     {QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral("Supplier")},
                     {QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral("Group Supplier")});
    addSearch(HistoryBySupplier::search);
    addLineSortChoice();
    // False because the listing runs over every office.
    addOfficesAndPeriod(false);
    addReportButton(QStringLiteral("SpeedButton4"),
                    lang(QStringLiteral("รายงาน"), QStringLiteral("&Report 1")),
                    [this] { return HistoryBySupplier::makeReport(rows(), request(), lastTotals()); });
    addCsv();
    addMoneyTotals({QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Total")});
    sideChanged();
}

// The Thai message is built with the program's path, G.AppPath; in English the result is an empty
// string.
QString Trep_history_supply::csvWritten() const
{
    return english() ? QString() : HistoryBySupplier::csvWrittenMessage(G.AppPath);
}
