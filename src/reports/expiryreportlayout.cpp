/*
 * Builds the expiry list by creating an empty list report over the rows, adding seven columns and
 * a page number, and handing the report to the caller.
 */
#include "reports/expiryreportlayout.h"

#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeExpiryReport(DataSet &rows, bool english)
{
    const auto tr = [english](const char *thai, const char *en) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
    };
    auto report = StockListLayout::newList(tr(" สินค้าหมดอายุ", "Report Product Expire"), &rows);
    const double width = StockListLayout::width(*report);
    // Each entry gives field, left edge, width, alignment and mask. A column starts just after the
    // previous one ends: 0 + 25 leads to 26. The date is placed from the right edge, so the width
    // must be at least 195 to clear the unit, which ends at 173.
    const Column columns[] = {
        {"INV_NO", 0, 25, Qt::AlignLeft, {}},
        {"pro_no", 26, 28, Qt::AlignLeft, {}},
        {"pro_name", 55, 50, Qt::AlignLeft, {}},
        {"ATTRIB", 106, 28, Qt::AlignLeft, {}},
        {"mtotal", 135, 20, Qt::AlignRight, amountMask},
        {"pro_unit", 157, 16, Qt::AlignLeft, {}},
        {"EXP_DATE", width - 22, 22, Qt::AlignLeft, {}},
    };
    // Matched with the columns by position, so both arrays must be reordered together.
    const QString titles[] = {tr("เลขที่ใบสำคัญ", "Item"),     tr("รหัสสินค้า", "Product Id."),
                              tr("ชื่อสินค้า", "Product Name"), tr("Lot No-S/N", "Lot No.-S/N"),
                              tr("จำนวนคงเหลือ", "Balance"), tr("หน่วยนับ", "Unit"),
                              tr("วันหมดอายุ", "Expire Date")};
    StockListLayout::addColumns(*report, &rows, columns, titles);
    StockListLayout::addPageNumber(*report, tr("หน้า", "Page"));
    return report;
}
