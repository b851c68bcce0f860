#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class SqlConnection;

// One update of a single row, written the way the system writes its
// updates: " update <table> set ", one "column = :pcolumn" line per value in
// the order given, and " where <key> = :p<key> ".
class RowUpdate
{
public:
    RowUpdate(const char *table, const char *key);

    RowUpdate &set(const QString &column, const QVariant &value);
    RowUpdate &set(const char *column, const QVariant &value);

    // False when the statement fails (db.lastError() tells why) or no row
    // was changed.
    bool run(SqlConnection &db, const QVariant &keyValue) const;

private:
    QString mTable, mKey;
    std::vector<std::pair<QString, QVariant>> mValues;
};
