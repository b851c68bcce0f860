/*
 * Tests SizeReduction::run, which replaces sales and purchases with a single opening purchase
 * holding each product's stock, and the TCut_Tovalu window that starts it. SetUp seeds three
 * products with known movements, so the expected quantities can be worked out by hand. The tests
 * cover the posted figures under each VAT setting, a database error halfway through, and the
 * window's counts, buttons and closing message.
 */
#include "admin/cCut_Tovalu.h"
#include "admin/sizereduction.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class SizeReductionTest : public SettingsWindowTest
{
protected:
    // Also called by hand from the posting test, so it must be able to seed everything again after
    // a TearDown.
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        if (!db)
            return;
        // P1: 5 in the register, bought 10 and 3 in two lots, sold 4.
        // P2: no VAT rate, bought 2, sold 5 (below zero). P3: no lines.
        run("insert into product (pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock) "
            "values ('P1', 'ปากกา', 'ด้าม', 5, 10, 7, '1'), ('P2', 'สมุด', 'เล่ม', 0, 100, 0, '1'), "
            "('P3', 'ยางลบ', 'ก้อน', 0, 20, 7, '0')");
        run("insert into order0 (inv_no, inv_date) values ('OLD-3000001', '01/01/2569'), "
            "('OLD-4000001', '02/01/2569')");
        run("insert into order1 (inv_no, pro_no, attrib, pro_qty, stk_post) values "
            "('OLD-3000001', 'P1', 'L1', 10, 2), ('OLD-4000001', 'P1', 'L2', 3, 2), ('OLD-3000001', 'P2', "
            "'', 2, 2)");
        run("insert into invoice (inv_no, inv_date) values ('OLD-1000001', '03/01/2569')");
        run("insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values "
            "('OLD-1000001', 'P1', 'L1', 4, 1), ('OLD-1000001', 'P2', '', 5, 1)");
        // A purchase order and a quotation, which stay.
        run("insert into tmpord (inv_no, inv_date) values ('OLD-5000001', '04/01/2569')");
        run("insert into tmpord1 (inv_no, pro_no, pro_qty, stk_post) values ('OLD-5000001', 'P1', 8, 3)");
        run("insert into quotation (inv_no, inv_date) values ('OLD-7000001', '05/01/2569')");
        run("insert into quotation1 (inv_no, pro_no, pro_qty, stk_post) values ('OLD-7000001', 'P3', 1, 4)");
    }

    int count(const char *table)
    {
        return conn->scalar(SqlText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))))
            .toInt();
    }

    // The value passes through double, so it is rounded to Money's own precision before being
    // compared. If the conversion gives no result, zero is returned.
    Money money(const QString &sql)
    {
        return Money::fromDouble(conn->scalar(SqlText(sql)).toDouble(), RoundingMode::HalfEven)
            .value_or(Money());
    }
};

TEST_P(SizeReductionTest, PostsEachProductsStockAsOneOpeningPurchasePerVatSetting)
{
    if (!db)
        return;
    // VAT changes three things: the digit after the prefix, the counter column in que, and the
    // amounts. P1 is worth 14 x 10 = 140. At 7% added on top, the tax is 9.8 and the total 149.8;
    // with VAT inside the price, the tax is 140 x 7 / 107 = 9.1589 and the total stays 140.
    struct Case
    {
        const char *haveVat, *typeVat;
        const char *number, *counter;
        qint64 p1Tax, p1Total; // in ten-thousandths
    } cases[] = {
        {"0", "0", "NEW3000001", "que_ord_n", 0, 1400000},
        {"1", "0", "NEW4000001", "que_ord_v", 98000, 1498000},
        // Prices include VAT: the VAT is inside the total, never added.
        {"1", "1", "NEW4000001", "que_ord_v", 91589, 1400000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number + std::string(" type ") + c.typeVat);
        // A run removes the rows it works from, so each case needs the seed again. Calling the two
        // as a pair keeps the framework's own SetUp and TearDown balanced.
        TearDown();
        SetUp();
        // The blanks around the prefix must not reach the document number, which is expected as
        // NEW3000001 or NEW4000001.
        const SizeReduction::Request request{QStringLiteral(" NEW "), QLatin1String(c.haveVat),
                                             QLatin1String(c.typeVat), QStringLiteral("31/12/2569")};
        std::vector<int> progress;
        const SizeReduction::Answer a =
            SizeReduction::run(*conn, request, [&](int n) { progress.push_back(n); });
        ASSERT_TRUE(a.ok) << a.error.toStdString();
        EXPECT_EQ(a.number, QLatin1String(c.number));
        // The callback gets a running count, once for each of the three products, P3 without
        // movements included.
        EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));

        EXPECT_EQ(count("invoice"), 0);
        EXPECT_EQ(count("invoice1"), 0);
        EXPECT_EQ(count("order0"), 1);
        // One line per product under the single new header, replacing the three seeded purchase
        // lines.
        EXPECT_EQ(count("order1"), 3);
        EXPECT_EQ(count("tmpord1"), 1);
        EXPECT_EQ(count("quotation1"), 1);
        // The register quantities are cleared because they are now part of the opening lines; P1's
        // 5 would otherwise be counted twice.
        EXPECT_EQ(money("select sum(pro_total) from product"), Money());
        EXPECT_EQ(conn->scalar(SqlText(QStringLiteral("select %1 from que").arg(QLatin1String(c.counter))))
                      .toString(),
                  QLatin1String(c.number));
        EXPECT_EQ(conn->scalar(SqlText("select ref_order from order0")).toString(),
                  QStringLiteral("ปรับ Stock"));

        // Register quantity plus purchases less sales, at the buy price.
        EXPECT_EQ(money("select pro_qty from order1 where pro_no = 'P1'"), Money::whole(14));
        EXPECT_EQ(money("select price from order1 where pro_no = 'P1'"), Money::whole(140));
        EXPECT_EQ(money("select tax from order1 where pro_no = 'P1'"), Money::fromUnits(c.p1Tax));
        EXPECT_EQ(money("select total from order1 where pro_no = 'P1'"), Money::fromUnits(c.p1Total));
        // Stock below zero is posted as it is, 0 + 2 - 5 = -3, and not raised to zero.
        EXPECT_EQ(money("select pro_qty from order1 where pro_no = 'P2'"), Money::whole(-3));
        // P2 has a rate of 0, so its tax is zero in the VAT cases too.
        EXPECT_EQ(money("select tax from order1 where pro_no = 'P2'"), Money());
        EXPECT_EQ(money("select pro_qty from order1 where pro_no = 'P3'"), Money());
        EXPECT_EQ(conn->scalar(SqlText("select on_stock from order1 where pro_no = 'P1'")).toString(),
                  QStringLiteral("1"));
        // P1 and P2 were seeded with the same cut_stock, so on_stock is not simply a copy of it.
        EXPECT_EQ(conn->scalar(SqlText("select on_stock from order1 where pro_no = 'P2'")).toString(),
                  QStringLiteral("0"));
        EXPECT_EQ(money("select stk_post from order1 where pro_no = 'P3'"), Money::whole(2));
    }
}

TEST_P(SizeReductionTest, AFailureInTheMiddleLeavesEveryRowAsItWas)
{
    if (!db)
        return;
    // The second product's opening line cannot be written.
    if (GetParam() == Backend::Sqlite) {
        // The condition names the new document number as well as the product, so only the opening
        // line for P2 is refused. PostgreSQL needs a separate function for the same effect.
        run("create trigger refuse_p2 before insert on order1 when new.pro_no = 'P2' and new.inv_no = "
            "'NEW3000001' "
            "begin select raise(abort, 'refused'); end");
    } else {
        run("create function refuse_p2() returns trigger language plpgsql as $$ begin "
            "if new.pro_no = 'P2' and new.inv_no = 'NEW3000001' then raise exception 'refused'; end if; "
            "return new; end $$");
        run("create trigger refuse_p2 before insert on order1 for each row execute function refuse_p2()");
    }
    const SizeReduction::Answer a =
        SizeReduction::run(*conn, {QStringLiteral("NEW"), QStringLiteral("0"), QStringLiteral("0"),
                                   QStringLiteral("31/12/2569")});
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.error.contains(QStringLiteral("refused"))) << a.error.toStdString();
    // The header count is what shows the rollback here: a completed run would leave 1. The three
    // lines checked next would be three either way.
    EXPECT_EQ(count("order0"), 2);
    EXPECT_EQ(count("order1"), 3);
    EXPECT_EQ(count("invoice"), 1);
    EXPECT_EQ(count("invoice1"), 2);
    // The register still holds 5; a completed run would have cleared it.
    EXPECT_EQ(money("select pro_total from product where pro_no = 'P1'"), Money::whole(5));
    // The number counter has to be undone together with the rows, or the failed run would use up a
    // number.
    EXPECT_TRUE(conn->scalar(SqlText("select que_ord_n from que")).toString() !=
                QStringLiteral("NEW3000001"));
}

TEST_P(SizeReductionTest, TheWindowCountsPostsAndTellsTheOutcome)
{
    if (!db)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    TCut_Tovalu window;
    // The window counts the products as it opens, before any button is used.
    EXPECT_EQ(window.Edit2->text(), QStringLiteral("3"));
    EXPECT_EQ(window.StatusBar1->text(), QStringLiteral(" จำนวนสินค้าทั้งสิ้น = 3"));
    EXPECT_FALSE(window.Button2->isEnabled());
    window.Edit1->setText(QStringLiteral("NEW"));
    // Calls the handler directly, so the whole run has finished when the next line checks the
    // message.
    window.Button1Click();
    EXPECT_EQ(messages.last(), QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ..."));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("3"));
    // The two buttons swap states after a successful run, which keeps the same window from
    // starting a second one.
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.Button2->isEnabled());
    // The same number as in the posting test's case without VAT.
    EXPECT_EQ(conn->scalar(SqlText("select inv_no from order0")).toString(), QStringLiteral("NEW3000001"));
}

KADRILO_ON_BOTH_BACKENDS(SizeReductionTest);

} // namespace
