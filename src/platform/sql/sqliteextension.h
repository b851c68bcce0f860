#pragma once

#include <QString>

class QSqlDatabase;

// The program's SQLite extension, kadrilothai.so, which gives a connection the
// collation "thai" that the business schema declares on its name columns. A
// connection without it cannot order, compare or index those columns, nor
// copy the database. The file lives in the program's own folder (the build
// puts it beside the program); its path never comes from a connection string
// or any other input.
namespace SqliteExtension {

// Where the extension is looked for: the program's folder unless a caller
// that runs from elsewhere in the build (tests, benchmarks) names the folder.
void setFolder(const QString &folder);
QString path();

// An ODBC connection string for the SQLite3 driver gets LoadExt naming the
// extension, in place of any LoadExt it held; other strings are left as they
// are. False, with the reason in `error`, when the extension is missing or
// its path cannot reach the driver (it must be plain ASCII).
bool completeOdbcString(QString &connString, QString *error);

// Loads the extension into a connection of Qt's own SQLite driver.
bool load(const QSqlDatabase &db, QString *error);

} // namespace SqliteExtension
