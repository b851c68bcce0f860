/*
 * Builds the whole set report in one call. Paper and orientation are set before the width is read,
 * because the title, the set name and the rules are laid out from the printable width. The set's
 * code and name are written into the header once, while the detail fields are bound to the item
 * set through the column table below.
 */
#include "layouts/productsetlayout.h"

#include "layouts/listcolumns.h"
#include "platform/sql/dataset.h"

namespace {

using namespace ListColumns;

// Field, left edge, width, alignment and number mask of each detail column. A column has to end
// before the next one starts: the quantity runs from 83 to 99 and the unit price begins at 100.
// The last column ends at 188.
const Column columns[] = {
    {"pro_no", 0, 26, Qt::AlignLeft, {}},
    {"pro_name", 27, 55, Qt::AlignLeft, {}},
    {"pro_qty", 83, 16, Qt::AlignRight, amountMask},
    {"unit_price", 100, 22, Qt::AlignRight, amountMask},
    {"pro_unit", 124, 16, Qt::AlignLeft, {}},
    {"sum", 141, 24, Qt::AlignRight, amountMask},
    {"pro_group", 167, 12, Qt::AlignLeft, {}},
    {"cut_stock", 180, 8, Qt::AlignHCenter, {}},
};

} // namespace

std::unique_ptr<Report> makeProductSetReport(const QString &setCode, const QString &setName, DataSet &items,
                                             bool english)
{
    auto report = std::make_unique<Report>();
    report->setTitle(english ? QStringLiteral("Product set") : QStringLiteral("รายงานสินค้าจัดเป็นชุด"));
    report->page().setPaper(PageSetup::Paper::A4);
    report->page().setOrientation(QPageLayout::Portrait);
    report->setFont(rowFont);
    report->setDataSet(&items);
    const double width = report->page().printableRect().width();

    // The height is the 12 above the two text rows, the rows themselves and 3 more, so the rule
    // drawn 2 below the rows still lies inside the band.
    Band *header = report->addBand(BandKind::PageHeader, 12 + 2 * rowHeight + 3);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    header->addLabel({0, 12, 30, rowHeight}, english ? QStringLiteral("Set Id.") : QStringLiteral("รหัสชุดสินค้า"));
    header->addLabel({31, 12, 60, rowHeight}, setCode);
    header->addLabel({0, 12 + rowHeight, 30, rowHeight},
                     english ? QStringLiteral("Set name") : QStringLiteral("ชื่อชุดสินค้า"));
    header->addLabel({31, 12 + rowHeight, width - 31, rowHeight}, setName);
    header->addHorizontalLine(0, 12 + 2 * rowHeight + 2, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, &items, columns);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addHorizontalLine(0, 1, width);
    footer->addSystemData({width - 40, 2, 40, rowHeight}, SystemData::Kind::PageNumber, QStringLiteral("%1"),
                          rowFont, Qt::AlignRight);
    return report;
}
