#pragma once

#include "platform/sql/keyeddataset.h"
#include "platform/sql/sqltext.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Column name -> the text its entry box holds.
using RegisterValues = QMap<QString, QString>;

// A column that an entry box of a register writes.
struct RegisterColumn
{
    QString name;
    bool numeric = false; // floating point: the box text is stored as a number
};

// The table of one person register and every statement its window runs on
// it. Table and column names are fixed by the register, never taken from
// input; values travel as named parameters: "m" + column for the written
// columns, `mold_no` for the key of an update, `m_cust_no` for the key check
// and `mCust_No` for the envelope row, in every register alike.
class RegisterTable
{
public:
    RegisterTable(QString table, QString codeColumn, std::vector<RegisterColumn> written);

    const QString &table() const { return mTable; }
    const QString &codeColumn() const { return mCode; }
    const std::vector<RegisterColumn> &written() const { return mWritten; }
    bool isNumeric(const QString &column) const;
    // The text a box shows for a stored value: empty for NULL, a number in
    // plain digits (never "1e+06", which a later save would then read back).
    QString boxText(const QString &column, const QVariant &value) const;

    // Every column, browsed by code.
    KeyedQuery browseQuery(const SqlDialect &dialect) const;
    // `columns` (the code among them) ordered by `orderColumn`, then by the
    // code where the column repeats.
    KeyedQuery searchQuery(const QStringList &columns, const QString &orderColumn,
                           const SqlDialect &dialect) const;
    SqlText keyCheckSql() const;
    SqlText envelopeSql() const;
    SqlText insertSql() const;
    SqlText updateSql() const;
    SqlText deleteSql() const;

    static QString paramName(const QString &column) { return QStringLiteral("m") + column; }

private:
    QString mTable;
    QString mCode;
    std::vector<RegisterColumn> mWritten;
};
