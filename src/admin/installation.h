#pragma once

#include <QString>
#include <QStringList>

// Lays out an application folder: the folder files, the control database
// with its provider rows, the local work databases, the business database's
// tables and first rows, and the first administrator. Used by the
// command-line installer; nothing here shows a window.
struct InstallOptions
{
    QString workingFolder;                  // where "app_path.txt" is written
    QString appFolder;                      // the application folder
    QString schemaFolder;                   // the db/ folder of scripts
    QString provider = QStringLiteral("3"); // written to "App_Database.txt"
    QString branch = QStringLiteral("000");
    QString cashDrawerPort = QStringLiteral("0");
    // Provider "4": the PostgreSQL server (its database must exist).
    QString pgHost, pgPort, pgDatabase, pgUser, pgPassword;
    // psqlODBC's SSLmode: "prefer" uses TLS whenever the server offers it;
    // "require" refuses a server without it; "verify-ca" and "verify-full"
    // also check the server's certificate against the root certificate of
    // the desk's user (~/.postgresql/root.crt, or PGSSLROOTCERT), and
    // "verify-full" its name.
    QString pgSslMode = QStringLiteral("prefer");
    QString controlPassword; // setting of the installation
    QString adminUser;
    QString adminPassword; // dropped once hashed
    QString adminStaffNo = QStringLiteral("0001");
    QString adminName = QStringLiteral("Administrator");
};

struct InstallResult
{
    enum Outcome
    {
        Installed,
        AlreadyInstalled,
        Failed
    };
    Outcome outcome = Failed;
    QStringList report; // one line per step done, or the reason it stopped
};

// The SQLite3 ODBC connection string of a folder's "data.s3db", with a busy
// timeout of a few seconds so that a lock conflict ends in the system's
// LOCK message instead of a frozen window.
QString sqliteConnectionString(const QString &appFolder);
QString postgresConnectionString(const QString &host, const QString &port, const QString &database,
                                 const QString &user, const QString &password,
                                 const QString &sslMode = QStringLiteral("prefer"));
// The SSLmode values the installer writes.
const QStringList &postgresSslModes();

InstallResult install(const InstallOptions &options);
