/*
 * Lays out the printed profit list from rows that are already open and totals that are already
 * summed, so no figure is calculated here. StockListLayout supplies the page, title and column
 * table, and this code adds a summary band with the five totals and then the page number. The
 * columns find their data by field name, so each name has to be one that ProfitReport::run
 * selects.
 */
#include "reports/profitreportlayout.h"

#include "platform/money/moneyformat.h"
#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeProfitReport(DataSet &rows, const ProfitReport::Totals &totals, bool english)
{
    const auto tr = [english](const char *thai, const char *en) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
    };
    const QString mask = QStringLiteral("##,###,##0.00");
    auto report =
        StockListLayout::newList(tr("รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", "Report Profit <Before Vat>"),
                                 &rows, StockListLayout::Stamp::DateTime);
    const double width = StockListLayout::width(*report);
    // Each entry is field, left edge, width, alignment and number mask, with a gap of 1 between
    // neighbours: 0 + 20 ends at 20 and the next starts at 21. The last column hangs from the
    // right edge instead. The one before it ends at 155 + 21 = 176, so the two stay apart only
    // while width is above 195.
    const Column columns[] = {
        {"inv_date", 0, 20, Qt::AlignLeft, {}},        {"pro_no", 21, 25, Qt::AlignLeft, {}},
        {"pro_name", 47, 45, Qt::AlignLeft, {}},       {"attrib", 93, 22, Qt::AlignLeft, {}},
        {"pro_qty", 116, 16, Qt::AlignRight, mask},    {"msum_aver_price_in", 133, 21, Qt::AlignRight, mask},
        {"msum_total", 155, 21, Qt::AlignRight, mask}, {"mbalance", width - 19, 19, Qt::AlignRight, mask},
    };
    // Paired with `columns` by position, so both arrays must change together.
    const QString titles[] = {tr("วันที่", "Date"),
                              tr("รหัสสินค้า", "Product Id"),
                              tr("ชื่อสินค้า", "Product Name"),
                              tr("Lot No. / S/N", "Lot No. / S/N"),
                              tr("จำนวนขาย", "Qty"),
                              tr("รวมราคาซื้อ", "Buy Price"),
                              tr("รวมราคาขาย", "Sale Price"),
                              tr("ส่วนต่าง", "Balance")};
    StockListLayout::addColumns(*report, &rows, columns, titles);

    const struct
    {
        QString caption;
        Money value;
    } sums[] = {{tr("รวมซื้อ", "Sum IN"), totals.sumIn},
                {tr("รวมขาย", "Sum OUT"), totals.sumOut},
                {tr("รวมส่วนต่าง", "Profit"), totals.profit},
                {tr("ส่วนลด", "Discount"), totals.discount},
                {tr("รวมสุทธิ", "Grand Total"), totals.grandTotal}};
    // The 2 added to the rows leaves 1 above them for the line and 1 below.
    Band *summary = report->addBand(BandKind::Summary, std::size(sums) * rowHeight + 2);
    summary->addHorizontalLine(0, 0, width);
    double top = 1;
    for (const auto &s : sums) {
        summary->addLabel({width - 75, top, 40, rowHeight}, s.caption, rowFont, Qt::AlignRight);
        summary->addLabel({width - 30, top, 30, rowHeight}, MoneyFormat::format(s.value, amountMask), rowFont,
                          Qt::AlignRight);
        top += rowHeight;
    }

    StockListLayout::addPageNumber(*report, tr("หน้า", "Page"));
    return report;
}
