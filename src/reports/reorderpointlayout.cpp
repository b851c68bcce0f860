/*
 * Sets five columns and their captions on the shared stock list layout, over rows the caller must
 * keep alive while the report is in use.
 */
#include "reports/reorderpointlayout.h"

#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeReorderPointReport(DataSet &rows, bool english)
{
    const auto tr = [english](const char *thai, const char *en) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
    };
    auto report = StockListLayout::newList(tr("รายงานสินค้าถึงจุดสั่งซื้อ", "Limit Number to order"), &rows);
    report->setPrintIfEmpty(true);
    // The last column is placed back from this width so that it ends at the right edge; the others
    // have fixed places with a gap of 1 between them (0 to 35, then 36 to 116).
    const double width = StockListLayout::width(*report);
    // The numbers in the general format.
    const Column columns[] = {
        {"pro_no", 0, 35, Qt::AlignLeft, {}},
        {"pro_name", 36, 80, Qt::AlignLeft, {}},
        {"pro_rorder", 117, 25, Qt::AlignRight, {}},
        {"pro_total", 143, 25, Qt::AlignRight, {}},
        {"pro_fill", width - 25, 25, Qt::AlignRight, {}},
    };
    // Matched to the columns by position, so both arrays must change together.
    const QString titles[] = {tr("รหัสสินค้า", "Product Id."), tr("ชื่อสินค้า", "Product Name"),
                              tr("จำนวนต่ำสุด", "Limit Number"), tr("จำนวนที่มี", "Balance"),
                              tr("ต้องสั่งซื้อ", "To Order")};
    StockListLayout::addColumns(*report, &rows, columns, titles);
    report->addBand(BandKind::PageFooter, rowHeight);
    return report;
}
