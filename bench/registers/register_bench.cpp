// The student register at 100,000 rows against the keyed raw statements on
// the same connection: open, last, locate, save with re-locate, and search
// then back. Each benchmark times the register's step and the raw statement
// in turn and prints both and their ratio; the window benchmark prints how
// much memory an open register window holds. Runs on SQLite through the
// ODBC driver in a temporary folder, and on PostgreSQL too when
// KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
#include "core/globals.h"
#include "platform/sql/sqliteextension.h"
#include "platform/sql/sqlscript.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/partysession.h"
#include "registers/refcust.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

// Row count of the customer table. The benchmarks below derive their codes from it, so that they
// ask for students that exist.
constexpr int rows = 100000;

// One database with the filled customer table, shared by all benchmarks on that server. The raw
// statements run on its connection; the register sessions open their own from connString.
struct Fixture
{
    QTemporaryDir dir;
    QString connString;
    SqlDialect dialect{SqlDialect::Sqlite};
    SqlConnection raw;
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_register_bench"));
        if (connString.isEmpty())
            return;
        dialect = SqlDialect(postgres ? SqlDialect::Postgres : SqlDialect::Sqlite);
        QString error;
        const QString schema = benchSchemaFolder(postgres) + QStringLiteral("schema.sql");
        // The script runs only if the connection opened. Either failure leaves ready false, and
        // the benchmarks skip.
        if (!raw.openOdbc(connString) || !SqlScript::runFile(raw, schema, &error)) {
            qWarning("%s %s", qPrintable(raw.lastError()), qPrintable(error));
            return;
        }
        // Students "S000001" ... with Thai names, written by the server.
        const QString code =
            postgres ? QStringLiteral("'S' || lpad(i::text, 6, '0')") : QStringLiteral("printf('S%06d', i)");
        SqlText fill("insert into customer (cust_no, cust_name, cust_card, cust_add1, cust_cre, cust_disc, "
                     "cust_group)");
        // The recursive part counts from 1 to 100000, and arg puts the code expression at each %1,
        // so row 42 gets the code S000042, the same card number and a name ending in it. A further
        // arg call would search the inserted text again and take the %06 of the SQLite format for
        // a marker.
        fill
            << QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)")
                   .arg(rows)
            << QStringLiteral("select %1, 'นักเรียน ' || %1, %1, 'ถนนสุขุมวิท', '30 ว.', 0, 'A' from n").arg(code);
        if (!raw.exec(fill)) {
            qWarning("%s", qPrintable(raw.lastError()));
            return;
        }
        // Brings the planner's statistics up to date after the bulk insert. PostgreSQL refuses
        // vacuum inside a transaction block, so no begin may precede it.
        if (postgres)
            raw.exec(SqlText("vacuum analyze customer"));
        // These globals are shared by both fixtures. PostgreSQL is built second, so its values
        // stay here when both are ready, whichever one a benchmark uses.
        G.ConnString = connString;
        G.ProviderNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
        ready = true;
    }
};

Fixture &fixture(bool postgres)
{
    static Fixture sqlite(false);
    static Fixture pg(true);
    return postgres ? pg : sqlite;
}

// Opens by the fixture's own connection string instead of G.ConnString, which may name the other
// database.
std::unique_ptr<PartySession> studentSession(Fixture &f)
{
    auto s = std::make_unique<PartySession>(studentRegister(), f.dialect, PickLink(), G.CustPickMode);
    s->open(f.connString);
    return s;
}

// Runs a raw statement to its end, as a register step needs its rows.
void rawRows(SqlConnection &c, const QString &sql, const SqlParams &params = {})
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    c.prepare(q, SqlText(sql), params);
    q.exec();
    while (q.next())
        benchmark::DoNotOptimize(q.record());
}

// Has to give the same format as the fill: 42 becomes S000042. With another padding the lookups
// would find no row.
QString studentCode(int i)
{
    return QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Declares f and s in the calling function and returns from it when the database is missing, so it
// belongs at the top of a void benchmark, before anything that needs cleaning up.
#define FIXTURE_OR_SKIP                                                                                      \
    Fixture &f = fixture(state.range(0));                                                                    \
    if (!f.ready)                                                                                            \
        return state.SkipWithError("database not available");                                                \
    auto s = studentSession(f);

void BM_Open(benchmark::State &state)
{
    // The query is built once, outside the measured step.
    FIXTURE_OR_SKIP
    const KeyedQuery browse = s->definition().table.browseQuery(f.dialect);
    compareWithRaw(
        state, [&](int) { s->browse().open(browse); },
        [&](int) { rawRows(f.raw, f.dialect.limit("select * from customer order by cust_no", 1)); });
}

void BM_Last(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compareWithRaw(
        state,
        [&](int) {
            // Going back to the first row makes each last() a real move; otherwise every iteration
            // after the first would start on the last row already. The raw side runs two
            // statements to match.
            s->browse().first();
            s->browse().last();
        },
        [&](int) {
            rawRows(f.raw, f.dialect.limit("select * from customer order by cust_no", 1));
            rawRows(f.raw, f.dialect.limit("select * from customer order by cust_no desc", 1));
        });
}

void BM_Locate(benchmark::State &state)
{
    // 7919 shares no factor with 100000, so the codes jump about the table and none repeats within
    // 100,000 steps: i = 1 gives S007920, i = 13 gives S002948.
    FIXTURE_OR_SKIP
    const auto code = [](int i) { return studentCode(1 + (i * 7919) % rows); };
    compareWithRaw(
        state, [&](int i) { s->browse().locate("cust_no", code(i)); },
        [&](int i) {
            rawRows(f.raw, f.dialect.limit("select * from customer where cust_no = :v order by cust_no", 1),
                    {{"v", code(i)}});
        });
}

void BM_SaveAndRelocate(benchmark::State &state)
{
    // Cycles through S099000 to S099999. A student comes round again after 1000 steps with a
    // different i, so the telephone number written differs each time.
    FIXTURE_OR_SKIP
    const auto code = [](int i) { return studentCode(rows - 1000 + i % 1000); };
    compareWithRaw(
        state,
        [&](int i) {
            s->browse().locate("cust_no", code(i));
            s->beginEdit();
            // The save is given every written column as now shown. cust_tel is set after the loop,
            // since the loop could otherwise put the old text back.
            RegisterValues values;
            for (const RegisterColumn &c : s->definition().table.written())
                values.insert(c.name, s->shownText(c.name));
            values.insert("cust_tel", QString::number(i));
            s->save(values);
        },
        [&](int i) {
            rawRows(f.raw, f.dialect.limit("select * from customer where cust_no = :v order by cust_no", 1),
                    {{"v", code(i)}});
            f.raw.exec(SqlText("update customer set cust_tel = :t where cust_no = :v"),
                       {{"t", QString::number(i)}, {"v", code(i)}});
            // Matches the register's re-locate after the save.
            rawRows(f.raw, f.dialect.limit("select * from customer where cust_no = :v order by cust_no", 1),
                    {{"v", code(i)}});
        });
}

// Search by name for a student far down the list, the grid's row of it,
// then back to the register on that student.
void BM_SearchAndBack(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    const auto name = [](int i) {
        // Builds the name exactly as the fill wrote it, for S099500 to S099999.
        return QStringLiteral("นักเรียน %1").arg(studentCode(rows - 500 + i % 500));
    };
    compareWithRaw(
        state,
        [&](int i) {
            s->beginSearch();
            s->openSearchList(1);
            s->searchFor(1, name(i));
            benchmark::DoNotOptimize(s->searchList().position());
            s->endSearch();
        },
        [&](int i) {
            // The search in four raw statements: the first row of the list, the first name that
            // begins with the text, the number of names before it, and the full record to return
            // to.
            rawRows(f.raw, f.dialect.limit("select cust_no, cust_name, cust_card from customer order by "
                                           "coalesce(cust_name, ''), cust_no",
                                           1));
            // size() counts UTF-16 units and substr counts characters. They agree here because
            // Thai letters take one unit each: the name has 16 of both.
            rawRows(
                f.raw,
                f.dialect.limit("select cust_no, cust_name, cust_card from customer where substr(cust_name, "
                                "1, :n) = :v order by coalesce(cust_name, ''), cust_no",
                                1),
                {{"n", int(name(i).size())}, {"v", name(i)}});
            // The count of smaller names is the row's place in the list. For S099500 that is
            // 99,499. coalesce sorts null names as empty ones, as the list's own order does.
            rawRows(f.raw, "select count(*) from customer where coalesce(cust_name, '') < :v",
                    {{"v", name(i)}});
            rawRows(f.raw, f.dialect.limit("select * from customer where cust_no = :v order by cust_no", 1),
                    {{"v", studentCode(rows - 500 + i % 500)}});
        });
}

// An open student register window: the memory it holds once shown.
void BM_OpenWindow(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    // The window is created without arguments, so the globals are pointed at this benchmark's
    // database first; the fixtures may have left them on the other one.
    G.ConnString = f.connString;
    G.ProviderNo = state.range(0) ? QStringLiteral("4") : QStringLiteral("3");
    G.AppPath = f.dir.path() + QLatin1Char('/');
    qint64 growth = 0;
    for (auto _ : state) {
        const qint64 before = residentBytes();
        auto *w = new TRef_Cust_Sql;
        w->show();
        // Handles the pending show and paint events, so that the memory they take is in the
        // figure.
        QApplication::processEvents();
        // Keeps the largest growth, since later windows can reuse memory freed by the first and
        // show less.
        growth = std::max(growth, residentBytes() - before);
        delete w;
    }
    state.counters["rss_growth_MB"] = benchmark::Counter(double(growth) / (1024 * 1024));
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_Open)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// Manual time makes the library use the time reported by the benchmark itself; an iteration runs
// both the register's step and the raw one, so its whole length would mix the two.
BENCHMARK(BM_Last)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Locate)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndRelocate)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAndBack)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is created, which is when Qt picks the platform
    // plugin. No display is then needed to show the window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SqliteExtension::setFolder(QStringLiteral(KADRILO_EXTENSION_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
