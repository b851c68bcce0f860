#include "platform/sql/sqlconnection.h"

#include "platform/sql/odbcdrivers.h"
#include "platform/sql/odbctext.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>

namespace {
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
            return true;
        }
        setError(QStringLiteral("cannot connect"), errorText(db.lastError()));
    }
    QSqlDatabase::removeDatabase(mName);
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
    useUtf8CharacterType();
    return openWith(QStringLiteral("QODBC"), connString, {});
}

bool SqlConnection::openSqliteFile(const QString &path, bool readOnly)
{
    if (readOnly && !QFileInfo::exists(path)) {
        setError(QStringLiteral("cannot open %1").arg(path), QStringLiteral("No such file"));
        return false;
    }
    return openWith(QStringLiteral("QSQLITE"), path,
                    readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000")
                             : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
}

bool SqlConnection::openSqliteMemory()
{
    return openWith(QStringLiteral("QSQLITE"), QStringLiteral(":memory:"), {});
}

void SqlConnection::close()
{
    if (!QSqlDatabase::contains(mName))
        return;
    if (mInTransaction && mDb.isOpen())
        mDb.rollback();
    mDb.close();
    mDb = QSqlDatabase();
    mInTransaction = false;
    QSqlDatabase::removeDatabase(mName);
}

bool SqlConnection::isOpen() const
{
    return mDb.isOpen();
}

QSqlDatabase SqlConnection::database() const
{
    return mDb;
}

void SqlConnection::setError(const QString &what, const QString &detail)
{
    mLastError = detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
}

bool SqlConnection::begin()
{
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        setError(QStringLiteral("not connected"), {});
        return false;
    }
    if (!db.transaction()) {
        setError(QStringLiteral("cannot start a transaction"), errorText(db.lastError()));
        return false;
    }
    mInTransaction = true;
    return true;
}

bool SqlConnection::commit()
{
    QSqlDatabase db = database();
    if (!db.commit()) {
        setError(QStringLiteral("commit failed"), errorText(db.lastError()));
        return false;
    }
    mInTransaction = false;
    return true;
}

bool SqlConnection::rollback()
{
    QSqlDatabase db = database();
    mInTransaction = false;
    if (!db.rollback()) {
        setError(QStringLiteral("rollback failed"), errorText(db.lastError()));
        return false;
    }
    return true;
}

bool SqlConnection::prepare(QSqlQuery &query, const SqlText &sql, const SqlParams &params)
{
    if (!isOpen()) {
        setError(QStringLiteral("not connected"), {});
        return false;
    }
    if (!query.prepare(sql.text())) {
        setError(QStringLiteral("invalid statement"), errorText(query.lastError()));
        return false;
    }
    for (const auto &[name, value] : params.values())
        query.bindValue(QLatin1Char(':') + name, value);
    return true;
}

bool SqlConnection::run(QSqlQuery &query, const SqlText &sql, const SqlParams &params)
{
    if (!prepare(query, sql, params))
        return false;
    if (!query.exec()) {
        setError(QStringLiteral("statement failed"), errorText(query.lastError()));
        return false;
    }
    return true;
}

bool SqlConnection::exec(const SqlText &sql, const SqlParams &params, int *rowsAffected)
{
    QSqlQuery query(database());
    if (!run(query, sql, params))
        return false;
    if (rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return true;
}

QVariant SqlConnection::scalar(const SqlText &sql, const SqlParams &params)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!run(query, sql, params) || !query.next())
        return {};
    return query.value(0);
}
