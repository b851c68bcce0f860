#pragma once

#include "platform/sql/sqlfailure.h"
#include "platform/sql/sqltext.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// One database connection, owned by one window (or test, or tool) for its
// lifetime. The business database is reached through ODBC with the connection
// string exactly as the control database holds it; the local work files and
// in-memory tables are SQLite databases opened through Qt's own driver.
//
// Nothing here swallows an error: every call reports success, and the reason
// of the last failure stays in lastError() and failure() until the next call.
//
// A connection that the server dropped (a restart, a cut network) is opened
// again before the next statement, and a statement that cannot have run is
// run again once on the new connection: a select outside a transaction, the
// first statement of a transaction, or one the server never received. A
// transaction cut after it did work is never continued: its remaining
// statements and its commit fail until it is rolled back.
//
// PostgreSQL waits for another desk's row lock `lockWaitMs` at most, as the
// SQLite driver's Timeout does.
class SqlConnection
{
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    static constexpr int lockWaitMs = 3000;

    // The business database through QODBC; `connString` is passed as given,
    // once it names only registered drivers (platform/sql/odbcdrivers.h).
    bool openOdbc(const QString &connString);
    // The same for a database that must exist already: a missing SQLite
    // file fails with FileMissing instead of the driver creating an empty one.
    bool openOdbcExisting(const QString &connString);
    // A local SQLite file. A read-only open fails when the file is missing
    // instead of creating an empty database.
    bool openSqliteFile(const QString &path, bool readOnly = false);
    // A private SQLite database in memory; gone when the connection closes.
    bool openSqliteMemory();
    void close();
    bool isOpen() const;
    // The server is PostgreSQL (row locks by "select ... for update").
    bool isPostgres() const;

    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const { return mInTransaction; }

    // Runs a statement that returns no rows (insert, update, delete, DDL).
    // `rowsAffected`, when given, receives the count the server reports.
    bool exec(const SqlText &sql, const SqlParams &params = {}, int *rowsAffected = nullptr);
    // Runs a select and gives its first column of the first row, or an
    // invalid QVariant when there is no row or the statement failed.
    QVariant scalar(const SqlText &sql, const SqlParams &params = {});

    // Prepares and binds a query on this connection, for callers that need
    // QSqlQuery itself. Returns false with lastError() set.
    bool prepare(QSqlQuery &query, const SqlText &sql, const SqlParams &params);
    // Prepares, binds and runs a select on `query`, which is made anew on
    // this connection (forward-only as it was); after a lost connection the
    // select runs again on a new one.
    bool select(QSqlQuery &query, const SqlText &sql, const SqlParams &params = {});
    // Takes the failure of a fetch on a query of this connection (a row that
    // could not be read is an error, never the end of the rows). Returns
    // false when the query reports no error.
    bool takeQueryError(const QSqlQuery &query);

    QString lastError() const { return mLastError; }
    SqlFailure failure() const { return mFailure; }
    // A failure found by a check of the caller's own, shown like the
    // driver's (a row another desk changed, a box that holds no number).
    void setFailure(SqlFailure failure, const QString &text);
    // How many times the connection was opened again after it was lost.
    int reconnects() const { return mReconnects; }
    QString connectionName() const { return mName; }
    QSqlDatabase database() const;

private:
    bool openWith(const QString &driver, const QString &databaseName, const QString &options);
    // What every new session needs: the lock wait on PostgreSQL.
    bool startSession();
    void setError(const QString &what, const QString &detail);
    // The failure of a call on `query` (or the connection, without one).
    void failed(const QString &what, const QSqlError &error, const QSqlQuery *query);
    // Opens a lost connection again outside a transaction; false for a
    // transaction that was cut, or a server still out of reach.
    bool usable();
    bool reopen();
    // prepare() and exec in one, once.
    bool execute(QSqlQuery &query, const SqlText &sql, const SqlParams &params);
    // execute() with the run again after a lost connection (see above).
    bool run(QSqlQuery &query, const SqlText &sql, const SqlParams &params, bool isRead);

    QString mName;
    QSqlDatabase mDb; // kept so that calls need no lookup by name
    QString mLastError;
    SqlFailure mFailure = SqlFailure::None;
    bool mLastBeforeSending = false;
    bool mSqlite = false;
    bool mInTransaction = false;
    int mStatementsInTransaction = 0;
    bool mBroken = false; // lost: open again before the next statement
    bool mCut = false;    // lost inside a transaction that had done work
    int mReconnects = 0;
};
