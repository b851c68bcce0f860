#include "reports/expiryreportlayout.h"

#include "layouts/listcolumns.h"

using namespace ListColumns;

std::unique_ptr<Report> makeExpiryReport(DataSet &rows, bool english)
{
    const auto tr = [english](const char *thai, const char *en) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
    };
    auto report = std::make_unique<Report>();
    report->setTitle(tr(" สินค้าหมดอายุ", "Report Product Expire"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(&rows);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);

    const Column columns[] = {
        {"INV_NO", 0, 25, Qt::AlignLeft, {}},
        {"pro_no", 26, 28, Qt::AlignLeft, {}},
        {"pro_name", 55, 50, Qt::AlignLeft, {}},
        {"ATTRIB", 106, 28, Qt::AlignLeft, {}},
        {"mtotal", 135, 20, Qt::AlignRight, amountMask},
        {"pro_unit", 157, 16, Qt::AlignLeft, {}},
        {"EXP_DATE", width - 22, 22, Qt::AlignLeft, {}},
    };
    const QString titles[] = {tr("เลขที่ใบสำคัญ", "Item"),      tr("รหัสสินค้า", "Product Id."),
                              tr("ชื่อสินค้า", "Product Name"),  tr("Lot No-S/N", "Lot No.-S/N"),
                              tr("จำนวนคงเหลือ", "Balance"),    tr("หน่วยนับ", "Unit"),
                              tr("วันหมดอายุ", "Expire Date")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    addFields(report->addBand(BandKind::Detail, rowHeight), &rows, columns);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          tr("หน้า", "Page") + QStringLiteral(" %1"), rowFont, Qt::AlignRight);
    return report;
}
