#pragma once

#include "platform/sql/sqlconnection.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The two database servers every database test runs on.
enum class Backend { Sqlite, Postgres };

QString backendName(Backend b);
// "3" for SQLite, "4" for PostgreSQL: the provider number and SQL dialect.
QString providerNo(Backend b);

// A fresh business database for one test: on SQLite a "data.s3db" in a new
// temporary folder reached through the SQLite3 ODBC driver, on PostgreSQL a
// new database on the test server (KADRILO_PG_HOST, _PORT, _USER, _PASSWORD)
// dropped again at the end. With `withSchema` it holds the tables and rows
// of db/ (schema and seed), else nothing.
class TestDatabase
{
public:
    // nullptr with `skipReason` set when the backend is not available here.
    static std::unique_ptr<TestDatabase> create(Backend backend, bool withSchema, QString *skipReason);
    ~TestDatabase();

    Backend backend() const { return mBackend; }
    QString connString() const { return mConnString; }
    // A temporary folder that lives as long as the database (an application
    // folder for tests that need one).
    QString folder() const { return mDir.path() + QLatin1Char('/'); }

private:
    TestDatabase() = default;

    Backend mBackend = Backend::Sqlite;
    QString mConnString;
    QString mPgName;
    QTemporaryDir mDir;
};

// Base of database tests, run once per backend. SetUp gives `db` (the
// database) and `conn` (an open connection to it), or skips the test when
// PostgreSQL is not configured (fails instead when KADRILO_REQUIRE_PG=1).
class DatabaseTest : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool withSchema() const { return true; }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<SqlConnection> conn;
};

// Runs a DatabaseTest suite on SQLite and on PostgreSQL.
#define KADRILO_ON_BOTH_BACKENDS(Suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(Backend::Sqlite, Backend::Postgres),       \
                             [](const ::testing::TestParamInfo<Backend> &i) {                               \
                                 return backendName(i.param).toStdString();                                 \
                             })

// The project's source folder (for db/ scripts and test fixtures).
QString sourceDir();
// SQLite3 ODBC connection string for a file.
QString sqliteConnString(const QString &file);
// PostgreSQL Unicode ODBC connection string for a database on the test
// server; empty when no server is configured.
QString postgresConnString(const QString &database);
