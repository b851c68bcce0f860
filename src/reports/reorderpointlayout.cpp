#include "reports/reorderpointlayout.h"

#include "layouts/listcolumns.h"

using namespace ListColumns;

std::unique_ptr<Report> makeReorderPointReport(DataSet &rows, bool english)
{
    const auto tr = [english](const char *thai, const char *en) {
        return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
    };
    auto report = std::make_unique<Report>();
    report->setTitle(tr("รายงานสินค้าถึงจุดสั่งซื้อ", "Limit Number to order"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(&rows);
    report->setPrintIfEmpty(true);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);

    const Column columns[] = {
        {"pro_no", 0, 35, Qt::AlignLeft, {}},
        {"pro_name", 36, 80, Qt::AlignLeft, {}},
        {"pro_rorder", 117, 25, Qt::AlignRight, {}},
        {"pro_total", 143, 25, Qt::AlignRight, {}},
        {"pro_fill", width - 25, 25, Qt::AlignRight, {}},
    };
    const QString titles[] = {tr("รหัสสินค้า", "Product Id."), tr("ชื่อสินค้า", "Product Name"),
                              tr("จำนวนต่ำสุด", "Limit Number"), tr("จำนวนที่มี", "Balance"),
                              tr("ต้องสั่งซื้อ", "To Order")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    addFields(report->addBand(BandKind::Detail, rowHeight), &rows, columns);
    report->addBand(BandKind::PageFooter, rowHeight);
    return report;
}
