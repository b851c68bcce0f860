/*
 * Assembles the product group history from the shared HistoryWindow: the HistoryByGroup functions
 * supply query, caption, grid and CSV name, and the constructor adds the controls. The report
 * handler reads rows, request and totals when pressed, so it follows the last run.
 */
#include "reports/crep_history_group.h"

#include "platform/text/language.h"
#include "reports/historybygroup.h"

Trep_history_group::Trep_history_group(QWidget *parent)
    : HistoryWindow({HistoryByGroup::config(), HistoryByGroup::caption, HistoryByGroup::grid,
                     HistoryByGroup::csvFile, History::byProductEmptyResult},
                    parent)
{
    addSideChoice({QStringLiteral("  สินค้าที่..... "), QStringLiteral(" Choose Product group ")});
    addSubjectChoice({QStringLiteral("กลุ่มสินค้า"), QStringLiteral(" Product Group ")},
                     {QStringLiteral("กลุ่มทั้งหมด"), QStringLiteral("All")},
                     {QStringLiteral("เฉพาะกลุ่ม"), QStringLiteral("List")},
                     {QStringLiteral("กลุ่มสินค้า  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Product Group")});
    runOnEnter();
    addLineSortChoice();
    // False, unlike the product and name histories, because this one covers every office.
    addOfficesAndPeriod(false);
    addReportButton(QStringLiteral("SpeedButton4"), lang(QStringLiteral("รายงาน"), QStringLiteral("&Report")),
                    [this] { return HistoryByGroup::makeReport(rows(), request(), lastTotals()); });
    addCsv();
    addMoneyTotals({QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Grand Total")});
    // Called last, when the controls that depend on the side have been added.
    sideChanged();
}
