/*
 * Finds the SQLite extension and attaches it to a connection in one of two ways. For ODBC,
 * completeOdbcString() rewrites the connection string before opening, so that the driver loads the
 * file itself; for Qt's SQLite driver, load() works on the handle of a connection that is already
 * open. Both get the file through checkedPath(), which builds on path() and the folder kept by
 * setFolder(). A folder set later affects only the calls that follow it.
 */
#include "platform/sql/sqliteextension.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>

namespace {

QString &folderSetting()
{
    // One value for the whole process, made on first use, so setFolder() works even during static
    // initialisation.
    static QString folder;
    return folder;
}

bool fail(QString *error, const QString &why)
{
    // The constant false lets a caller give the reason and leave in one return; a null `error`
    // drops the reason.
    if (error)
        *error = why;
    return false;
}

// The attributes of a connection string, split at the ";" outside braces.
QStringList attributes(const QString &connString)
{
    QStringList parts;
    QString part;
    bool braced = false;
    for (const QChar c : connString) {
        if (c == QLatin1Char('{'))
            braced = true;
        else if (c == QLatin1Char('}'))
            braced = false;
        // Braces stay in the text: "DRIVER={a;b};X=1" gives "DRIVER={a;b}" and "X=1". A trailing
        // ";" leaves an empty last part.
        if (c == QLatin1Char(';') && !braced) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

QString keyOf(const QString &attribute)
{
    return attribute.section(QLatin1Char('='), 0, 0).trimmed();
}

bool isSqliteDriver(const QStringList &parts)
{
    for (const QString &a : parts) {
        // The first DRIVER attribute decides. A string without one, such as a plain DSN, is not
        // taken for SQLite and so passes through unchanged.
        if (keyOf(a).compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0)
            return a.section(QLatin1Char('='), 1).contains(QLatin1String("SQLite3"), Qt::CaseInsensitive);
    }
    return false;
}

bool checkedPath(QString *path, QString *error)
{
    *path = SqliteExtension::path();
    if (path->isEmpty())
        return fail(error, QStringLiteral("the program's folder is not known"));
    // Checked beforehand so that the user reads which file is missing instead of a driver's load
    // error.
    if (!QFileInfo(*path).isFile())
        return fail(error, QStringLiteral("the SQLite extension %1 is missing").arg(*path));
    return true;
}

} // namespace

namespace SqliteExtension {

void setFolder(const QString &folder)
{
    folderSetting() = folder;
}

QString path()
{
    QString folder = folderSetting();
    // The application's folder is known only once a QCoreApplication exists; before that, without
    // a set folder, the result is empty and checkedPath() reports it.
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        return {};
    return QDir(folder).absoluteFilePath(QStringLiteral("kadrilothai.so"));
}

bool completeOdbcString(QString &connString, QString *error)
{
    QStringList parts = attributes(connString);
    if (!isSqliteDriver(parts))
        return true;
    QString file;
    if (!checkedPath(&file, error))
        return false;
    // The driver takes the value up to the next ";" and splits it at ",",
    // without braces; a connection string reaches it through QODBC with each
    // character cut to one byte, so only plain ASCII arrives whole.
    const bool plain = std::all_of(file.cbegin(), file.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char(';') && c != QLatin1Char(',') &&
               c != QLatin1Char('{');
    });
    if (!plain)
        return fail(error,
                    QStringLiteral("the SQLite ODBC driver cannot load the extension from %1: the path "
                                   "must be plain ASCII without \";\", \",\" or \"{\"")
                        .arg(file));
    // Every LoadExt goes, whatever its case, so that no library named by the incoming string is
    // loaded beside or instead of this one.
    parts.removeIf([](const QString &a) {
        return keyOf(a).compare(QLatin1String("LoadExt"), Qt::CaseInsensitive) == 0;
    });
    // Without this, "A=1;" would be joined as "A=1;;LoadExt=...".
    parts.removeIf([](const QString &a) { return a.trimmed().isEmpty(); });
    parts << QStringLiteral("LoadExt=") + file;
    // Assigned only here, so a failed call leaves the caller's string as it was.
    connString = parts.join(QLatin1Char(';'));
    return true;
}

bool load(const QSqlDatabase &db, QString *error)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The cast below reads the variant's raw storage, so the type name must match first; another
    // driver's handle would be read as a wrong pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return fail(error, QStringLiteral("not an SQLite connection"));
    sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    if (!sqlite)
        return fail(error, QStringLiteral("not connected"));
    QString file;
    if (!checkedPath(&file, error))
        return false;
    // Loading is allowed for this one call only, through the C interface
    // (never the SQL function).
    sqlite3_db_config(sqlite, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr);
    char *message = nullptr;
    const int rc = sqlite3_load_extension(sqlite, QFile::encodeName(file).constData(), nullptr, &message);
    // Switched off before the result is looked at, so that a failed load does not leave loading
    // enabled.
    sqlite3_db_config(sqlite, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // SQLite allocates the message and may leave it null; it is copied before sqlite3_free(),
    // which accepts null.
    const QString why = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        return fail(error, QStringLiteral("cannot load %1: %2").arg(file, why));
    return true;
}

} // namespace SqliteExtension
