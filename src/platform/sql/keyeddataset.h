#pragma once

#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QObject>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

// What a keyed data set reads: columns of one table in an order that its
// last order column makes unique. Table and column names come from the
// caller's own definitions, never from input.
struct KeyedQuery
{
    QString table;
    // The columns read; empty reads every column.
    QStringList columns;
    // The order, most significant first. The last column is unique and never
    // NULL (a register's code); the others may repeat and may be NULL, which
    // sorts as the empty text. Every order column must be among `columns`.
    QStringList order;
    SqlDialect dialect{SqlDialect::Sqlite};
    // A condition every row read must meet (a document kind's numbers), its
    // values bound as the named parameters of `filterParams`; empty: all rows.
    QString filter;
    SqlParams filterParams;
};

// A table browsed by its key in SQL: the first and last row by the order,
// the row before or after the current one, a locate by value or prefix, and
// windows of rows for a grid. Each move asks the server for the one row it
// needs (with a limit), so opening a register of 100,000 rows reads one row,
// and nothing reads every row to find one. Counts and positions come from
// `count(*)`, asked only when someone wants them.
//
// DataSet keeps a whole result and walks it; this class keeps one current
// row and a few windows of rows, and re-reads by key after every refresh.
class KeyedDataSet : public QObject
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

    explicit KeyedDataSet(SqlConnection &connection, QObject *parent = nullptr);
    ~KeyedDataSet() override;

    // Makes the first row current. On failure the set is closed and the
    // reason is in lastError().
    bool open(const KeyedQuery &query);
    void close();
    bool isOpen() const { return mOpen; }
    // Reads the current row again by its key (or the row after it when it
    // was deleted, or the last row when none follows) and forgets the
    // windows and the count: rows written elsewhere become visible.
    bool refresh();
    QString lastError() const { return mError; }
    const KeyedQuery &query() const { return mQuery; }

    bool hasRecord() const { return mHasRecord; }
    // The current row (its field names even when there is none).
    const QSqlRecord &record() const { return mCurrent; }
    QVariant value(const QString &column) const;
    QString text(const QString &column) const { return value(column).toString(); }

    // Each returns false, leaving the current row as it was, when there is
    // no such row (or the statement failed: see lastError()).
    bool first();
    bool last();
    bool next();
    bool prior();
    // The first row in order whose `column` equals `value` (or begins with
    // it, PartialKey; letter case ignored, CaseInsensitive). An empty
    // prefix finds the first row.
    bool locate(const QString &column, const QString &value, LocateOptions options = NoOption);

    // Rows in the table, from SQL; -1 when the statement failed.
    int count();
    // 0-based position of the current row in the order; -1 without one.
    int position();
    // 1-based, 0 without a current row.
    int recNo() { return position() + 1; }
    bool moveToRow(int row);
    // A value of the row at `row` (0-based), read with its window of rows.
    QVariant valueAt(int row, const QString &column);

    // Rows of one window, and how many windows are kept.
    static constexpr int windowRows = 64;
    static constexpr int keptWindows = 16;

signals:
    // The current row moved, or the set was opened, refreshed or closed.
    void currentChanged();
    // The rows were replaced: opened, refreshed or closed.
    void reset();

private:
    enum class Direction
    {
        Forward,
        Backward
    };
    // "select <columns> from <table>" + `where` + the order, limited.
    SqlText selectSql(const QString &where, Direction direction, int limit, int offset = 0) const;
    // The rows strictly after (or before) `row` in the order, or from it on
    // when `inclusive`.
    QString beyond(const QSqlRecord &row, Direction direction, bool inclusive, SqlParams &params) const;
    QString orderExpression(int i) const;
    // `where` joined with the query's filter, and its parameters with the filter's.
    QString filtered(const QString &where) const;
    SqlParams withFilter(const SqlParams &params) const;
    QVariant orderValue(const QSqlRecord &row, int i) const;
    bool readRows(const SqlText &sql, const SqlParams &params, std::vector<QSqlRecord> &rows);
    // Reads one row and makes it current; false (nothing changed) when none.
    bool readCurrent(const SqlText &sql, const SqlParams &params, int knownPosition);
    void forgetWindows();
    const std::vector<QSqlRecord> *window(int index);

    SqlConnection &mConn;
    KeyedQuery mQuery;
    QSqlRecord mFields;
    QSqlRecord mCurrent;
    bool mHasRecord = false;
    bool mOpen = false;
    int mCount = -1;
    int mPosition = -1;
    std::map<int, std::vector<QSqlRecord>> mWindows;
    QString mError;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyedDataSet::LocateOptions)
