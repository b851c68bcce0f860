/*
 * Builds the statements and keyed queries of one table from its name, its code column and its list
 * of written columns, and turns stored values into box text; it runs nothing itself. Insert and
 * update walk the same column list and name their parameters through paramName(), so one set of
 * bound values serves both, with the old key added for the update.
 */
#include "registers/registertable.h"

#include <QLocale>

RegisterTable::RegisterTable(QString table, QString codeColumn, std::vector<RegisterColumn> written)
    : mTable(std::move(table)), mCode(std::move(codeColumn)), mWritten(std::move(written))
{
}

// A column that is not among the written ones counts as text.
bool RegisterTable::isNumeric(const QString &column) const
{
    for (const RegisterColumn &c : mWritten) {
        if (c.name == column)
            return c.numeric;
    }
    return false;
}

QString RegisterTable::boxText(const QString &column, const QVariant &value) const
{
    if (value.isNull())
        return {};
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Both tests are needed: a text code "007" converts to a number too, and only the column's
    // numeric flag keeps it from showing as "7".
    if (isNumeric(column) && isNumber)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

KeyedQuery RegisterTable::browseQuery(const SqlDialect &dialect) const
{
    return {mTable, {}, {mCode}, dialect};
}

KeyedQuery RegisterTable::searchQuery(const QStringList &columns, const QString &orderColumn,
                                      const SqlDialect &dialect) const
{
    QStringList read = columns;
    if (!read.contains(mCode))
        read.prepend(mCode);
    // Ordering by a name column gives {name, code}, which settles equal names; ordering by the
    // code gives {code}, not the same column twice.
    QStringList order{mCode};
    if (orderColumn != mCode)
        order.prepend(orderColumn);
    return {mTable, read, order, dialect};
}

SqlText RegisterTable::keyCheckSql() const
{
    SqlText sql(QStringLiteral("select %1 from %2").arg(mCode, mTable));
    sql << QStringLiteral("where %1 = :m_cust_no").arg(mCode);
    return sql;
}

SqlText RegisterTable::envelopeSql() const
{
    SqlText sql(QStringLiteral("select * from %1").arg(mTable));
    sql << QStringLiteral("where %1 = :mCust_No").arg(mCode);
    return sql;
}

SqlText RegisterTable::insertSql() const
{
    QStringList names;
    QStringList params;
    for (const RegisterColumn &c : mWritten) {
        names << c.name;
        params << QLatin1Char(':') + paramName(c.name);
    }
    SqlText sql(QStringLiteral("insert into %1 (%2)").arg(mTable, names.join(QStringLiteral(", "))));
    sql << QStringLiteral("values (%1)").arg(params.join(QStringLiteral(", ")));
    return sql;
}

SqlText RegisterTable::updateSql() const
{
    SqlText sql(QStringLiteral("update %1 set").arg(mTable));
    for (size_t i = 0; i < mWritten.size(); ++i) {
        const QString &name = mWritten[i].name;
        // A comma follows every column but the last: of two columns, i = 0 gets one and i = 1 does
        // not.
        sql << QStringLiteral("  %1 = :%2%3")
                   .arg(name, paramName(name), i + 1 < mWritten.size() ? QStringLiteral(",") : QString());
    }
    sql << QStringLiteral("where %1 = :mold_no").arg(mCode);
    return sql;
}

SqlText RegisterTable::deleteSql() const
{
    SqlText sql(QStringLiteral("delete from %1").arg(mTable));
    sql << QStringLiteral("where %1 = :%2").arg(mCode, paramName(mCode));
    return sql;
}
