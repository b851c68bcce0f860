/*
 * Prepares one insert with a numbered placeholder per column, then runs it again for each row with
 * the values bound at that time.
 */
#include "platform/sql/rowinsert.h"

#include <QSqlError>

RowInsert::RowInsert(SqlConnection &connection, const QString &table, const QStringList &columns)
    : mQuery(connection.database())
{
    QStringList placeholders;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        mNames.push_back(QStringLiteral(":v%1").arg(i));
        placeholders << mNames.back();
    }
    mValid = mQuery.prepare(
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))));
}

bool RowInsert::exec()
{
    // After a failed prepare nothing is run, so lastError() still holds the reason.
    return mValid && mQuery.exec();
}

QString RowInsert::lastError() const
{
    return mQuery.lastError().text();
}
