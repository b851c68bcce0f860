/*
 * Builds and runs the selects that turn a 0-based place into a document number and back, within
 * one head. The statement builders leave the head as the parameter `pprefix`, which count,
 * numberAt and placeOf bind when they open their data set. numberAt walks in inv_no order and
 * placeOf counts the smaller numbers, so the place of a stored number leads back to that number. A
 * failed select comes back as nullopt, an empty result as an ordinary value.
 */
#include "documents/documentposition.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"

namespace DocumentPosition {

namespace {

// Compares the first five characters, prefix and kind digit, so the head bound to it must be
// exactly that long: "INV-2" matches "INV-2000042".
QString headTest(const SqlDialect &dialect)
{
    return QStringLiteral("%1 = :pprefix").arg(dialect.substr(QStringLiteral("Inv_No"), 1, 5));
}

} // namespace

SqlText countStatement(const QString &table, const SqlDialect &dialect)
{
    SqlText sql(QStringLiteral(" select count(*) as ct from %1 ").arg(table));
    sql << QStringLiteral(" where ") + headTest(dialect);
    return sql;
}

SqlText numberAtStatement(const QString &table, const SqlDialect &dialect, int position)
{
    // The place is written into the SQL as digits, not bound, so it must not be negative.
    const int p = std::max(position, 0);
    if (dialect.isMsSql()) {
        // No offset clause: the first p numbers of the head are left out.
        SqlText sql(QStringLiteral(" select top 1 inv_no, inv_date from %1 ").arg(table));
        sql << QStringLiteral(" where ") + headTest(dialect);
        // With p = 2 the inner select names the two lowest numbers and the outer one starts at the
        // third. The head test stands in both, or the numbers left out could belong to another
        // kind.
        sql << QStringLiteral(" and inv_no not in (select top %1 inv_no from %2 where %3 order by inv_no) ")
                   .arg(p)
                   .arg(table, headTest(dialect));
        sql << " order by inv_no ";
        return sql;
    }
    SqlText sql(QStringLiteral(" select inv_no, inv_date from %1 ").arg(table));
    sql << QStringLiteral(" where ") + headTest(dialect);
    sql << " order by inv_no  ";
    // Place 3 gives "limit 1 offset 3" on Postgres and "limit 3,1" otherwise, where the rows to
    // skip come first.
    if (dialect.code() == SqlDialect::Postgres)
        sql << QStringLiteral(" limit 1  offset %1").arg(p);
    else
        sql << QStringLiteral(" limit %1,1").arg(p);
    return sql;
}

std::optional<int> count(SqlConnection &db, const QString &table, const QString &head,
                         const SqlDialect &dialect)
{
    DataSet set(db);
    if (!set.open(countStatement(table, dialect), {{QStringLiteral("pprefix"), head}}))
        return std::nullopt;
    return set.isEmpty() ? 0 : int(set.value(QStringLiteral("ct")).toLongLong());
}

std::optional<QString> numberAt(SqlConnection &db, const QString &table, const QString &head,
                                const SqlDialect &dialect, int position)
{
    DataSet set(db);
    if (!set.open(numberAtStatement(table, dialect, position), {{QStringLiteral("pprefix"), head}}))
        return std::nullopt;
    return set.isEmpty() ? QStringLiteral("") : set.text(QStringLiteral("inv_no"));
}

std::optional<int> placeOf(SqlConnection &db, const QString &table, const QString &head,
                           const SqlDialect &dialect, const QString &number)
{
    SqlText sql = countStatement(table, dialect);
    // Strictly smaller, so the first number has place 0; a number that is not stored gets the
    // place it would take.
    sql << " and inv_no < :pinv_no ";
    DataSet set(db);
    if (!set.open(sql, {{QStringLiteral("pprefix"), head}, {QStringLiteral("pinv_no"), number}}))
        return std::nullopt;
    return set.isEmpty() ? 0 : int(set.value(QStringLiteral("ct")).toLongLong());
}

} // namespace DocumentPosition
