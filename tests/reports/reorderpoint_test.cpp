/*
 * Checks the re-order listing, which compares each stock-tracked product's balance with its
 * re-order level and shows what is missing. run() refills the scratch table rep_pro_point under a
 * desk key and opens the result; openResult() shows the stored rows again without a refill, and
 * clear() removes one desk's rows. The fixture's purchases and sales give known balances, and the
 * tests follow them through sorting, two desks at once, a failed refill and the printed page. The
 * desk key is what keeps rows apart, so each call has to use the key of the desk it serves.
 */
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "reports/reorderpoint.h"
#include "reports/reorderpointlayout.h"
#include "stocklines.h"
#include "support/printqstring.h"

using namespace ReorderPoint;

namespace {

// Re-order levels against purchases and sales of every kind, lot or not.
class ReorderPointTest : public StockLinesTest
{
protected:
    // Documents made with docNo 3 and 4 add to the balance, those with 1, 2 and 9 take from it.
    // For P1 that is 10 + 15 - 12 - 8 = 5 against a level of 10, so 5 to order. P3 falls to 2 - 5
    // = -3 against a level of 0, so 3 to order.
    void fill() override
    {
        product(QStringLiteral("P1"), QStringLiteral("ปากกา"), 10); // 25 in, 20 out: 5 to order
        product(QStringLiteral("P2"), QStringLiteral("ดินสอ"), 8);   // 8 in: at its level
        product(QStringLiteral("P3"), QStringLiteral("ยางลบ"), 0);  // 2 in, 5 out: 3 short
        // The last argument takes P4 out of stock tracking. With a level of 100 and 50 sold it
        // would otherwise head the list.
        product(QStringLiteral("P4"), QStringLiteral("ไม่นับสต็อก"), 100, QStringLiteral("0"));
        product(QStringLiteral("P5"), QStringLiteral("ไม้บรรทัด"), 1); // nothing at all: 1 to order
        const QString buy3 = docNo(3, 1), buy4 = docNo(4, 1), sale1 = docNo(1, 1), sale2 = docNo(2, 1),
                      partial = docNo(9, 1);
        for (const QString &no : {buy3, buy4, sale1, sale2, partial})
            header({no, QStringLiteral("01/01/2568")});
        line({buy3, QStringLiteral("P1"), QStringLiteral("ปากกา"), QStringLiteral("L1"), 10, 5});
        // The lot is a null here, an empty string or "L1" on other lines; all of them must count
        // towards the same balance of P1.
        line({buy4, QStringLiteral("P1"), QStringLiteral("ปากกา"), QVariant(), 15, 6});
        line({sale1, QStringLiteral("P1"), QStringLiteral("ปากกา"), QStringLiteral(""), 12, 9});
        line({sale2, QStringLiteral("P1"), QStringLiteral("ปากกา"), QStringLiteral("L1"), 8, 9});
        line({buy3, QStringLiteral("P2"), QStringLiteral("ดินสอ"), QStringLiteral(""), 8, 1});
        line({buy3, QStringLiteral("P3"), QStringLiteral("ยางลบ"), QStringLiteral(""), 2, 1});
        line({partial, QStringLiteral("P3"), QStringLiteral("ยางลบ"), QStringLiteral(""), 5, 1});
        line({sale1, QStringLiteral("P4"), QStringLiteral("ไม่นับสต็อก"), QStringLiteral(""), 50, 1});
    }

    // Joins the four columns of a row into one text: "P1 10 5 5" reads as code, level, balance and
    // amount to order.
    static QStringList listed(DataSet &rows)
    {
        return rowTexts(rows, {"pro_no", "pro_rorder", "pro_total", "pro_fill"});
    }
};

TEST_P(ReorderPointTest, ListsWhatFellBelowItsLevelInEachOrder)
{
    // P2 is missing from all three lists because a balance equal to the level needs no order.
    // Descending amounts 5, 3, 1 happen to give the same sequence as the codes, so only the
    // ascending case tells sorting by amount from sorting by code.
    const struct
    {
        Order order;
        QStringList rows;
    } cases[] = {
        {Order::Code, {"P1 10 5 5", "P3 0 -3 3", "P5 1 0 1"}},
        {Order::FillAscending, {"P5 1 0 1", "P3 0 -3 3", "P1 10 5 5"}},
        {Order::FillDescending, {"P1 10 5 5", "P3 0 -3 3", "P5 1 0 1"}},
    };
    // One key serves all three runs, so a refill that added rows instead of replacing them would
    // leave 12 at the end, not 4.
    const QString desk = newDeskKey();
    DataSet rows(*conn);
    for (const auto &c : cases) {
        QString error;
        ASSERT_EQ(run(*conn, rows, desk, c.order, &error), Outcome::Shown) << error.toStdString();
        EXPECT_EQ(listed(rows), c.rows);
    }
    // Every stock-tracked product has its row; the others none.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_pro_point where sess_no = :d"),
                     {{QStringLiteral("d"), desk}})
                  .toLongLong(),
              4);
}

TEST_P(ReorderPointTest, NoStockTrackedProductWritesNothing)
{
    // Turns tracking off for the whole product table, so the run has nothing to compare and must
    // report NoProducts with the data set left closed.
    exec(QStringLiteral("update product set cut_stock = '0'"));
    DataSet rows(*conn);
    QString error;
    EXPECT_EQ(run(*conn, rows, newDeskKey(), Order::Code, &error), Outcome::NoProducts);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_pro_point")).toLongLong(), 0);
}

// Two desks refill at the same time: each sees, and clears, only its own.
TEST_P(ReorderPointTest, TwoDesksKeepTheirOwnRows)
{
    // A second connection stands for the other desk, so the two runs do not share a session.
    auto other = secondDesk();
    const QString deskA = newDeskKey(), deskB = newDeskKey();
    DataSet rowsA(*conn), rowsB(*other);
    QString error;
    ASSERT_EQ(run(*conn, rowsA, deskA, Order::Code, &error), Outcome::Shown) << error.toStdString();

    // Desk B runs after P5 was bought: its refill leaves A's rows alone.
    const QString buy = docNo(3, 2);
    header({buy, QStringLiteral("02/01/2568")});
    // Buying 4 lifts P5 from 0 to 4, above its level of 1, so it drops out of any refill made from
    // now on.
    line({buy, QStringLiteral("P5"), QStringLiteral("ไม้บรรทัด"), QStringLiteral(""), 4, 1});
    ASSERT_EQ(run(*other, rowsB, deskB, Order::Code, &error), Outcome::Shown) << error.toStdString();
    EXPECT_EQ(listed(rowsB), (QStringList{"P1 10 5 5", "P3 0 -3 3"}));
    // Reopening does not recalculate: A still lists P5 as it stood when A ran, although the
    // purchase is already stored.
    ASSERT_TRUE(openResult(rowsA, deskA, Order::Code));
    EXPECT_EQ(listed(rowsA), (QStringList{"P1 10 5 5", "P3 0 -3 3", "P5 1 0 1"}));

    // A's window closes: B's rows stay.
    ASSERT_TRUE(clear(*conn, deskA));
    ASSERT_TRUE(openResult(rowsB, deskB, Order::Code));
    EXPECT_EQ(listed(rowsB).size(), 2);
    // Opening succeeds for a desk without rows; the result is simply empty.
    ASSERT_TRUE(openResult(rowsA, deskA, Order::Code));
    EXPECT_TRUE(rowsA.isEmpty());
}

TEST_P(ReorderPointTest, AFailedRefillShowsNoEarlierRows)
{
    const QString desk = newDeskKey();
    DataSet rows(*conn);
    QString error;
    // The first run must succeed so that there are stored rows and an open data set for the
    // failure to get rid of.
    ASSERT_EQ(run(*conn, rows, desk, Order::Code, &error), Outcome::Shown);
    // Takes the document lines away, so the next refill fails in the database.
    exec(QStringLiteral("alter table invoice1 rename to invoice1_gone"));
    EXPECT_EQ(run(*conn, rows, desk, Order::Code, &error), Outcome::Failed);
    EXPECT_FALSE(error.isEmpty());
    // The data set was open from the first run; it must end closed, or the window would go on
    // showing old figures. The count below checks the same for the scratch table.
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_pro_point where sess_no = :d"),
                     {{QStringLiteral("d"), desk}})
                  .toLongLong(),
              0);
}

TEST_P(ReorderPointTest, LayoutCaptionsPerLanguage)
{
    DataSet rows(*conn);
    QString error;
    ASSERT_EQ(run(*conn, rows, newDeskKey(), Order::Code, &error), Outcome::Shown);
    const struct
    {
        bool english;
        QStringList captions;
    } cases[] = {
        {false, {"รายงานสินค้าถึงจุดสั่งซื้อ", "รหัสสินค้า", "ชื่อสินค้า", "จำนวนต่ำสุด", "จำนวนที่มี", "ต้องสั่งซื้อ"}},
        {true,
         {"Limit Number to order", "Product Id.", "Product Name", "Limit Number", "Balance", "To Order"}},
    };
    for (const auto &c : cases) {
        // Both languages print from the same open rows, so only the captions differ between the
        // passes.
        const PreparedReport pages = makeReorderPointReport(rows, c.english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << caption;
        // The numbers in the general format.
        for (const char *value : {"P1", "ปากกา", "10", "5", "-3", "3"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(value))) << value;
    }
    // Printed also when nothing is to be ordered.
    exec(QStringLiteral("update product set pro_rorder = -100"));
    // With levels of -100 no balance is low enough, not even the -3 of P3. The outcome is still
    // Shown, because tracked products exist; NoProducts is kept for when there are none.
    ASSERT_EQ(run(*conn, rows, newDeskKey(), Order::Code, &error), Outcome::Shown);
    EXPECT_EQ(makeReorderPointReport(rows, false)->preparePages().pageCount(), 1);
}

// The scratch row holds the longest name the register holds.
TEST_P(ReorderPointTest, LongestNameFits)
{
    // Each of these characters takes three bytes in UTF-8, so the name is 50 characters but 150
    // bytes; a column measured in bytes would need the larger size.
    const QString name = QString(50, QChar(0x0E01)); // "ก" x 50
    // P9 has no movements, so its level of 3 puts it on the list, where its name can be read back.
    product(QStringLiteral("P9"), name, 3);
    DataSet rows(*conn);
    QString error;
    ASSERT_EQ(run(*conn, rows, newDeskKey(), Order::Code, &error), Outcome::Shown) << error;
    ASSERT_TRUE(rows.locate(QStringLiteral("pro_no"), QStringLiteral("P9")));
    EXPECT_EQ(rows.text(QStringLiteral("pro_name")), name);
}

// Runs each TEST_P above once per backend that the macro supplies.
KADRILO_ON_BOTH_BACKENDS(ReorderPointTest);

} // namespace
