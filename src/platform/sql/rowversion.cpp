/*
 * Keeps column and value pairs in the order they were added and turns them into a WHERE condition
 * with its parameters.
 */
#include "platform/sql/rowversion.h"

#include <QSqlField>

#include <cmath>

RowVersion RowVersion::of(const QSqlRecord &record, const QStringList &columns)
{
    RowVersion v;
    if (columns.isEmpty()) {
        for (int i = 0; i < record.count(); ++i)
            v.add(record.fieldName(i), record.value(i));
        return v;
    }
    for (const QString &c : columns)
        v.add(c, record.value(c));
    return v;
}

RowVersion &RowVersion::add(const QString &column, const QVariant &value)
{
    mValues.emplace_back(column, value);
    return *this;
}

QString RowVersion::condition(SqlParams &params) const
{
    QStringList terms;
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        const auto &[column, value] = mValues[i];
        // Numbered by position, with nulls counted: the values 5, null and 7 use rv0 and rv2. The
        // rest of the statement must keep clear of these names.
        const QString p = QStringLiteral("rv%1").arg(i);
        if (value.isNull()) {
            terms << QStringLiteral("%1 is null").arg(column);
            continue;
        }
        const int type = value.metaType().id();
        if (type == QMetaType::Double || type == QMetaType::Float) {
            const double d = value.toDouble();
            // The margin is relative above 1000 and fixed below: 1,000,000 gives 0.000001, while
            // 0.5 gives 0.000000001.
            const double slack = std::max(std::abs(d) * 1e-12, 1e-9);
            params.set(p + QLatin1Char('l'), d - slack);
            params.set(p + QLatin1Char('h'), d + slack);
            terms << QStringLiteral("%1 between :%2l and :%2h").arg(column, p);
            continue;
        }
        params.set(p, value);
        terms << QStringLiteral("%1 = :%2").arg(column, p);
    }
    // With no values this is an empty string, so check isEmpty() before joining it to other terms
    // with "and".
    return terms.join(QStringLiteral(" and "));
}
