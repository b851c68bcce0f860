#include "reports/memberpointslayout.h"

#include "layouts/listcolumns.h"

using namespace ListColumns;

std::unique_ptr<Report> makeMemberPointsReport(DataSet &rows)
{
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("แต้มสะสม"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(&rows);
    report->setPrintIfEmpty(true);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    header->addSystemData({width - 40, 2, 40, rowHeight}, SystemData::Kind::Date, {}, rowFont, Qt::AlignRight);

    const QString wholeNumber = QStringLiteral("#########");
    const Column columns[] = {
        {"cust_no", 12, 28, Qt::AlignLeft, {}},
        {"cust_name", 41, 75, Qt::AlignLeft, {}},
        {"mbath", 117, 30, Qt::AlignRight, amountMask},
        {"mrate", 148, 22, Qt::AlignRight, wholeNumber},
        {"mpoint", width - 22, 22, Qt::AlignRight, wholeNumber},
    };
    const QString titles[] = {QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("จำนวนเงิน"),
                              QStringLiteral("อัตรา : แต้ม"), QStringLiteral("แต้ม")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    columnHeader->addLabel({0, 0, 10, rowHeight}, QStringLiteral("ที่"), rowFont, Qt::AlignRight);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    detail->addSystemData({0, 0, 10, rowHeight}, SystemData::Kind::DetailNumber, {}, rowFont, Qt::AlignRight);
    addFields(detail, &rows, columns);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addHorizontalLine(0, 0, width);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber, QStringLiteral("หน้า %1"),
                          rowFont, Qt::AlignRight);
    return report;
}
