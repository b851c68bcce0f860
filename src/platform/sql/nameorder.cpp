/*
 * Decides by a column's bare name whether it sorts as a name, and adds the collation to
 * expressions on such columns for SQLite only.
 */
#include "platform/sql/nameorder.h"

#include <QStringList>

namespace NameOrder {

bool isNameColumn(const QString &column)
{
    static const QStringList names{QStringLiteral("name"),      QStringLiteral("sale_name"),
                                   QStringLiteral("cust_name"), QStringLiteral("pro_name"),
                                   QStringLiteral("suit_name"), QStringLiteral("de_pro_name")};
    // Keeps the text after the last dot, so "customer.cust_name" is looked up as "cust_name"; an
    // unqualified column is looked up whole.
    return names.contains(column.section(QLatin1Char('.'), -1).trimmed(), Qt::CaseInsensitive);
}

QString ordered(const SqlDialect &dialect, const QString &column, const QString &expression)
{
    if (dialect.code() != SqlDialect::Sqlite || !isNameColumn(column))
        return expression;
    return QStringLiteral("%1 collate %2").arg(expression, QLatin1String(collation));
}

} // namespace NameOrder
