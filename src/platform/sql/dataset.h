#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqltext.h"

#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <vector>

// The result of a select with a current record, the way grids, navigators and
// data-aware boxes of a window see it: first, prior, next, last, locate, the
// record number and refresh.
//
// Rows are fetched lazily from a forward-only query and kept once fetched, so
// opening a listing of a million rows reads only what is looked at; last(),
// recordCount() and a locate that runs past the fetched rows read on.
//
// A row that cannot be read (the connection lost part-way, a value the
// server cannot compute) is an error, never the end of the rows: the set
// stops there with readFailed() true, the reason in lastError(), and the
// message shown once, so that no list or report comes out short unnoticed.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum LocateOption
    {
        NoOption = 0,
        CaseInsensitive = 1,
        PartialKey = 2
    };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    explicit DataSet(SqlConnection &connection, QObject *parent = nullptr);
    ~DataSet() override;

    // Runs the select and makes its first row current. On failure the set is
    // closed and the reason is in lastError().
    bool open(const SqlText &sql, const SqlParams &params = {});
    void close();
    // Runs the same select again and keeps the current record number where
    // the new result still has it (else the last row).
    bool refresh();
    bool isOpen() const { return mOpen; }
    QString lastError() const { return mLastError; }
    // Reading the rows failed part-way (see above).
    bool readFailed() const { return mReadFailed; }
    SqlFailure failure() const { return mFailure; }

    bool isEmpty();
    bool bof() const { return mBof; }
    bool eof() const { return mEof; }
    void first();
    void prior();
    void next();
    void last();
    // 1-based number of the current record; 0 when there is none.
    int recNo() const { return mCurrent < 0 ? 0 : mCurrent + 1; }
    bool moveTo(int recNo);
    // Fetches every row; prefer navigation where a count is not needed.
    int recordCount();
    // Rows fetched so far (what a grid can show without reading on).
    int fetchedCount() const { return mRowCount; }
    bool allFetched() const { return mAtEnd; }
    // Reads up to `count` more rows; returns how many arrived.
    int fetchMore(int count);

    // Searches from the first record for the first row whose column equals
    // `value` (or starts with it, PartialKey), and makes it current.
    bool locate(const QString &column, const QVariant &value, LocateOptions options = NoOption);

    int fieldCount() const { return mRecord.count(); }
    QStringList fieldNames() const;
    // Column index by name, ignoring letter case; -1 when unknown.
    int fieldIndex(const QString &column) const;
    // Value of the current record; invalid when there is no current record.
    QVariant value(const QString &column) const;
    QVariant value(int column) const;
    // Value of any fetched row (0-based), for grids.
    QVariant valueAt(int row, int column) const;
    QString text(const QString &column) const { return value(column).toString(); }
    // The current record with its values; its field names even without one.
    QSqlRecord currentRecord() const;
    // A column of the current record as an amount, rounded to four decimals
    // by `mode`. NULL and no current record give 0. An unknown column, a
    // text that is not a number and a value beyond the range give 0 with
    // `ok` false.
    Money money(const QString &column, RoundingMode mode, bool *ok = nullptr) const;
    // The same for any fetched row (0-based), for grids and totals.
    Money moneyAt(int row, int column, RoundingMode mode, bool *ok = nullptr) const;

signals:
    // The current record moved (or the set was opened, refreshed or closed).
    void currentChanged();
    // The rows were replaced: opened, refreshed or closed.
    void reset();

private:
    // Drops the statement and every fetched row.
    void clearRows();
    void readFailedHere();
    bool execute();
    bool fetchUpTo(int row);
    void setCurrent(int row);

    SqlConnection &mConnection;
    SqlText mSql;
    SqlParams mParams;
    QSqlQuery mQuery;
    QSqlRecord mRecord;
    // Fetched values, row after row, fieldCount() per row.
    std::vector<QVariant> mValues;
    int mRowCount = 0;
    int mCurrent = -1;
    bool mOpen = false;
    bool mAtEnd = true;
    bool mBof = true;
    bool mEof = true;
    bool mReadFailed = false;
    SqlFailure mFailure = SqlFailure::None;
    QString mLastError;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DataSet::LocateOptions)
