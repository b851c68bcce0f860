/*
 * Gives benchmarks a database to fill, the folder of the matching schema scripts and a reading of
 * the process's memory. For SQLite only a connection string is made; for PostgreSQL the database
 * is dropped and created over a separate connection first.
 */
#include "benchdatabase.h"

#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqliteextension.h"

#include <QFile>
#include <QList>

namespace {

QString pgConnString(const QString &database)
{
    return QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=%2;Uid=%3;Pwd=%4")
        .arg(qEnvironmentVariable("KADRILO_PG_PORT"), database, qEnvironmentVariable("KADRILO_PG_USER"),
             qEnvironmentVariable("KADRILO_PG_PASSWORD"));
}

} // namespace

QString freshBenchDatabase(bool postgres, const QString &folder, const QString &name)
{
    // Benchmarks run from their own folders of the build, not beside the
    // program and its SQLite extension.
    SqliteExtension::setFolder(QStringLiteral(KADRILO_EXTENSION_DIR));
    if (!postgres)
        return QStringLiteral("DRIVER=SQLite3;Database=%1/data.s3db;Timeout=3000").arg(folder);
    if (qEnvironmentVariable("KADRILO_PG_PORT").isEmpty())
        return {};
    SqlConnection admin;
    // A PostgreSQL database cannot be dropped or created from a connection to itself, so this one
    // goes to the server's `postgres` database.
    if (!admin.openOdbc(pgConnString(QStringLiteral("postgres"))))
        return {};
    // Names are the benchmarks' own, never input.
    admin.exec(SqlText(QStringLiteral("drop database if exists %1").arg(name)));
    // The result of the drop is not looked at: if the old database is still there, this create
    // fails and the caller gets the empty string.
    if (!admin.exec(SqlText(QStringLiteral("create database %1").arg(name))))
        return {};
    return pgConnString(name);
}

QString benchSchemaFolder(bool postgres)
{
    return QStringLiteral(KADRILO_SOURCE_DIR "/db/%1/").arg(postgres ? "postgres" : "sqlite");
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm counts resident pages, taken here as 4096 bytes each: 1,000 pages
    // give 4,096,000.
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}
