/*
 * Builds the two printed lists of billing groups, one for debtors and one for creditors. A single
 * routine assembles both, taking places, captions and number masks from a constant table for the
 * side, so a change of look is mostly a change of numbers in that table. Headings, the month line
 * and the grand total become fixed text while the report is constructed. The group lines stay
 * bound to the caller's data set and are read as the pages are prepared, so that set must outlive
 * the report.
 */
#include "billing/billinglistlayout.h"

#include "billing/billinglayoutparts.h"
#include "billing/billingtexts.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

using namespace BillingLayout;

namespace {

// Where the two lists put what they share; they differ only in places,
// captions, masks and margins.
struct ListGeometry
{
    double margins[4]; // top, left, bottom, right
    double headerHeight, columnHeight, detailHeight, summaryHeight, footerHeight;
    Caption title;
    double monthLeft, monthTop, monthWidth;
    ReportFont monthFont;
    double pageRuleLeft, pageRuleTop;
    Caption columns[4];
    double columnRuleLeft, columnRuleTop, ruleWidth;
    double countLeft, keyLeft, keyWidth, nameLeft, nameWidth, totalLeft, totalTop, totalWidth;
    const char *totalMask;
    double summaryRuleLeft, summaryRuleBottom, summaryWidth;
    Caption grandCaption;
    double grandLeft, grandWidth;
    const char *grandMask;
    double footerRuleLeft, footerRuleRight, footerTop, pageLeft, pageWidth, numberLeft, numberWidth;
    Qt::Alignment pageAlign;
};

// Values are matched to ListGeometry by position alone. A field added or moved there must be added
// or moved in both tables, because two swapped numbers still compile and only show up as misplaced
// print.
const ListGeometry debtorsList{
    {10, 10, 10, 10},
    28.6,
    11.9,
    7.9,
    10.3,
    8.2,
    {80.4, 4.2, 34.4, "รายงานการ วางบิล", "Report Billing Note", Qt::AlignHCenter, heading},
    68.5,
    14.8,
    59.5,
    plain,
    3.2,
    27.3,
    {{7.9, 2.1, 2.6, "ที่", "Item", Qt::AlignLeft, bold},
     {33.3, 2.1, 19.3, "เลขใบวางบิล", "Bill No", Qt::AlignLeft, bold},
     {81.8, 2.1, 12.7, "ชื่อลูกค้า", "Customer Name", Qt::AlignLeft, bold},
     {174.4, 2.1, 14.8, "จำนวนเงิน", "Amount", Qt::AlignLeft, bold}},
    2.4,
    9.3,
    190.0,
    4.0,
    33.1,
    33.3,
    82.0,
    71.7,
    155.8,
    0.8,
    33.3,
    "###,###,##0.00",
    2.4,
    8.2,
    190.0,
    {133.9, 2.1, 17.2, "รวมเป็นเงิน", "Grand Total", Qt::AlignRight, bold},
    156.6,
    32.8,
    "###,###,##0.00",
    3.2,
    169.1,
    0.5,
    171.4,
    6.3,
    179.9,
    9.3,
    Qt::AlignLeft,
};

// The month line takes 16 points here, so its label comes out about 7.6 mm high, against 6.7 mm
// for the 14 points of the debtors' list.
const ListGeometry creditorsList{
    {9.906, 5.08, 9.906, 5.08},
    28.6,
    11.9,
    7.9,
    12.0,
    8.2,
    {87.3, 5.0, 32.5, "รายงานรับ วางบิล", "Report Planning Bill", Qt::AlignHCenter, heading},
    74.3,
    15.1,
    59.5,
    ReportFont(font14, 16),
    9.5,
    28.0,
    {{13.5, 2.1, 2.6, "ที่", "Item", Qt::AlignLeft, bold},
     {34.7, 2.1, 19.3, "เลขใบวางบิล", "Bill No", Qt::AlignLeft, bold},
     {84.7, 2.1, 12.7, "ชื่อผู้ขาย", "Supply", Qt::AlignLeft, bold},
     {180.4, 2.1, 14.8, "จำนวนเงิน", "Total", Qt::AlignRight, bold}},
    9.5,
    10.3,
    188.6,
    8.7,
    34.7,
    34.4,
    84.7,
    75.7,
    163.0,
    1.1,
    33.1,
    "###,###,###.00",
    8.7,
    10.1,
    190.0,
    {142.9, 2.9, 17.2, "รวมเป็นเงิน", "Grand Total", Qt::AlignLeft, bold},
    163.0,
    33.1,
    "##,###,##0.00",
    9.5,
    176.7,
    2.1,
    179.7,
    6.3,
    188.4,
    9.3,
    Qt::AlignRight,
};

// Adds the bands from page header to page footer. `creditors` decides only the wording of the
// month line; the other differences between the lists come from `g`.
void buildList(Report &report, const BillingListRequest &r, const ListGeometry &g, bool creditors)
{
    // Reads the caption directly, without the fallback to Thai that addCaptions has, so a title
    // needs both its texts.
    report.setTitle(QString::fromUtf8(r.english ? g.title.english : g.title.thai));
    report.page().setPaper(PageSetup::Paper::Letter);
    report.page().setOrientation(QPageLayout::Portrait);
    report.page().setMargins(g.margins[0], g.margins[1], g.margins[2], g.margins[3]);
    report.setFont(plain);
    report.setDataSet(r.groups);
    report.setPrintIfEmpty(true);

    Band *header = report.addBand(BandKind::PageHeader, g.headerHeight);
    // addCaptions takes an array by reference, hence the array of one.
    const Caption titles[] = {g.title};
    addCaptions(header, titles, r.english);
    // The text is empty for the debtors in English; the label is added all the same.
    addText(header, g.monthLeft, g.monthTop, g.monthWidth,
            billingListMonthLine(r.currentKey, r.english, creditors), g.monthFont, Qt::AlignHCenter);
    header->addHorizontalLine(g.pageRuleLeft, g.pageRuleTop, 188.6);

    Band *columns = report.addBand(BandKind::ColumnHeader, g.columnHeight);
    addCaptions(columns, g.columns, r.english);
    columns->addHorizontalLine(g.columnRuleLeft, g.columnRuleTop, g.ruleWidth);

    Band *detail = report.addBand(BandKind::Detail, g.detailHeight);
    const double h = lineHeight(plain);
    detail->addSystemData({g.countLeft, 0.8, 10.8, h}, SystemData::Kind::DetailNumber, {}, plain,
                          Qt::AlignHCenter);
    // p_bill and mcust_name are column names of the select in BillingLists::process; renaming them
    // there means renaming them here.
    detail->addField({g.keyLeft, 0.8, g.keyWidth, h}, r.groups, QStringLiteral("p_bill"), plain);
    detail->addField({g.nameLeft, 0.8, g.nameWidth, h}, r.groups, QStringLiteral("mcust_name"), plain);
    // The total's column is named differently for each side, so the request carries its name.
    detail->addField({g.totalLeft, g.totalTop, g.totalWidth, h}, r.groups, r.totalField, plain,
                     Qt::AlignRight, QString::fromLatin1(g.totalMask));

    Band *summary = report.addBand(BandKind::Summary, g.summaryHeight);
    summary->addHorizontalLine(g.summaryRuleLeft, 0, g.summaryWidth);
    summary->addHorizontalLine(g.summaryRuleLeft, g.summaryRuleBottom, g.summaryWidth);
    const Caption grand[] = {g.grandCaption};
    addCaptions(summary, grand, r.english);
    // Shares the top of its caption so that both stand on one line, whatever the table says.
    addText(summary, g.grandLeft, g.grandCaption.top, g.grandWidth,
            MoneyFormat::format(r.grandTotal, QString::fromLatin1(g.grandMask)), plain, Qt::AlignRight);

    Band *footer = report.addBand(BandKind::PageFooter, g.footerHeight);
    // The rule runs at half the height of the "Page" text and stops short of it: for the debtors
    // it is 169.1 - 3.2 = 165.9 mm long, and the word starts at 171.4.
    footer->addHorizontalLine(g.footerRuleLeft, g.footerTop + h / 2, g.footerRuleRight - g.footerRuleLeft);
    addText(footer, g.pageLeft, g.footerTop, g.pageWidth,
            r.english ? QStringLiteral("Page") : QStringLiteral("หน้า"), plain, g.pageAlign);
    footer->addSystemData({g.numberLeft, g.footerTop, g.numberWidth, h}, SystemData::Kind::PageNumber, {},
                          plain, Qt::AlignRight);
}

} // namespace

TrBillRE::TrBillRE(const BillingListRequest &request, QObject *parent) : Report(parent)
{
    buildList(*this, request, debtorsList, false);
}

TrPbill1::TrPbill1(const BillingListRequest &request, QObject *parent) : Report(parent)
{
    buildList(*this, request, creditorsList, true);
}
