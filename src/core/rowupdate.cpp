/*
 * Collects column values, turns them into one update with bound parameters and, when no row
 * changed, asks the table why.
 */
#include "core/rowupdate.h"

#include "platform/sql/sqlconnection.h"

RowUpdate::RowUpdate(const char *table, const char *key)
    : mTable(QString::fromLatin1(table)), mKey(QString::fromLatin1(key))
{
}

RowUpdate &RowUpdate::set(const QString &column, const QVariant &value)
{
    mValues.emplace_back(column, value);
    return *this;
}

RowUpdate &RowUpdate::set(const char *column, const QVariant &value)
{
    return set(QString::fromLatin1(column), value);
}

bool RowUpdate::run(SqlConnection &db, const QVariant &keyValue) const
{
    SqlText sql(QStringLiteral(" update %1 set ").arg(mTable));
    SqlParams params;
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        const QString &column = mValues[i].first;
        const QString comma = i + 1 < mValues.size() ? QStringLiteral(",") : QString();
        // With of_no as the first of two columns this adds "   of_no = :pof_no,"; the last column
        // gets no comma. The key must not be among the columns, because both would use the same
        // parameter name.
        sql << QStringLiteral("   %1 = :p%1%2").arg(column, comma);
        params.set(QLatin1Char('p') + column, mValues[i].second);
    }
    sql << QStringLiteral(" where %1 = :p%1 ").arg(mKey);
    params.set(QLatin1Char('p') + mKey, keyValue);
    if (!mRead.isEmpty())
        sql << QStringLiteral("   and ") + mRead.condition(params);
    int changed = 0;
    if (!db.exec(sql, params, &changed))
        return false;
    if (changed > 0)
        return true;
    // The update ran but matched nothing. Counting by the key alone, without the version
    // condition, tells a row that differs from one that is gone.
    SqlText exists(QStringLiteral("select count(*) from %1 where %2 = :p%2").arg(mTable, mKey));
    const QVariant n = db.scalar(exists, {{QLatin1Char('p') + mKey, keyValue}});
    if (!n.isValid())
        return false;
    if (n.toLongLong() > 0)
        db.setFailure(SqlFailure::RowChanged, QStringLiteral("the row was changed by another desk"));
    else
        db.setFailure(SqlFailure::RowGone, QStringLiteral("the row is no longer there"));
    return false;
}

RowUpdate &RowUpdate::onlyIf(const RowVersion &read)
{
    mRead = read;
    return *this;
}
