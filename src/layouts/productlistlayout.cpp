/*
 * Builds a portrait Letter list of courses and products with a quantity total and a row count. One
 * column table drives headings, detail cells and the summary positions, so the three stay aligned.
 * The report refers to the caller's data set, which must outlive it, and the caller owns the
 * returned report.
 */
#include "layouts/productlistlayout.h"

#include "layouts/listcolumns.h"
#include "platform/sql/dataset.h"

namespace {

using namespace ListColumns;

// Each entry gives field, left edge, width, alignment and mask. Neighbours are 1 apart and the
// last column ends at 196. The order is fixed by the titles and by the summary, which use these
// entries by index.
const Column columns[] = {
    {"PRO_NO", 0, 28, Qt::AlignLeft, {}},
    {"PRO_NAME", 29, 58, Qt::AlignLeft, {}},
    {"PRO_BRAND", 88, 22, Qt::AlignLeft, {}},
    {"PRO_TYPE", 111, 22, Qt::AlignLeft, {}},
    {"PRO_GROUP", 134, 12, Qt::AlignLeft, {}},
    {"PRO_SPRICE", 147, 24, Qt::AlignRight, amountMask},
    {"m_pro_total", 172, 24, Qt::AlignRight, amountMask},
};

} // namespace

std::unique_ptr<Report> makeProductListReport(DataSet &products, bool english)
{
    auto report = std::make_unique<Report>();
    report->setTitle(english ? QStringLiteral("Report Course/Product") : QStringLiteral("ทะเบียนคอร์ส/สินค้า"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->setFont(rowFont);
    report->setDataSet(&products);
    // Read after paper and orientation are set, since both determine the printable width.
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 18);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    header->addSystemData({width - 50, 10, 50, rowHeight}, SystemData::Kind::Date, {}, rowFont, Qt::AlignRight);

    const QString titles[] = {english ? QStringLiteral("Product No") : QStringLiteral("รหัสคอร์ส/สินค้า"),
                              english ? QStringLiteral("Product Name") : QStringLiteral("ชื่อคอร์ส/สินค้า"),
                              QStringLiteral("REf1"),
                              QStringLiteral("Ref2"),
                              english ? QStringLiteral("Group") : QStringLiteral("กลุ่ม"),
                              english ? QStringLiteral("Price") : QStringLiteral("ราคา"),
                              english ? QStringLiteral("Qty") : QStringLiteral("จำนวนที่มี")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    // Titles and columns pair up by index and the loop counts the columns, so a new column needs a
    // title at the same place.
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, &products, columns);

    // The count as a sum of ones, so that it follows the rows printed.
    Band *summary = report->addBand(BandKind::Summary, rowHeight + 2);
    summary->addHorizontalLine(0, 1, width);
    summary->addLabel({columns[1].left, 2, 30, rowHeight}, english ? QStringLiteral("Total") : QStringLiteral("รวม"),
                      rowFont);
    summary->addTotal({columns[2].left, 2, columns[2].width, rowHeight}, [] { return Money::whole(1); }, {},
                      rowFont);
    // Index 6 is the m_pro_total column; position and field name must change together if the table
    // is reordered.
    summary->addTotal(columns[6].cell(2), &products, QStringLiteral("m_pro_total"), amountMask, rowFont);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          english ? QStringLiteral("Page %1") : QStringLiteral("หน้า %1"), rowFont,
                          Qt::AlignRight);
    return report;
}
