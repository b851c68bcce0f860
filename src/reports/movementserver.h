#pragma once

#include <QString>
#include <QStringList>

class SqlConnection;

// The MySQL-family server the product movement report reads. Its five
// connection values are settings of the installation (group "movement" of
// the installation's settings file, beside the control database password),
// since no window of the program sets them.
struct MovementServer
{
    QString host, port, database, user, password;

    // The settings of the application folder `appPath`.
    static MovementServer fromSettings(const QString &appPath);
    // Writes them there (the installer's side); false when the file could
    // not be written.
    bool writeSettings(const QString &appPath) const;

    // The settings that are missing, by their key names; empty when all are
    // there and the port is a number.
    QStringList missing() const;
    // The ODBC connection string through the MariaDB driver, compressed,
    // with a 30-second connection time-out.
    QString connectionString() const;
};

// Opens `db` on the server. False with the reason for the user (Thai: the
// report has no English texts) when a setting is missing or the connection
// failed.
bool openMovementServer(SqlConnection &db, const MovementServer &server, QString *reason);
