/*
 * Lays out the printed list of bookings for a period. A column table drives headings and detail
 * fields alike, and the page footer takes its positions from the same table. The totals are passed
 * in with the request, so they have to be computed from the listing before the report is made.
 */
#include "reports/bookinglayout.h"

#include "layouts/listcolumns.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "reports/reportlayout.h"

namespace {

using namespace ListColumns;

// The order must match the Thai headings in makeBookingReport(). The footer uses entries 4, 6 and
// 7 by index for its captions, the quantity and the amount, so inserting a column means adjusting
// those too.
const Column columns[] = {
    {"INV_NO", 0, 23, Qt::AlignLeft, {}},
    {"RET_DATE", 24, 18, Qt::AlignLeft, {}},
    {"CUST_NO", 43, 16, Qt::AlignLeft, {}},
    {"CUST_NAME", 60, 38, Qt::AlignLeft, {}},
    {"PRO_NO", 99, 22, Qt::AlignLeft, {}},
    {"PRO_NAME", 122, 32, Qt::AlignLeft, {}},
    {"PRO_QTY", 155, 19, Qt::AlignRight, amountMask},
    {"PRICE", 175, 21, Qt::AlignRight, amountMask},
};

} // namespace

// The dates go in as the text the request holds, without parsing or reformatting.
QString bookingPeriodLine(const BookingLayoutRequest &r)
{
    if (r.english)
        return QStringLiteral(" Begin Date ") + r.from + QStringLiteral("  End Date ") + r.to;
    return QStringLiteral(" ระหว่างวันที่ ") + r.from + QStringLiteral(" ถึงวันที่ ") + r.to;
}

std::unique_ptr<Report> makeBookingReport(DataSet &listing, const BookingLayoutRequest &request)
{
    auto report = ReportLayout::newLetterList(&listing, BookingListing::caption(request.english));
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 28);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    // Stops 40 short of the right edge to leave space for the page number on the same line. Its
    // centre is therefore 20 left of the centre of the title above.
    header->addLabel({0, 11, width - 40, rowHeight}, bookingPeriodLine(request), rowFont, Qt::AlignHCenter);
    header->addSystemData({width - 40, 11, 40, rowHeight}, SystemData::Kind::PageNumber,
                          QStringLiteral("หน้า %1"), rowFont, Qt::AlignRight);
    header->addHorizontalLine(0, 18, width);
    const char *const heads[] = {"เลขใบสำคัญ", "กำหนดส่งวันที่", "รหัสลูกค้า", "ชื่อลูกค้า",
                                 "รหัสสินค้า",   "ชื่อสินค้า",     "จำนวน",   "ราคา"};
    // The headings are plain UTF-8 bytes and need decoding here; each one is placed in its
    // column's rectangle and takes the column's alignment.
    for (size_t i = 0; i < std::size(columns); ++i)
        header->addLabel(columns[i].cell(20), QString::fromUtf8(heads[i]), rowFont, columns[i].align);
    header->addHorizontalLine(0, 27, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, &listing, columns);

    // Two rules at 0.5 and 1.5, then two lines of text at 2 and 2 + rowHeight, which end 1 above
    // the bottom of the band.
    Band *footer = report->addBand(BandKind::PageFooter, 2 * rowHeight + 3);
    footer->addHorizontalLine(0, 0.5, width);
    footer->addHorizontalLine(0, 1.5, width);
    footer->addLabel({columns[4].left, 2, 40, rowHeight}, QStringLiteral("จำนวน / หน่วย"), rowFont);
    // Reusing the rectangles of the quantity and price columns puts each total directly below the
    // figures it sums.
    footer->addLabel(columns[6].cell(2), MoneyFormat::format(request.totals.quantity, amountMask), rowFont,
                     Qt::AlignRight);
    footer->addLabel({columns[4].left, 2 + rowHeight, 40, rowHeight}, QStringLiteral("รวมเงิน"), rowFont);
    footer->addLabel(columns[7].cell(2 + rowHeight), MoneyFormat::format(request.totals.amount, amountMask),
                     rowFont, Qt::AlignRight);
    return report;
}
