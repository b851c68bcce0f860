/*
 * Gives each test its own database by cloning a schema-filled template built at most once per
 * process, on first need: a file copy on SQLite, "create database ... template" on PostgreSQL.
 * TestDatabase::create returns null with a reason when a step fails, and DatabaseTest::SetUp turns
 * that into a skip or a failure. Connections have to be closed before the database behind them is
 * cloned or dropped.
 */
#include "support/testdatabase.h"

#include "platform/sql/sqlscript.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// Applies db/<dialect>/schema.sql and seed.sql.
bool applySchema(SqlConnection &c, Backend b, QString *error)
{
    const QString dir = sourceDir() + (b == Backend::Sqlite ? QStringLiteral("/db/sqlite/")
                                                            : QStringLiteral("/db/postgres/"));
    return SqlScript::runFile(c, dir + QStringLiteral("schema.sql"), error) &&
           SqlScript::runFile(c, dir + QStringLiteral("seed.sql"), error);
}

// One SQLite file with the schema per test process, copied for each test.
QString sqliteTemplate(QString *error)
{
    static QTemporaryDir dir;
    static QString path;
    static QString failure;
    // A stored failure stops further attempts, so later tests report the first error again at
    // once.
    if (path.isEmpty() && failure.isEmpty()) {
        const QString file = dir.path() + QStringLiteral("/template.s3db");
        SqlConnection c;
        if (!c.openOdbc(sqliteConnString(file)) || !applySchema(c, Backend::Sqlite, &failure)) {
            if (failure.isEmpty())
                failure = c.lastError();
        } else {
            // Set only after both scripts succeeded, so a half-filled file is not handed out as
            // the template.
            path = file;
        }
    }
    if (error)
        *error = failure;
    return path;
}

QString uniqueName(const char *head)
{
    static QAtomicInteger<int> n;
    // The process id separates test programs running at once, the counter separates names within
    // one. In process 4711 the first test with a schema takes kt_4711_1 and the template it then
    // asks for becomes kt_tpl_4711_2.
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(head)).arg(QCoreApplication::applicationPid()).arg(++n);
}

bool pgAdmin(const QString &statement, QString *error)
{
    SqlConnection admin;
    // Connects to the "postgres" database because PostgreSQL cannot drop the database a session is
    // connected to.
    if (!admin.openOdbc(postgresConnString(QStringLiteral("postgres"))) || !admin.exec(SqlText(statement))) {
        if (error)
            *error = admin.lastError();
        return false;
    }
    return true;
}

// One PostgreSQL template database with the schema per test process; each
// test clones it. Dropped when the tests end.
class PgTemplate : public ::testing::Environment
{
public:
    static PgTemplate *instance;
    QString name;
    QString failure;
    bool tried = false;

    QString get(QString *error)
    {
        if (!tried) {
            tried = true;
            const QString n = uniqueName("kt_tpl");
            if (pgAdmin(QStringLiteral("create database %1").arg(n), &failure)) {
                SqlConnection c;
                if (c.openOdbc(postgresConnString(n)) && applySchema(c, Backend::Postgres, &failure))
                    name = n;
                else if (failure.isEmpty())
                    failure = c.lastError();
                // PostgreSQL refuses to clone or drop a database while another session is
                // connected to it, so this comes before the drop below and before any test's
                // clone.
                c.close();
                if (name.isEmpty())
                    pgAdmin(QStringLiteral("drop database if exists %1").arg(n), nullptr);
            }
        }
        if (error)
            *error = failure;
        return name;
    }
    void TearDown() override
    {
        if (!name.isEmpty())
            pgAdmin(QStringLiteral("drop database if exists %1").arg(name), nullptr);
    }
};
// Registered during static initialisation, before RUN_ALL_TESTS. googletest owns the object and
// calls its TearDown after the last test.
PgTemplate *PgTemplate::instance = static_cast<PgTemplate *>(::testing::AddGlobalTestEnvironment(new PgTemplate));

} // namespace

QString backendName(Backend b)
{
    return b == Backend::Sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString providerNo(Backend b)
{
    return b == Backend::Sqlite ? QStringLiteral("3") : QStringLiteral("4");
}

QString sourceDir()
{
    const QString fromEnv = env("KADRILO_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(KADRILO_SOURCE_DIR) : fromEnv;
}

QString sqliteConnString(const QString &file)
{
    return QStringLiteral("DRIVER=SQLite3;Database=%1;Timeout=3000").arg(file);
}

QString postgresConnString(const QString &database)
{
    if (env("KADRILO_PG_PORT").isEmpty())
        return {};
    const QString host = env("KADRILO_PG_HOST").isEmpty() ? QStringLiteral("127.0.0.1") : env("KADRILO_PG_HOST");
    // The multi-argument arg() fills the placeholders in one pass, so a password containing "%1"
    // stays as it is.
    return QStringLiteral("DRIVER={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
        .arg(host, env("KADRILO_PG_PORT"), database, env("KADRILO_PG_USER"), env("KADRILO_PG_PASSWORD"));
}

std::unique_ptr<TestDatabase> TestDatabase::create(Backend backend, bool withSchema, QString *skipReason)
{
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    t->mBackend = backend;
    QString error;
    if (backend == Backend::Sqlite) {
        const QString file = t->folder() + QStringLiteral("data.s3db");
        if (withSchema) {
            const QString tpl = sqliteTemplate(&error);
            if (tpl.isEmpty() || !QFile::copy(tpl, file)) {
                *skipReason = QStringLiteral("SQLite schema: ") + error;
                return nullptr;
            }
        }
        t->mConnString = sqliteConnString(file);
        return t;
    }
    if (postgresConnString(QStringLiteral("postgres")).isEmpty()) {
        *skipReason = QStringLiteral("no PostgreSQL test server (KADRILO_PG_PORT is not set)");
        return nullptr;
    }
    const QString name = uniqueName("kt");
    QString create = QStringLiteral("create database %1").arg(name);
    if (withSchema) {
        const QString tpl = PgTemplate::instance->get(&error);
        if (tpl.isEmpty()) {
            *skipReason = QStringLiteral("PostgreSQL schema: ") + error;
            return nullptr;
        }
        // The clone brings tables and seed rows along, so the scripts are not run again for this
        // test.
        create += QStringLiteral(" template ") + tpl;
    }
    if (!pgAdmin(create, &error)) {
        *skipReason = QStringLiteral("PostgreSQL: ") + error;
        return nullptr;
    }
    // Set only once the database exists; the destructor takes an empty name to mean there is
    // nothing to drop.
    t->mPgName = name;
    t->mConnString = postgresConnString(name);
    return t;
}

TestDatabase::~TestDatabase()
{
    // "with (force)" ends sessions still open on the database, which would otherwise block the
    // drop.
    if (!mPgName.isEmpty())
        pgAdmin(QStringLiteral("drop database if exists %1 with (force)").arg(mPgName), nullptr);
}

void DatabaseTest::SetUp()
{
    QString reason;
    db = TestDatabase::create(GetParam(), withSchema(), &reason);
    if (!db) {
        // SQLite needs no server, so its absence counts as a failure, not a skip.
        const bool mustHave = GetParam() == Backend::Sqlite || env("KADRILO_REQUIRE_PG") == QLatin1String("1");
        if (mustHave)
            FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    conn = std::make_unique<SqlConnection>();
    ASSERT_TRUE(conn->openOdbc(db->connString())) << conn->lastError().toStdString();
}

void DatabaseTest::TearDown()
{
    // The connection goes first, since resetting db drops the database or removes its folder. This
    // also runs after SetUp skipped or failed, when either pointer may be null.
    conn.reset();
    db.reset();
}
