/*
 * Copies the rows of a select from a forward-only query into one flat vector and moves a current
 * row over them. open() keeps the statement and its parameters so that refresh() can run them
 * again; both go through execute(), which empties the set first. Navigation, locate() and
 * recordCount() reach rows through fetchUpTo(), which reads on until the row is there or the query
 * ends, while valueAt() looks only at rows already in memory. mCurrent counts from 0, with -1 for
 * no record.
 */
#include "platform/sql/dataset.h"

#include "platform/messages.h"
#include "platform/money/moneyvalue.h"

#include <QSqlError>

#include <algorithm>
#include <climits>

DataSet::DataSet(SqlConnection &connection, QObject *parent) : QObject(parent), mConnection(connection) {}

DataSet::~DataSet() = default;

bool DataSet::open(const SqlText &sql, const SqlParams &params)
{
    mSql = sql;
    mParams = params;
    bool ok = execute();
    setCurrent(ok && fetchUpTo(0) ? 0 : -1);
    ok = ok && !mReadFailed;
    mBof = true;
    mEof = (mRowCount == 0);
    emit reset();
    emit currentChanged();
    return ok;
}

void DataSet::clearRows()
{
    mQuery = QSqlQuery();
    mValues.clear();
    mRowCount = 0;
    mRecord.clear();
    mCurrent = -1;
    mOpen = false;
    // With mAtEnd set, fetchMore() does not touch the empty query of a closed set.
    mAtEnd = true;
    mReadFailed = false;
}

bool DataSet::execute()
{
    clearRows();
    mLastError.clear();
    mFailure = SqlFailure::None;
    mQuery.setForwardOnly(true);
    if (!mConnection.select(mQuery, mSql, mParams)) {
        mLastError = mConnection.lastError();
        mFailure = mConnection.failure();
        mQuery = QSqlQuery();
        return false;
    }
    mRecord = mQuery.record();
    mOpen = true;
    mAtEnd = false;
    return true;
}

void DataSet::close()
{
    clearRows();
    mBof = mEof = true;
    emit reset();
    emit currentChanged();
}

bool DataSet::refresh()
{
    // With record 10 current (index 9) and 7 rows in the new result, fetchUpTo(9) stops at 7 and
    // min(9, 6) makes the last row current. An empty result gives min(9, -1), which is no record.
    const int keep = std::max(mCurrent, 0);
    const bool ok = execute();
    int row = -1;
    if (ok) {
        fetchUpTo(keep);
        row = std::min(keep, mRowCount - 1);
    }
    setCurrent(row);
    mBof = mEof = (mRowCount == 0);
    emit reset();
    emit currentChanged();
    return ok && !mReadFailed;
}

int DataSet::fetchMore(int count)
{
    int got = 0;
    while (got < count && !mAtEnd) {
        if (!mQuery.next()) {
            // next() returns false both at the end and on an error, and this call tells them
            // apart. Rows read before an error stay in the set.
            if (mConnection.takeQueryError(mQuery))
                readFailedHere();
            mAtEnd = true;
            // Free the statement: a data set read to its end (a printed
            // layout, say) may outlive its connection's window.
            mQuery = QSqlQuery();
            break;
        }
        const int n = mRecord.count();
        for (int i = 0; i < n; ++i)
            mValues.push_back(mQuery.value(i));
        ++mRowCount;
        ++got;
    }
    return got;
}

void DataSet::readFailedHere()
{
    mReadFailed = true;
    mLastError = mConnection.lastError();
    mFailure = mConnection.failure();
    Messages::error(rowsIncompleteMessage(mFailure, mLastError));
}

// Asks for at least 32 rows at a time: on a new set, row 0 asks for 32 and row 99 for 100. INT_MAX
// stands for all rows and has its own batch size, since row + 1 would overflow.
bool DataSet::fetchUpTo(int row)
{
    // Reads a few rows ahead: one call per row would cost more than the rows.
    while (mRowCount <= row && !mAtEnd)
        fetchMore(row == INT_MAX ? 256 : std::max(row + 1 - mRowCount, 32));
    return row < mRowCount;
}

void DataSet::setCurrent(int row)
{
    mCurrent = row;
}

bool DataSet::isEmpty()
{
    return !fetchUpTo(0);
}

void DataSet::first()
{
    setCurrent(fetchUpTo(0) ? 0 : -1);
    mBof = true;
    mEof = mCurrent < 0;
    emit currentChanged();
}

void DataSet::prior()
{
    if (mCurrent <= 0) {
        mBof = true;
        mEof = mCurrent < 0;
        return;
    }
    setCurrent(mCurrent - 1);
    mBof = mEof = false;
    emit currentChanged();
}

// Past the last row the current record stays and mEof turns true, without a signal: with 3 rows,
// the third next() after first() leaves record 3 current, so a loop on eof() ends.
void DataSet::next()
{
    if (mCurrent < 0 || !fetchUpTo(mCurrent + 1)) {
        mEof = true;
        mBof = mCurrent < 0;
        return;
    }
    setCurrent(mCurrent + 1);
    mBof = mEof = false;
    emit currentChanged();
}

void DataSet::last()
{
    fetchUpTo(INT_MAX);
    setCurrent(mRowCount - 1);
    mEof = true;
    mBof = mCurrent < 0;
    emit currentChanged();
}

bool DataSet::moveTo(int recNo)
{
    if (recNo < 1 || !fetchUpTo(recNo - 1))
        return false;
    setCurrent(recNo - 1);
    mBof = mEof = false;
    emit currentChanged();
    return true;
}

int DataSet::recordCount()
{
    fetchUpTo(INT_MAX);
    return mRowCount;
}

bool DataSet::locate(const QString &column, const QVariant &value, LocateOptions options)
{
    const int col = fieldIndex(column);
    if (col < 0)
        return false;
    const Qt::CaseSensitivity cs =
        options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Both sides are compared as text, so a number matches by its printed form. Without a match
    // the current record stays, but rows read on the way remain fetched.
    const QString wanted = value.toString();
    for (int row = 0; fetchUpTo(row); ++row) {
        const QString have = valueAt(row, col).toString();
        const bool hit =
            options.testFlag(PartialKey) ? have.startsWith(wanted, cs) : have.compare(wanted, cs) == 0;
        if (hit) {
            setCurrent(row);
            mBof = mEof = false;
            emit currentChanged();
            return true;
        }
    }
    return false;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < mRecord.count(); ++i)
        names << mRecord.fieldName(i);
    return names;
}

int DataSet::fieldIndex(const QString &column) const
{
    return mRecord.indexOf(column);
}

QSqlRecord DataSet::currentRecord() const
{
    QSqlRecord r = mRecord;
    for (int i = 0; i < r.count(); ++i)
        r.setValue(i, value(i));
    return r;
}

QVariant DataSet::value(const QString &column) const
{
    return value(fieldIndex(column));
}

QVariant DataSet::value(int column) const
{
    return valueAt(mCurrent, column);
}

QVariant DataSet::valueAt(int row, int column) const
{
    if (row < 0 || row >= mRowCount || column < 0 || column >= mRecord.count())
        return {};
    // Rows lie end to end: with 5 columns, row 3 column 2 is element 17.
    return mValues[size_t(row) * size_t(mRecord.count()) + size_t(column)];
}

Money DataSet::money(const QString &column, RoundingMode mode, bool *ok) const
{
    return moneyAt(mCurrent, fieldIndex(column), mode, ok);
}

Money DataSet::moneyAt(int row, int column, RoundingMode mode, bool *ok) const
{
    // valueAt() answers an unknown column and a missing row alike, so the unknown column is caught
    // here to report it through `ok`.
    if (column < 0 || column >= mRecord.count()) {
        if (ok)
            *ok = false;
        return {};
    }
    return MoneyValue::fromVariant(valueAt(row, column), mode, ok);
}
