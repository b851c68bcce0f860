/*
 * Lays out small reports over in-memory tables and checks the prepared pages: which texts stand on
 * which page, in what order and at what height in millimetres. A test adds its bands, prepares the
 * pages, then looks texts up by page index, counted from 0. Totals, groups and handlers are judged
 * the same way, through the texts they leave behind. Data sets and captured variables are held by
 * pointer or reference, so they are declared before the report that uses them or live as long as
 * it does.
 */
#include "platform/report/report.h"
#include "reporttestutil.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The amounts are multiples of 10.5, so the sum of rows 1 to n is 10.5 * n * (n + 1) / 2: for 30
// rows, 10.5 * 465 = 4882.5.
std::vector<QVariantList> numberedRows(int count)
{
    std::vector<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, QStringLiteral("row %1").arg(i), i * 10.5});
    return rows;
}

// Each entry is a column name and its type; the order must match the values that numberedRows()
// puts in a row.
const QStringList kRowColumns = {"no integer", "name text", "amount real"};

// Letter, 10 mm margins: 259.4 mm inside. Page header 20, column header 10
// and page footer 15 leave 214.4 mm: 21 detail rows of 10 mm, 20 on the
// first page where the 12 mm title also stands.
struct Listing
{
    // Builds every band but prepares nothing, so a test can still set options on the report first.
    explicit Listing(int rows) : table(kRowColumns, numberedRows(rows))
    {
        report.setDataSet(&table.set());
        header = report.addBand(BandKind::PageHeader, 20);
        header->addLabel({0, 0, 100, 8}, "LISTING");
        title = report.addBand(BandKind::Title, 12);
        title->addLabel({0, 0, 100, 8}, "TITLE");
        columns = report.addBand(BandKind::ColumnHeader, 10);
        columns->addLabel({0, 0, 100, 8}, "COLUMNS");
        detail = report.addBand(BandKind::Detail, 10);
        detail->addField({0, 0, 60, 8}, nullptr, "name");
        detail->addSystemData({100, 0, 20, 8}, SystemData::Kind::DetailNumber, "#%1");
        footer = report.addBand(BandKind::PageFooter, 15);
        footer->addSystemData({0, 0, 60, 8}, SystemData::Kind::PageOfPages, "Page %1/%2");
    }

    // Declared before the report, so it is destroyed after it: the report has been given a pointer
    // to this table's data set.
    MemoryTable table;
    Report report;
    Band *header, *title, *columns, *detail, *footer;
};

// Fifty rows give two full pages and a short one, which shows that the footer keeps its place
// however few rows stand above it.
TEST(ReportPages, BandsBreakOntoPagesUnderTheirHeadersAndAboveTheFooter)
{
    Listing l(50);
    const PreparedReport r = l.report.preparePages();
    ASSERT_EQ(r.pageCount(), 3); // 20 + 21 + 9 rows
    const int rowsPerPage[] = {20, 21, 9};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(textsStartingWith(r, p, "row ").size(), rowsPerPage[p]);
        // findText() gives null for a text that is not on the page, so each find is asserted
        // before its rect is read.
        ASSERT_TRUE(findText(r, p, "LISTING"));
        EXPECT_DOUBLE_EQ(findText(r, p, "LISTING")->rect.top(), 10);
        ASSERT_TRUE(findText(r, p, "COLUMNS"));
        // On page 1 the column header comes below margin, page header and title: 10 + 20 + 12 =
        // 42. Later pages have no title: 10 + 20 = 30.
        EXPECT_DOUBLE_EQ(findText(r, p, "COLUMNS")->rect.top(), p == 0 ? 42 : 30);
        EXPECT_EQ(findText(r, p, "TITLE") != nullptr, p == 0);
        // The total of 3 is expected on page 1 too, though it is known only once the last row has
        // been placed.
        const QString page = QStringLiteral("Page %1/3").arg(p + 1);
        ASSERT_TRUE(findText(r, p, page)) << r.texts(p).join('|').toStdString();
        EXPECT_NEAR(findText(r, p, page)->rect.top(), 279.4 - 10 - 15, 1e-9);
    }
    // Rows follow one another from under the column header, and the running
    // detail number goes on across pages.
    EXPECT_DOUBLE_EQ(findText(r, 0, "row 1")->rect.top(), 52);
    EXPECT_DOUBLE_EQ(findText(r, 0, "row 2")->rect.top(), 62);
    // Page 2 starts its rows at 10 + 20 + 10 = 40, and its first is row 21 because page 1 took 20.
    EXPECT_DOUBLE_EQ(findText(r, 1, "row 21")->rect.top(), 40);
    EXPECT_TRUE(findText(r, 1, "#21"));
    EXPECT_TRUE(findText(r, 2, "#50"));
    // The data set is left on its last record.
    EXPECT_EQ(l.table.set().recNo(), 50);
}

// The two options are tried in all four combinations, since hiding a band on one page must not
// touch the same band on the other.
TEST(ReportPages, FirstPageHeaderAndLastPageFooterOptions)
{
    struct Case
    {
        bool headerOnFirst, footerOnLast;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        Listing l(30);
        l.report.setPageHeaderOnFirstPage(c.headerOnFirst);
        l.report.setPageFooterOnLastPage(c.footerOnLast);
        const PreparedReport r = l.report.preparePages();
        // Thirty rows take two pages in each case. With the header, page 1 holds 20 rows; without
        // it 259.4 - 12 - 10 - 15 = 222.4 mm are left, which is 22 rows and still not 30.
        ASSERT_EQ(r.pageCount(), 2);
        EXPECT_EQ(findText(r, 0, "LISTING") != nullptr, c.headerOnFirst);
        EXPECT_TRUE(findText(r, 1, "LISTING"));
        EXPECT_TRUE(findText(r, 0, "Page 1/2"));
        EXPECT_EQ(findText(r, 1, "Page 2/2") != nullptr, c.footerOnLast);
        // Without the page header the title and the rows move up.
        EXPECT_DOUBLE_EQ(findText(r, 0, "TITLE")->rect.top(), c.headerOnFirst ? 30 : 10);
    }
}

TEST(ReportPages, EmptyDataPrintsOnlyWhenAskedAndNoDataPrintsOnce)
{
    {
        MemoryTable empty(kRowColumns, {});
        Report report;
        report.setDataSet(&empty.set());
        report.addBand(BandKind::PageHeader, 10)->addLabel({0, 0, 50, 5}, "HEAD");
        report.addBand(BandKind::Detail, 5)->addLabel({0, 0, 50, 5}, "DETAIL");
        report.addBand(BandKind::Summary, 5)->addLabel({0, 0, 50, 5}, "SUM");
        report.addBand(BandKind::PageFooter, 5)->addLabel({0, 0, 50, 5}, "FOOT");
        // The data set has no records and printing when empty has not been asked for, so there are
        // 0 pages, not a page of headers.
        EXPECT_EQ(report.prepare(), 0);
        report.setPrintIfEmpty(true);
        const PreparedReport r = report.preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        // The detail band stays out even now, as there is no record to print it for; header,
        // summary and footer still appear.
        EXPECT_EQ(r.texts(0), (QStringList{"HEAD", "SUM", "FOOT"}));
    }
    {
        // A sticker sheet: no data set, one detail band printed once.
        Report sheet;
        sheet.page().setPaperSize(160, 220);
        int prints = 0;
        // The band nearly fills the 220 mm sheet. One page and one handler call show that it is
        // neither moved on to a second page nor printed again.
        Band *band = sheet.addBand(BandKind::Detail, 215);
        band->addLabel({0, 0, 30, 5}, "STICKER");
        band->onBeforePrint([&](Band &, bool &) { ++prints; });
        const PreparedReport r = sheet.preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(prints, 1);
        EXPECT_EQ(r.texts(0), QStringList{"STICKER"});
    }
}

// The amounts are powers of two, so a sum tells exactly which rows went into it: 24 can only be 8
// + 16, and 63 is all six.
std::vector<QVariantList> groupedRows()
{
    // Groups A (3 rows: two sub-groups), B (2), C (1).
    return {
        {"A", "x", "a1", 1.0}, {"A", "x", "a2", 2.0},  {"A", "y", "a3", 4.0},
        {"B", "x", "b1", 8.0}, {"B", "x", "b2", 16.0}, {"C", "z", "c1", 32.0},
    };
}

// Capitals in the masks mark the outer group and small letters the inner one, so the joined text
// shows how the bands nest.
TEST(ReportGroups, HeadersAndFootersFollowTheGroupExpressions)
{
    MemoryTable t({"grp text", "sub text", "name text", "amount real"}, groupedRows());
    Report report;
    report.setDataSet(&t.set());
    Band *outer = report.addGroupHeader("grp", 6);
    outer->addField({0, 0, 30, 5}, nullptr, "grp")->setEditMask("H:#");
    // A group can be given as a function instead of a field name. Joining both values makes the
    // inner group break whenever the outer one does, even if "sub" stays the same from one record
    // to the next.
    Band *inner = report.addGroupHeader(
        [&] { return t.set().value("grp").toString() + t.set().value("sub").toString(); }, 6);
    inner->addField({0, 0, 30, 5}, nullptr, "sub")->setEditMask("h:#");
    report.addBand(BandKind::Detail, 5)->addField({0, 0, 30, 5}, nullptr, "name");
    Band *innerFoot = report.addGroupFooter(inner, 6);
    innerFoot->addTotal({0, 0, 30, 5}, nullptr, "amount", "s:0");
    Band *outerFoot = report.addGroupFooter(outer, 6);
    // A footer sees the last record of its group.
    outerFoot->addField({0, 0, 30, 5}, nullptr, "name")->setEditMask("=>##");
    // This total runs on across the inner footers: group A prints s:3 and s:4, then S:7. Each
    // footer's total starts again after its own group.
    outerFoot->addTotal({40, 0, 30, 5}, nullptr, "amount", "S:0");
    report.addBand(BandKind::Summary, 6)->addTotal({0, 0, 30, 5}, nullptr, "amount", "all:0");

    const PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    // At a break the inner footer comes before the outer one, then the next group's headers, outer
    // first. The last group is closed before the summary prints.
    EXPECT_EQ(r.texts(0).join(' '), "H:A h:x a1 a2 s:3 h:y a3 s:4 =>a3 S:7 "
                                    "H:B h:x b1 b2 s:24 =>b2 S:24 "
                                    "H:C h:z c1 s:32 =>c1 S:32 all:63");
}

TEST(ReportGroups, AGroupCanStartEachOnANewPage)
{
    MemoryTable t({"grp text", "sub text", "name text", "amount real"}, groupedRows());
    Report report;
    report.setDataSet(&t.set());
    Band *g = report.addGroupHeader("grp", 6);
    g->addField({0, 0, 30, 5}, nullptr, "grp");
    // Three groups must give three pages: the first header, already at the top of a fresh page,
    // may not leave an empty one before it.
    g->setForceNewPage(true);
    report.addBand(BandKind::Detail, 5)->addField({0, 0, 30, 5}, nullptr, "name");
    const PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 3);
    EXPECT_EQ(r.texts(0).join(' '), "A a1 a2 a3");
    EXPECT_EQ(r.texts(1).join(' '), "B b1 b2");
    EXPECT_EQ(r.texts(2).join(' '), "C c1");
}

// Rows 2, 4 and 6 are printed out of six, and the places of the later ones show that a skipped row
// takes up no height.
TEST(ReportEvents, BeforePrintHandlersChangeSkipAndCancel)
{
    MemoryTable t(kRowColumns, numberedRows(6));
    Report report;
    report.setDataSet(&t.set());
    Band *detail = report.addBand(BandKind::Detail, 5.3);
    Label *name = detail->addLabel({0, 0, 60, 5}, {});
    // At 5.5 mm this label begins below the usual 5.3 mm band, so it is shown only when the
    // handler has made the band taller.
    Label *extra = detail->addLabel({0, 5.5, 60, 5}, "second line");
    detail->addSystemData({70, 0, 10, 5}, SystemData::Kind::DetailNumber);
    // The child band prints right after its detail band and is skipped along with it: three
    // children appear, not six.
    Band *child = report.addChild(detail, 4);
    child->addLabel({0, 0, 60, 4}, "child");
    // Odd rows are skipped; row 4 gets a second line in a taller band.
    detail->onBeforePrint([&](Band &band, bool &print) {
        const int no = t.set().value("no").toInt();
        print = no % 2 == 0;
        name->setText(QStringLiteral("item %1").arg(no));
        const bool two = no == 4;
        // Height and visibility are set for every row, not just for row 4, because they keep their
        // last value: row 6 would otherwise also be 11.1 mm high with a second line.
        band.setHeight(two ? 11.1 : 5.3);
        extra->setVisible(two);
    });
    bool started = false;
    // The handler leaves its bool alone, and the report goes on to print.
    report.onBeforePrint([&](bool &) { started = true; });

    const PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_TRUE(started);
    // The detail number counts printed bands, so records 2, 4 and 6 are numbered 1, 2 and 3.
    // Within a band the texts come in the order they were added, which puts "second line" before
    // the 2.
    EXPECT_EQ(r.texts(0).join(' '), "item 2 1 child item 4 second line 2 child item 6 3 child");
    const double top = r.page.topMargin();
    EXPECT_DOUBLE_EQ(findText(r, 0, "item 2")->rect.top(), top);
    EXPECT_DOUBLE_EQ(findText(r, 0, "item 4")->rect.top(), top + 5.3 + 4);
    // Row 6 lies below two bands of different height and their children: 5.3 + 4 for row 2 and
    // 11.1 + 4 for row 4.
    EXPECT_DOUBLE_EQ(findText(r, 0, "item 6")->rect.top(), top + 5.3 + 4 + 11.1 + 4);

    // Setting the bool to false stops the whole report, and prepare() then counts 0 pages.
    report.onBeforePrint([](bool &print) { print = false; });
    EXPECT_EQ(report.prepare(), 0);
}

TEST(ReportEvents, PageCountOfAFirstPreparationFeedsTheSecond)
{
    // The stock layout's two passes: the footer reads a count kept outside.
    int pageTotal = 0;
    MemoryTable t(kRowColumns, numberedRows(70));
    Report report;
    report.page().setPaper(PageSetup::Paper::HalfLetter);
    report.setDataSet(&t.set());
    report.addBand(BandKind::PageHeader, 42.6);
    report.addBand(BandKind::Detail, 5.6)->addField({0, 0, 40, 5}, nullptr, "name");
    Band *footer = report.addBand(BandKind::PageFooter, 21.4);
    Label *page = footer->addLabel({0, 0, 40, 5}, {});
    Label *total = footer->addLabel({50, 0, 40, 5}, "TOTALS");
    // Runs for each page's footer. The variable is captured by reference, so the second
    // preparation sees the count stored after the first.
    footer->onBeforePrint([&](Band &, bool &) {
        page->setText(QStringLiteral("Page %1/%2").arg(report.pageNumber()).arg(pageTotal));
        // In the first pass the total is still 0 and the label shows on every page. That cannot
        // change the page count, since no band changes its height.
        total->setVisible(report.pageNumber() >= pageTotal);
    });

    // 139.7 - 20 - 42.6 - 21.4 leaves 55.7 mm, and 55.7 / 5.6 gives 9 whole rows; 70 rows then
    // need 8 pages.
    pageTotal = report.prepare();
    ASSERT_EQ(pageTotal, 8); // 55.7 mm for rows: 9 per page
    // The first pass leaves the data set at its end, so a full second set of pages shows that each
    // preparation starts again from the first record.
    const PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), pageTotal);
    for (int p = 0; p < pageTotal; ++p) {
        EXPECT_TRUE(findText(r, p, QStringLiteral("Page %1/8").arg(p + 1))) << p;
        EXPECT_EQ(findText(r, p, "TOTALS") != nullptr, p == pageTotal - 1) << p;
    }
}

// The same field is summed by page and over the whole report, and each total keeps its own running
// sum.
TEST(ReportTotals, SumsOverGroupsPagesAndHiddenDetails)
{
    MemoryTable t(kRowColumns, numberedRows(30)); // amounts 10.5 .. 315
    Report report;
    report.setDataSet(&t.set());
    Band *detail = report.addBand(BandKind::Detail, 10);
    detail->addField({0, 0, 40, 5}, nullptr, "name");
    Band *footer = report.addBand(BandKind::PageFooter, 10);
    footer->addTotal({0, 0, 50, 5}, nullptr, "amount", "page ##,##0.00");
    Band *summary = report.addBand(BandKind::Summary, 10);
    summary->addTotal({0, 0, 50, 5}, nullptr, "amount", "all ##,##0.00");
    // The value comes from a function called for each record; returning 1 every time turns the sum
    // into a row count.
    Total *count = summary->addTotal(
        {60, 0, 50, 5}, [] { return Money::whole(1); }, "rows 0");
    summary->addTotal({120, 0, 50, 5}, nullptr, "amount", QString()); // no mask: the plain sum

    PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 2); // 24 rows fit above the 10 mm footer
    // 10.5 * 300 = 3150 for rows 1 to 24. The page total then starts again, and rows 25 to 30 give
    // 10.5 * 165 = 1732.5.
    EXPECT_TRUE(findText(r, 0, "page 3,150.00")) << r.texts(0).join('|').toStdString(); // rows 1..24
    EXPECT_TRUE(findText(r, 1, "page 1,732.50"));                                       // rows 25..30
    EXPECT_TRUE(findText(r, 1, "all 4,882.50"));
    EXPECT_TRUE(findText(r, 1, "rows 30"));
    EXPECT_TRUE(findText(r, 1, "4882.5"));
    EXPECT_EQ(count->count(), 0); // reset after it printed

    // A summary layout without detail rows still sums every record.
    detail->setVisible(false);
    // The same report is prepared again. The grand total comes out the same, not doubled, because
    // the totals went back to zero after they printed.
    r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_TRUE(findText(r, 0, "all 4,882.50"));
}

TEST(ReportTotals, SumInFixedPointRoundingEachRecordAsItIsAdded)
{
    struct Case
    {
        const char *name;
        std::vector<QVariant> amounts;
        const char *plain;  // no mask
        const char *masked; // "###,###,##0.00"
    };
    // The sum keeps four decimals and the mask rounds only what is printed: -10.25 + 3 - 0.005
    // stays -7.255 without a mask and shows as -7.26 with one.
    const Case cases[] = {
        // Each 0.00005 rounds to even (0) as it is added: a double sum
        // would show 0.0002.
        {"halves at the fifth decimal", {0.00005, 0.00005, 0.00005, 0.00005}, "0", "0.00"},
        {"halves that round up to even", {0.00015, 0.00015}, "0.0004", "0.00"},
        {"NULL adds nothing", {QVariant(), 2.5, QVariant()}, "2.5", "2.50"},
        {"negative", {-10.25, 3.0, -0.005}, "-7.255", "-7.26"},
        {"large", {123456789012.34, 123456789012.34, 0.01}, "246913578024.69", "246,913,578,024.69"},
        {"a number text, and one that is not", {QStringLiteral("1.5"), QStringLiteral("x")}, "1.5", "1.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QVariantList> rows;
        for (const QVariant &a : c.amounts)
            rows.push_back({a});
        // The column has no type here, because the cases put numbers, NULL and text into it.
        MemoryTable t({"amount"}, rows);
        Report report;
        report.setDataSet(&t.set());
        // The detail band holds no elements, so the only texts on the page are the two totals.
        report.addBand(BandKind::Detail, 5);
        Band *summary = report.addBand(BandKind::Summary, 6);
        // Without the reset after printing, the total keeps its sum once the summary is done.
        summary->addTotal({0, 0, 60, 5}, nullptr, "amount", QString())->setResetAfterPrint(false);
        Total *masked = summary->addTotal({70, 0, 60, 5}, nullptr, "amount", "###,###,##0.00");
        masked->setResetAfterPrint(false);
        const PreparedReport r = report.preparePages();
        EXPECT_EQ(r.texts(0), (QStringList{c.plain, c.masked}));
    }
}

TEST(ReportDump, ListsEveryElementAsText)
{
    Report report;
    report.page().setPaper(PageSetup::Paper::HalfLetter);
    Band *band = report.addBand(BandKind::Detail, 20);
    band->addLabel({0, 0, 50, 6}, "ใบเสร็จรับเงิน", {"EucrosiaUPC", 18, ReportFont::Bold}, Qt::AlignHCenter);
    band->addHorizontalLine(0, 8, 100);
    band->addRectangle({0, 10, 30, 5})->setPenStyle(Qt::DotLine);
    // Twelve digits are given and the check digit is worked out: 8 + 3 * 8 + 5 + 3 * 1 = 40 is
    // already a multiple of ten, so a 0 is added and the dump shows 8850000000010.
    band->addBarcode({40, 10, 30, 9}, Symbology::Ean13, "885000000001");
    // The dump gives places on the page, not in the band: the 10 mm margins are added, so the line
    // at 0,8 is listed at 10.0,18.0.
    EXPECT_EQ(report.preparePages().dump(),
              "page 1/1 215.9 x 139.7 mm\n"
              "  text 10.0,10.0 50.0x6.0 \"EucrosiaUPC 18 bold\" centre \"ใบเสร็จรับเงิน\"\n"
              "  line 10.0,18.0 100.0x0.0 0.3mm solid\n"
              "  rect 10.0,20.0 30.0x5.0 0.3mm dotted\n"
              "  barcode 50.0,20.0 30.0x9.0 \"8850000000010\"\n");
}

} // namespace
