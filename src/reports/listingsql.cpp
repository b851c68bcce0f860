#include "reports/listingsql.h"

namespace ListingSql {

void addWhere(SqlText &sql, QStringList conditions)
{
    conditions.removeAll(QString());
    if (!conditions.isEmpty())
        sql << " where " + conditions.join(QStringLiteral(" and "));
}

QString vatKindTest(const SqlDialect &dialect, const QString &column, const QString &vatFlag, int withoutVat,
                    int withVat)
{
    const QString vat = vatFlag.trimmed();
    if (vat == QLatin1String("0"))
        return dialect.kindTest(column, withoutVat);
    if (vat == QLatin1String("1"))
        return dialect.kindTest(column, withVat);
    return {};
}

QString groupedWithoutIndex(const SqlDialect &dialect, const QString &column)
{
    return dialect.code() == SqlDialect::Sqlite ? QLatin1Char('+') + column : column;
}

QString fourDecimals(const SqlDialect &dialect, const QString &expression)
{
    if (dialect.code() == SqlDialect::Sqlite)
        return QStringLiteral("round(%1, 4)").arg(expression);
    return QStringLiteral("(round((%1) * 10000) / 10000)").arg(expression);
}

QString wholeBelow(const SqlDialect &dialect, const QString &value)
{
    // A cast cuts towards zero.
    if (dialect.code() == SqlDialect::Sqlite)
        return QStringLiteral("(cast(%1 as integer) - (%1 < cast(%1 as integer)))").arg(value);
    return QStringLiteral("floor(%1)").arg(value);
}

QString halfEvenOf(const SqlDialect &dialect, const QString &value, const QString &below)
{
    const QString odd = dialect.code() == SqlDialect::Sqlite
                            ? QStringLiteral("abs(%1 % 2)").arg(below)
                            : QStringLiteral("(%1 - 2 * floor(%1 / 2))").arg(below);
    return QStringLiteral("(%2 + case when %1 - %2 > 0.5 then 1 when %1 - %2 < 0.5 then 0 else %3 end)")
        .arg(value, below, odd);
}

QString halfEvenWhole(const SqlDialect &dialect, const QString &expression)
{
    const QString value = fourDecimals(dialect, expression);
    return halfEvenOf(dialect, value, wholeBelow(dialect, value));
}

QString fence(const SqlDialect &dialect)
{
    switch (dialect.code()) {
    case SqlDialect::Sqlite:
        return QStringLiteral(" limit -1 ");
    case SqlDialect::Postgres:
        return QStringLiteral(" offset 0 ");
    default:
        return {};
    }
}

QString amountUnits(const SqlDialect &dialect, const QString &column)
{
    return halfEvenWhole(dialect, QStringLiteral("coalesce(%1, 0) * 10000").arg(column));
}

QString unitsToAmount(const QString &units)
{
    return QStringLiteral("cast(%1 as float) / 10000").arg(units);
}

} // namespace ListingSql
