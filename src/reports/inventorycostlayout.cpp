#include "reports/inventorycostlayout.h"

#include "layouts/listcolumns.h"
#include "platform/money/moneyformat.h"

using namespace ListColumns;

std::unique_ptr<Report> makeInventoryCostReport(DataSet &rows, const InventoryCost::Totals &totals, bool english)
{
    auto report = std::make_unique<Report>();
    report->setTitle(english ? QStringLiteral(" Report Product") : QStringLiteral(" ต้นทุนสินค้าคงเหลือ"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(&rows);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    header->addSystemData({width - 40, 2, 40, rowHeight}, SystemData::Kind::Date, {}, rowFont, Qt::AlignRight);

    const Column columns[] = {
        {"pro_no", 0, 28, Qt::AlignLeft, {}},
        {"pro_name", 29, 55, Qt::AlignLeft, {}},
        {"attrib", 85, 30, Qt::AlignLeft, {}},
        {"pro_unit", 116, 16, Qt::AlignLeft, {}},
        {"m_unit_price", 133, 20, Qt::AlignRight, amountMask},
        {"m_pro_total", 154, 20, Qt::AlignRight, amountMask},
        {"m_sum_price", width - 21, 21, Qt::AlignRight, amountMask},
    };
    const QString titles[] = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot NO. - S/N"),
                              QStringLiteral("หน่วยนับ"),  QStringLiteral("ราคาทุน"),   QStringLiteral("จำนวนที่มี"),
                              QStringLiteral("รวมทุน")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    addFields(report->addBand(BandKind::Detail, rowHeight), &rows, columns);

    Band *summary = report->addBand(BandKind::Summary, rowHeight + 2);
    summary->addHorizontalLine(0, 0, width);
    summary->addLabel({116, 1, 16, rowHeight}, QStringLiteral("รวม"), rowFont);
    const Money sums[] = {totals.unitCosts, totals.quantity, totals.cost};
    for (int i = 0; i < 3; ++i) {
        const Column &c = columns[4 + i];
        summary->addLabel(c.cell(1), MoneyFormat::format(sums[i], amountMask), rowFont, Qt::AlignRight);
    }

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber, QStringLiteral("หน้า %1"),
                          rowFont, Qt::AlignRight);
    return report;
}
