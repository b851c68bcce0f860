/*
 * Runs statements over one named Qt connection, through ODBC or Qt's SQLite driver, and recovers
 * from a lost server where that cannot repeat work. Each statement passes through usable(), which
 * reconnects a broken connection first, and errors from the database go through failed(), which
 * classifies them. Two flags carry the state: mBroken means the connection must be reopened, and
 * mCut means a transaction's work was lost with it. Once mCut is set, statements are refused until
 * rollback() or close() clears it.
 */
#include "platform/sql/sqlconnection.h"

#include "platform/sql/odbcdrivers.h"
#include "platform/sql/odbctext.h"
#include "platform/sql/sqliteextension.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

namespace {
// Qt keeps connections in a registry by name, so each object needs a name of its own; the atomic
// counter keeps them distinct across threads.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("kadrilo-%1").arg(++counter);
}

QString errorText(const QSqlError &e)
{
    QString t = e.text().trimmed();
    return t.isEmpty() ? e.nativeErrorCode() : t;
}

bool isOdbc(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QODBC");
}

// The SQLSTATE of the first diagnostic record of an ODBC handle, which the
// driver keeps until the next call on the handle. Qt 6.4 reports only the
// native number, and psqlODBC's is the same for every server error.
QString odbcState(const QVariant &handle, SQLSMALLINT type)
{
    // The variant must hold exactly an ODBC handle before its bytes are read as one; another
    // driver's handle gives an empty state.
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return {};
    const SQLHANDLE h = *static_cast<const SQLHANDLE *>(handle.constData());
    if (!h)
        return {};
    // Five characters of state and the terminating null.
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(type, h, 1, state, &native, nullptr, 0, &length)))
        return {};
    QString text;
    for (int i = 0; i < 5 && state[i]; ++i)
        text += QChar(ushort(state[i]));
    return text;
}

// The driver's own view of its connection: dead once it has found the
// server gone. False where a driver cannot tell.
bool connectionDead(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return false;
    const SQLHANDLE h = *static_cast<const SQLHANDLE *>(handle.constData());
    SQLUINTEGER dead = SQL_CD_FALSE;
    return h && SQL_SUCCEEDED(SQLGetConnectAttr(h, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

// The file a SQLite ODBC connection string names ("Database=<file>").
QString sqliteFile(const QString &connString)
{
    static const QRegularExpression database(QStringLiteral("(?:^|;)\\s*Database\\s*=\\s*([^;]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = database.match(connString);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool namesSqlite(const QString &connString)
{
    return connString.contains(QLatin1String("sqlite"), Qt::CaseInsensitive);
}
} // namespace

SqlConnection::SqlConnection() : mName(nextConnectionName()) {}

SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::openWith(const QString &driver, const QString &databaseName, const QString &options)
{
    close();
    mLastError.clear();
    mFailure = SqlFailure::None;
    // Set before opening, because failed() passes it on when it classifies a connection error.
    mSqlite = driver == QLatin1String("QSQLITE") || namesSqlite(databaseName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, mName);
        if (!db.isValid()) {
            setError(QStringLiteral("driver %1 is not available").arg(driver), {});
            QSqlDatabase::removeDatabase(mName);
            return false;
        }
        db.setDatabaseName(databaseName);
        if (!options.isEmpty())
            db.setConnectOptions(options);
        if (db.open()) {
            mDb = db;
            if (startSession())
                return true;
            mDb = QSqlDatabase();
        } else {
            failed(QStringLiteral("cannot connect"), db.lastError(), nullptr);
        }
    }
    // The local handle is out of scope by now and mDb no longer refers to the connection; Qt
    // expects no handle in use when a connection is removed.
    QSqlDatabase::removeDatabase(mName);
    return false;
}

// Applies settings that belong to the server session, so reopen() must call it too. The failure is
// recorded before the close, while the handles can still give their diagnostics.
bool SqlConnection::startSession()
{
    if (!isPostgres())
        return true;
    QSqlQuery query(mDb);
    if (query.exec(QStringLiteral("set lock_timeout = %1").arg(lockWaitMs)))
        return true;
    failed(QStringLiteral("cannot set the lock wait"), query.lastError(), &query);
    mDb.close();
    return false;
}

bool SqlConnection::openOdbc(const QString &connString)
{
    // The driver manager would load any library a DRIVER= names.
    if (const QString refused = OdbcDrivers::refusal(connString); !refused.isEmpty()) {
        close();
        setError(refused, {});
        return false;
    }
    // Must come before the connection opens, since SQL text may pass through the process's narrow
    // character set.
    useUtf8CharacterType();
    // An SQLite business database needs the program's collation extension.
    QString completed = connString;
    QString why;
    if (!SqliteExtension::completeOdbcString(completed, &why)) {
        setError(QStringLiteral("cannot connect"), why);
        return false;
    }
    return openWith(QStringLiteral("QODBC"), completed, {});
}

// SQLite normally creates a missing database file on opening, so the file is checked first. Other
// connection strings go straight to openOdbc().
bool SqlConnection::openOdbcExisting(const QString &connString)
{
    if (namesSqlite(connString)) {
        const QString file = sqliteFile(connString);
        if (file.isEmpty() || !QFileInfo(file).isFile()) {
            close();
            setFailure(SqlFailure::FileMissing, QStringLiteral("cannot open %1: No such file").arg(file));
            return false;
        }
    }
    return openOdbc(connString);
}

bool SqlConnection::openSqliteFile(const QString &path, bool readOnly)
{
    if (readOnly && !QFileInfo::exists(path)) {
        setFailure(SqlFailure::FileMissing, QStringLiteral("cannot open %1: No such file").arg(path));
        return false;
    }
    // A locked database is waited for up to 3000 milliseconds before the statement fails.
    return openWith(QStringLiteral("QSQLITE"), path,
                    readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000")
                             : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
}

bool SqlConnection::openSqliteMemory()
{
    return openWith(QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), {});
}

// A second call finds no registered name and does nothing. An open transaction is rolled back only
// while the connection still works, and mDb is emptied before the name is removed.
void SqlConnection::close()
{
    if (!QSqlDatabase::contains(mName))
        return;
    if (mInTransaction && mDb.isOpen() && !mBroken && !mCut)
        mDb.rollback();
    mDb.close();
    mDb = QSqlDatabase();
    mInTransaction = false;
    mBroken = mCut = false;
    QSqlDatabase::removeDatabase(mName);
}

bool SqlConnection::isOpen() const
{
    return mDb.isOpen();
}

bool SqlConnection::isPostgres() const
{
    return mDb.driver() && mDb.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

QSqlDatabase SqlConnection::database() const
{
    return mDb;
}

void SqlConnection::setError(const QString &what, const QString &detail)
{
    mLastError = detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
    mFailure = SqlFailure::Other;
    // Cleared with each new error, so that run() does not repeat a write on the strength of an
    // earlier failure.
    mLastBeforeSending = false;
}

void SqlConnection::setFailure(SqlFailure failure, const QString &text)
{
    mLastError = text;
    mFailure = failure;
    mLastBeforeSending = false;
}

// Records the text first, then replaces the general failure kind with the classified one. The
// SQLSTATE is read before the check for a dead connection, because another call on the handle can
// discard its diagnostics.
void SqlConnection::failed(const QString &what, const QSqlError &error, const QSqlQuery *query)
{
    setError(what, errorText(error));
    SqlDiagnostic d;
    d.nativeCode = error.nativeErrorCode();
    d.sqlite = mSqlite;
    d.connecting = !mDb.isValid() || !mDb.isOpen();
    if (isOdbc(mDb) && mDb.isOpen()) {
        d.sqlState = query && query->result() ? odbcState(query->result()->handle(), SQL_HANDLE_STMT)
                                              : odbcState(mDb.driver()->handle(), SQL_HANDLE_DBC);
    }
    mFailure = classifySqlFailure(d);
    mLastBeforeSending = failedBeforeSending(d);
    // psqlODBC reports a session the server ended while it prepares the
    // parameters as a general error; the connection knows it is dead, and
    // a statement whose parameters were never prepared never ran.
    if (mFailure != SqlFailure::Unreachable && isOdbc(mDb) && mDb.isOpen() && connectionDead(mDb)) {
        mFailure = SqlFailure::Unreachable;
        mLastBeforeSending = mLastBeforeSending ||
                             error.databaseText().contains(QLatin1String("Error while preparing parameters"));
    }
    if (mFailure == SqlFailure::Unreachable && mDb.isValid()) {
        // With no statement done in the transaction, nothing is lost and usable() can begin it
        // again; after one or more, mCut stops the rest from running outside their transaction.
        mBroken = true;
        if (mInTransaction && mStatementsInTransaction > 0)
            mCut = true;
    }
}

bool SqlConnection::reopen()
{
    mDb.close();
    if (!mDb.open()) {
        failed(QStringLiteral("cannot connect again"), mDb.lastError(), nullptr);
        // Set here as well, since the failure may be of a kind for which failed() does not set it;
        // the next usable() then tries again.
        mBroken = true;
        return false;
    }
    if (!startSession()) {
        mBroken = true;
        return false;
    }
    mBroken = false;
    ++mReconnects;
    return true;
}

bool SqlConnection::usable()
{
    // A broken connection may also be closed after a failed reopen, and must still get past this
    // test to be retried.
    if (!isOpen() && !mBroken) {
        setError(QStringLiteral("not connected"), {});
        return false;
    }
    if (mCut) {
        setFailure(SqlFailure::Unreachable,
                   QStringLiteral("the connection was lost in the middle of a transaction"));
        return false;
    }
    if (!mBroken)
        return true;
    if (!reopen())
        return false;
    // A transaction begun on the lost connection had done nothing yet.
    if (mInTransaction && !mDb.transaction()) {
        failed(QStringLiteral("cannot start a transaction"), mDb.lastError(), nullptr);
        return false;
    }
    return true;
}

bool SqlConnection::begin()
{
    if (!usable())
        return false;
    if (!mDb.transaction()) {
        failed(QStringLiteral("cannot start a transaction"), mDb.lastError(), nullptr);
        return false;
    }
    mInTransaction = true;
    mStatementsInTransaction = 0;
    return true;
}

// After a failure the transaction still counts as open, so the caller has to call rollback().
bool SqlConnection::commit()
{
    if (mCut || mBroken) {
        setFailure(SqlFailure::Unreachable,
                   QStringLiteral("commit failed: the connection was lost in the middle of a transaction"));
        return false;
    }
    if (!mDb.commit()) {
        failed(QStringLiteral("commit failed"), mDb.lastError(), nullptr);
        if (mFailure == SqlFailure::Unreachable)
            mCut = true;
        return false;
    }
    mInTransaction = false;
    return true;
}

bool SqlConnection::rollback()
{
    // Cleared first, so that the next reconnection does not start a new transaction.
    mInTransaction = false;
    // The server ended a lost transaction itself.
    if (mCut || mBroken) {
        mCut = false;
        // Left set so that the next statement reopens the connection; nothing is sent to the
        // server now.
        mBroken = true;
        return true;
    }
    if (!mDb.rollback()) {
        failed(QStringLiteral("rollback failed"), mDb.lastError(), nullptr);
        return false;
    }
    return true;
}

bool SqlConnection::prepare(QSqlQuery &query, const SqlText &sql, const SqlParams &params)
{
    if (!usable())
        return false;
    if (!query.prepare(sql.text())) {
        failed(QStringLiteral("invalid statement"), query.lastError(), &query);
        return false;
    }
    // Parameter names are stored without the colon that the placeholders carry.
    for (const auto &[name, value] : params.values())
        query.bindValue(QLatin1Char(':') + name, value);
    return true;
}

bool SqlConnection::execute(QSqlQuery &query, const SqlText &sql, const SqlParams &params)
{
    if (!prepare(query, sql, params))
        return false;
    if (!query.exec()) {
        failed(QStringLiteral("statement failed"), query.lastError(), &query);
        return false;
    }
    // Counts only statements that succeeded; run() and failed() use the count to tell whether work
    // could be lost.
    if (mInTransaction)
        ++mStatementsInTransaction;
    return true;
}

// Tries a statement, and once more if the connection was lost and a repeat cannot double its
// effect. That holds for the first statement of a transaction, for a read outside one, and for a
// write outside one that failed before it was sent. Any other write may already have taken effect,
// so its failure is returned.
bool SqlConnection::run(QSqlQuery &query, const SqlText &sql, const SqlParams &params, bool isRead)
{
    const bool forwardOnly = query.isForwardOnly();
    const auto fresh = [&] {
        // A query belongs to the session it was made on, so it is rebuilt after usable() may have
        // reconnected, keeping the caller's forward-only setting.
        query = QSqlQuery(mDb);
        query.setForwardOnly(forwardOnly);
    };
    if (!usable())
        return false;
    fresh();
    // Noted before running, because a successful statement raises the count.
    const bool firstInTransaction = mInTransaction && mStatementsInTransaction == 0;
    if (execute(query, sql, params))
        return true;
    if (mFailure != SqlFailure::Unreachable || mCut)
        return false;
    // Safe to run again: nothing of it can have been done.
    if (!firstInTransaction && !(!mInTransaction && (isRead || mLastBeforeSending)))
        return false;
    if (!usable())
        return false;
    fresh();
    return execute(query, sql, params);
}

bool SqlConnection::exec(const SqlText &sql, const SqlParams &params, int *rowsAffected)
{
    QSqlQuery query(mDb);
    if (!run(query, sql, params, false))
        return false;
    if (rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return true;
}

// The statement may run twice after a lost connection, so it must only read.
bool SqlConnection::select(QSqlQuery &query, const SqlText &sql, const SqlParams &params)
{
    return run(query, sql, params, true);
}

// Call it when next() returns false, to tell a failure while fetching from the end of the rows.
bool SqlConnection::takeQueryError(const QSqlQuery &query)
{
    if (!query.lastError().isValid())
        return false;
    failed(QStringLiteral("cannot read the rows"), query.lastError(), &query);
    return true;
}

// Returns an invalid value both for a failure and for a result without rows; only the failure
// records an error.
QVariant SqlConnection::scalar(const SqlText &sql, const SqlParams &params)
{
    QSqlQuery query(mDb);
    query.setForwardOnly(true);
    if (!select(query, sql, params))
        return {};
    if (query.next())
        return query.value(0);
    takeQueryError(query);
    return {};
}
