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

QString halfEvenWhole(const SqlDialect &dialect, const QString &expression)
{
    // x rounded down to f, then up when the rest is above one half, or is
    // one half and f is odd.
    QString x, f;
    if (dialect.code() == SqlDialect::Postgres) {
        x = QStringLiteral("cast((%1) as numeric)").arg(expression);
        f = QStringLiteral("floor(%1)").arg(x);
    } else if (dialect.code() == SqlDialect::Sqlite) {
        // No floor() in every build of the library: a cast cuts towards zero.
        x = QStringLiteral("round(%1, 4)").arg(expression);
        f = QStringLiteral("(cast(%1 as integer) - (%1 < cast(%1 as integer)))").arg(x);
    } else {
        x = QStringLiteral("(%1)").arg(expression);
        f = QStringLiteral("floor(%1)").arg(x);
    }
    // The parity of f: a remainder in SQLite and PostgreSQL, floor() where
    // the remainder takes no decimal type.
    const QString odd = dialect.code() == SqlDialect::Sqlite || dialect.code() == SqlDialect::Postgres
                            ? QStringLiteral("abs(%1 % 2)").arg(f)
                            : QStringLiteral("(%1 - 2 * floor(%1 / 2))").arg(f);
    return QStringLiteral("(%2 + case when %1 - %2 > 0.5 then 1 when %1 - %2 < 0.5 then 0 else %3 end)")
        .arg(x, f, odd);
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
