/*
 * Gives the product tests a database to work on and short helpers that insert products, purchases
 * and sales and read results back. SetUp points the globals at the test database, and TearDown
 * resets them before the base class takes its turn.
 */
#include "productfixture.h"

void ProductTest::SetUp()
{
    DatabaseTest::SetUp();
    if (!db)
        return;
    resetGlobals();
    G.ConnString = db->connString();
    G.ProviderNo = providerNo(GetParam());
    G.AppPath = db->folder();
    G.setLanguageFlag(QStringLiteral("0"));
}

void ProductTest::TearDown()
{
    resetGlobals();
    DatabaseTest::TearDown();
}

SqlDialect ProductTest::dialect() const
{
    return SqlDialect::fromProvider(providerNo(GetParam()), SqlDialect::ReservedForm::Substr);
}

// proTotal is stored as given, not worked out from purchases or sales. prices[0] goes to
// pro_bprice, prices[1] to pro_sprice and prices[2] to prices[5] to pro_sp2 to pro_sp5.
void ProductTest::addProduct(const QString &code, const QString &cutStock, double proTotal,
                             const QString &attrib, const Prices &prices)
{
    exec("insert into product (pro_no, pro_name, cut_stock, pro_total, attrib, pro_bprice, pro_sprice, "
         "pro_sp2, "
         "pro_sp3, pro_sp4, pro_sp5, tax_rate, type_price, pro_unit, pro_group) values (:c, :n, :cs, :pt, "
         ":at, "
         ":b, :s1, :s2, :s3, :s4, :s5, 7, '0', 'ชิ้น', 'G1')",
         {{"c", code},
          {"n", QStringLiteral("สินค้า ") + code},
          {"cs", cutStock},
          {"pt", proTotal},
          {"at", attrib},
          {"b", prices[0]},
          {"s1", prices[1]},
          {"s2", prices[2]},
          {"s3", prices[3]},
          {"s4", prices[4]},
          {"s5", prices[5]}});
}

// A null lot is stored as SQL NULL and an empty one as empty text, which queries tell apart. The
// further prices step down by 1: an sprice of 100 gives pro_sp2 99 and pro_sp5 96.
void ProductTest::addPurchase(const QString &code, const QString &lot, double qty, bool inStock,
                              double unitPrice, double sprice)
{
    exec("insert into order1 (pro_no, attrib, pro_qty, on_stock, unit_price, pro_sprice, pro_sp2, pro_sp3, "
         "pro_sp4, pro_sp5) values (:c, :l, :q, :o, :u, :s, :s2, :s3, :s4, :s5)",
         {{"c", code},
          {"l", lot.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(lot)},
          {"q", qty},
          {"o", inStock ? QStringLiteral("1") : QStringLiteral("0")},
          {"u", unitPrice},
          {"s", sprice},
          {"s2", sprice - 1},
          {"s3", sprice - 2},
          {"s4", sprice - 3},
          {"s5", sprice - 4}});
}

void ProductTest::addSale(const QString &code, const QString &lot, double qty)
{
    exec("insert into invoice1 (pro_no, attrib, pro_qty) values (:c, :l, :q)",
         {{"c", code},
          {"l", lot.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(lot)},
          {"q", qty}});
}

// A NULL reads as an empty text here and as 0 in count().
QString ProductTest::cell(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params).toString();
}

qlonglong ProductTest::count(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params).toLongLong();
}

// A failed ASSERT_TRUE leaves only this function, so the caller goes on after a failed statement,
// with the test already marked failed.
void ProductTest::exec(const QString &sql, const SqlParams &params)
{
    ASSERT_TRUE(conn->exec(SqlText(sql), params)) << conn->lastError().toStdString();
}
