#pragma once

#include "platform/sql/sqlconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <vector>

// One insert statement run for many rows (a report's scratch table), its
// values set by the place of their column. Qt formats a placeholder name for
// every value bound by position, which costs more than the insert itself on
// an in-memory table; the names here are made once.
class RowInsert
{
public:
    RowInsert(SqlConnection &connection, const QString &table, const QStringList &columns);

    // False when the statement could not be prepared; lastError() tells why.
    bool isValid() const { return mValid; }
    // The value of the column at `column` (0-based, in the order given) for
    // the next exec(); a value set stays until it is set again.
    void set(int column, const QVariant &value) { mQuery.bindValue(mNames[size_t(column)], value); }
    // Inserts one row of the values set.
    bool exec();
    QString lastError() const;

private:
    QSqlQuery mQuery;
    std::vector<QString> mNames;
    bool mValid = false;
};
