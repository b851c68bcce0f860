/*
 * Lays out the printed ranking of best sellers or best buys. One column table places both the
 * headings and the detail fields, and the summary borrows positions from it, so the three stay
 * aligned. The rows come from the data set while printing, but the grand total arrives ready in
 * the request and is not added up here.
 */
#include "reports/bestsellerslayout.h"

#include "layouts/listcolumns.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "reports/reportlayout.h"

namespace {

using namespace ListColumns;

// Each entry gives the field, left edge, width, alignment and mask. The first starts at 15 to
// leave 0 to 14 for the row number, and neighbours are 1 apart: 15 + 35 = 50, the next at 51. The
// summary refers to entries 1 and 3 by index, so reordering affects it.
const Column columns[] = {
    {"pro_no", 15, 35, Qt::AlignLeft, {}},
    {"pro_name", 51, 75, Qt::AlignLeft, {}},
    {"sqty", 127, 32, Qt::AlignRight, amountMask},
    {"st", 160, 35, Qt::AlignRight, amountMask},
};

} // namespace

std::unique_ptr<Report> makeBestSellersReport(DataSet &ranking, const BestSellersLayoutRequest &request)
{
    const bool en = request.english;
    const bool sellers = request.mode == BestSellersRequest::Mode::Sellers;
    QString title;
    if (en)
        title = sellers ? QStringLiteral("Report Best Sale") : QStringLiteral("Report Best buy");
    else
        title = sellers ? QStringLiteral("รายงานสินค้าที่ขายดี") : QStringLiteral("รายงานสินค้าที่ซื้อมาก");
    auto report = ReportLayout::newLetterList(&ranking, title);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 20);
    header->addLabel({0, 0, width - 50, 10}, report->title(), titleFont);
    header->addSystemData({width - 50, 2, 50, rowHeight}, SystemData::Kind::Date, {}, rowFont,
                          Qt::AlignRight);
    header->addHorizontalLine(0, 11, width);
    // Only the Thai heading tells sold from bought quantities; the English one is the same in both
    // modes.
    QString quantity = sellers ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ");
    const QString heads[] = {en ? QStringLiteral("Product No.") : QStringLiteral("รหัสสินค้า"),
                             en ? QStringLiteral("Product Name") : QStringLiteral("ชื่อสินค้า"),
                             en ? QStringLiteral("QTY") : quantity,
                             en ? QStringLiteral("Amount") : QStringLiteral("รวมเงิน")};
    header->addLabel({0, 12, 14, rowHeight}, en ? QStringLiteral("Item") : QStringLiteral("ที่"), rowFont,
                     Qt::AlignRight);
    // heads runs parallel to columns. A new column needs its heading at the same index, or the
    // loop reads beyond heads.
    for (size_t i = 0; i < std::size(columns); ++i)
        header->addLabel(columns[i].cell(12), heads[i], rowFont, columns[i].align);
    header->addHorizontalLine(0, 19, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    detail->addSystemData({0, 0, 14, rowHeight}, SystemData::Kind::DetailNumber, {}, rowFont, Qt::AlignRight);
    addFields(detail, &ranking, columns);

    // The height leaves room for a rule at 1, the text from 2 to rowHeight + 2 and a second rule
    // at rowHeight + 3.
    Band *summary = report->addBand(BandKind::Summary, rowHeight + 4);
    summary->addHorizontalLine(0, 1, width);
    summary->addLabel({columns[1].left, 2, 40, rowHeight},
                      en ? QStringLiteral("Total") : QStringLiteral("รวม"), rowFont);
    // Printed in the rectangle of the st column, with the same mask, so the total lines up under
    // the amounts. The caller must have computed it from these same rows.
    summary->addLabel(columns[3].cell(2), MoneyFormat::format(request.grandTotal, amountMask), rowFont,
                      Qt::AlignRight);
    summary->addHorizontalLine(0, rowHeight + 3, width);

    // The page line has no English caption.
    ReportLayout::addPageNumberFooter(*report, QStringLiteral("หน้า %1"), true, ListColumns::rowHeight);
    return report;
}
