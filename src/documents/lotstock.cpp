/*
 * Derives a lot's stock by subtracting summed sale lines from summed purchase lines, and rewrites
 * the lot's on_stock flag. The two decision functions touch no database: they take a balance
 * already read and return a flag in the form setFlag expects. For the balance to stay current
 * until the flag is written, lock has to come first, in the same transaction.
 */
#include "documents/lotstock.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

namespace LotStock {

namespace {

// The table name goes into the text because a bound parameter cannot stand for an identifier;
// product and lot are bound.
std::optional<Money> sumOf(SqlConnection &db, const char *table, const QString &proNo, const QString &lot)
{
    DataSet set(db);
    SqlText sql(QStringLiteral(" select sum(pro_qty) as qty from %1 ").arg(QLatin1String(table)));
    sql << " where pro_no = :mPro_No and attrib = :p_sn ";
    if (!set.open(sql, {{QStringLiteral("mPro_No"), proNo}, {QStringLiteral("p_sn"), lot}}))
        return std::nullopt;
    return set.money(QStringLiteral("qty"), RoundingMode::HalfEven);
}

} // namespace

std::optional<Money> balance(SqlConnection &db, const QString &proNo, const QString &lot)
{
    const auto in = sumOf(db, "order1", proNo, lot);
    const auto out = sumOf(db, "invoice1", proNo, lot);
    if (!in || !out)
        return std::nullopt;
    return *in - *out;
}

std::optional<qint64> firstLotAuto(SqlConnection &db, const QString &proNo, const QString &lot)
{
    DataSet set(db);
    if (!set.open(
            SqlText(" select auto from order1 where pro_no = :mPro_No and attrib = :p_sn order by auto "),
            {{QStringLiteral("mPro_No"), proNo}, {QStringLiteral("p_sn"), lot}}))
        return std::nullopt;
    return set.isEmpty() ? 0 : set.value(QStringLiteral("auto")).toLongLong();
}

bool lock(SqlConnection &db, const QString &proNo, const QString &lot)
{
    // Assigning on_stock to itself keeps every value as it was; only the write matters.
    return db.exec(
        SqlText(" update order1 set on_stock = on_stock where pro_no = :mPro_No and attrib = :p_sn "),
        {{QStringLiteral("mPro_No"), proNo}, {QStringLiteral("p_sn"), lot}});
}

bool setFlag(SqlConnection &db, const QString &proNo, const QString &lot, const QString &flag)
{
    if (lot.isEmpty())
        return db.exec(
            SqlText(" update order1 set on_stock = :pon_stock where pro_no = :ppro_no and attrib = '' "),
            {{QStringLiteral("pon_stock"), flag}, {QStringLiteral("ppro_no"), proNo}});
    const auto key = firstLotAuto(db, proNo, lot);
    if (!key)
        return false;
    return db.exec(SqlText(" update order1 set on_stock = :pon_stock where auto = :pauto "),
                   {{QStringLiteral("pon_stock"), flag}, {QStringLiteral("pauto"), *key}});
}

Decision saleDecision(Money stock, Money qty, Money oldQty)
{
    // The edited line's old quantity is already inside the sold sum, so it is given back first.
    // With stock 3 and oldQty 2, 5 are available: qty 4 leaves "1", qty 5 leaves "0", qty 6 is
    // refused.
    const Money available = stock + oldQty;
    if (available < qty)
        return {false, QStringLiteral("0")};
    return {true, available - qty > Money() ? QStringLiteral("1") : QStringLiteral("0")};
}

Decision purchaseDecision(bool edit, Money stock, Money qty, Money oldQty)
{
    if (!edit)
        return {true, QStringLiteral("1")};
    // With oldQty 10 and stock 3, 7 are sold: qty 8 keeps "1", qty 7 is accepted with "0", qty 6
    // is refused.
    const Money sold = oldQty - stock;
    if (sold >= qty)
        return {sold == qty, QStringLiteral("0")};
    return {true, QStringLiteral("1")};
}

} // namespace LotStock
