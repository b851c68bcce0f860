// The set chooser over a sale, quotation or attendance header written by
// the fixture: a set is written whole in one transaction or not at all.
#include "documentfixture.h"

#include "documents/cfsuit.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "support/scriptedmessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTableWidget>
#include <memory>

namespace {

// Picks a stored set in the chooser, accepts it and compares the tables with what should have been
// written. addSet stores the set, addHeader of the base class makes the document, open shows the
// chooser with the set selected, and accept presses its writing button. The member box records the
// messages shown, so an empty list means that nothing was refused. A refused set is checked from
// the database, by the lines that must not be there.
class SetChooser : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Without a connection there is nothing to run SQL on.
        if (!conn)
            return;
        // The written line takes its lot from here, and L1 is the lot whose on_stock flag the
        // tests read.
        run("update product set lot_default = 'L1' where pro_no = 'P1'");
    }
    void TearDown() override
    {
        // The language is global state, so it is put back even when a test stops before its own
        // reset.
        Language::setEnglish(false);
        DocumentTest::TearDown();
    }
    // A set of items (product, quantity, unit price).
    void addSet(const QString &code, const std::vector<std::tuple<QString, double, double>> &items)
    {
        run(QStringLiteral("insert into suit (suit_no, suit_name) values ('%1', 'ชุด %1')").arg(code));
        // The two-argument arg fills %1 and %2 in one pass; the numbers then take the lowest
        // markers left, %3 and %4. The database works out the sum: 2 at 12 stores 24.
        for (const auto &[proNo, qty, price] : items)
            run(QStringLiteral("insert into suit1 (suit_no, pro_no, pro_name, pro_qty, pro_unit, earn, "
                               "warn_date, unit_price, discount, sum, tax_rate, tax, total, cut_stock, "
                               "stk_post) values ('%1', '%2', 'รายการ %2', %3, 'ชิ้น', 0, '', %4, 0, %3 * %4, "
                               "7, 0, 0, '1', 1)")
                    .arg(code, proNo)
                    .arg(qty)
                    .arg(price));
    }
    std::unique_ptr<Tfsuit> open(int kind, const QString &docNo, const QString &code)
    {
        // The caller owns the chooser, so its result and visibility can still be read after the
        // accept.
        auto chooser = std::make_unique<Tfsuit>(context(), kind, docNo, QStringLiteral("15/06/2567"));
        chooser->show();
        chooser->findChild<QComboBox *>("ComboBox1")->setCurrentText(code);
        return chooser;
    }
    // Button2 writes the set, although its English caption is "Exit".
    static void accept(Tfsuit &chooser) { chooser.findChild<QAbstractButton *>("Button2")->click(); }
    int count(const QString &sql) { return scalar(sql).toInt(); }

    ScriptedMessages box{ScriptedMessages::Strict};
};

TEST_P(SetChooser, SetIsWrittenWholeWithItsPricesAndTheHeaderTotals)
{
    addSet("S1", {{"P1", 2, 12}, {"P2", 1, 100}, {"GONE", 1, 5}});
    // Shows that only the chosen set is listed: three rows, not four.
    addSet("S2", {{"P2", 3, 1}});
    const QString docNo = addHeader(1);
    auto chooser = open(1, docNo, "S1");
    const auto *grid = chooser->findChild<QTableWidget *>("DBGrid1");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), "P1");
    EXPECT_EQ(grid->item(1, 2)->text(), "100.00");

    accept(*chooser);
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_TRUE(chooser->linesWritten());
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    // The set's quantity and price, the product's default lot.
    EXPECT_EQ(text("select pro_no || '/' || attrib from invoice1 order by auto"), "P1/L1");
    // Quantity and price folded into one number: 2 * 1000 + 12.
    EXPECT_EQ(number("select pro_qty * 1000 + unit_price from invoice1 where pro_no = 'P1'"), 2012);
    EXPECT_EQ(count("select count(*) from invoice1 where stk_post = 1"), 3);
    EXPECT_EQ(number("select s_price from invoice1 where pro_no = 'P1'"), 8); // the purchase price
    // The item of a product that is gone is kept by its name.
    EXPECT_EQ(text("select pro_name from invoice1 where pro_no = ''"), "รายการ GONE");
    EXPECT_EQ(count("select count(*) from invoice1"), 3);
    // 2 x 12 + 100 + 5: the item without a product counts too.
    EXPECT_EQ(number(QStringLiteral("select total from invoice where inv_no = '%1'").arg(docNo)), 129);
    EXPECT_EQ(text("select on_stock from order1 where attrib = 'L1'"), "1"); // 3 of 5 left
}

TEST_P(SetChooser, SetThatWouldOversellWritesNothing)
{
    // Two items of one product: 3 + 3 of a lot holding 5.
    addSet("S1", {{"P2", 1, 100}, {"P1", 3, 10}, {"P1", 3, 10}});
    const QString docNo = addHeader(1);
    auto chooser = open(1, docNo, "S1");
    // The second attempt shows that the first refusal left nothing behind that changes the
    // outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        box.clear();
        accept(*chooser);
        EXPECT_EQ(box.texts(), QStringList{"สินค้ารหัส  P1  มีจำนวนไม่พอ ..."});
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_FALSE(chooser->linesWritten());
        // P2 stands first in the set and could be sold, so it too must be gone once P1 runs short.
        EXPECT_EQ(count("select count(*) from invoice1"), 0);
        EXPECT_EQ(number(QStringLiteral("select total from invoice where inv_no = '%1'").arg(docNo)), 0);
    }
    // With 2 + 3 the lot is sold out by the set, once.
    run("update suit1 set pro_qty = 2 where auto = (select min(auto) from suit1 where pro_no = 'P1')");
    // The chooser was opened before the update, so the accept has to read the stored quantities
    // again.
    box.clear();
    accept(*chooser);
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_EQ(count("select count(*) from invoice1"), 3);
    EXPECT_EQ(text("select on_stock from order1 where attrib = 'L1'"), "0");
}

TEST_P(SetChooser, SetHeldUpByAnotherDeskWritesNothingAndOnceOnRetry)
{
    addSet("S1", {{"P2", 1, 100}, {"P1", 2, 10}});
    const QString docNo = addHeader(1);
    // Another desk holds the lot of P1 in its write.
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString())) << other.lastError().toStdString();
    ASSERT_TRUE(other.begin());
    // Setting the column to itself changes no data but holds the write lock until the transaction
    // ends.
    ASSERT_TRUE(other.exec(SqlText("update order1 set on_stock = on_stock where pro_no = 'P1'")));
    DocumentContext ctx = context();
    // A short wait makes the refusal come quickly; the chooser is built by hand because open
    // passes the context unchanged.
    ctx.lockWaitMs = 300;
    Tfsuit chooser(ctx, 1, docNo, QStringLiteral("15/06/2567"));
    chooser.show();
    chooser.findChild<QComboBox *>("ComboBox1")->setCurrentText("S1");
    accept(chooser);
    EXPECT_EQ(box.texts(), QStringList{lockMessage()});
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.linesWritten());
    // The lock has to go before the tables are read and the save is repeated.
    ASSERT_TRUE(other.rollback());
    EXPECT_EQ(count("select count(*) from invoice1"), 0);

    // The retry writes the set once.
    box.clear();
    accept(chooser);
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_TRUE(chooser.linesWritten());
    EXPECT_EQ(count("select count(*) from invoice1"), 2);
    EXPECT_EQ(number(QStringLiteral("select total from invoice where inv_no = '%1'").arg(docNo)), 120);
}

TEST_P(SetChooser, EnglishCaptionsAndTheThaiShortageMessage)
{
    addSet("S1", {{"P1", 6, 10}});
    Language::setEnglish(true);
    auto chooser = open(1, addHeader(1), "S1");
    accept(*chooser);
    // The captions are read after the switch back: they were set while English was on and stay as
    // they are.
    Language::setEnglish(false);
    EXPECT_EQ(chooser->windowTitle(), "Set Product/Course");
    EXPECT_EQ(chooser->findChild<QAbstractButton *>("Button1")->text(), "Cancel");
    EXPECT_EQ(chooser->findChild<QAbstractButton *>("Button2")->text(), "Exit");
    EXPECT_EQ(chooser->findChild<QTableWidget *>("DBGrid1")->horizontalHeaderItem(3)->text(), "QTY");
    // The chooser's messages stay Thai in both languages.
    EXPECT_EQ(box.texts(), QStringList{"สินค้ารหัส  P1  มีจำนวนไม่พอ ..."});
}

TEST_P(SetChooser, OnlyStockMovingKindsTouchTheLotFlag)
{
    struct Case
    {
        int kind;
        const char *table;
        int stkPost;
        const char *onStock;
    };
    // Each set takes all 5 of the lot, so a kind that moves stock turns the flag to 0, while 7 and
    // 8 leave it at 1.
    for (const Case &c : {Case{1, "invoice1", 1, "0"}, Case{9, "invoice1", 3, "0"},
                          Case{7, "quotation1", 4, "1"}, Case{8, "quotation1", 4, "1"}}) {
        SCOPED_TRACE(c.kind);
        // Lines, set and flag start afresh in each round; the headers stay, so the lines are
        // looked up by document number.
        run("delete from invoice1");
        run("delete from quotation1");
        run("delete from suit1");
        run("delete from suit");
        run("update order1 set on_stock = '1'");
        addSet("S1", {{"P1", 5, 10}});
        const QString docNo = addHeader(c.kind);
        auto chooser = open(c.kind, docNo, "S1");
        accept(*chooser);
        EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
        EXPECT_EQ(number(QStringLiteral("select stk_post from %1 where inv_no = '%2'").arg(c.table, docNo)),
                  c.stkPost);
        EXPECT_EQ(text("select on_stock from order1 where attrib = 'L1'"), c.onStock);
    }
}

} // namespace

// TEST_P bodies run only once the suite is instantiated, here with the backend as parameter.
KADRILO_ON_BOTH_BACKENDS(SetChooser);
