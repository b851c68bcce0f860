#pragma once

#include "platform/sql/sqltext.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

// The values of one row as a window read them. An update that adds
// condition() to its WHERE writes only while the row still holds those
// values, so a desk that saves a row another desk changed after it was
// read changes nothing, and can tell its user so. The same check serves any
// row a window reads and writes back (a register row, the settings row, a
// document's header).
class RowVersion
{
public:
    RowVersion() = default;
    // The named columns of `record` (every column when none is named).
    static RowVersion of(const QSqlRecord &record, const QStringList &columns = {});

    RowVersion &add(const QString &column, const QVariant &value);
    bool isEmpty() const { return mValues.empty(); }
    const std::vector<std::pair<QString, QVariant>> &values() const { return mValues; }

    // "c1 = :rv0 and c2 is null and ...", its values added to `params`. NULL
    // matches NULL only; a floating point value matches within a few units
    // of its last digits, since the drivers do not all read a double back
    // to the last bit.
    QString condition(SqlParams &params) const;

private:
    std::vector<std::pair<QString, QVariant>> mValues;
};
