// The product register without its window: the stock of a product, the
// order of the save's checks, what a save writes, the EAN-13 step and the
// price-level row.
#include "productfixture.h"

#include "registers/productstock.h"
#include "registers/refpart.h"
#include "registers/scaletable.h"

#include <memory>

namespace {

const QString lotPrefix = QStringLiteral("เฉพาะ Lot No. - S/N ปัจจุบัน :");

class ProductStockTest : public ProductTest
{
};

TEST_P(ProductStockTest, BalancesLotAndPricesWithAndWithoutLots)
{
    // Tracked: 10 of lot A (oldest, in stock) and 5 of lot B
    // bought, 3 of lot A sold, base quantity 2.
    addProduct("T1", "1", 2, "", {1, 2, 3, 4, 5, 6});
    addPurchase("T1", "A", 10, true, 50, 99);
    addPurchase("T1", "B", 5, true, 60, 120);
    addSale("T1", "A", 3);
    // The oldest line is sold out: the lot in stock is the next one; a
    // credit note (negative sale) of lot C adds back.
    addProduct("T2", "1", 0, "", {1, 2, 3, 4, 5, 6});
    addPurchase("T2", "A", 4, false, 10, 20);
    addPurchase("T2", "C", 6, true, 11, 21);
    addSale("T2", "A", 4);
    addSale("T2", "C", -1);
    // No line in stock: the empty lot, whose lines are those of empty
    // attrib only (a NULL lot belongs to none), and zero prices.
    addProduct("T3", "1", 1, "", {7, 8, 9, 10, 11, 12});
    addPurchase("T3", "", 4, false, 30, 40);
    addPurchase("T3", QString(), 9, false, 30, 40);
    addSale("T3", "", 1);
    addSale("T3", "X", 2);
    // Not tracked: the base quantity and the product's own lot and prices,
    // whatever its lines say.
    addProduct("N1", "0", 7, "L9", {1.5, 2.25, 3, 4, 5, 6});
    addPurchase("N1", "L9", 100, true, 99, 99);
    // Another product's lines of the same lots never count.
    addProduct("Z9", "1", 0, "");
    addPurchase("Z9", "A", 1000, true, 1, 1);
    addSale("Z9", "C", 500);

    struct Case
    {
        const char *code;
        const char *allLots, *lot, *lotBalance;
        bool inStock;
        const char *prices[6];
    };
    const Case cases[] = {
        {"T1", "14", "A", "9", true, {"50", "99", "98", "97", "96", "95"}},
        {"T2", "7", "C", "7", true, {"11", "21", "20", "19", "18", "17"}},
        {"T3", "11", "", "4", false, {"0", "0", "0", "0", "0", "0"}},
        {"N1", "7", "L9", "7", false, {"1.5", "2.25", "3", "4", "5", "6"}},
    };
    ProductSession s(dialect());
    ASSERT_TRUE(s.open(G.ConnString));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(s.browse().locate("pro_no", c.code));
        const std::optional<ProductStockView> v = s.shownStock();
        ASSERT_TRUE(v) << s.stock().lastError().toStdString();
        EXPECT_EQ(v->allLots.toPlainText(), c.allLots);
        EXPECT_EQ(v->lot, c.lot);
        EXPECT_EQ(v->lotBalance.toPlainText(), c.lotBalance);
        EXPECT_EQ(v->hasInStockLine, c.inStock);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(v->prices[size_t(i)].toPlainText(), c.prices[i]) << i;
    }
    // The lot balance of any lot, asked by key.
    ProductStock stock(*conn, dialect());
    EXPECT_EQ(stock.lotBalance("T1", "B", Money::whole(2))->toPlainText(), "7");
    EXPECT_EQ(stock.lotBalance("T1", "", Money())->toPlainText(), "0");
    EXPECT_EQ(stock.balance("nothing", Money::whole(3))->toPlainText(), "3");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST(ProductEan13Step, TwelveGainAndThirteenCorrectTheirCheckDigit)
{
    struct Case
    {
        const char *typed;
        bool autoFix;
        const char *want;
    };
    const Case cases[] = {
        {"885000000001", true, "8850000000010"},  // 12: appended
        {"8850000000017", true, "8850000000010"}, // 13: the last one corrected
        {"8850000000010", true, "8850000000010"},
        {"88500000000", true, "88500000000"},    // 11: as typed
        {"885000000001", false, "885000000001"}, // the choice off
        {"8850000000017", false, "8850000000017"},
        {"ABC000000001", true, "ABC000000001"}, // not digits: as typed
    };
    for (const Case &c : cases)
        EXPECT_EQ(ean13Step(QString::fromLatin1(c.typed), c.autoFix), QString::fromLatin1(c.want)) << c.typed;
}

class ProductSaveTest : public ProductTest
{
protected:
    std::unique_ptr<ProductSession> session()
    {
        auto s = std::make_unique<ProductSession>(dialect());
        EXPECT_TRUE(s->open(G.ConnString));
        EXPECT_TRUE(s->readThresholds());
        return s;
    }
    // A new product's boxes as Add leaves them, with a code and a name.
    static RegisterValues added(ProductSession &s, const QString &code)
    {
        RegisterValues v = s.beginAdd();
        v.insert("pro_no", code);
        v.insert("pro_name", "คอร์สใหม่");
        v.insert("type_price", "0");
        return v;
    }
    static RegisterValues shown(ProductSession &s)
    {
        RegisterValues v;
        for (const RegisterColumn &c : s.definition().table.written())
            v.insert(c.name, s.shownText(c.name));
        return v;
    }
};

TEST_P(ProductSaveTest, TheChecksRunInOrderDuplicateTaxEmptyCodeThenNumbers)
{
    addProduct("P001");
    const QString duplicate = "รหัสข้อมูลซ้ำ ...";
    const QString tax = "อัตราภาษีผิด...";
    const QString empty = "ข้อมูลไม่ครบ ....";
    struct Case
    {
        const char *name;
        QString code, taxRate;
        const char *column; // a box given another text
        QString text;
        RegisterSession::SaveResult result;
        QString message; // the start of the one message; empty: none
        const char *focus;
    };
    using R = RegisterSession::SaveResult;
    const Case cases[] = {
        {"a taken code before a wrong tax rate", "P001", "7.0", nullptr, {}, R::Refused, duplicate, "pro_no"},
        {"7.0", "P002", "7.0", nullptr, {}, R::Refused, tax, "tax_rate"},
        {"a blank before 7", "P002", " 7", nullptr, {}, R::Refused, tax, "tax_rate"},
        {"no tax rate", "P002", "", nullptr, {}, R::Refused, tax, "tax_rate"},
        {"the tax rate before the empty code", "", "7.0", nullptr, {}, R::Refused, tax, "tax_rate"},
        {"an empty code", "", "7", nullptr, {}, R::EmptyCode, empty, ""},
        {"letters in a sale price", "P002", "7", "pro_sp2", "12a", R::Refused,
         "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ \nราคาขาย 2: ไม่ใช่ตัวเลข \"12a\"", "pro_sp2"},
        {"letters in the purchase price", "P002", "0", "pro_bprice", "x", R::Refused,
         "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ \nราคาซื้อ: ไม่ใช่ตัวเลข \"x\"", "pro_bprice"},
    };
    auto s = session();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.clear();
        RegisterValues v = added(*s, c.code);
        v.insert("tax_rate", c.taxRate);
        if (c.column)
            v.insert(c.column, c.text);
        EXPECT_EQ(s->save(v), c.result);
        EXPECT_EQ(box.texts(), QStringList{c.message});
        if (c.result == R::Refused) {
            EXPECT_EQ(s->refusedColumn(), c.focus);
        }
        EXPECT_EQ(s->stateText(), "add");
        EXPECT_EQ(count("select count(*) from product"), 1);
        s->cancel();
    }
    // "0" and "7" pass.
    for (const char *rate : {"0", "7"}) {
        box.clear();
        RegisterValues v = added(*s, QStringLiteral("R") + rate);
        v.insert("tax_rate", rate);
        EXPECT_EQ(s->save(v), R::Saved) << box.texts().join('\n').toStdString();
        EXPECT_EQ(cell("select tax_rate from product where pro_no = :c", {{"c", QStringLiteral("R") + rate}})
                      .toDouble(),
                  QString::fromLatin1(rate).toDouble());
    }
}

TEST_P(ProductSaveTest, ASaveWritesTheThresholdsEmptyTextsAndTrimmedMemo)
{
    exec("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
    auto s = session();
    RegisterValues v = added(*s, "C100");
    v.insert("pro_search", "  ครูสมชาย  ");
    v.insert("pro_sprice", "150.5");
    v.insert("price1_mix", "");
    v.insert("how_no", "H1");
    ASSERT_EQ(s->save(v), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    const QString row = "select %1 from product where pro_no = 'C100'";
    EXPECT_EQ(cell(row.arg("pro_search")), "ครูสมชาย");
    EXPECT_EQ(cell(row.arg("pro_function")), "");
    EXPECT_EQ(count(row.arg("count(*)") + " and pro_function = '' and lot_default = ''"), 1);
    EXPECT_EQ(cell(row.arg("cut_stock")), "1");
    EXPECT_EQ(cell(row.arg("how_no")), "H1");
    EXPECT_EQ(cell(row.arg("pro_sprice")).toDouble(), 150.5);
    EXPECT_EQ(cell(row.arg("price1_mix")).toDouble(), 0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(cell(row.arg(QStringLiteral("scale%1").arg(i))).toDouble(),
                  QList<double>({1, 6, 12, 24, 48})[i - 1]);
    EXPECT_EQ(s->browse().text("pro_no"), "C100");
}

TEST_P(ProductSaveTest, AnEditChecksAChangedCodeAndKeepsStoredPricesWithoutAnInStockLot)
{
    addProduct("A1", "1", 0, "", {11, 12, 13, 14, 15, 16});
    addProduct("B1", "1", 0, "", {21, 22, 23, 24, 25, 26});
    addPurchase("B1", "L1", 5, true, 31, 40);
    addProduct("C1");
    auto s = session();

    // A1 has no line in stock: the zeros shown do not replace its prices.
    ASSERT_TRUE(s->browse().locate("pro_no", "A1"));
    ASSERT_TRUE(s->beginEdit());
    RegisterValues v = shown(*s);
    for (const char *p : {"pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
        v.insert(p, "0.00");
    v.insert("pro_name", "renamed");
    ASSERT_EQ(s->save(v), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    EXPECT_EQ(cell("select pro_bprice from product where pro_no = 'A1'").toDouble(), 11);
    EXPECT_EQ(cell("select pro_sp5 from product where pro_no = 'A1'").toDouble(), 16);
    EXPECT_EQ(cell("select pro_name from product where pro_no = 'A1'"), "renamed");

    // B1 has a lot in stock: the lot's prices shown are stored.
    ASSERT_TRUE(s->browse().locate("pro_no", "B1"));
    ASSERT_TRUE(s->beginEdit());
    v = shown(*s);
    v.insert("pro_bprice", "31.00");
    v.insert("pro_sprice", "40.00");
    ASSERT_EQ(s->save(v), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    EXPECT_EQ(cell("select pro_bprice from product where pro_no = 'B1'").toDouble(), 31);
    EXPECT_EQ(cell("select pro_sprice from product where pro_no = 'B1'").toDouble(), 40);

    // A code changed to another product's is refused before the tax rate.
    ASSERT_TRUE(s->browse().locate("pro_no", "C1"));
    ASSERT_TRUE(s->beginEdit());
    v = shown(*s);
    v.insert("pro_no", "A1");
    v.insert("tax_rate", "7.0");
    box.clear();
    EXPECT_EQ(s->save(v), RegisterSession::SaveResult::Refused);
    EXPECT_EQ(box.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    EXPECT_EQ(count("select count(*) from product where pro_no = 'A1'"), 1);
    // To a free code it renames the row; its own code needs no check.
    v.insert("tax_rate", "7");
    v.insert("pro_no", "C2");
    box.clear();
    ASSERT_EQ(s->save(v), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    EXPECT_EQ(count("select count(*) from product where pro_no in ('C1', 'C2')"), 1);
    EXPECT_EQ(s->browse().text("pro_no"), "C2");
}

class ScaleTableTest : public ProductTest
{
};

TEST_P(ScaleTableTest, SaveRefusesEmptyBoxesAndLettersAndWritesNumbers)
{
    ScaleTable t(*conn);
    ASSERT_TRUE(t.read());
    ASSERT_TRUE(t.hasRow());
    EXPECT_EQ(t.texts()[0], "1");
    EXPECT_EQ(t.texts()[1], "999999999");

    EXPECT_EQ(t.save({"1", "6", "", "24", "48"}), ScaleTable::SaveResult::Incomplete);
    EXPECT_EQ(t.save({"1", "6", "1x", "24", "48"}), ScaleTable::SaveResult::Failed);
    EXPECT_EQ(box.texts(), QStringList({"ข้อมูลไม่ครบ ไม่สามารถบันทึกได้", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}));
    ASSERT_TRUE(t.read());
    EXPECT_EQ(t.texts()[1], "999999999");

    EXPECT_EQ(t.save({"1", "6", "12.5", "24", "48"}), ScaleTable::SaveResult::Saved);
    ASSERT_TRUE(t.read());
    EXPECT_EQ(QStringList(t.texts().begin(), t.texts().end()), QStringList({"1", "6", "12.5", "24", "48"}));
    EXPECT_EQ(count("select count(*) from scale"), 1);
}

KADRILO_ON_BOTH_BACKENDS(ProductStockTest);
KADRILO_ON_BOTH_BACKENDS(ProductSaveTest);
KADRILO_ON_BOTH_BACKENDS(ScaleTableTest);

} // namespace
