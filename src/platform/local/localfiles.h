#pragma once

#include <QString>

class SqlConnection;

// The local work files of an application folder. They are SQLite databases
// (opened through Qt's own driver) that keep the names the installations
// have always used. In-memory tables are SQLite in-memory databases, see
// SqlConnection::openSqliteMemory().
namespace LocalFiles {

inline constexpr char ControlDatabase[] = "data_control.abs"; // provider rows
inline constexpr char OrderImportDatabase[] = "data_dunmere.abs"; // order import, branch code
inline constexpr char StockCardDatabase[] = "data_tranfer.abs"; // stock-card work tables

// The installation's settings file beside the local databases; it holds the
// control database's password (key "control/password").
inline constexpr char InstallationSettings[] = "kadrilo.ini";

// Opens a local database of the folder `appPath`.
bool open(SqlConnection &connection, const QString &appPath, const QString &fileName, bool readOnly);

// The control database's password from the installation settings file.
// SQLite as built here has no encryption, so the file itself is protected by
// its owner-only mode; the password stays a setting of the installation and
// never a value in the code.
QString controlPassword(const QString &appPath);

} // namespace LocalFiles
