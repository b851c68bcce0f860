/*
 * Lays out the printed history lists. A report first gets a Print from printOf(), adds its columns
 * and summary lines, and hands it to makeReport(), which turns it into page header, detail,
 * summary and footer bands. moneySummary() prepares the closing amounts as text from totals
 * computed earlier, while the detail fields read their values from the data set.
 * makeByProductReport() follows that path for the history by product and serves as a pattern for
 * other histories.
 */
#include "reports/historyreportlayout.h"

#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

namespace HistoryLayout {

namespace {

const ReportFont titleFont{QStringLiteral("EucrosiaUPC"), 18, ReportFont::Bold};
const ReportFont periodFont{QStringLiteral("EucrosiaUPC"), 14};
const ReportFont headingFont{QStringLiteral("EucrosiaUPC"), 14, ReportFont::Bold};
const ReportFont rowFont{QStringLiteral("EucrosiaUPC"), 12};
const ReportFont valueFont{QStringLiteral("CordiaUPC"), 12};
const QString rowMask = QStringLiteral("###,###,##0.00");
// Sets the height of the detail band and of its fields together; the footer band is 2 taller to
// leave room for its rule.
constexpr double rowHeight = 6;

} // namespace

QString amountText(Money value)
{
    return MoneyFormat::format(value, QStringLiteral("##,###,##0.00"));
}

Print printOf(DataSet &rows, const History::Request &request, const QString &title)
{
    Print print;
    // Keeps the address, not a copy of the rows, so the data set must outlive the Print and stay
    // open while the report reads from it.
    print.rows = &rows;
    print.english = request.english;
    print.title = title;
    print.period = History::periodLine(request);
    return print;
}

std::unique_ptr<Report> makeReport(const Print &print)
{
    auto report = std::make_unique<Report>();
    // Some captions start with a space; it is removed for the report's own title, while the label
    // in the page header prints the text as given.
    report->setTitle(print.title.trimmed());
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(5, 10, 10, print.rightMargin);
    report->setFont(rowFont);
    report->setDataSet(print.rows);
    report->setPrintIfEmpty(true);
    const double width = report->page().printableRect().width();

    // The parts are stacked by fixed offsets: title 0 to 9, period 9 to 16, rule at 17, headings
    // 19 to 26, rule at 27. Making one taller means moving those below it and the band height of
    // 28.
    Band *header = report->addBand(BandKind::PageHeader, 28);
    header->addLabel({0, 0, width, 9}, print.title, titleFont, Qt::AlignHCenter);
    header->addLabel({0, 9, width, 7}, print.period, periodFont, Qt::AlignHCenter);
    header->addHorizontalLine(0, 17, width);
    // A heading spans the columns after it that have none.
    for (size_t i = 0; i < print.columns.size(); ++i) {
        const PrintColumn &c = print.columns[i];
        double right = c.left + c.width;
        // The Thai heading alone decides whether a column counts as having none, in English too,
        // so a column with only an English heading would print without it. Columns at 10 (width
        // 16) and 27 (width 35), the second without a heading, give one heading 62 - 10 = 52 wide.
        for (size_t j = i + 1; j < print.columns.size() && print.columns[j].heading.thai.isEmpty(); ++j)
            right = print.columns[j].left + print.columns[j].width;
        if (!c.heading.thai.isEmpty())
            header->addLabel({c.left, 19, right - c.left, 7}, c.heading.in(print.english), headingFont,
                             c.align);
    }
    header->addHorizontalLine(0, 27, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    for (const PrintColumn &c : print.columns)
        detail->addField({c.left, 0, c.width, rowHeight}, print.rows, QLatin1String(c.field), rowFont,
                         c.align, c.number ? rowMask : QString());

    // The height follows the number of lines, 7 each. With four lines the band is 32 high, the
    // last line ends at 30 and the closing rule lies at 31, just inside.
    const int lines = int(print.summary.size()) + (print.sumField ? 1 : 0);
    Band *summary = report->addBand(BandKind::Summary, lines * 7 + 4);
    summary->addHorizontalLine(0, 1, width);
    double top = 2;
    for (const SummaryLine &line : print.summary) {
        summary->addLabel({width - 110, top, 60, 7}, line.caption, headingFont, Qt::AlignRight);
        summary->addLabel({width - 45, top, 45, 7}, line.value, valueFont, Qt::AlignRight);
        top += 7;
    }
    // This total is left to the report to add up from the field, unlike the lines above, whose
    // values arrive as finished text. A null sumField leaves it out, and the height above already
    // allows for that.
    if (print.sumField) {
        summary->addLabel({width - 110, top, 60, 7}, print.sumCaption, headingFont, Qt::AlignRight);
        summary->addTotal({width - 45, top, 45, 7}, print.rows, QLatin1String(print.sumField), {}, {},
                          Qt::AlignRight);
        top += 7;
    }
    summary->addHorizontalLine(0, top + 1, width);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addHorizontalLine(0, 0.5, width);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          print.english ? QStringLiteral("Page %1") : QStringLiteral("หน้า %1"), rowFont,
                          Qt::AlignRight);
    return report;
}

std::vector<SummaryLine> moneySummary(const History::Totals &totals, const History::Request &request,
                                      const History::Text &netCaption, bool emptyAmountUnlessPositive)
{
    const bool en = request.english;
    std::vector<SummaryLine> lines;
    // With the flag set, a zero or negative amount prints as an empty value, but its caption
    // stays, so the number of lines does not change.
    const bool showAmount = !emptyAmountUnlessPositive || totals.amount > Money();
    lines.push_back({en ? QStringLiteral("Total") : QStringLiteral("รวม (ก่อน Vat)"),
                     showAmount ? amountText(totals.amount) : QString()});
    // With HAVE_VAT "0" the totals hold no tax, so the line is dropped and the summary has three
    // lines instead of four.
    if (request.haveVat != QLatin1String("0"))
        lines.push_back({en ? QStringLiteral("Tax") : QStringLiteral("ภาษี"), amountText(totals.tax)});
    lines.push_back({en ? QStringLiteral("Discount") : QStringLiteral("ส่วนลด"), amountText(totals.discount)});
    lines.push_back({netCaption.in(en), amountText(totals.net)});
    return lines;
}

std::unique_ptr<Report> makeByProductReport(DataSet &rows, const History::Request &request,
                                            const History::Totals &totals)
{
    // The title follows the side, and attendance gets the sale title, because SideText tells only
    // purchase from the rest.
    Print print = printOf(rows, request, History::byProductTitle.in(request.side, request.english));
    print.columns = {
        {"pro_no", {QStringLiteral("รหัสสินค้า"), QStringLiteral("Product Id.")}, 0, 28},
        {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}, 29, 70},
        {"inv_no", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 100, 26, Qt::AlignHCenter},
        {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 127, 22, Qt::AlignHCenter},
        {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Quantity")}, 150, 20, Qt::AlignRight, true},
        {"m_Price", {QStringLiteral("ราคา"), QStringLiteral("Amount")}, 171, 22, Qt::AlignRight, true},
    };
    // The discount line is printed although byProduct() does not take it off the net: amount 100,
    // tax 7 and discount 10 end in 107.
    print.summary = moneySummary(totals, request, {QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand total")});
    return makeReport(print);
}

} // namespace HistoryLayout
