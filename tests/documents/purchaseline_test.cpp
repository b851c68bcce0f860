// Purchase lines through the document engine: amounts and stored tax per
// kind and VAT type, the columns a purchase line adds, the lot rules of a
// purchase and the lookups of the purchase line editor.
#include "documentfixture.h"

#include "documents/documentkind.h"
#include "documents/pricesource.h"
#include "documents/purchaselookup.h"
#include "platform/sql/sqlconnection.h"

#include <numeric>
#include <thread>

namespace {

// Holds what the purchase tests share: two extra products beside the base fixture's data, builders
// for line requests, and readers that fetch one stored column straight from the tables. Tests
// write through writeLine() and check through these readers, so an answer that disagrees with the
// stored row is noticed.
class PurchaseLineTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first because it provides conn. A return inside it does not
        // end this override, so conn is tested again before run() inserts the products.
        DocumentTest::SetUp();
        if (!conn)
            return;
        // B1 is taxed at 10 % and kept in lots; U1 keeps no stock.
        run("insert into product (pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_total, "
            "warn_term, type_price, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values "
            "('B1', 'แฟ้ม', 'อัน', 'FL', '1', 10, 0, '7 ว.', '0', 8, 30, 29, 28, 27, 26), "
            "('U1', 'ค่าขนส่ง', 'ครั้ง', 'SV', '0', 7, 2, '', '1', 40, 50, 49, 48, 47, 46)");
    }

    // Starts from a sale line and adds what a purchase needs. The balance and the five sale prices
    // are filled with readable zeros, so a test can spoil one field and know that this field
    // caused the refusal. Orders are built here too; the lot passed for them is not stored.
    static LineWriteRequest purchaseLine(int kind, const QString &docNo, const QString &qty,
                                         const QString &unitPrice,
                                         const QString &proNo = QStringLiteral("P1"),
                                         const QString &lot = QStringLiteral("LOT-A"))
    {
        LineWriteRequest r = saleLine(kind, docNo, qty, proNo, lot);
        r.unitPrice = unitPrice;
        PurchaseLineColumns p;
        p.balance = QStringLiteral("0");
        p.salePrices = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0")};
        // Filling purchase here is what lets the tests write r.purchase->balance or
        // r.purchase->salePrices afterwards without creating it first.
        r.purchase = p;
        return r;
    }
    // Takes the request by value, so the caller's copy stays an insert and can be reused. Only
    // mode, key and quantity change; an edit therefore sends the product, lot and price of the
    // request again, which is how a test moves a line to another lot.
    static LineWriteRequest edited(LineWriteRequest r, qint64 autoKey, const QString &qty)
    {
        r.mode = LineWriteRequest::Edit;
        r.autoKey = autoKey;
        r.qty = qty;
        return r;
    }
    // The fixture's purchase holds the first number of kind 3.
    QString newDoc(int kind) { return addHeader(kind, QStringLiteral("000002")); }
    static QString lineTable(int kind) { return QString::fromLatin1(documentKind(kind).lineTable); }
    static QString headerTable(int kind) { return QString::fromLatin1(documentKind(kind).headerTable); }
    // Column and table names cannot be bound as SQL parameters, so they are spliced into the text
    // and must come from literals or documentKind(); the key is bound. A NULL column reads as 0 or
    // as an empty string, so checks against those values do not tell NULL from a stored zero or
    // blank.
    QVariant column(int kind, qint64 autoKey, const char *name)
    {
        return conn->scalar(SqlText(QStringLiteral("select %1 from %2 where auto = :a")
                                        .arg(QLatin1String(name), lineTable(kind))),
                            {{QStringLiteral("a"), autoKey}});
    }
    // Reads by document number, so pass the number the engine returned and not the one that was
    // asked for.
    QVariant header(int kind, const QString &no, const char *name)
    {
        return conn->scalar(SqlText(QStringLiteral("select %1 from %2 where inv_no = :n")
                                        .arg(QLatin1String(name), headerTable(kind))),
                            {{QStringLiteral("n"), no}});
    }
    // Runs the product lookup of kind 3 with a fixed day, which makes the proposed lot name
    // predictable. An empty optional and a result whose found is false are different answers: an
    // unknown product gives the second.
    std::optional<PurchaseFill> lookup(const QString &proNo, bool edit = false, PurchaseLine current = {})
    {
        PurchaseLookupRequest r;
        r.kind = 3;
        r.edit = edit;
        r.proNo = proNo;
        r.today = QStringLiteral("15/06/2567");
        r.current = current;
        return purchaseProductLookup(*conn, r);
    }
};

// With VAT type 0 the tax is added to the price: 3 x 107.00 = 321.00, tax 22.47, total 343.47.
// With type 1 the price already contains it: 321.00 x 7 / 107 = 21.00 and the total stays 321.00.
// Kinds 3 and 5 store no tax, yet their tax_rate is still filled.
TEST_P(PurchaseLineTest, AmountsAndStoredTaxPerKindAndVatType)
{
    const struct
    {
        int kind;
        const char *typeVat, *qty, *unitPrice, *proNo;
        double price, tax, total, taxRate;
    } cases[] = {
        {3, "0", "3", "107.00", "P1", 321.0, 0, 321.0, 7},
        {3, "1", "3", "107.00", "P1", 321.0, 0, 321.0, 7},
        {4, "0", "3", "107.00", "P1", 321.0, 22.47, 343.47, 7},
        {4, "1", "3", "107.00", "P1", 321.0, 21.0, 321.0, 7},
        // Kind 4 rounds its VAT to cents, kind 6 keeps four decimals.
        {4, "0", "2", "10.01", "P1", 20.02, 1.40, 21.42, 7},
        {6, "0", "2", "10.01", "P1", 20.02, 1.4014, 21.4214, 7},
        {6, "1", "3", "10.00", "P1", 30.0, 1.9626, 30.0, 7},
        // An order is taxed at 7 % whatever the product's rate.
        {5, "0", "3", "107.00", "B1", 321.0, 0, 321.0, 7},
        {6, "0", "2", "50.00", "B1", 100.0, 7.0, 107.0, 7},
        {4, "0", "2", "50.00", "B1", 100.0, 10.0, 110.0, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << c.typeVat << " " << c.qty << " x " << c.unitPrice);
        // Set before the document and its line are made, so that the type left by the previous
        // case cannot reach this one.
        setTypeVat(QString::fromLatin1(c.typeVat));
        const QString no = newDoc(c.kind);
        // Kept for the second pass, which sends the same values as an edit. The amounts must come
        // out the same whether the row is inserted or updated.
        const auto r = purchaseLine(c.kind, no, c.qty, c.unitPrice, c.proNo);
        const auto a = writeLine(context(), r);
        ASSERT_EQ(a.outcome, LineWriteAnswer::Saved);
        // Kinds 5 and 6 are orders: they store no lot and no stock flag, and carry 3 in stk_post
        // where purchases carry 2.
        const bool order = c.kind == 5 || c.kind == 6;
        for (const bool update : {false, true}) {
            SCOPED_TRACE(update ? "updated" : "inserted");
            if (update) {
                ASSERT_EQ(writeLine(context(), edited(r, a.autoKey, c.qty)).outcome, LineWriteAnswer::Saved);
            }
            EXPECT_DOUBLE_EQ(column(c.kind, a.autoKey, "price").toDouble(), c.price);
            EXPECT_DOUBLE_EQ(column(c.kind, a.autoKey, "tax").toDouble(), c.tax);
            EXPECT_DOUBLE_EQ(column(c.kind, a.autoKey, "total").toDouble(), c.total);
            EXPECT_DOUBLE_EQ(column(c.kind, a.autoKey, "tax_rate").toDouble(), c.taxRate);
            EXPECT_EQ(column(c.kind, a.autoKey, "stk_post").toDouble(), order ? 3 : 2);
            EXPECT_EQ(column(c.kind, a.autoKey, "attrib").toString(), order ? "" : "LOT-A");
            EXPECT_EQ(column(c.kind, a.autoKey, "on_stock").toString(), order ? "" : "1");
        }
        // The totals come from the insert's answer but are compared after the edit. That holds
        // because the edit repeats the same quantity and price, so the document's sum must not
        // move, and a line counted twice would show here.
        EXPECT_DOUBLE_EQ(header(c.kind, no, "sum_total").toDouble(), a.totals.sumTotal.toDouble());
    }
}

// Saves headers through saveHeader() and then adds lines, because it is the line write that brings
// the header's totals up to date.
TEST_P(PurchaseLineTest, HeaderTotalsPerKind)
{
    // Kind 6: VAT on top, the discount box ignored.
    auto order = newHeader(6, QStringLiteral("000002"));
    // The 5 must leave no trace: 2 x 50.00 gives 100.00, plus 7.00 tax makes 107.00, and the
    // stored discount is 0.
    order.headerDiscount = QStringLiteral("5");
    const auto saved = saveHeader(context(), order);
    ASSERT_EQ(saved.outcome, HeaderSaveAnswer::Saved);
    ASSERT_EQ(writeLine(context(), purchaseLine(6, saved.number, "2", "50.00")).outcome,
              LineWriteAnswer::Saved);
    EXPECT_DOUBLE_EQ(header(6, saved.number, "total").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(header(6, saved.number, "tax").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(header(6, saved.number, "sum_total").toDouble(), 107.0);
    EXPECT_DOUBLE_EQ(header(6, saved.number, "discount").toDouble(), 0.0);

    // Kind 3: the header discount, as a saved header holds it, comes off the
    // lines' 270.00.
    const auto bought = saveHeader(context(), newHeader(3, QStringLiteral("000002")));
    ASSERT_EQ(bought.outcome, HeaderSaveAnswer::Saved);
    // Has to run before the lines are written. The header's totals are worked out during those
    // writes, so a discount set afterwards would not show in after_discount.
    run("update order0 set discount = 10 where inv_no = '" + bought.number + "'");
    ASSERT_EQ(writeLine(context(), purchaseLine(3, bought.number, "2", "100.00")).outcome,
              LineWriteAnswer::Saved);
    // Uses B1 because a second P1 line with the default LOT-A would be refused as a duplicate lot
    // in this purchase. The sum is 2 x 100.00 + 70.00 = 270.00, less 10 is 260.00, with no tax
    // added for kind 3.
    ASSERT_EQ(writeLine(context(), purchaseLine(3, bought.number, "1", "70.00", "B1")).outcome,
              LineWriteAnswer::Saved);
    EXPECT_DOUBLE_EQ(header(3, bought.number, "total").toDouble(), 270.0);
    EXPECT_DOUBLE_EQ(header(3, bought.number, "after_discount").toDouble(), 260.0);
    EXPECT_DOUBLE_EQ(header(3, bought.number, "sum_total").toDouble(), 260.0);
}

TEST_P(PurchaseLineTest, PurchaseColumnsStored)
{
    const QString no = newDoc(3);
    auto r = purchaseLine(3, no, "4", "12.50", "B1");
    r.attrib2 = QStringLiteral("สีแดง");
    // Sale prices are never a reason to refuse the line: a negative or unreadable one is stored as
    // 0, and a thousands comma is accepted, so "1,800.5" becomes 1800.5.
    r.purchase->salePrices = {QStringLiteral("15"), QStringLiteral("-3"), QStringLiteral("abc"),
                              QStringLiteral("1,800.5"), QStringLiteral("19")};
    r.purchase->expDate = QStringLiteral("31/12/2568");
    r.purchase->typePrice = QStringLiteral("0");
    r.purchase->warnTerm = QStringLiteral("7 ว.");
    const auto a = writeLine(context(), r);
    ASSERT_EQ(a.outcome, LineWriteAnswer::Saved);
    const double prices[5] = {15, 0, 0, 1800.5, 19};
    const char *const columns[5] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(column(3, a.autoKey, columns[i]).toDouble(), prices[i]) << columns[i];
    EXPECT_EQ(column(3, a.autoKey, "exp_date").toString(), "31/12/2568");
    EXPECT_EQ(column(3, a.autoKey, "type_price").toString(), "0");
    EXPECT_EQ(column(3, a.autoKey, "attrib2").toString(), "สีแดง");
    // The name and the stock flag must match B1's row in the product register as SetUp inserted
    // it.
    EXPECT_EQ(column(3, a.autoKey, "pro_name").toString(), "แฟ้ม");
    EXPECT_EQ(column(3, a.autoKey, "cut_stock").toString(), "1");
    // The warranty term of the editor's box, counted from the writing day.
    EXPECT_EQ(column(3, a.autoKey, "warn_date").toString(), "21/06/2567");
    EXPECT_DOUBLE_EQ(column(3, a.autoKey, "earn").toDouble(), 1.0);
    EXPECT_EQ(column(3, a.autoKey, "fg_bill").toInt(), 0);
}

// Several cases carry a second mistake further down the order, so the expected message also proves
// which check runs first: product, duplicate lot, quantity, balance, discount as a number,
// discount range, unit price.
TEST_P(PurchaseLineTest, RefusalsInTheirOrderWriteNothing)
{
    const QString no = newDoc(3);
    // Puts P1 with LOT-A into the purchase, which the duplicate case needs. It is also the one row
    // that every later count must still find.
    ASSERT_EQ(writeLine(context(), purchaseLine(3, no, "1", "10")).outcome, LineWriteAnswer::Saved);
    const struct
    {
        const char *what, *proNo, *lot, *qty, *balance, *discount, *unitPrice;
        DocMessage message;
    } cases[] = {
        {"no product", "", "LOT-B", "1", "0", "0", "10", DocMessage::NoProduct},
        {"lot twice, before the numbers", "P1", "LOT-A", "x", "0", "0", "10", DocMessage::DuplicateLot},
        {"quantity", "P1", "LOT-B", "x", "0", "150", "10", DocMessage::NotANumber},
        {"balance", "P1", "LOT-B", "1", "", "150", "10", DocMessage::NotANumber},
        {"discount", "P1", "LOT-B", "1", "0", "abc", "10", DocMessage::NotANumber},
        {"discount range", "P1", "LOT-B", "1", "0", "150", "10", DocMessage::DiscountOutOfRange},
        {"unit price", "P1", "LOT-B", "1", "0", "0", "1.2.3", DocMessage::NotANumber},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = purchaseLine(3, no, c.qty, c.unitPrice, c.proNo, c.lot);
        r.purchase->balance = c.balance;
        r.discount = c.discount;
        const auto a = writeLine(context(), r);
        EXPECT_EQ(a.outcome, LineWriteAnswer::Refused);
        // Exactly one message is expected: checking stops at the first mistake, so the quantity
        // case does not also report its discount of 150.
        EXPECT_EQ(a.messages, DocMessages{c.message});
        EXPECT_EQ(text("select count(*) from order1 where inv_no = '" + no + "'"), "1");
    }
    // Compared character for character, including the two blanks between product and lot and the
    // blank at the end.
    EXPECT_EQ(duplicateLotText("P1", "LOT-A"),
              "รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P1  LOT-A ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
}

TEST_P(PurchaseLineTest, LotTwiceRefusedOnlyWithinOnePurchase)
{
    // Both calls ask for the same starting number, so only the returned numbers may be used. If
    // they were equal, LOT-A in the second purchase would be refused below.
    const QString first = newDoc(4);
    const QString second = newDoc(4);
    ASSERT_EQ(writeLine(context(), purchaseLine(4, first, "2", "10")).outcome, LineWriteAnswer::Saved);
    EXPECT_EQ(writeLine(context(), purchaseLine(4, first, "3", "10")).outcome, LineWriteAnswer::Refused);
    // Another lot of the product, and the same lot in another purchase, are taken.
    EXPECT_EQ(writeLine(context(), purchaseLine(4, first, "3", "10", "P1", "LOT-B")).outcome,
              LineWriteAnswer::Saved);
    EXPECT_EQ(writeLine(context(), purchaseLine(4, second, "3", "10")).outcome, LineWriteAnswer::Saved);
    // Counts one LOT-A line in each purchase. The refused attempt left no row, and LOT-B is not
    // part of the count.
    EXPECT_EQ(text("select count(*) from order1 where attrib = 'LOT-A'"), "2");
    // An edit of the line keeps its own lot.
    const qint64 line = lastLineAuto("order1", second);
    // The duplicate check has to leave out the row being edited; otherwise no line could be saved
    // again under its own lot.
    EXPECT_EQ(writeLine(context(), edited(purchaseLine(4, second, "3", "10"), line, "5")).outcome,
              LineWriteAnswer::Saved);
    // Orders carry no lot, so they never meet this rule.
    const QString order = newDoc(5);
    EXPECT_EQ(writeLine(context(), purchaseLine(5, order, "1", "10")).outcome, LineWriteAnswer::Saved);
    EXPECT_EQ(writeLine(context(), purchaseLine(5, order, "1", "10")).outcome, LineWriteAnswer::Saved);
}

// Four threads each try ten times to add the same product and lot to one purchase. If the
// duplicate check and the insert were not one step as seen by other connections, two desks could
// both find the lot free and both store it.
TEST_P(PurchaseLineTest, DesksAddingOneLotToOnePurchaseAtOnceStoreItOnce)
{
    const QString shared = newDoc(3);
    constexpr int deskCount = 4;
    constexpr int tries = 10;
    // Sized before the threads start, and each thread touches only the element of its own desk, so
    // no lock is needed and no element moves in memory.
    std::vector<int> saved(deskCount), refused(deskCount);
    std::vector<QString> failures(deskCount);
    std::vector<std::thread> threads;
    for (int d = 0; d < deskCount; ++d) {
        // The desk number is captured by value because the loop goes on changing d. The rest is
        // captured by reference and stays alive until the joins below.
        threads.emplace_back([&, d] {
            // Every thread opens its own connection, so the desks meet in the database as separate
            // sessions and not inside one shared connection.
            SqlConnection c;
            if (!c.openOdbc(db->connString())) {
                failures[std::size_t(d)] = c.lastError();
                return;
            }
            const DocumentContext ctx = context(c);
            for (int i = 0; i < tries; ++i) {
                // A desk that met another's lock tries again, as a user would.
                LineWriteAnswer a;
                // Only Failed is tried again; Saved and Refused are final answers. After 50 failed
                // attempts the last outcome is recorded in failures and fails the test.
                for (int attempt = 0; attempt < 50; ++attempt) {
                    a = writeLine(ctx, purchaseLine(3, shared, "1", "10"));
                    if (a.outcome != LineWriteAnswer::Failed)
                        break;
                }
                if (a.outcome == LineWriteAnswer::Saved)
                    ++saved[std::size_t(d)];
                else if (a.messages == DocMessages{DocMessage::DuplicateLot})
                    ++refused[std::size_t(d)];
                else
                    failures[std::size_t(d)] = QStringLiteral("outcome %1").arg(int(a.outcome));
            }
        });
    }
    // All threads must be joined before the counters are read. The checks are made here on the
    // main thread, from what the workers noted.
    for (auto &t : threads)
        t.join();
    for (const QString &f : failures)
        EXPECT_TRUE(f.isEmpty()) << f.toStdString();
    EXPECT_EQ(std::accumulate(saved.begin(), saved.end(), 0), 1);
    // Of 4 x 10 = 40 tries one is saved, so 39 must be refused as duplicates. A try lost to an
    // error would make this sum too small.
    EXPECT_EQ(std::accumulate(refused.begin(), refused.end(), 0), deskCount * tries - 1);
    EXPECT_EQ(text("select count(*) from order1 where inv_no = '" + shared + "'"), "1");
}

TEST_P(PurchaseLineTest, EditMayNotFallBelowWhatWasSold)
{
    const QString no = newDoc(3);
    ASSERT_EQ(writeLine(context(), purchaseLine(3, no, "10", "6")).outcome, LineWriteAnswer::Saved);
    const qint64 line = lastLineAuto("order1", no);
    const QString sale = newDoc(1);
    ASSERT_EQ(writeLine(context(), saleLine(1, sale, "4", "P1", "LOT-A")).outcome, LineWriteAnswer::Saved);
    // The cases run on the same line and build on each other. With 4 sold, a quantity of 4 leaves
    // nothing and clears on_stock; 3 is refused, so the flag stays as the case before left it; 6
    // leaves 2 and sets it again.
    const struct
    {
        const char *qty;
        LineWriteAnswer::Outcome outcome;
        const char *onStock;
    } cases[] = {
        {"4", LineWriteAnswer::Saved, "0"},
        {"3", LineWriteAnswer::Refused, "0"},
        {"6", LineWriteAnswer::Saved, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        const auto a = writeLine(context(), edited(purchaseLine(3, no, "10", "6"), line, c.qty));
        EXPECT_EQ(a.outcome, c.outcome);
        if (c.outcome == LineWriteAnswer::Refused) {
            EXPECT_EQ(a.messages, DocMessages{DocMessage::QuantityNotEnough});
        }
        EXPECT_EQ(column(3, line, "on_stock").toString(), c.onStock);
    }
    // The last accepted edit stands: 6, not the 10 of the first write nor the refused 3.
    EXPECT_DOUBLE_EQ(column(3, line, "pro_qty").toDouble(), 6.0);

    // Moving the line to another lot or product would leave the 4 sold uncovered.
    for (const auto &[proNo, lot] : {std::pair{"P1", "LOT-B"}, std::pair{"B1", "LOT-A"}}) {
        SCOPED_TRACE(testing::Message() << proNo << " " << lot);
        const auto moved = writeLine(context(), edited(purchaseLine(3, no, "6", "6", proNo, lot), line, "6"));
        EXPECT_EQ(moved.outcome, LineWriteAnswer::Refused);
        EXPECT_EQ(moved.messages, DocMessages{DocMessage::QuantityNotEnough});
        // A refused move must leave the row whole, so both lot and product are read back.
        EXPECT_EQ(column(3, line, "attrib").toString(), "LOT-A");
        EXPECT_EQ(column(3, line, "pro_no").toString(), "P1");
    }
    // With the sale gone the lot owes nothing and the line may move.
    run("delete from invoice1");
    ASSERT_EQ(writeLine(context(), edited(purchaseLine(3, no, "6", "6", "P1", "LOT-B"), line, "6")).outcome,
              LineWriteAnswer::Saved);
    EXPECT_EQ(column(3, line, "attrib").toString(), "LOT-B");
}

TEST_P(PurchaseLineTest, ProductWithoutLotsFlagsAllItsLotlessLines)
{
    const QString first = newDoc(3);
    ASSERT_EQ(writeLine(context(), purchaseLine(3, first, "2", "40", "U1", "")).outcome,
              LineWriteAnswer::Saved);
    // Clears the flag by hand on the first purchase's line. Only then does the final count of 2
    // prove that writing the second line set it on the older row as well, though that row belongs
    // to another purchase.
    run("update order1 set on_stock = '0' where pro_no = 'U1'");
    const QString second = newDoc(3);
    ASSERT_EQ(writeLine(context(), purchaseLine(3, second, "1", "40", "U1", "")).outcome,
              LineWriteAnswer::Saved);
    EXPECT_EQ(text("select count(*) from order1 where pro_no = 'U1' and on_stock = '1'"), "2");
}

TEST_P(PurchaseLineTest, LookupPricesOfANewLine)
{
    // B1 is kept in lots and was bought at 12.50 with 15 .. 19; its register prices differ.
    const QString no = newDoc(3);
    auto bought = purchaseLine(3, no, "10", "12.50", "B1");
    bought.purchase->salePrices = {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                                   QStringLiteral("18"), QStringLiteral("19")};
    ASSERT_EQ(writeLine(context(), bought).outcome, LineWriteAnswer::Saved);
    // N1 is kept in lots but has never been bought. Its register prices are all above zero, so the
    // zeros expected below can only mean that the lookup did not use them.
    run("insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, pro_bprice, "
        "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values "
        "('N1', 'ใหม่', 'ชิ้น', '1', 7, 0, 5, 6, 7, 8, 9, 10)");
    // B1 takes its prices from the purchase above (12.50 and 15 to 19), not from the register's 8
    // and 30 to 26. Its balance is 0 although 10 were bought, because the new line's lot is still
    // empty.
    const struct
    {
        const char *proNo;
        double unitPrice;
        SalePrices prices;
        double balance;
    } cases[] = {
        {"B1",
         12.5,
         {Money::whole(15), Money::whole(16), Money::whole(17), Money::whole(18), Money::whole(19)},
         0},
        {"N1", 0, {}, 0},
        // U1 keeps no stock: the register's prices, and its opening quantity as the balance.
        {"U1",
         40,
         {Money::whole(50), Money::whole(49), Money::whole(48), Money::whole(47), Money::whole(46)},
         2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proNo);
        PurchaseLine current;
        // Leftovers of a line edited before: quantity 3 and discount 5 are handed in to show that
        // a new line does not take them over.
        current.qty = Money::whole(3);
        current.discount = Money::whole(5);
        const auto f = lookup(c.proNo, false, current);
        ASSERT_TRUE(f && f->found);
        EXPECT_EQ(f->line.proNo, c.proNo);
        EXPECT_DOUBLE_EQ(f->line.unitPrice.toDouble(), c.unitPrice);
        EXPECT_EQ(f->line.salePrices, c.prices);
        EXPECT_DOUBLE_EQ(f->balance.toDouble(), c.balance);
        // A new line starts at one, without discount, its lot named by the date.
        EXPECT_EQ(f->line.qty, Money::whole(1));
        EXPECT_EQ(f->line.discount, Money());
        EXPECT_EQ(f->lotBox, "15/06/2567");
    }
    const auto missing = lookup("NONE");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->found);
}

// The counterpart for an existing line: the lookup gets the stored line as current, and keeps its
// quantity, price and lot where a new line would get one piece and the date as lot name.
TEST_P(PurchaseLineTest, LookupOfAChangedLineKeepsItsOwnValuesAndCountsItsLot)
{
    const QString no = newDoc(3);
    ASSERT_EQ(writeLine(context(), purchaseLine(3, no, "10", "6")).outcome, LineWriteAnswer::Saved);
    const QString sale = newDoc(1);
    ASSERT_EQ(writeLine(context(), saleLine(1, sale, "4", "P1", "LOT-A")).outcome, LineWriteAnswer::Saved);
    const auto stored = storedPurchaseLine(*conn, 3, lastLineAuto("order1", no));
    // The result is an optional inside an optional; both layers must be filled before the line
    // itself can be read.
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ((*stored)->attrib, "LOT-A");
    const auto f = lookup("P1", true, **stored);
    ASSERT_TRUE(f && f->found);
    // Bought 10, sold 4, nothing opening in the register.
    EXPECT_DOUBLE_EQ(f->balance.toDouble(), 6.0);
    EXPECT_EQ(f->line.qty, Money::whole(10));
    EXPECT_EQ(f->line.unitPrice, Money::whole(6));
    EXPECT_EQ(f->lotBox, "LOT-A");
    // L1 is not written by this test; it belongs to the data the base fixture provides.
    EXPECT_EQ(*purchasedLots(*conn, "P1"), (QStringList{"L1", "LOT-A"}));
}

// Pricing kind "0" labels the five prices with the thresholds of the scale table, "1" with fixed
// grades. The same thresholds are passed both times, so the second check also shows that grades
// ignore them.
TEST_P(PurchaseLineTest, SalePriceLabelsFollowThePricingKind)
{
    run("update scale set scale1 = 1, scale2 = 6, scale3 = 12.5, scale4 = 24, scale5 = 48");
    const auto t = scaleThresholds(*conn);
    ASSERT_TRUE(t);
    EXPECT_EQ(salePriceLabels("0", *t), (QStringList{"x 1", "x 6", "x 12.5", "x 24", "x 48"}));
    EXPECT_EQ(salePriceLabels("1", *t), (QStringList{"เกรด A", "เกรด B", "เกรด C", "เกรด D", "เกรด E"}));
}

// Bodies written with TEST_P run only once their suite is instantiated, so without this line none
// of the tests above would execute.
KADRILO_ON_BOTH_BACKENDS(PurchaseLineTest);

// A plain TEST, since turning text into a price needs no database. Blanks around the number and
// thousands commas are accepted, and trailing zeros are dropped: "1,200.00" is shown as 1200.
TEST(SalePriceBox, NegativeOrUnreadableIsZeroInShortestText)
{
    const struct
    {
        const char *typed, *shown;
    } cases[] = {{"120", "120"},    {"-5", "0"},          {"abc", "0"},        {"", "0"},
                 {"15.50", "15.5"}, {"1,200.00", "1200"}, {" 7.125 ", "7.125"}};
    for (const auto &c : cases)
        EXPECT_EQ(salePriceBoxText(c.typed), c.shown) << c.typed;
    // Money counts in ten-thousandths, so 125000 units are 12.5. The purchase price keeps two
    // decimals, where the sale price box would show 12.5.
    EXPECT_EQ(purchasePriceText(Money::fromUnits(125000)), "12.50");
}

} // namespace
