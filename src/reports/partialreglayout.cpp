/*
 * Builds the printed list of partial registrations as bands of a letter-size report: title with
 * print time, column heads, one detail line per row, a totals line and page numbers. One column
 * table places the heads, the fields and the totals, so a change to it moves all three together.
 * The report only refers to the listing's fields; the rows are read when it prints.
 */
#include "reports/partialreglayout.h"

#include "layouts/listcolumns.h"
#include "platform/sql/dataset.h"
#include "reports/reportlayout.h"

namespace {

using namespace ListColumns;

const QString sumMask = QStringLiteral("##,###,##0.00");

// Each entry is field, left edge, width, alignment and number mask. A gap of 1 separates
// neighbours: the first column covers 0 to 24 and the next starts at 25. The last ends at 175 + 21
// = 196, so widening one column means shifting those after it. The summary relies on the order:
// name at index 3, amounts from index 4 on.
const Column columns[] = {
    {"INV_NO", 0, 24, Qt::AlignLeft, {}},       {"INV_DATE", 25, 18, Qt::AlignLeft, {}},
    {"CUST_NO", 44, 18, Qt::AlignLeft, {}},     {"mcust_name", 63, 45, Qt::AlignLeft, {}},
    {"TAX", 109, 20, Qt::AlignRight, sumMask},  {"SUM_TOTAL", 130, 22, Qt::AlignRight, sumMask},
    {"EARN", 153, 21, Qt::AlignRight, sumMask}, {"PAYABLE", 175, 21, Qt::AlignRight, sumMask},
};

} // namespace

std::unique_ptr<Report> makePartialRegReport(DataSet &listing, bool english)
{
    const bool en = english;
    auto report = ReportLayout::newLetterList(&listing, en ? QStringLiteral("Partial Registration Report")
                                                           : QStringLiteral("รายงานการลงทะเบียนบางส่วน"));
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 12);
    // Underlining is set on a copy, so the shared title font keeps its style.
    ReportFont title = titleFont;
    title.style |= ReportFont::Underline;
    header->addLabel({0, 0, width, 10}, report->title(), title, Qt::AlignHCenter);
    header->addSystemData({width - 50, 4, 50, rowHeight}, SystemData::Kind::DateTime, {}, rowFont,
                          Qt::AlignRight);

    // Same order as `columns`; the loop below pairs the two by index.
    const QString heads[] = {en ? QStringLiteral("Bill No.") : QStringLiteral("ใบสำคัญ"),
                             en ? QStringLiteral("Date") : QStringLiteral("วันที่"),
                             en ? QStringLiteral("Student Id.") : QStringLiteral("รหัสนักเรียน"),
                             en ? QStringLiteral("Student name") : QStringLiteral("ชื่อนักเรียน"),
                             en ? QStringLiteral("Tax") : QStringLiteral("ภาษี"),
                             en ? QStringLiteral("Grand Total") : QStringLiteral("ยอดรวม"),
                             en ? QStringLiteral("Paid") : QStringLiteral("ชำระแล้ว"),
                             en ? QStringLiteral("Payable") : QStringLiteral("คงค้าง")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 3);
    columnHeader->addHorizontalLine(0, 0, width);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(1), heads[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 2, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, &listing, columns);

    Band *summary = report->addBand(BandKind::Summary, rowHeight + 3);
    summary->addHorizontalLine(0, 1, width);
    // The caption stands in the name column, directly left of the first sum.
    summary->addLabel(columns[3].cell(2), en ? QStringLiteral("Total") : QStringLiteral("รวม"), rowFont);
    // Starts at TAX, the first amount column. Reusing each column's cell puts the sum under its
    // figures; a text column placed after index 4 would be summed as well.
    for (size_t i = 4; i < std::size(columns); ++i)
        summary->addTotal(columns[i].cell(2), &listing, QString::fromLatin1(columns[i].field), sumMask,
                          rowFont);

    ReportLayout::addPageNumberFooter(*report, ReportLayout::pageNumberFormat(en), false,
                                      ListColumns::rowHeight);
    return report;
}
