/*
 * Browses a table by comparing its order columns in SQL. selectSql() builds the row selects,
 * beyond() the condition for rows on one side of a given row, and readRows() runs them;
 * readCurrent() then makes the row found current for the moves and locate(). Grid access goes
 * through window(), which keeps blocks of rows in mWindows. mCount and mPosition are remembered
 * answers, -1 meaning not known. open() has to come first, as the SQL is built from mQuery.
 */
#include "platform/sql/keyeddataset.h"

#include "platform/messages.h"
#include "platform/sql/nameorder.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdlib>

namespace {

// Gives both the placeholder in the statement and the name bound to it. The query's filter shares
// that statement, so its parameters must not be called k0, k1 and so on, nor v or n, which
// locate() uses.
QString keyParam(int i)
{
    return QStringLiteral("k%1").arg(i);
}

} // namespace

KeyedDataSet::KeyedDataSet(SqlConnection &connection, QObject *parent) : QObject(parent), mConn(connection) {}

KeyedDataSet::~KeyedDataSet() = default;

// Serves both the order by and the comparisons of beyond(), so the two agree. coalesce() lets a
// NULL column take part in those comparisons, which a plain NULL would make neither true nor
// false.
QString KeyedDataSet::orderExpression(int i) const
{
    const QString &column = mQuery.order.at(i);
    // The key itself is never NULL, and left bare its index serves the
    // order and every comparison.
    if (i == mQuery.order.size() - 1)
        return column;
    return NameOrder::ordered(mQuery.dialect, column, QStringLiteral("coalesce(%1, '')").arg(column));
}

// The bound counterpart of coalesce() in orderExpression(): a NULL bound as it is would match
// nothing, and next() from such a row would find no follower.
QVariant KeyedDataSet::orderValue(const QSqlRecord &row, int i) const
{
    const QVariant v = row.value(mQuery.order.at(i));
    if (i < mQuery.order.size() - 1 && v.isNull())
        return QStringLiteral("");
    return v;
}

QString KeyedDataSet::filtered(const QString &where) const
{
    if (mQuery.filter.isEmpty())
        return where;
    if (where.isEmpty())
        return QStringLiteral("(%1)").arg(mQuery.filter);
    // Without the brackets, a filter `a or b` followed by `and c` would let through rows that meet
    // a alone.
    return QStringLiteral("(%1) and (%2)").arg(mQuery.filter, where);
}

SqlParams KeyedDataSet::withFilter(const SqlParams &params) const
{
    SqlParams all = params;
    for (const auto &[name, value] : mQuery.filterParams.values())
        all.set(name, value);
    return all;
}

SqlText KeyedDataSet::selectSql(const QString &where, Direction direction, int limit, int offset) const
{
    const QString columns =
        mQuery.columns.isEmpty() ? QStringLiteral("*") : mQuery.columns.join(QStringLiteral(", "));
    QStringList order;
    // For Backward every column is turned round, so a limit of 1 gives the nearest row before, or
    // the last row when there is no condition. Several rows come back in reverse order.
    for (int i = 0; i < mQuery.order.size(); ++i)
        order << orderExpression(i) +
                     (direction == Direction::Backward ? QStringLiteral(" desc") : QString());
    QString select = QStringLiteral("select %1 from %2").arg(columns, mQuery.table);
    const QString condition = filtered(where);
    if (!condition.isEmpty())
        select += QStringLiteral(" where ") + condition;
    select += QStringLiteral(" order by ") + order.join(QStringLiteral(", "));
    return SqlText(mQuery.dialect.limit(select, limit, offset));
}

// (e0 > :k0 or (e0 = :k0 and (e1 > :k1 ...))): written out rather than as
// a row value, which SQL Server lacks.
QString KeyedDataSet::beyond(const QSqlRecord &row, Direction direction, bool inclusive,
                             SqlParams &params) const
{
    const QString op = direction == Direction::Forward ? QStringLiteral(">") : QStringLiteral("<");
    const int n = int(mQuery.order.size());
    QString condition;
    // Built from the last column outwards. For the order name, code and a row (Ada, 7), leaving
    // out the wrapping of name, the first pass gives `code > :k1` and the second `(name > :k0 or
    // (name = :k0 and code > :k1))`: later names, or the same name with a higher code.
    for (int i = n - 1; i >= 0; --i) {
        params.set(keyParam(i), orderValue(row, i));
        const QString e = orderExpression(i);
        const QString p = QLatin1Char(':') + keyParam(i);
        // The `=` of `inclusive` belongs to the last column alone; on an earlier one it would let
        // in rows of the same name with lower codes.
        if (i == n - 1) {
            condition =
                QStringLiteral("%1 %2%3 %4").arg(e, op, inclusive ? QStringLiteral("=") : QString(), p);
            continue;
        }
        condition = QStringLiteral("(%1 %2 %3 or (%1 = %3 and %4))").arg(e, op, p, condition);
    }
    return condition;
}

bool KeyedDataSet::readRows(const SqlText &sql, const SqlParams &params, std::vector<QSqlRecord> &rows)
{
    rows.clear();
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!mConn.select(query, sql, withFilter(params))) {
        mError = mConn.lastError();
        return false;
    }
    mError.clear();
    if (mFields.isEmpty())
        mFields = query.record();
    while (query.next())
        rows.push_back(query.record());
    // A row that could not be read is an error, shown, never the last row.
    if (mConn.takeQueryError(query)) {
        mError = mConn.lastError();
        rows.clear();
        Messages::error(rowsIncompleteMessage(mConn.failure(), mError));
        return false;
    }
    return true;
}

// False covers both no row and a failed statement; lastError() is empty in the first case, as
// readRows() clears it on success. A knownPosition of -1 leaves the position for position() to
// count when asked.
bool KeyedDataSet::readCurrent(const SqlText &sql, const SqlParams &params, int knownPosition)
{
    std::vector<QSqlRecord> rows;
    if (!readRows(sql, params, rows) || rows.empty())
        return false;
    mCurrent = rows.front();
    mHasRecord = true;
    mPosition = knownPosition;
    emit currentChanged();
    return true;
}

bool KeyedDataSet::open(const KeyedQuery &query)
{
    mQuery = query;
    mFields = QSqlRecord();
    mCurrent = QSqlRecord();
    mHasRecord = false;
    mPosition = -1;
    mCount = -1;
    forgetWindows();
    std::vector<QSqlRecord> rows;
    mOpen = readRows(selectSql({}, Direction::Forward, 1), {}, rows);
    if (mOpen && !rows.empty()) {
        mCurrent = rows.front();
        mHasRecord = true;
        mPosition = 0;
    } else {
        mCurrent = mFields;
    }
    emit reset();
    emit currentChanged();
    return mOpen;
}

void KeyedDataSet::close()
{
    mOpen = false;
    mHasRecord = false;
    mCurrent = QSqlRecord();
    mFields = QSqlRecord();
    mPosition = mCount = -1;
    forgetWindows();
    emit reset();
    emit currentChanged();
}

bool KeyedDataSet::refresh()
{
    if (!mOpen)
        return false;
    forgetWindows();
    mCount = -1;
    bool ok = true;
    if (mHasRecord) {
        SqlParams params;
        // The condition includes the row itself, so one read finds it or, if it was deleted, its
        // follower. The position then becomes unknown, as rows added or removed elsewhere may have
        // shifted it.
        const QString where = beyond(mCurrent, Direction::Forward, true, params);
        std::vector<QSqlRecord> rows;
        ok = readRows(selectSql(where, Direction::Forward, 1), params, rows);
        if (ok && !rows.empty()) {
            mCurrent = rows.front();
            mPosition = -1;
        } else if (ok) {
            // Nothing is left at or after the old key: with codes 1, 2, 3 and 3 deleted, this
            // finds 2.
            ok = readRows(selectSql({}, Direction::Backward, 1), {}, rows);
            mHasRecord = ok && !rows.empty();
            mCurrent = mHasRecord ? rows.front() : mFields;
            mPosition = -1;
        }
    } else {
        std::vector<QSqlRecord> rows;
        ok = readRows(selectSql({}, Direction::Forward, 1), {}, rows);
        mHasRecord = ok && !rows.empty();
        mCurrent = mHasRecord ? rows.front() : mFields;
        mPosition = mHasRecord ? 0 : -1;
    }
    emit reset();
    emit currentChanged();
    return ok;
}

QVariant KeyedDataSet::value(const QString &column) const
{
    return mHasRecord ? mCurrent.value(column) : QVariant();
}

bool KeyedDataSet::first()
{
    return mOpen && readCurrent(selectSql({}, Direction::Forward, 1), {}, 0);
}

bool KeyedDataSet::last()
{
    if (!mOpen)
        return false;
    return readCurrent(selectSql({}, Direction::Backward, 1), {}, mCount > 0 ? mCount - 1 : -1);
}

bool KeyedDataSet::next()
{
    if (!mOpen || !mHasRecord)
        return false;
    SqlParams params;
    const QString where = beyond(mCurrent, Direction::Forward, false, params);
    return readCurrent(selectSql(where, Direction::Forward, 1), params, mPosition >= 0 ? mPosition + 1 : -1);
}

bool KeyedDataSet::prior()
{
    if (!mOpen || !mHasRecord)
        return false;
    SqlParams params;
    const QString where = beyond(mCurrent, Direction::Backward, false, params);
    // If a row turns up before position 0, it was added since, so the old numbering no longer
    // holds and -1 has it counted again.
    return readCurrent(selectSql(where, Direction::Backward, 1), params, mPosition > 0 ? mPosition - 1 : -1);
}

bool KeyedDataSet::locate(const QString &column, const QString &value, LocateOptions options)
{
    if (!mOpen)
        return false;
    const bool partial = options.testFlag(PartialKey);
    if (partial && value.isEmpty())
        return first();
    QString subject = column;
    SqlParams params{{QStringLiteral("v"), value}};
    if (partial) {
        // Compares the first n characters rather than using `like`, so % and _ in the value stand
        // for themselves: "Sm" gives n = 2.
        subject = QStringLiteral("%1(%2, 1, :n)").arg(mQuery.dialect.substrFunction(), column);
        params.set(QStringLiteral("n"), int(value.size()));
    }
    const QString where = options.testFlag(CaseInsensitive)
                              ? QStringLiteral("upper(%1) = upper(:v)").arg(subject)
                              : QStringLiteral("%1 = :v").arg(subject);
    return readCurrent(selectSql(where, Direction::Forward, 1), params, -1);
}

int KeyedDataSet::count()
{
    if (mCount >= 0 || !mOpen)
        return mCount;
    const QString condition = filtered({});
    const QVariant n =
        mConn.scalar(SqlText(QStringLiteral("select count(*) from %1").arg(mQuery.table) +
                             (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition)),
                     withFilter({}));
    if (!n.isValid()) {
        mError = mConn.lastError();
        return -1;
    }
    mCount = int(n.toLongLong());
    return mCount;
}

int KeyedDataSet::position()
{
    if (!mHasRecord)
        return -1;
    if (mPosition >= 0)
        return mPosition;
    SqlParams params;
    // The number of rows strictly before the current one is its 0-based position: three rows
    // before it give 3.
    const QString where = beyond(mCurrent, Direction::Backward, false, params);
    const QVariant n = mConn.scalar(
        SqlText(QStringLiteral("select count(*) from %1 where %2").arg(mQuery.table, filtered(where))),
        withFilter(params));
    if (!n.isValid()) {
        mError = mConn.lastError();
        return -1;
    }
    mPosition = int(n.toLongLong());
    return mPosition;
}

bool KeyedDataSet::moveToRow(int row)
{
    // Row 130 is in window 2 (rows 128 to 191) at place 2. A negative row asks for no window, and
    // the null pointer ends the call before `at` is used.
    const std::vector<QSqlRecord> *rows = row >= 0 ? window(row / windowRows) : nullptr;
    const size_t at = size_t(row % windowRows);
    if (!rows || at >= rows->size())
        return false;
    // A copy, so the current row outlives its window.
    mCurrent = (*rows)[at];
    mHasRecord = true;
    mPosition = row;
    emit currentChanged();
    return true;
}

QVariant KeyedDataSet::valueAt(int row, const QString &column)
{
    const std::vector<QSqlRecord> *rows = row >= 0 ? window(row / windowRows) : nullptr;
    const size_t at = size_t(row % windowRows);
    if (!rows || at >= rows->size())
        return {};
    return (*rows)[at].value(column);
}

void KeyedDataSet::forgetWindows()
{
    mWindows.clear();
}

// A window next to one already read starts from that one's edge row by key;
// one far away (a dragged scroll bar) is read with an offset.
const std::vector<QSqlRecord> *KeyedDataSet::window(int index)
{
    if (!mOpen)
        return nullptr;
    const auto found = mWindows.find(index);
    if (found != mWindows.end())
        return &found->second;

    std::vector<QSqlRecord> rows;
    bool ok = false;
    const auto before = mWindows.find(index - 1);
    const auto after = mWindows.find(index + 1);
    // Only a full window ends right before this one starts; after a short one the rows have to be
    // found another way.
    if (before != mWindows.end() && int(before->second.size()) == windowRows) {
        SqlParams params;
        const QString where = beyond(before->second.back(), Direction::Forward, false, params);
        ok = readRows(selectSql(where, Direction::Forward, windowRows), params, rows);
    } else if (after != mWindows.end() && !after->second.empty()) {
        SqlParams params;
        const QString where = beyond(after->second.front(), Direction::Backward, false, params);
        ok = readRows(selectSql(where, Direction::Backward, windowRows), params, rows);
        std::reverse(rows.begin(), rows.end());
    } else {
        ok = readRows(selectSql({}, Direction::Forward, windowRows, index * windowRows), {}, rows);
    }
    if (!ok)
        return nullptr;

    // Keeps the windows nearest the one asked for.
    while (int(mWindows.size()) >= keptWindows) {
        // Making room before the insert keeps the new window out of the choice. With windows 0 to
        // 15 kept, asking for 16 drops 0. A pointer returned earlier for the dropped window is
        // then invalid.
        auto farthest =
            std::max_element(mWindows.begin(), mWindows.end(), [index](const auto &a, const auto &b) {
                return std::abs(a.first - index) < std::abs(b.first - index);
            });
        mWindows.erase(farthest);
    }
    // A window past the last row is kept too, empty, so asking for it again runs no statement
    // until it is dropped.
    return &mWindows.emplace(index, std::move(rows)).first->second;
}
