/*
 * Lays out the printed commission listing as a page header, one detail line per document and a
 * page footer with two totals. One column table places the headings, the fields and the footer
 * amounts, so they stay aligned when a position changes. The rows come from the caller's listing,
 * while the period and totals come ready in the request and are not worked out again here.
 */
#include "reports/commissionlayout.h"

#include "layouts/listcolumns.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "reports/reportlayout.h"

namespace {

using namespace ListColumns;

// Has to stand before the column table, which copies it during initialisation; objects in one file
// are initialised in the order they are written.
const QString totalMask = QStringLiteral("##,###,##0.00");

// Each entry gives field, left edge, width, alignment and format. The columns leave a gap of 1 or
// 2: TOTAL starts at 85 and is 25 wide, so it ends at 110 and SALE_COM starts at 111. The last one
// ends at 155, which leaves the space from 158 for remarks.
const Column columns[] = {
    {"INV_NO", 0, 28, Qt::AlignLeft, {}},
    {"msale_name", 29, 55, Qt::AlignLeft, {}},
    {"TOTAL", 85, 25, Qt::AlignRight, totalMask},
    {"SALE_COM", 111, 18, Qt::AlignRight, amountMask},
    {"Value_Com", 130, 25, Qt::AlignRight, amountMask},
};

} // namespace

// The dates are inserted as they are, without parsing. In English, by due date, 01/04/2567 and
// 30/04/2567 give "Due Date start 01/04/2567 to  30/04/2567".
QString commissionPeriodLine(const CommissionLayoutRequest &r)
{
    const bool due = r.dateColumn == CommissionRequest::DateColumn::DueDate;
    if (r.english)
        return (due ? QStringLiteral("Due Date start ") : QStringLiteral("Bill Date start ")) + r.from +
               QStringLiteral(" to  ") + r.to;
    return (due ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ") : QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ ")) + r.from +
           QStringLiteral(" ถึงวันที่  ") + r.to;
}

std::unique_ptr<Report> makeCommissionReport(DataSet &listing, const CommissionLayoutRequest &request)
{
    const bool en = request.english;
    auto report =
        ReportLayout::newLetterList(&listing, en ? QStringLiteral("Report Teacher / Staff Commission")
                                                 : QStringLiteral("ผลงานครู / พนักงาน"));
    // The remark column and the lines take their width from the printable area, while the data
    // columns are fixed.
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 28);
    header->addLabel({0, 0, width, 10}, report->title(), titleFont, Qt::AlignHCenter);
    header->addLabel({0, 11, width - 40, rowHeight}, commissionPeriodLine(request), rowFont);
    header->addSystemData({width - 40, 11, 40, rowHeight}, SystemData::Kind::PageNumber,
                          ReportLayout::pageNumberFormat(en), rowFont, Qt::AlignRight);
    header->addHorizontalLine(0, 18, width);
    const QString heads[] = {en ? QStringLiteral("Bill No.") : QStringLiteral("เลขใบสำคัญ"),
                             en ? QStringLiteral("Teacher Name") : QStringLiteral("ชื่อครู/พนักงาน"),
                             en ? QStringLiteral("Price") : QStringLiteral("จำนวนเงิน"),
                             en ? QStringLiteral("Com.%") : QStringLiteral("อัตราคอมฯ"),
                             en ? QStringLiteral("Commission") : QStringLiteral("เงินค่าคอมฯ")};
    // Headings and columns are paired by index, so both arrays need the same length and order.
    for (size_t i = 0; i < std::size(columns); ++i)
        header->addLabel(columns[i].cell(20), heads[i], rowFont, columns[i].align);
    header->addLabel({158, 20, width - 158, rowHeight},
                     en ? QStringLiteral("Remark") : QStringLiteral("หมายเหตุ"), rowFont);
    header->addHorizontalLine(0, 27, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, &listing, columns);
    detail->addLabel({158, 0, width - 158, rowHeight}, QStringLiteral("____________________________________"),
                     rowFont);

    // The height holds the line at 1 and two rows from 2 on, and leaves 1 spare. Another total
    // needs one more rowHeight.
    Band *footer = report->addBand(BandKind::PageFooter, 2 * rowHeight + 3);
    footer->addHorizontalLine(0, 1, width);
    const struct
    {
        QString caption;
        Money value;
    } sums[] = {{en ? QStringLiteral("Total Price") : QStringLiteral("รวมเงินที่ขายสินค้า"), request.totals.sales},
                {en ? QStringLiteral("Total Commission") : QStringLiteral("รวมเงินค่าคอมมิสชั่น"),
                 request.totals.commission}};
    double top = 2;
    for (const auto &s : sums) {
        // The captions start at the name column and the amounts use the TOTAL column, right under
        // the prices.
        footer->addLabel({columns[1].left, top, 50, rowHeight}, s.caption, rowFont);
        footer->addLabel({columns[2].left, top, columns[2].width, rowHeight},
                         MoneyFormat::format(s.value, totalMask), rowFont, Qt::AlignRight);
        top += rowHeight;
    }
    return report;
}
