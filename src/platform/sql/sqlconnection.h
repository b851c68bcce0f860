#pragma once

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
// of the last failure stays in lastError() until the next call.
class SqlConnection
{
public:
    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    // The business database through QODBC; `connString` is passed as given,
    // once it names only registered drivers (platform/sql/odbcdrivers.h).
    bool openOdbc(const QString &connString);
    // A local SQLite file. A read-only open fails when the file is missing
    // instead of creating an empty database.
    bool openSqliteFile(const QString &path, bool readOnly = false);
    // A private SQLite database in memory; gone when the connection closes.
    bool openSqliteMemory();
    void close();
    bool isOpen() const;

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

    // Prepares and binds a query on this connection; used by DataSet and by
    // callers that need QSqlQuery itself. Returns false with lastError() set.
    bool prepare(QSqlQuery &query, const SqlText &sql, const SqlParams &params);

    QString lastError() const { return mLastError; }
    QString connectionName() const { return mName; }
    QSqlDatabase database() const;

private:
    bool openWith(const QString &driver, const QString &databaseName, const QString &options);
    void setError(const QString &what, const QString &detail);
    // prepare() and exec in one, with the reason of a failure in lastError().
    bool run(QSqlQuery &query, const SqlText &sql, const SqlParams &params);

    QString mName;
    QSqlDatabase mDb; // kept so that calls need no lookup by name
    QString mLastError;
    bool mInTransaction = false;
};
