/*
 * Builds the printed cost list from a data set and three ready totals. The frame, the columns and
 * the page number come from StockListLayout, and only the summary band is put together here. Its
 * figures are formatted into label texts while the report is built, so they do not follow later
 * changes of the rows.
 */
#include "reports/inventorycostlayout.h"

#include "platform/money/moneyformat.h"
#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeInventoryCostReport(DataSet &rows, const InventoryCost::Totals &totals,
                                                bool english)
{
    auto report = StockListLayout::newList(english ? QStringLiteral(" Report Product")
                                                   : QStringLiteral(" ต้นทุนสินค้าคงเหลือ"),
                                           &rows, StockListLayout::Stamp::Date);
    const double width = StockListLayout::width(*report);
    // Left edge and width follow the field name, with a gap of 1 between the fixed columns: 29 +
    // 55 = 84, so attrib starts at 85. The last column is measured back from the right edge.
    const Column columns[] = {
        {"pro_no", 0, 28, Qt::AlignLeft, {}},
        {"pro_name", 29, 55, Qt::AlignLeft, {}},
        {"attrib", 85, 30, Qt::AlignLeft, {}},
        {"pro_unit", 116, 16, Qt::AlignLeft, {}},
        {"m_unit_price", 133, 20, Qt::AlignRight, amountMask},
        {"m_pro_total", 154, 20, Qt::AlignRight, amountMask},
        {"m_sum_price", width - 21, 21, Qt::AlignRight, amountMask},
    };
    // Thai in both languages.
    const QString titles[] = {QStringLiteral("รหัสสินค้า"),       QStringLiteral("ชื่อสินค้า"),
                              QStringLiteral("Lot NO. - S/N"), QStringLiteral("หน่วยนับ"),
                              QStringLiteral("ราคาทุน"),        QStringLiteral("จำนวนที่มี"),
                              QStringLiteral("รวมทุน")};
    StockListLayout::addColumns(*report, &rows, columns, titles);

    Band *summary = report->addBand(BandKind::Summary, rowHeight + 2);
    summary->addHorizontalLine(0, 0, width);
    summary->addLabel({116, 1, 16, rowHeight}, QStringLiteral("รวม"), rowFont);
    // Same order as the columns from index 4 on, as the loop prints sums[i] under columns[4 + i];
    // a column inserted before m_unit_price shifts that 4.
    const Money sums[] = {totals.unitCosts, totals.quantity, totals.cost};
    for (int i = 0; i < 3; ++i)
        summary->addLabel(columns[4 + i].cell(1), MoneyFormat::format(sums[i], amountMask), rowFont,
                          Qt::AlignRight);

    StockListLayout::addPageNumber(*report, QStringLiteral("หน้า"));
    return report;
}
