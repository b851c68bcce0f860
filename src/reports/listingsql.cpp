#include "reports/listingsql.h"

namespace ListingSql {

SqlDialect dialect(const QString &providerNo)
{
    return SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Concat);
}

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

QString halfEvenWhole(const SqlDialect &dialect, const QString &expression)
{
    const QString x = QStringLiteral("(%1)").arg(expression);
    if (dialect.code() == SqlDialect::Sqlite) {
        // t cuts towards zero; at a half the even one of t and its
        // neighbour away from zero, else round() (halves away from zero,
        // never reached). Plain arithmetic: SQLite's round() to decimals
        // prints the number and would cost more than the whole select.
        const QString t = QStringLiteral("cast(%1 as integer)").arg(x);
        return QStringLiteral(
                   "(case when abs(abs(%1 - %2) - 0.5) < 0.000001 + abs(%1) * 0.000000000000005 "
                   "then %2 + ((%1 > 0) - (%1 < 0)) * abs(%2 % 2) else cast(round(%1) as integer) end)")
            .arg(x, t);
    }
    // To four decimals, then the whole number below raised when the rest is
    // above one half, or is one half and that number is odd.
    const QString v = QStringLiteral("(round(%1 * 10000) / 10000)").arg(x);
    const QString f = QStringLiteral("floor(%1)").arg(v);
    return QStringLiteral("(%2 + case when %1 - %2 > 0.5 then 1 when %1 - %2 < 0.5 then 0 "
                          "else %2 - 2 * floor(%2 / 2) end)")
        .arg(v, f);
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
