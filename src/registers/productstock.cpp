/*
 * Works out a product's stock from its purchase and sale lines at the moment it is asked for.
 * view() is the way in: it passes an untracked product's own values through, and for a tracked one
 * finds the oldest in-stock line, then asks for the balance over all lots and over that line's
 * lot. Both balances run through sums(), which differs only by the lot test. A failed statement
 * gives nullopt and leaves its text in mError.
 */
#include "registers/productstock.h"

#include "platform/money/moneyvalue.h"
#include "platform/sql/sqlconnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ProductStock::ProductStock(SqlConnection &connection, const SqlDialect &dialect)
    : mConn(connection), mDialect(dialect)
{
}

// Both sums in one statement, each on the lines' (pro_no, attrib) index.
std::optional<Money> ProductStock::sums(const QString &code, const QString *lot, Money proTotal)
{
    const QString lotTest = lot ? QStringLiteral(" and attrib = :p_sn") : QString();
    // sum() over no lines is NULL and would make the whole difference NULL, hence coalesce. With
    // purchases of 10, sales of 3, a credit of -1 and a base of 5, the result is 10 - 2 + 5 = 13.
    SqlText sql(
        QStringLiteral("select (select coalesce(sum(pro_qty), 0) from order1 where pro_no = :mPro_No%1)")
            .arg(lotTest));
    sql << QStringLiteral("     - (select coalesce(sum(pro_qty), 0) from invoice1 where pro_no = :mPro_No%1)")
               .arg(lotTest);
    SqlParams params{{QStringLiteral("mPro_No"), code}};
    // A null QString can be bound as SQL NULL, and attrib = NULL matches no line, so it is sent as
    // the empty text.
    if (lot)
        params.set(QStringLiteral("p_sn"), lot->isNull() ? QStringLiteral("") : *lot);
    const QVariant value = mConn.scalar(sql, params);
    // The select gives a row even for an unknown code, so an invalid value means the statement
    // failed.
    if (!value.isValid()) {
        mError = mConn.lastError();
        return std::nullopt;
    }
    return MoneyValue::fromVariant(value, RoundingMode::HalfEven) + proTotal;
}

std::optional<Money> ProductStock::balance(const QString &code, Money proTotal)
{
    return sums(code, nullptr, proTotal);
}

std::optional<Money> ProductStock::lotBalance(const QString &code, const QString &lot, Money proTotal)
{
    return sums(code, &lot, proTotal);
}

std::optional<InStockLine> ProductStock::inStockLine(const QString &code, bool *failed)
{
    if (failed)
        *failed = false;
    const SqlText sql(
        mDialect.limit(QStringLiteral("select attrib, unit_price, pro_sprice, pro_sp2, pro_sp3, "
                                      "pro_sp4, pro_sp5 from order1 where pro_no = :mPro_No "
                                      "and on_stock = '1' order by auto"),
                       1));
    QSqlQuery q(mConn.database());
    q.setForwardOnly(true);
    if (!mConn.prepare(q, sql, {{QStringLiteral("mPro_No"), code}}) || !q.exec()) {
        mError = q.lastError().isValid() ? q.lastError().text() : mConn.lastError();
        if (failed)
            *failed = true;
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    InStockLine line;
    line.lot = q.value(0).toString();
    // Column 0 is the lot, so price i sits in column i + 1, in the same order as
    // ProductStockRow::prices.
    for (int i = 0; i < 6; ++i)
        line.prices[size_t(i)] = MoneyValue::fromVariant(q.value(i + 1), RoundingMode::HalfEven);
    return line;
}

std::optional<ProductStockView> ProductStock::view(const ProductStockRow &row)
{
    ProductStockView v;
    if (!row.tracked) {
        // Both balances are the base quantity; the prices the product's own.
        v.allLots = row.proTotal;
        v.lotBalance = row.proTotal;
        v.lot = row.attrib;
        v.prices = row.prices;
        return v;
    }
    bool failed = false;
    const std::optional<InStockLine> line = inStockLine(row.code, &failed);
    if (failed)
        return std::nullopt;
    v.hasInStockLine = line.has_value();
    if (line) {
        v.lot = line->lot;
        v.prices = line->prices;
    }
    const std::optional<Money> all = balance(row.code, row.proTotal);
    // Without an in-stock line v.lot is still empty, and this is the balance of the lines that
    // have no lot text.
    const std::optional<Money> ofLot = lotBalance(row.code, v.lot, row.proTotal);
    if (!all || !ofLot)
        return std::nullopt;
    v.allLots = *all;
    v.lotBalance = *ofLot;
    return v;
}
