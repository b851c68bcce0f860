/*
 * Exercises ProductSets directly on the database, without its window: sets are rows of suit, their
 * items rows of suit1. Each save follows a begin call, and a refused save leaves that add or edit
 * open for another try. An item is built from a product, altered as text and stored with its line
 * sum; the items finally feed the printed set report.
 */
#include "core/globals.h"
#include "layouts/productsetlayout.h"
#include "registers/productsets.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

class ProductSetsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        resetGlobals();
        // The only product: its price 12.5 and tax rate 7 are the figures the tests expect in the
        // items.
        ASSERT_TRUE(conn->exec(SqlText(" insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, "
                                       " cut_stock, pro_sprice) values ('P1', 'ปากกา', 'ด้าม', 'G1', 7, '1', 12.5) ")));
    }
    qlonglong count(const char *sql) { return conn->scalar(SqlText(sql)).toLongLong(); }
    ScriptedMessages box;
};

TEST_P(ProductSetsTest, SetSaveRefusalsAndDeleteOrder)
{
    ProductSets sets(*conn);
    ASSERT_TRUE(sets.open());
    sets.beginSetAdd();
    EXPECT_FALSE(sets.saveSet(QString(), QStringLiteral("x")));
    EXPECT_EQ(box.last(), QStringLiteral("ไม่มีรหัสข้อมูล..."));
    // No new beginSetAdd is needed: the refusal of the empty code kept the add open. S0 below is
    // saved the same way after the duplicate S1.
    ASSERT_TRUE(sets.saveSet(QStringLiteral("S1"), QStringLiteral("ชุดแรก")));
    sets.beginSetAdd();
    EXPECT_FALSE(sets.saveSet(QStringLiteral("S1"), QStringLiteral("again")));
    EXPECT_EQ(box.last(), QStringLiteral("รหัสซ้ำ..."));
    ASSERT_TRUE(sets.saveSet(QStringLiteral("S0"), QStringLiteral("ชุดศูนย์")));
    EXPECT_EQ(sets.sets().text("suit_no"), QStringLiteral("S1")); // the last row after an add

    // The item: the product's copies, quantity 1 and its first sale price.
    sets.sets().first();
    // The item goes to the current set. S0 sorts before S1 although it was saved later, so first()
    // has made S0 current.
    sets.beginItemAdd();
    auto item = sets.productItem(QStringLiteral("P1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->quantity, QStringLiteral("1"));
    EXPECT_EQ(item->unitPrice, QStringLiteral("12.5"));
    item->quantity = QStringLiteral("3");
    ASSERT_TRUE(sets.saveItem(*item));
    // 3 x 12.5 = 37.5, computed on saving from the changed quantity.
    EXPECT_EQ(conn->scalar(SqlText("select sum from suit1 where suit_no = 'S0'")).toDouble(), 37.5);
    EXPECT_EQ(conn->scalar(SqlText("select tax_rate from suit1")).toDouble(), 7);
    EXPECT_EQ(conn->scalar(SqlText("select warn_date from suit1")).toString(), QStringLiteral(""));

    // A set with items is not deleted; without them it is, after Yes.
    EXPECT_FALSE(sets.removeSet());
    EXPECT_EQ(box.last(), QStringLiteral("ต้องลบรายการสินค้าย่อย ออกให้หมดก่อน..."));
    // The answer is queued before the call, because the question comes up inside it; each delete
    // uses one.
    box.answerYes();
    ASSERT_TRUE(sets.removeItem());
    box.answerYes();
    ASSERT_TRUE(sets.removeSet());
    EXPECT_EQ(box.last(), QStringLiteral("ลบรายการสำเร็จ..."));
    // S1 is left, so only the current set was deleted.
    EXPECT_EQ(count("select count(*) from suit"), 1);
}

TEST_P(ProductSetsTest, ItemEditAndNonNumbers)
{
    ProductSets sets(*conn);
    // Inserted before open(), so that the set is there as the current one when the item is added.
    ASSERT_TRUE(conn->exec(SqlText("insert into suit (suit_no, suit_name) values ('S1', 'ชุด')")));
    ASSERT_TRUE(sets.open());
    sets.beginItemAdd();
    ASSERT_TRUE(sets.saveItem(*sets.productItem(QStringLiteral("P1"))));
    ASSERT_TRUE(sets.beginItemEdit());
    auto item = sets.productItem(QStringLiteral("P1"));
    item->unitPrice = QStringLiteral("abc");
    EXPECT_FALSE(sets.saveItem(*item));
    EXPECT_EQ(box.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    item->unitPrice = QStringLiteral("10");
    item->quantity = QStringLiteral("2.5");
    // Still the same edit after the refusal: the row count of 1 shows that the item was updated,
    // not added again, and 2.5 x 10 gives the sum 25.
    ASSERT_TRUE(sets.saveItem(*item));
    EXPECT_EQ(count("select count(*) from suit1"), 1);
    EXPECT_EQ(conn->scalar(SqlText("select sum from suit1")).toDouble(), 25);

    // The set report lists the item under the set's code and name.
    const PreparedReport pages = makeProductSetReport(QStringLiteral("S1"), QStringLiteral("ชุด"), sets.items(), false)
                                     ->preparePages();
    // Stops here if there is no page, since the texts of page 0 are read next.
    ASSERT_EQ(pages.pageCount(), 1);
    const QStringList texts = pages.texts(0);
    // Each entry must equal a whole printed text, not part of one; quantity, price and sum are
    // printed with two decimals, so 2.5 appears as "2.50".
    for (const char *t : {"รายงานสินค้าจัดเป็นชุด", "รหัสชุดสินค้า", "ชื่อชุดสินค้า", "S1", "ชุด", "P1", "ปากกา", "2.50",
                          "10.00", "25.00", "ด้าม", "G1", "1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << "\n" << pages.dump().toStdString();
}

KADRILO_ON_BOTH_BACKENDS(ProductSetsTest);

} // namespace
