#include "platform/sql/sqldialect.h"

#include <QRegularExpression>

SqlDialect SqlDialect::fromProvider(const QString &providerNo)
{
    const QString p = providerNo.trimmed();
    if (p == QLatin1String("1"))
        return SqlDialect(Reserved);
    if (p == QLatin1String("2"))
        return SqlDialect(MsSql);
    if (p == QLatin1String("4"))
        return SqlDialect(Postgres);
    return SqlDialect(Sqlite);
}

QString SqlDialect::substrFunction() const
{
    return isMsSql() ? QStringLiteral("substring") : QStringLiteral("substr");
}

QString SqlDialect::substr(const QString &expr, int start, int length) const
{
    return QStringLiteral("%1(%2,%3,%4)").arg(substrFunction(), expr).arg(start).arg(length);
}

QString SqlDialect::concat(const QStringList &operands) const
{
    return operands.join(isMsSql() ? QStringLiteral(" + ") : QStringLiteral(" || "));
}

QString SqlDialect::limit(const QString &select, int count, int offset) const
{
    if (!isMsSql())
        return QStringLiteral("%1 limit %2 offset %3").arg(select).arg(count).arg(offset);
    if (offset > 0)
        return QStringLiteral("%1 offset %2 rows fetch next %3 rows only").arg(select).arg(offset).arg(count);
    static const QRegularExpression head(QStringLiteral("^\\s*select\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = select;
    const auto m = head.match(out);
    if (m.hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("select top %1 ").arg(count));
    return out;
}
