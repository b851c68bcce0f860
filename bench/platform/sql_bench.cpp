// The SQL layer against raw QSqlQuery on the same connection: a
// parameterised select and insert, and iterating a 100,000-row result.
// Runs on SQLite through the ODBC driver in a temporary folder, and on
// PostgreSQL too when KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqliteextension.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Holds the connection and the filled table bench_t. Members are destroyed in reverse order of
// declaration, so conn goes before dir removes the folder with the SQLite file; keep dir declared
// first.
struct Fixture
{
    QTemporaryDir dir;
    SqlConnection conn;
    // Set at the constructor's last step. It stays false when no server is named or the connection
    // fails, and the benchmarks then skip.
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        QString cs;
        if (postgres) {
            if (qEnvironmentVariable("KADRILO_PG_PORT").isEmpty())
                return;
            // All three values go in through one arg call, which fills the markers in a single
            // pass, so a % sequence in the user name or password is not taken for a marker.
            cs = QStringLiteral("DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=postgres;Uid=%2;Pwd=%3")
                     .arg(qEnvironmentVariable("KADRILO_PG_PORT"), qEnvironmentVariable("KADRILO_PG_USER"),
                          qEnvironmentVariable("KADRILO_PG_PASSWORD"));
        } else {
            cs = QStringLiteral("DRIVER=SQLite3;Database=%1/bench.s3db;Timeout=3000").arg(dir.path());
        }
        if (!conn.openOdbc(cs))
            return;
        // The SQLite file is new on each run, but the PostgreSQL table outlives the run, so an
        // earlier one has to go before the create.
        conn.exec(SqlText("drop table if exists bench_t"));
        conn.exec(SqlText("create table bench_t (code varchar(10), name varchar(80), qty double precision)"));
        // One transaction spans the load; without it each of the 100,000 inserts would commit by
        // itself. Row i gets code "P" plus i and qty i, so the codes run from P0 to P99999.
        conn.begin();
        for (int i = 0; i < 100000; ++i)
            conn.exec(SqlText("insert into bench_t values (:c, :n, :q)"),
                      {{"c", QStringLiteral("P%1").arg(i)}, {"n", QStringLiteral("สินค้า %1").arg(i)}, {"q", i}});
        conn.commit();
        conn.exec(SqlText("create index bench_t_code on bench_t (code)"));
        // Settle the statistics now, so that no background analyze of the new
        // table runs during the first benchmark.
        if (postgres)
            conn.exec(SqlText("vacuum analyze bench_t"));
        ready = true;
    }
};

// The first call builds both fixtures, whichever is asked for, so both loads are over before the
// first timed loop starts.
Fixture &fixture(bool postgres)
{
    static Fixture sqlite(false);
    static Fixture pg(true);
    return postgres ? pg : sqlite;
}

void BM_SelectLayer(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    int i = 0;
    for (auto _ : state) {
        // The counter wraps at 100000 so that every lookup asks for a loaded code: i = 100003 asks
        // for P3.
        const QVariant v = f.conn.scalar(SqlText("select name from bench_t where code = :c"),
                                         {{"c", QStringLiteral("P%1").arg(i++ % 100000)}});
        benchmark::DoNotOptimize(v);
    }
}

void BM_SelectRaw(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    int i = 0;
    for (auto _ : state) {
        QSqlQuery q(f.conn.database());
        // Has to come before prepare. The rows are then read once in order, and Qt need not cache
        // them.
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select name from bench_t where code = :c"));
        q.bindValue(QStringLiteral(":c"), QStringLiteral("P%1").arg(i++ % 100000));
        q.exec();
        QVariant v;
        if (q.next())
            v = q.value(0);
        benchmark::DoNotOptimize(v);
    }
}

void BM_InsertLayer(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    // The inserts share one transaction that is rolled back after the timed loop. No commit per
    // row is timed, and the table returns to its 100,000 rows for the next run and for the
    // iteration benchmarks.
    f.conn.begin();
    int i = 0;
    for (auto _ : state)
        f.conn.exec(SqlText("insert into bench_t values (:c, :n, :q)"),
                    {{"c", QStringLiteral("X%1").arg(i)}, {"n", QStringLiteral("ใหม่")}, {"q", i++}});
    f.conn.rollback();
}

void BM_InsertRaw(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    f.conn.begin();
    int i = 0;
    for (auto _ : state) {
        QSqlQuery q(f.conn.database());
        q.prepare(QStringLiteral("insert into bench_t values (:c, :n, :q)"));
        q.bindValue(QStringLiteral(":c"), QStringLiteral("X%1").arg(i));
        q.bindValue(QStringLiteral(":n"), QStringLiteral("ใหม่"));
        q.bindValue(QStringLiteral(":q"), i++);
        q.exec();
    }
    f.conn.rollback();
}

void BM_IterateDataSet(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    for (auto _ : state) {
        DataSet ds(f.conn);
        ds.open(SqlText("select code, name, qty from bench_t"));
        double sum = 0;
        // With qty running from 0 to 99999 the sum comes to 4999950000.
        for (; !ds.eof(); ds.next())
            sum += ds.value(2).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}

void BM_IterateRaw(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    for (auto _ : state) {
        QSqlQuery q(f.conn.database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select code, name, qty from bench_t"));
        double sum = 0;
        while (q.next()) {
            // The sum needs qty alone; code and name are read as well so that fetching them counts
            // in the raw time.
            const QVariant c = q.value(0), n = q.value(1);
            benchmark::DoNotOptimize(c);
            benchmark::DoNotOptimize(n);
            sum += q.value(2).toDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_SelectLayer)->Arg(0)->Arg(1);
BENCHMARK(BM_SelectRaw)->Arg(0)->Arg(1);
BENCHMARK(BM_InsertLayer)->Arg(0)->Arg(1);
BENCHMARK(BM_InsertRaw)->Arg(0)->Arg(1);
// One iteration walks the whole table, hence milliseconds here and the default unit for the single
// statements above.
BENCHMARK(BM_IterateDataSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IterateRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Comes before the benchmarks run, because the first of them builds the fixtures and opens the
    // connections.
    SqliteExtension::setFolder(QStringLiteral(KADRILO_EXTENSION_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
