#pragma once

#include "platform/sql/rowversion.h"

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

    // Writes only while the row still holds `read` (see RowVersion).
    RowUpdate &onlyIf(const RowVersion &read);

    // False when the statement fails (db.lastError() tells why) or no row
    // was changed: then db.failure() is RowChanged when the row is there
    // but no longer as it was read, RowGone when it is not there.
    bool run(SqlConnection &db, const QVariant &keyValue) const;

private:
    QString mTable, mKey;
    RowVersion mRead;
    std::vector<std::pair<QString, QVariant>> mValues;
};
