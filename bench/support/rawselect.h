#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The raw floor of a benchmark: one statement through QSqlQuery with
// positional values, every row read; gives the number of rows. Ends the
// run on a failure, which would make any timing meaningless.
inline int rawSelect(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("prepare: %s", qPrintable(sql));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    int rows = 0;
    while (q.next())
        ++rows;
    return rows;
}
