/*
 * Checks that the unit price of a sale line follows the summed quantity of all lines of its
 * product group on the same document, on both database backends. Most tests open a header, write,
 * edit or delete lines through writeLine and deleteLine, and then read invoice1 and invoice back
 * with SQL, so they judge what was stored. Lines written earlier are read again after later ones,
 * because one write may reprice the others and the header with them. The last test leaves
 * documents aside and asks lineLevelPrice directly for the price of one product.
 */
#include "documentfixture.h"
#include "documents/levelprice.h"
#include "documents/mixedsale.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

// Group G1 with the levels 10, 20 and 30, and two products of it without
// stock keeping: M1 (own price 10, group prices 8, 7, 6) and M2 (own price
// 20, group prices 15, 14, 13), both with the quantity levels 1, 50, 100,
// 200, 500 of their own. P2 of the fixture belongs to no group.
class MixedSaleTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // A return or fatal failure in the base leaves only the base function, so this override
        // has to notice the absent connection itself.
        if (!conn)
            return;
        // The three prices of the group row stay 0. The 8, 7 and 6 the tests expect of M1 can
        // therefore come only from price1_mix to price3_mix of the product; the group row supplies
        // just the levels.
        run("insert into scale_mix (pro_mix, pro_qty1, pro_price1, pro_qty2, pro_price2, pro_qty3, "
            "pro_price3, "
            "attrib) values ('G1', 10, 0, 20, 0, 30, 0, 'สมุดคละ')");
        addProduct("M1", 10, 8, 7, 6);
        addProduct("M2", 20, 15, 14, 13);
    }

    void addProduct(const char *proNo, double price, double mix1, double mix2, double mix3)
    {
        // QString::arg fills every occurrence of the lowest marker at once, so one price serves
        // all five own prices: 10 gives 10, 9, 8, 7 and 6 in pro_sprice to pro_sp5.
        run(QStringLiteral(
                "insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, "
                "warn_term, pro_mix, type_price, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
                "pro_sp5, scale1, scale2, scale3, scale4, scale5, price1_mix, price2_mix, "
                "price3_mix) values ('%1', 'ดินสอ %1', 'แท่ง', '0', 7, 0, '', 'G1', '0', 1, %2, "
                "%2 - 1, %2 - 2, %2 - 3, %2 - 4, 1, 50, 100, 200, 500, %3, %4, %5)")
                .arg(QLatin1String(proNo))
                .arg(price)
                .arg(mix1)
                .arg(mix2)
                .arg(mix3));
    }

    DocumentContext mixContext(bool on = true) const
    {
        // The switch is set on a local context, so one test can write some lines with groups on
        // and others with groups off without changing stored settings.
        DocumentContext ctx = context();
        ctx.settings.AUTO_MIX = on ? QStringLiteral("1") : QStringLiteral("0");
        return ctx;
    }

    // Writes a line of `proNo` typed at `unitPrice` and gives its key.
    qint64 write(const QString &docNo, int kind, const char *proNo, const char *qty, const char *unitPrice,
                 bool autoMix = true)
    {
        auto line = saleLine(kind, docNo, QString::fromLatin1(qty), QString::fromLatin1(proNo), "");
        line.unitPrice = QString::fromLatin1(unitPrice);
        const auto a = writeLine(mixContext(autoMix), line);
        // The ASSERT macros return without a value and cannot stand in a function that gives a
        // key, so a refused write is recorded here and the test runs on.
        EXPECT_EQ(a.outcome, LineWriteAnswer::Saved) << proNo << " " << qty;
        return lastLineAuto(QStringLiteral("invoice1"), docNo);
    }

    double lineValue(const char *column, qint64 autoKey)
    {
        return number(QStringLiteral("select %1 from invoice1 where auto = %2")
                          .arg(QLatin1String(column))
                          .arg(autoKey));
    }
    double headerValue(const char *column, const QString &docNo)
    {
        return number(
            QStringLiteral("select %1 from invoice where inv_no = '%2'").arg(QLatin1String(column), docNo));
    }
    void deleteOne(const QString &docNo, qint64 autoKey, int kind = 1)
    {
        // The delete runs with groups switched on, so the lines that stay behind are repriced by
        // it.
        const auto a = deleteLine(mixContext(), {kind, docNo, autoKey});
        EXPECT_EQ(a.outcome, LineDeleteAnswer::Deleted);
    }
};

} // namespace

TEST_P(MixedSaleTest, GroupQuantityPicksTheLevelOfEveryLineOfTheGroup)
{
    const struct
    {
        // The group sums are 5 + 4 = 9, 6 + 4 = 10, 15 + 5 = 20 and 25 + 10 = 35 against the
        // levels 10, 20 and 30. At 9 the typed prices 9 and 19 give way to the products' own first
        // level, 10 and 20; with groups off the typed prices stand.
        const char *name;
        const char *m1Qty, *m2Qty;
        bool autoMix;
        double m1Price, m2Price;
    } cases[] = {
        {"below level 1: own quantity levels", "5", "4", true, 10, 20},
        {"level 1 reached exactly", "6", "4", true, 8, 15},
        {"level 2", "15", "5", true, 7, 14},
        {"level 3 and beyond", "25", "10", true, 6, 13},
        {"groups off", "6", "4", false, 9, 19},
    };
    int series = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each gets a header of its own: 000001, 000002 and so
        // on.
        const QString no = addHeader(1, QStringLiteral("%1").arg(series++, 6, 10, QLatin1Char('0')));
        // The 30 pieces of P2 would lift each sum past level 3 if they were counted, so the
        // expected prices also show that only lines of the group add up.
        const qint64 outside = write(no, 1, "P2", "30", "55", c.autoMix);
        // This line is written before M2 exists on the document. Its final price is right only if
        // the write of M2 reprices it.
        const qint64 m1 = write(no, 1, "M1", c.m1Qty, "9", c.autoMix);
        const qint64 m2 = write(no, 1, "M2", c.m2Qty, "19", c.autoMix);
        EXPECT_DOUBLE_EQ(lineValue("unit_price", m1), c.m1Price);
        EXPECT_DOUBLE_EQ(lineValue("unit_price", m2), c.m2Price);
        const double m1Price = c.m1Price * QString::fromLatin1(c.m1Qty).toDouble();
        const double m2Price = c.m2Price * QString::fromLatin1(c.m2Qty).toDouble();
        EXPECT_DOUBLE_EQ(lineValue("price", m1), m1Price);
        EXPECT_DOUBLE_EQ(lineValue("total", m2), m2Price);
        // M2 carries a tax rate of 7, yet a document of kind 1 charges no tax, which is why total
        // equals price above.
        EXPECT_DOUBLE_EQ(lineValue("tax", m2), 0);
        // The product outside any group keeps the price it was written with.
        EXPECT_DOUBLE_EQ(lineValue("unit_price", outside), 55);
        EXPECT_DOUBLE_EQ(lineValue("price", outside), 1650);
        // The header holds the repriced lines.
        EXPECT_DOUBLE_EQ(headerValue("total", no), 1650 + m1Price + m2Price);
        EXPECT_DOUBLE_EQ(headerValue("sum_total", no), 1650 + m1Price + m2Price);
    }
}

TEST_P(MixedSaleTest, CrossingALevelUpAndBackDownOnDelete)
{
    const QString no = addHeader(1);
    const qint64 m1 = write(no, 1, "M1", "8", "10");
    const qint64 m2 = write(no, 1, "M2", "2", "20");
    // Reads the stored values anew at each call, so the same two keys can be checked after every
    // step.
    const auto expect = [&](double m1Price, double m2Price, double sum) {
        EXPECT_DOUBLE_EQ(lineValue("unit_price", m1), m1Price);
        // Zero stands for the M2 line being deleted already, when there is no row left to read.
        if (m2Price > 0)
            EXPECT_DOUBLE_EQ(lineValue("unit_price", m2), m2Price);
        EXPECT_DOUBLE_EQ(headerValue("total", no), sum);
        EXPECT_DOUBLE_EQ(headerValue("sum_total", no), sum);
    };
    {
        SCOPED_TRACE("8 + 2 reach level 1");
        expect(8, 15, 8 * 8 + 2 * 15);
    }
    // The sum becomes 8 + 2 + 10 = 20, so the two older lines move to level 2 as well: 18 x 7 + 2
    // x 14 = 154.
    const qint64 more = write(no, 1, "M1", "10", "10");
    {
        SCOPED_TRACE("a third line brings 20: level 2 for all three");
        EXPECT_DOUBLE_EQ(lineValue("unit_price", more), 7);
        expect(7, 14, 18 * 7 + 2 * 14);
    }
    // Back at 8 + 2 = 10, the remaining lines must rise from 7 and 14 to 8 and 15 again, and the
    // header to 94.
    deleteOne(no, more);
    {
        SCOPED_TRACE("its delete goes back to level 1");
        expect(8, 15, 8 * 8 + 2 * 15);
    }
    // The 8 pieces left are below 10, so M1 returns to its own price of 10 and the header to 80.
    deleteOne(no, m2);
    {
        SCOPED_TRACE("below level 1 the product's own level price");
        expect(10, 0, 8 * 10);
    }
}

TEST_P(MixedSaleTest, EditMovingALineOutOfTheGroupRepricesTheGroupItLeft)
{
    const QString no = addHeader(1);
    const qint64 m1 = write(no, 1, "M1", "6", "10");
    const qint64 m2 = write(no, 1, "M2", "4", "20");
    // The group price has to be in force first; otherwise the 10 expected after the edit would
    // show nothing.
    ASSERT_DOUBLE_EQ(lineValue("unit_price", m1), 8);
    auto edit = saleLine(1, no, "4", "P2", "");
    edit.mode = LineWriteRequest::Edit;
    // The edit keeps the row and changes its product, so the same key now holds a P2 line and G1
    // is left with 6 pieces, below level 1.
    edit.autoKey = m2;
    edit.unitPrice = QStringLiteral("100");
    ASSERT_EQ(writeLine(mixContext(), edit).outcome, LineWriteAnswer::Saved);
    EXPECT_DOUBLE_EQ(lineValue("unit_price", m1), 10);
    EXPECT_DOUBLE_EQ(lineValue("unit_price", m2), 100);
    EXPECT_DOUBLE_EQ(headerValue("sum_total", no), 6 * 10 + 400);
}

TEST_P(MixedSaleTest, RepricedLinesCarryTheVatOfTheirTotal)
{
    // With type 0 the tax comes on top: 48 x 0.07 = 3.36, total 51.36. With type 1 it is contained
    // in the price: 48 x 7 / 107 = 3.14, total still 48. The header then splits 108 into 100.93
    // and 7.07.
    const struct
    {
        const char *typeVat;
        double m1Tax, m1Total, m2Tax, m2Total;
        double total, tax, sumTotal;
    } cases[] = {
        // 6 x 8 = 48 and 4 x 15 = 60 at 7 %.
        {"0", 3.36, 51.36, 4.2, 64.2, 108, 7.56, 115.56},
        {"1", 3.14, 48, 3.93, 60, 100.93, 7.07, 108},
    };
    int series = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeVat);
        // The type has to be set before the lines are written, since tax and total are stored with
        // each line.
        setTypeVat(QString::fromLatin1(c.typeVat));
        const QString no = addHeader(2, QStringLiteral("%1").arg(series++, 6, 10, QLatin1Char('0')));
        const qint64 m1 = write(no, 2, "M1", "6", "10");
        const qint64 m2 = write(no, 2, "M2", "4", "20");
        EXPECT_DOUBLE_EQ(lineValue("price", m1), 48);
        EXPECT_DOUBLE_EQ(lineValue("tax", m1), c.m1Tax);
        EXPECT_DOUBLE_EQ(lineValue("total", m1), c.m1Total);
        EXPECT_DOUBLE_EQ(lineValue("tax", m2), c.m2Tax);
        EXPECT_DOUBLE_EQ(lineValue("total", m2), c.m2Total);
        EXPECT_DOUBLE_EQ(headerValue("total", no), c.total);
        EXPECT_DOUBLE_EQ(headerValue("after_discount", no), c.total);
        EXPECT_DOUBLE_EQ(headerValue("tax", no), c.tax);
        EXPECT_DOUBLE_EQ(headerValue("sum_total", no), c.sumTotal);
    }
}

TEST_P(MixedSaleTest, AFailedRepricingWritesNothing)
{
    const QString no = addHeader(1);
    const qint64 m1 = write(no, 1, "M1", "6", "10");
    // Six pieces stay below level 1, so the line stands at 10 and the sum at 60.
    const double sumBefore = headerValue("sum_total", no);
    // The group table cannot be read: the repricing fails part-way.
    run("alter table scale_mix rename to scale_mix_gone");
    auto line = saleLine(1, no, "4", "M2", "");
    line.unitPrice = QStringLiteral("20");
    const auto written = writeLine(mixContext(), line);
    EXPECT_EQ(written.outcome, LineWriteAnswer::Failed);
    EXPECT_EQ(written.messages, DocMessages{DocMessage::Lock});
    const auto deleted = deleteLine(mixContext(), {1, no, m1});
    EXPECT_EQ(deleted.outcome, LineDeleteAnswer::Failed);
    run("alter table scale_mix_gone rename to scale_mix");
    // Both attempts must be undone whole. A new line kept without its repricing would make the
    // count 2, and a delete carried out would make it 0.
    EXPECT_EQ(text(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(no)), "1");
    EXPECT_DOUBLE_EQ(lineValue("unit_price", m1), 10);
    EXPECT_DOUBLE_EQ(headerValue("sum_total", no), sumBefore);
    EXPECT_DOUBLE_EQ(sumBefore, 60);
}

TEST_P(MixedSaleTest, LinePriceLevelGoesThroughTheRule)
{
    run("update scale set scale1 = 1, scale2 = 5, scale3 = 10, scale4 = 20, scale5 = 50");
    // P1 prices from its lot L1: 10, 9.5, 9, 8.5, 8.
    const struct
    {
        // Type 0 chooses by quantity: 4 is below the second threshold of 5 and gives 10, 5 reaches
        // it and gives 9.5, 0.5 is below the first. Type 1 chooses by grade, B the second price
        // and E the fifth.
        const char *typePrice, *grade, *qty;
        double price;
    } cases[] = {
        {"0", "", "4", 10},   {"0", "", "5", 9.5}, {"0", "", "60", 8},  {"0", "", "0.5", 77},
        {"1", "B", "1", 9.5}, {"1", "E", "1", 8},  {"1", "F", "1", 77}, {"", "A", "100", 77},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typePrice << " " << c.grade << " " << c.qty);
        run(QStringLiteral("update product set type_price = '%1' where pro_no = 'P1'")
                .arg(QLatin1String(c.typePrice)));
        // The current price 77 lies outside P1's own prices, so getting it back means that no
        // level applied.
        const auto price = lineLevelPrice(*conn, "P1", QString::fromLatin1(c.grade),
                                          *readNumberBox(QString::fromLatin1(c.qty)), Money::whole(77));
        ASSERT_TRUE(price);
        EXPECT_DOUBLE_EQ(price->toDouble(), c.price);
    }
    // The rule is the caller's: the register's rule is handed in, not built in.
    int asked = 0;
    // The rule gives back the current price, so the 77 below is its answer and no level price. P1
    // still has the empty type_price of the last case, and the rule is asked all the same.
    const LevelPriceRule counting = [&asked](const LevelPriceQuery &q) {
        ++asked;
        EXPECT_EQ(q.prices[0], Money::whole(10));
        EXPECT_EQ(q.thresholds[1], Money::whole(5));
        return q.current;
    };
    EXPECT_EQ(lineLevelPrice(*conn, "P1", "A", Money::whole(3), Money::whole(77), counting),
              Money::whole(77));
    EXPECT_EQ(asked, 1);
}

// A TEST_P only describes a test; it runs once the suite is instantiated with its parameters, here
// the backends.
KADRILO_ON_BOTH_BACKENDS(MixedSaleTest);
