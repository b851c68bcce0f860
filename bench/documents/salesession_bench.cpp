// The sales window's work when it opens and moves, among 200,000 headers and
// 1,000,000 lines: activation (settings row, the kind's list on its newest
// document, that header with its party, staff, reward points, lines and
// totals), and the step from the first document to the last, each against
// the keyed statements that read the same rows run raw through QSqlQuery in
// the same run. Prints both times and their ratio. SQLite through the ODBC
// driver in a temporary folder; PostgreSQL too when KADRILO_PG_PORT (and
// _USER, _PASSWORD) name a server.
#include "documents/salesession.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"
#include "support/rawselect.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Numbers run from INV-1000001 to INV-1200000, and newest below spells out the last one, so the
// two must change together. The padding has six digits, so the count must stay below 1,000,000.
constexpr int documents = 200000;
// Documents are dealt out in turn, which gives each customer 200000 / 5000 = 40 of them.
constexpr int customers = 5000;

// The integers 1..n as a row source `s(i)` on either backend.
QString integers(bool postgres, int n)
{
    // The alias s(i) names both the row source and its column, so callers can write i or s.i on
    // either backend.
    if (postgres)
        return QStringLiteral("generate_series(1, %1) as s(i)").arg(n);
    // The recursion stops when i reaches n: 5 gives 1 to 5. For n below 1 this form still gives
    // the row 1, while generate_series gives none, so n must be at least 1.
    return QStringLiteral("(with recursive c(i) as (select 1 union all select i + 1 from c where i < %1) "
                          "select i from c) as s")
        .arg(n);
}

// Holds the filled database that both benchmarks below work on. ready turns true only after every
// statement has succeeded.
struct Store
{
    QTemporaryDir dir;
    SqlConnection db;
    QString providerNo;
    bool ready = false;

    explicit Store(bool postgres) : providerNo(postgres ? QStringLiteral("4") : QStringLiteral("3"))
    {
        const QString conn =
            freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_session_bench"));
        const QString schema = benchSchemaFolder(postgres);
        QString why;
        if (conn.isEmpty() || !db.openOdbc(conn) || !SqlScript::runFile(db, schema + "schema.sql", &why) ||
            !SqlScript::runFile(db, schema + "seed.sql", &why)) {
            qWarning("%s %s", qPrintable(db.lastError()), qPrintable(why));
            return;
        }
        // Pads to six digits, 42 becoming 000042, so that text order of the numbers is also their
        // numeric order.
        const QString pad = postgres ? QStringLiteral("lpad(i::text, 6, '0')")
                                     : QStringLiteral("substr('000000' || i, -6, 6)");
        // The order matters: the lines are made by crossing the invoices with 1 to 5, so the
        // headers must be there first, and analyze comes last so that the planner's statistics
        // cover the filled tables. In "i % %2" the first sign is the SQL remainder; QString::arg
        // leaves it alone because no digit follows it.
        const QString fill[] = {
            QStringLiteral(
                "update tarnsys set PREFIX1 = 'INV-', HAVE_VAT = '0', OF_NO = '001' where OF_ID = 1"),
            QStringLiteral("insert into sale (sale_no, sale_name) values ('S01', 'สมชาย ใจดี')"),
            QStringLiteral(
                "insert into customer (cust_no, cust_name, cust_cre) select 'C' || i, 'นักเรียน ' || i, "
                "'สด' from %1")
                .arg(integers(postgres, customers)),
            QStringLiteral(
                "insert into invoice (inv_no, inv_type, cust_no, sale_no, inv_date, cust_cre, "
                "after_discount, sum_total) select 'INV-1' || %1, '1', 'C' || (1 + i % %2), 'S01', "
                "'15/06/2567', 'สด', 50, 50 from %3")
                .arg(pad)
                .arg(customers)
                .arg(integers(postgres, documents)),
            QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty, unit_price, discount, tax_rate) "
                           "select h.inv_no, 'P' || s.i, s.i, 10, 0, 7 from invoice h cross join %1")
                .arg(integers(postgres, 5)),
            QStringLiteral("analyze")};
        for (const QString &sql : fill)
            if (!db.exec(SqlText(sql))) {
                qWarning("%s", qPrintable(db.lastError()));
                return;
            }
        ready = true;
    }
};

Store &store(int postgres)
{
    // Kept for the whole process: the library may call a benchmark function several times while it
    // settles the iteration count, and filling the tables each time would be slow.
    static std::unique_ptr<Store> s[2];
    if (!s[postgres])
        s[postgres] = std::make_unique<Store>(postgres == 1);
    return *s[postgres];
}

// What showing one document reads, by key.
void rawDocument(QSqlDatabase &db, const QString &number)
{
    rawSelect(db, QStringLiteral("select * from invoice where inv_no = ?"), {number});
    rawSelect(db, QStringLiteral("select * from invoice1 where inv_no = ? order by auto"), {number});
    // C1 is the customer of the newest document, since 1 + 200000 % 5000 = 1. Every customer has
    // 40 invoices, so the sum below covers as many rows whichever one is named.
    rawSelect(db, QStringLiteral("select * from customer where cust_no = ?"), {QStringLiteral("C1")});
    rawSelect(db, QStringLiteral("select sale_name from sale where sale_no = ?"), {QStringLiteral("S01")});
    rawSelect(db, QStringLiteral("select sum(after_discount) from invoice where cust_no = ?"),
              {QStringLiteral("C1")});
}

// The placeholder takes "desc" for the last number of the kind or nothing for the first. The range
// narrows the search by number, and the substr test then holds the prefix to exactly five
// characters.
const QString edge = QStringLiteral("select inv_no from invoice where inv_no >= ? and inv_no <= ? and "
                                    "substr(inv_no, 1, 5) = ? order by inv_no %1 limit 1");
// In the order of the question marks in edge: lower bound, upper bound, prefix.
const QVariantList kindRange{QStringLiteral("INV-1000000"), QStringLiteral("INV-1999999"),
                             QStringLiteral("INV-1")};

const QString newest = QStringLiteral("INV-1200000");

void BM_OpenOnTheNewest(benchmark::State &state)
{
    Store &s = store(int(state.range(0)));
    if (!s.ready)
        return state.SkipWithError("database not available");
    // A handle on the session's own connection, so both sides run over the same one.
    QSqlDatabase raw = s.db.database();
    compareWithRaw(
        state,
        [&s](int) {
            // Made inside the callback, so each round opens from nothing and carries no state over
            // from the last. The number and line count are checked because a session that loaded
            // less would look faster than it is.
            SaleSession session(s.db, s.providerNo);
            if (!session.activate(1) || session.number() != newest || session.lineCount() != 5)
                qFatal("open: %s", qPrintable(session.number()));
        },
        [&raw](int) {
            rawSelect(raw, QStringLiteral("select * from tarnsys where OF_ID = 1"));
            rawSelect(raw, edge.arg(QStringLiteral("desc")), kindRange);
            rawDocument(raw, newest);
        });
}

void BM_FirstThenLast(benchmark::State &state)
{
    Store &s = store(int(state.range(0)));
    if (!s.ready)
        return state.SkipWithError("database not available");
    // Activated outside the callbacks, so only the moves are compared.
    SaleSession session(s.db, s.providerNo);
    if (!session.activate(1))
        return state.SkipWithError("activation failed");
    QSqlDatabase raw = s.db.database();
    compareWithRaw(
        state,
        [&session](int) {
            // Activation stands on the newest document, so first() is what gives last() a real
            // distance to go. Each round ends on the newest again, ready for the next.
            if (!session.first() || !session.last() || session.number() != newest)
                qFatal("last: %s", qPrintable(session.number()));
        },
        [&raw](int) {
            // Two moves, so two edge lookups and two documents read. The first is INV-1000001
            // because the numbering starts at 1.
            rawSelect(raw, edge.arg(QString()), kindRange);
            rawDocument(raw, QStringLiteral("INV-1000001"));
            rawSelect(raw, edge.arg(QStringLiteral("desc")), kindRange);
            rawDocument(raw, newest);
        });
}

} // namespace

// The time comes from what the comparison reports, not from the library's own clock around the
// loop. With no fixed iteration count, the library chooses one.
BENCHMARK(BM_OpenOnTheNewest)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstThenLast)
    ->ArgName("postgres")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Created before the benchmarks run because Qt's SQL drivers need an application object.
    // Initialize then takes the benchmark flags out of the arguments.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
