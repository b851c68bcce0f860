// Several desks on one database, and connections that are lost: the SQL
// layer's row version, lock wait, failure reasons, reconnection and read
// errors, on both servers with two connections standing for two desks.
#include "platform/sql/dataset.h"
#include "platform/sql/keyeddataset.h"
#include "platform/sql/rowversion.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class Desks : public DatabaseTest
{
protected:
    bool withSchema() const override { return false; }
    bool postgres() const { return GetParam() == Backend::Postgres; }

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(conn->exec(SqlText("create table t (code varchar(8) primary key, name varchar(10), "
                                       "addr varchar(20), qty double precision)")))
            << conn->lastError().toStdString();
        ASSERT_TRUE(conn->exec(SqlText("insert into t values ('A', 'Anan', null, 0.1)")));
    }

    // A second desk on the same database.
    std::unique_ptr<SqlConnection> desk(const QString &options = {})
    {
        auto c = std::make_unique<SqlConnection>();
        EXPECT_TRUE(c->openOdbc(db->connString() + options)) << c->lastError().toStdString();
        return c;
    }
    QSqlRecord rowA(SqlConnection &c)
    {
        DataSet set(c);
        EXPECT_TRUE(set.open(SqlText("select * from t where code = 'A'")));
        return set.currentRecord();
    }
    QString cell(const char *sql) { return conn->scalar(SqlText(sql)).toString(); }
    // Ends the server session of `c` as a restart or a cut network would.
    void cut(SqlConnection &c)
    {
        const QVariant pid = c.scalar(SqlText("select pg_backend_pid()"));
        ASSERT_TRUE(pid.isValid()) << c.lastError().toStdString();
        ASSERT_TRUE(conn->exec(SqlText("select pg_terminate_backend(:p)"), {{"p", pid}}));
    }
    // `update t set <set> where code = 'A'` and the read row's check.
    bool updateIfUnchanged(SqlConnection &c, const QString &set, const RowVersion &read, int *rows)
    {
        SqlParams params;
        SqlText sql(QStringLiteral("update t set %1 where code = 'A' and ").arg(set) +
                    read.condition(params));
        return c.exec(sql, params, rows);
    }
};

// Desk B read the row before desk A saved it: B's update, checked against
// what B read, writes nothing, and A's name stays. NULL in a column read
// matches NULL only, and a double read back matches itself.
TEST_P(Desks, AnUpdateCheckedAgainstTheRowAsReadWritesNothingAfterAnotherDesksSave)
{
    auto b = desk();
    const RowVersion readByB = RowVersion::of(rowA(*b), {"code", "name", "addr", "qty"});
    const RowVersion readByA = RowVersion::of(rowA(*conn), {"code", "name", "addr", "qty"});

    int rows = -1;
    ASSERT_TRUE(updateIfUnchanged(*conn, "name = 'Anan New'", readByA, &rows))
        << conn->lastError().toStdString();
    EXPECT_EQ(rows, 1) << "the row as read must match itself, NULL and double included";
    ASSERT_TRUE(updateIfUnchanged(*b, "addr = 'Bangkok'", readByB, &rows)) << b->lastError().toStdString();
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(cell("select name from t where code = 'A'"), "Anan New");
    EXPECT_TRUE(conn->scalar(SqlText("select addr from t where code = 'A'")).isNull());

    // A NULL that another desk filled is a change too.
    const RowVersion again = RowVersion::of(rowA(*b), {"name", "addr"});
    ASSERT_TRUE(conn->exec(SqlText("update t set addr = '' where code = 'A'")));
    ASSERT_TRUE(updateIfUnchanged(*b, "addr = 'Bangkok'", again, &rows));
    EXPECT_EQ(rows, 0);
}

// A save that meets another desk's lock ends after the lock wait with the
// lock as its reason; on PostgreSQL it waited without end before. The
// statement timeout only keeps the test from hanging if it does again.
TEST_P(Desks, ASaveThatMeetsAnotherDesksLockEndsWithTheLockAsItsReason)
{
    auto b = desk();
    if (postgres()) {
        ASSERT_TRUE(b->exec(SqlText("set statement_timeout = 30000")));
    }
    Transaction holding(*conn);
    ASSERT_TRUE(conn->exec(SqlText("update t set name = 'Held' where code = 'A'")));
    EXPECT_FALSE(b->exec(SqlText("update t set name = 'Waited' where code = 'A'")));
    EXPECT_EQ(b->failure(), SqlFailure::Locked) << b->lastError().toStdString();
    holding.rollback();
    EXPECT_TRUE(b->exec(SqlText("update t set name = 'Later' where code = 'A'")))
        << b->lastError().toStdString();
}

// The drivers' own codes become the reasons a user is told.
TEST_P(Desks, DriverErrorsAreToldApartByTheirReason)
{
    struct Case
    {
        const char *what;
        const char *sql;
        SqlFailure failure;
        bool postgresOnly; // SQLite keeps any text in any column
    };
    const Case cases[] = {
        {"a text too long", "insert into t (code, name) values ('B', 'far too long a name')",
         SqlFailure::TooLong, true},
        {"no number", "insert into t (code, qty) values ('B', 'x1')", SqlFailure::NotANumber, true},
        {"a statement of no table", "insert into nothing values (1)", SqlFailure::Other, false},
    };
    for (const Case &c : cases) {
        if (c.postgresOnly && !postgres())
            continue;
        EXPECT_FALSE(conn->exec(SqlText(c.sql))) << c.what;
        EXPECT_EQ(conn->failure(), c.failure) << c.what << ": " << conn->lastError().toStdString();
    }
    if (!postgres()) {
        // A database that may grow no more is a full disk to SQLite.
        ASSERT_TRUE(conn->exec(SqlText("create table big (v text)")));
        const QVariant pages = conn->scalar(SqlText("pragma page_count"));
        ASSERT_TRUE(conn->exec(SqlText(QStringLiteral("pragma max_page_count = %1").arg(pages.toInt()))));
        EXPECT_FALSE(conn->exec(SqlText("insert into big values (:v)"), {{"v", QString(100000, 'x')}}));
        EXPECT_EQ(conn->failure(), SqlFailure::DiskFull) << conn->lastError().toStdString();
    }

    SqlConnection down;
    const QString unreachable =
        postgres() ? postgresConnString("postgres").replace(QRegularExpression("Port=\\d+"), "Port=1")
                   : sqliteConnString(db->folder() + "no/such/folder/data.s3db");
    EXPECT_FALSE(down.openOdbc(unreachable));
    EXPECT_EQ(down.failure(), SqlFailure::Unreachable) << down.lastError().toStdString();
}

// A missing business database is told and not replaced by an empty one.
TEST_P(Desks, AMissingDatabaseFileIsNeverCreated)
{
    if (postgres())
        GTEST_SKIP() << "a database file is SQLite's";
    const QString file = db->folder() + "missing.s3db";
    SqlConnection c;
    EXPECT_FALSE(c.openOdbcExisting(sqliteConnString(file)));
    EXPECT_EQ(c.failure(), SqlFailure::FileMissing);
    EXPECT_FALSE(QFile::exists(file));
}

// The server ends the session (a restart, a cut network): the connection
// opens again before the next statement, and runs again what cannot have
// run. A transaction cut after it did work is never continued.
TEST_P(Desks, AConnectionCutByTheServerOpensAgainAndNeverRunsHalfATransaction)
{
    if (!postgres())
        GTEST_SKIP() << "only a server ends a session";
    auto b = desk();
    constexpr int cuts = 20;
    for (int i = 0; i < cuts; ++i) {
        SCOPED_TRACE(i);
        cut(*b);
        // Every other cut meets a write first, the others a read.
        if (i % 2 == 0) {
            int rows = 0;
            EXPECT_TRUE(b->exec(SqlText("update t set qty = qty + 1 where code = 'A'"), {}, &rows))
                << b->lastError().toStdString();
            EXPECT_EQ(rows, 1);
        } else {
            EXPECT_EQ(b->scalar(SqlText("select name from t where code = 'A'")).toString(), "Anan")
                << b->lastError().toStdString();
        }
    }
    EXPECT_EQ(b->reconnects(), cuts);
    EXPECT_DOUBLE_EQ(conn->scalar(SqlText("select qty from t where code = 'A'")).toDouble(), 0.1 + cuts / 2);

    // A cut before the first statement of a transaction costs nothing.
    cut(*b);
    {
        Transaction t(*b);
        EXPECT_TRUE(b->exec(SqlText("insert into t (code, name) values ('B', 'First')")))
            << b->lastError().toStdString();
        EXPECT_TRUE(t.commit()) << b->lastError().toStdString();
    }
    EXPECT_EQ(cell("select name from t where code = 'B'"), "First");

    // A cut after work: the rest fails, nothing of it stays.
    {
        Transaction t(*b);
        ASSERT_TRUE(b->exec(SqlText("insert into t (code, name) values ('C', 'Half')")));
        cut(*b);
        EXPECT_FALSE(b->exec(SqlText("insert into t (code, name) values ('D', 'Rest')")));
        EXPECT_EQ(b->failure(), SqlFailure::Unreachable);
        EXPECT_FALSE(b->exec(SqlText("insert into t (code, name) values ('E', 'More')")));
        EXPECT_FALSE(t.commit());
        EXPECT_EQ(b->failure(), SqlFailure::Unreachable);
    }
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from t where code in ('C', 'D', 'E')")).toLongLong(), 0);
    EXPECT_TRUE(b->exec(SqlText("insert into t (code, name) values ('F', 'After')")))
        << b->lastError().toStdString();
    EXPECT_EQ(cell("select name from t where code = 'F'"), "After");
}

// A row that cannot be read is an error, shown, never the end of the rows:
// a list or a report never comes out short without a word. The drivers
// read ahead in parts here (psqlODBC's declared cursor, SQLite's step by
// step), so the failure comes part-way through the rows.
TEST_P(Desks, ADataSetThatFailsPartWayThroughItsRowsReportsAnErrorNeverAShortList)
{
    ASSERT_TRUE(conn->begin());
    for (int i = 1; i <= 99; ++i)
        ASSERT_TRUE(conn->exec(SqlText("insert into t (code, qty) values (:c, :q)"),
                               {{"c", QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'))}, {"q", i}}));
    ASSERT_TRUE(conn->commit());
    auto b = desk(postgres() ? ";UseDeclareFetch=1;Fetch=10" : ";StepAPI=1");
    ASSERT_TRUE(b->begin()); // a declared cursor lives in a transaction
    ScriptedMessages box;
    DataSet set(*b);
    // Row 50 cannot be computed: a division by zero on PostgreSQL, an
    // integer overflow on SQLite (whose division by zero gives NULL).
    const char *failsAt50 =
        postgres() ? "1 / (qty - 50)" : "case when qty = 50 then abs(-9223372036854775807 - 1) else qty end";
    const bool opened = set.open(SqlText(
        QStringLiteral("select code, %1 as q from t where code like 'R%' order by code").arg(failsAt50)));
    if (opened) {
        const int rows = set.recordCount();
        EXPECT_TRUE(set.readFailed()) << rows << " rows taken for the whole list";
        EXPECT_LT(rows, 99);
        ASSERT_EQ(box.texts().size(), 1);
        EXPECT_FALSE(set.lastError().isEmpty());
    } else {
        EXPECT_FALSE(set.lastError().isEmpty());
    }
    b->rollback();

    // The same rows by key: an error, not the last row.
    if (postgres()) {
        auto c = desk(";UseDeclareFetch=1;Fetch=10");
        ASSERT_TRUE(c->begin());
        KeyedDataSet keyed(*c);
        KeyedQuery q{"t", {}, {"code"}, SqlDialect(SqlDialect::Postgres)};
        ASSERT_TRUE(keyed.open(q)) << keyed.lastError().toStdString();
        EXPECT_EQ(keyed.count(), 100);
        cut(*c);
        EXPECT_FALSE(keyed.next());
        EXPECT_FALSE(keyed.lastError().isEmpty());
        EXPECT_TRUE(keyed.hasRecord()) << "the row shown stays";
        c->rollback();
    }
}

KADRILO_ON_BOTH_BACKENDS(Desks);

} // namespace
