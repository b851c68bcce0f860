#include "platform/sql/dataset.h"

#include <QSqlError>

#include <algorithm>
#include <climits>

DataSet::DataSet(SqlConnection &connection, QObject *parent) : QObject(parent), mConnection(connection) {}

DataSet::~DataSet() = default;

bool DataSet::open(const SqlText &sql, const SqlParams &params)
{
    mSql = sql;
    mParams = params;
    const bool ok = execute();
    setCurrent(ok && fetchUpTo(0) ? 0 : -1);
    mBof = true;
    mEof = mRows.empty();
    emit reset();
    emit currentChanged();
    return ok;
}

bool DataSet::execute()
{
    mRows.clear();
    mRecord.clear();
    mCurrent = -1;
    mOpen = false;
    mAtEnd = true;
    mLastError.clear();
    mQuery = QSqlQuery(mConnection.database());
    mQuery.setForwardOnly(true);
    if (!mConnection.prepare(mQuery, mSql, mParams)) {
        mLastError = mConnection.lastError();
        return false;
    }
    if (!mQuery.exec()) {
        mLastError = mQuery.lastError().text().trimmed();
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
    mQuery = QSqlQuery();
    mRows.clear();
    mRecord.clear();
    mCurrent = -1;
    mOpen = false;
    mAtEnd = true;
    mBof = mEof = true;
    emit reset();
    emit currentChanged();
}

bool DataSet::refresh()
{
    const int keep = std::max(mCurrent, 0);
    const bool ok = execute();
    int row = -1;
    if (ok) {
        fetchUpTo(keep);
        row = std::min(keep, int(mRows.size()) - 1);
    }
    setCurrent(row);
    mBof = mEof = mRows.empty();
    emit reset();
    emit currentChanged();
    return ok;
}

int DataSet::fetchMore(int count)
{
    int got = 0;
    while (got < count && !mAtEnd) {
        if (!mQuery.next()) {
            mAtEnd = true;
            mQuery.finish();
            break;
        }
        const int n = mRecord.count();
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(mQuery.value(i));
        mRows.push_back(std::move(row));
        ++got;
    }
    return got;
}

bool DataSet::fetchUpTo(int row)
{
    while (int(mRows.size()) <= row && !mAtEnd)
        fetchMore(row == INT_MAX ? 256 : row + 1 - int(mRows.size()));
    return row < int(mRows.size());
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
    setCurrent(int(mRows.size()) - 1);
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
    return int(mRows.size());
}

bool DataSet::locate(const QString &column, const QVariant &value, LocateOptions options)
{
    const int col = fieldIndex(column);
    if (col < 0)
        return false;
    const Qt::CaseSensitivity cs = options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString wanted = value.toString();
    for (int row = 0; fetchUpTo(row); ++row) {
        const QString have = mRows[size_t(row)][col].toString();
        const bool hit = options.testFlag(PartialKey) ? have.startsWith(wanted, cs)
                                                     : have.compare(wanted, cs) == 0;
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
    if (row < 0 || row >= int(mRows.size()) || column < 0 || column >= mRecord.count())
        return {};
    return mRows[size_t(row)][column];
}
