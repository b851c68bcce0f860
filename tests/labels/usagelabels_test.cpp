// Usage labels: the description lookup on both databases, the twelve labels'
// places and lines, the label choice, and what the print button hands over.
#include "labels/usagelabels.h"
#include "layouts/layouttestutil.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

// Holds one description row, H1, and two products that point at descriptions: P1 at H1 and P2 at
// H9, which has no row. The tests get a normal product, a product with a dangling reference and,
// with an unused code, an unknown product.
class UsageLabelsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base setup can skip the test or fail fatally, and neither one returns from this
        // override. The check has to come before conn is used.
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first three how_to texts differ, so the fourth printed line tells which column was
        // taken. how_to4 is the text expected on the last line whatever the level.
        ASSERT_TRUE(conn->exec("insert into how (how_no, how_type, how_to1, how_to2, how_to3, how_to4) "
                               "values ('H1', 'ยาแก้ไข้', 'ครั้งละ 1 เม็ด', 'ครั้งละ 2 เม็ด', 'ครั้งละ 3 เม็ด', "
                               "'หลังอาหาร')"))
            << conn->lastError().toStdString();
        // The first element is spelled as std::tuple so that the list has a type; the second
        // converts to it. A failed ASSERT inside the loop leaves SetUp at once.
        for (const auto &[code, name, how] : {std::tuple{"P1", "พาราเซตามอล", "H1"}, {"P2", "ยาหม่อง", "H9"}})
            ASSERT_TRUE(conn->exec("insert into product (pro_no, pro_name, how_no) values (:c, :n, :h)",
                                   {{"c", QString::fromUtf8(code)},
                                    {"n", QString::fromUtf8(name)},
                                    {"h", QString::fromUtf8(how)}}))
                << conn->lastError().toStdString();
    }
    // Fills the globals the way the print button leaves them, with all twelve labels ticked. The
    // offsets 4 (top) and 3 (left) differ, so swapping them would show in the geometry checks.
    AppGlobals handOver(const QString &code, int level)
    {
        AppGlobals g;
        g.UsageProNo = code;
        g.UsageLevel = level;
        g.UsageTop = 4;
        g.UsageLeft = 3;
        g.SysSettings.OF_NAME = QStringLiteral("ร้านยาตัวอย่าง");
        // Labels don't occupy neighbouring cells: each third entry among the first eighteen
        // belongs to no label. The label number therefore goes through usageLabelEntry() before it
        // indexes StickerCells.
        for (int i = 0; i < usageLabelCount; ++i)
            g.StickerCells[usageLabelEntry(i)] = true;
        return g;
    }
};

TEST_P(UsageLabelsTest, EveryLabelCarriesTheOfficeAndTheDescriptionOfTheProduct)
{
    const std::unique_ptr<Report> report = Tbarcode_a12::report(*conn, handOver("P1", 2));
    ASSERT_TRUE(report);
    const PreparedReport r = report->preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.page.pageSize(), QSizeF(160, 220));
    // The offsets become the top and left margins, and 1 is left over at the right and bottom: 160
    // - 3 - 1 = 156 and 220 - 4 - 1 = 215.
    EXPECT_EQ(r.page.printableRect(), QRectF(3, 4, 156, 215));
    // Usage amount 3 prints how_to3; how_to4 always prints on the fifth line.
    const QStringList lines = {"ร้านยาตัวอย่าง", "ยาแก้ไข้", "พาราเซตามอล", "ครั้งละ 3 เม็ด", "หลังอาหาร"};
    // Twelve labels of five lines give 60 texts, label after label. The index label * 5 + line
    // used below depends on this order.
    QStringList expected;
    for (int i = 0; i < usageLabelCount; ++i)
        expected += lines;
    EXPECT_EQ(r.texts(0), expected);
    EXPECT_TRUE(elementsOf(r, 0, PageElement::Kind::Barcode).empty());
    EXPECT_TRUE(elementsOf(r, 0, PageElement::Kind::Line).empty());

    // Label 1 (row 1, left) and label 12 (row 6, right), from the margins.
    const auto texts = textElements(r, 0);
    // Places of the five lines inside the printable area, so the top offset of 4 is added: the
    // first line stands at 6.12.
    const double tops[] = {2.12, 8.73, 14.02, 19.31, 24.61};
    for (int line = 0; line < 5; ++line) {
        EXPECT_NEAR(texts[size_t(line)]->box.left(), 3 + 3.97, 1e-6);
        EXPECT_NEAR(texts[size_t(line)]->box.top(), 4 + tops[line], 1e-6);
        EXPECT_NEAR(texts[size_t(line)]->box.width(), 60.85, 1e-6);
        EXPECT_EQ(r.font(*texts[size_t(line)]).bold(), line == 0);
        // The mask drops the vertical flags, so only the horizontal alignment is compared: the
        // first two lines are centred, the other three start at the left.
        EXPECT_EQ(Qt::Alignment(texts[size_t(line)]->align) & Qt::AlignHorizontal_Mask,
                  line < 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    // Label 12 has index 11, so its fifth line is text 11 * 5 + 4 = 59, the last of the 60.
    const PageElement *last = texts[size_t(11 * 5 + 4)];
    EXPECT_NEAR(last->box.left(), 3 + 85.99, 1e-6);
    EXPECT_NEAR(last->box.top(), 4 + 208.23, 1e-6);
    EXPECT_EQ(r.font(*last).family, "EucrosiaUPC");
    EXPECT_EQ(r.font(*last).size, 12);
}

TEST_P(UsageLabelsTest, TheUsageChoicePicksTheFourthLine)
{
    // The level counts from 0, so level 2 gives how_to3. Level 3 has no text of its own and falls
    // back to how_to1.
    const char *usage[] = {"ครั้งละ 1 เม็ด", "ครั้งละ 2 เม็ด", "ครั้งละ 3 เม็ด", "ครั้งละ 1 เม็ด"};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        const PreparedReport r = Tbarcode_a12::report(*conn, handOver("P1", level))->preparePages();
        EXPECT_EQ(r.texts(0).at(3), QString::fromUtf8(usage[level]));
        EXPECT_EQ(r.texts(0).at(4), "หลังอาหาร");
    }
}

// A product whose how_no names no row, and a code that is no product: only
// the office name prints, the other four lines empty.
TEST_P(UsageLabelsTest, WithoutADescriptionRowOnlyTheOfficePrints)
{
    // P2 is stored but its H9 finds nothing; NONE isn't in the product table at all. Both have to
    // end the same way.
    for (const char *code : {"P2", "NONE"}) {
        SCOPED_TRACE(code);
        const std::optional<UsageDescription> d = readUsageDescription(*conn, QString::fromLatin1(code));
        // Finding no row is not a failed lookup: the optional still holds a value, with empty
        // fields.
        ASSERT_TRUE(d);
        // P2 has a stored name, yet the result is empty. The name is only delivered together with
        // a description row.
        EXPECT_EQ(d->proName, QString());
        EXPECT_EQ(d->howType, QString());
        const PreparedReport r = Tbarcode_a12::report(*conn, handOver(code, 0))->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        QStringList printed = r.texts(0);
        // The four empty lines of each label are still texts in the report. Once they are removed,
        // one office name per label remains, twelve in all.
        printed.removeAll(QString());
        EXPECT_EQ(printed, QStringList(usageLabelCount, QStringLiteral("ร้านยาตัวอย่าง")));
    }
}

KADRILO_ON_BOTH_BACKENDS(UsageLabelsTest);

TEST(UsageLabels, TheLabelChoiceTicksHalvesOrAll)
{
    const std::array<bool, 12> none{};
    std::array<bool, 12> top{}, bottom{}, all{};
    for (size_t i = 0; i < 12; ++i) {
        // Two labels share a row, so the first six indexes are rows 1 to 3 and the other six are
        // rows 4 to 6.
        top[i] = i < 6;
        bottom[i] = i >= 6;
        all[i] = true;
    }
    EXPECT_EQ(usageLabelChoice(0), none);
    EXPECT_EQ(usageLabelChoice(1), top);
    EXPECT_EQ(usageLabelChoice(2), bottom);
    EXPECT_EQ(usageLabelChoice(3), all);
}

// The print button: the ticks go to entries 1, 2, 4, 5 ... 17 alone, empty
// offsets count as 0, and an offset that is no number writes nothing.
TEST(UsageLabels, ThePrintRequestHandsOverTheTicksAndOffsets)
{
    AppGlobals g;
    // With all cells set beforehand, a cell that the request clears can be told from one that it
    // leaves alone.
    g.StickerCells.fill(true);
    UsagePrintOptions o;
    o.proNo = QStringLiteral("P1");
    o.level = 1;
    o.ticks = usageLabelChoice(2);
    ASSERT_TRUE(requestUsageLabels(o, g));
    EXPECT_EQ(g.UsageProNo, "P1");
    EXPECT_EQ(g.UsageLevel, 1);
    EXPECT_EQ(g.UsageTop, 0);
    EXPECT_EQ(g.UsageLeft, 0);
    // These lists count entries from 1, hence the e - 1 when indexing.
    const std::vector<int> untouched = {3, 6, 9, 12, 15, 18, 19, 20, 25, 30};
    const std::vector<int> rowsOneToThree = {1, 2, 4, 5, 7, 8};
    const std::vector<int> rowsFourToSix = {10, 11, 13, 14, 16, 17};
    for (const int e : untouched)
        EXPECT_TRUE(g.StickerCells[size_t(e - 1)]) << e;
    for (const int e : rowsOneToThree)
        EXPECT_FALSE(g.StickerCells[size_t(e - 1)]) << e;
    for (const int e : rowsFourToSix)
        EXPECT_TRUE(g.StickerCells[size_t(e - 1)]) << e;

    // The labels of rows 4 to 6 are the ones printed.
    const UsageDescription d{"name", "type", {"1", "2", "3", "4"}};
    const PreparedReport r = makeUsageLabelReport(g, QStringLiteral("Office"), d)->preparePages();
    const auto texts = textElements(r, 0);
    ASSERT_EQ(texts.size(), 6u * 5);
    // The top offset is 0 here, so this is the place of row 4 itself. Labels that aren't ticked
    // leave their space free and the later rows don't move up.
    EXPECT_NEAR(texts.front()->box.top(), 113.24, 1e-6);

    o.topBox = QStringLiteral("2.5");
    o.leftBox = QStringLiteral("1,5");
    QString failed;
    // Emptied so that a write would show: o.proNo is still P1. The top box holds a valid 2.5, yet
    // UsageTop stays 0, so both offsets have to be read before the first global is changed.
    g.UsageProNo.clear();
    EXPECT_FALSE(requestUsageLabels(o, g, &failed));
    EXPECT_EQ(failed, "1,5");
    EXPECT_EQ(g.UsageProNo, QString());
    EXPECT_EQ(g.UsageTop, 0);

    // Nothing ticked: an empty page.
    o.leftBox = QStringLiteral("1.5");
    // The cells that belong to no label are still set from the start of the test. The page being
    // empty shows that they print nothing.
    o.ticks = usageLabelChoice(0);
    ASSERT_TRUE(requestUsageLabels(o, g));
    EXPECT_EQ(g.UsageLeft, 1.5);
    const PreparedReport empty = makeUsageLabelReport(g, QStringLiteral("Office"), d)->preparePages();
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(textElements(empty, 0).empty());
}

} // namespace
