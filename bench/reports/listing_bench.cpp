// The line listing and the tax report over one year of the shared report
// fixture, end to end: the statements with the totals, the preparation of
// the preview's pages and the CSV file, against the raw statements that
// return the same rows and sums through QSqlQuery in the same run. Prints
// the ratio of the whole step and of the statements alone. Runs on SQLite
// through the ODBC driver (the fixture cached in the build folder) and on
// PostgreSQL too when KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "reportfixture.h"
#include "reports/linelisting.h"
#include "reports/linelistinglayout.h"
#include "reports/reportframe.h"
#include "reports/taxreport.h"
#include "reports/taxreportlayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

// Every value of every row read, the money columns summed as doubles.
struct RawResult
{
    // BM_LineListing compares this with the listing's own record count, so that both sides are
    // seen to return equally many lines.
    qint64 rows = 0;
    // Totals of up to two columns, in the order their names were passed to raw().
    double sums[2] = {0, 0};
};

// Runs one hand-written statement as the yardstick for a report step. A failed prepare or exec
// ends the program, since a statement that returned nothing would look very fast and spoil the
// ratios. Values are bound by position, so their order must follow the question marks in the SQL.
RawResult raw(QSqlDatabase db, const QString &sql, const QVariantList &values, const QStringList &summed)
{
    QSqlQuery q(db);
    // Set before exec(), because the rows are passed over once and need not be kept for going
    // back.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("prepare: %s", qPrintable(sql));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("exec: %s %s", qPrintable(sql), qPrintable(q.lastError().text()));
    RawResult r;
    const QSqlRecord rec = q.record();
    // A name that the result lacks gives -1, as does a name not passed, and that sum then stays 0.
    // With an empty list, as for the discount statement, nothing is summed.
    int columns[2] = {summed.size() > 0 ? rec.indexOf(summed[0]) : -1,
                      summed.size() > 1 ? rec.indexOf(summed[1]) : -1};
    const int fields = rec.count();
    while (q.next()) {
        for (int i = 0; i < fields; ++i)
            benchmark::DoNotOptimize(q.value(i));
        for (int s = 0; s < 2; ++s)
            if (columns[s] >= 0)
                r.sums[s] += q.value(columns[s]).toDouble();
        ++r.rows;
    }
    return r;
}

// Seconds summed over the runs of one benchmark, with runs as the divisor. layer is the whole step
// and already contains statements and prepare, so adding the three up would count time twice.
struct Timing
{
    double layer = 0, statements = 0, prepare = 0, raw = 0;
    int runs = 0;
};

// Turns the summed seconds into a mean per run: 1.5 s over 3 runs gives 500 ms. The ratios divide
// the sums directly, since the number of runs cancels out. At least one run must have finished; a
// skipped benchmark returns before it gets here.
void report(benchmark::State &state, const Timing &t, qint64 rows)
{
    state.counters["rows"] = benchmark::Counter(double(rows));
    state.counters["raw_ms"] = benchmark::Counter(t.raw * 1000 / t.runs);
    state.counters["query_ms"] = benchmark::Counter(t.statements * 1000 / t.runs);
    state.counters["query_ratio"] = benchmark::Counter(t.statements / t.raw);
    state.counters["pages_ms"] = benchmark::Counter(t.prepare * 1000 / t.runs);
    state.counters["ratio"] = benchmark::Counter(t.layer / t.raw);
}

void BM_LineListing(benchmark::State &state)
{
    // Has to live until the benchmark ends, because G.AppPath names its temporary folder.
    ReportBenchSetup s(int(state.range(0)));
    if (!s.f.ready)
        return state.SkipWithError("database not available");
    // The request and the raw statements must pick the same documents: sales of kind 2 in the year
    // 2567. In the fixture these are the odd header numbers 50001 to 100135, which makes 25,068
    // documents and 125,340 lines.
    LineListingRequest r;
    r.sales = true;
    r.vatFlag = QStringLiteral("1");
    r.beginDate = QStringLiteral("01/01/2567");
    r.endDate = QStringLiteral("31/12/2567");
    r.haveVat = QStringLiteral("1");
    r.providerNo = s.f.providerNo;
    // A dd/mm/yyyy text does not sort by date, so its pieces are put in the order year, month,
    // day: 31/12/2567 becomes 25671231 and can be compared with the keys.
    const QString rawRows = QStringLiteral(
        "select h.inv_no, h.inv_date, h.of_no, h.cust_disc, l.auto, l.pro_no, l.pro_name, l.attrib, "
        "l.attrib2, l.pro_qty, l.pro_unit, l.unit_price, l.price, l.discount, "
        "l.pro_qty * l.unit_price as tt_price, l.price as total_price, h.tax as total_rate_vat, "
        "l.total, h.ref_order, h.cust_no, h.tax, l.tax_rate, l.tax as tax_1 from invoice h "
        "inner join invoice1 l on h.inv_no = l.inv_no where substr(h.inv_date,7,4) || "
        "substr(h.inv_date,4,2) || substr(h.inv_date,1,2) between ? and ? and "
        "substr(h.inv_no,5,1) = '2' order by h.inv_no, l.auto");
    // Summed over the headers alone; over the join with the lines, each document's discount would
    // count five times.
    const QString rawDiscount = QStringLiteral(
        "select sum(discount) from invoice where substr(inv_date,7,4) || substr(inv_date,4,2) || "
        "substr(inv_date,1,2) between ? and ? and substr(inv_no,5,1) = '2'");
    const QVariantList keys{QStringLiteral("25670101"), QStringLiteral("25671231")};
    Timing t;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        LineListing listing(s.f.db);
        if (!listing.run(r))
            qFatal("%s", qPrintable(listing.error()));
        // The timer runs on through all three parts and each reading counts from the start. The
        // page preparation is therefore the next reading less this one, and the CSV file shows up
        // in layer alone.
        const double statements = double(timer.nsecsElapsed()) / 1e9;
        LineListingPrint print{true, true, r.vatFlag, listing.totals()};
        benchmark::DoNotOptimize(makeLineListingReport(1, listing.rows(), print)->preparePages().pageCount());
        t.prepare += double(timer.nsecsElapsed()) / 1e9 - statements;
        if (!ReportFrame::exportCsv(listing.rows(), LineListing::csvFileName(true, true), {}, {}))
            qFatal("csv");
        const double layer = double(timer.nsecsElapsed()) / 1e9;
        rows = listing.rows().recordCount();

        timer.restart();
        const RawResult lines =
            raw(s.f.db.database(), rawRows, keys, {QStringLiteral("total_price"), QStringLiteral("tax_1")});
        benchmark::DoNotOptimize(raw(s.f.db.database(), rawDiscount, keys, {}));
        t.raw += double(timer.nsecsElapsed()) / 1e9;
        // Different counts mean that the two sides did different work and the ratio would say
        // nothing, so the program ends.
        if (lines.rows != rows)
            qFatal("rows %lld %lld", lines.rows, rows);
        t.layer += layer;
        t.statements += statements;
        ++t.runs;
        // With manual time this is the duration the library reports; the raw statements stay out
        // of it and appear in the counters.
        state.SetIterationTime(layer);
    }
    report(state, t, rows);
}

// Times twelve monthly reports as one run, each followed by its raw statement. There is no CSV
// step here, so layer is the statements plus the pages.
void BM_TaxReport(benchmark::State &state)
{
    ReportBenchSetup s(int(state.range(0)));
    if (!s.f.ready)
        return state.SkipWithError("database not available");
    const QString rawSql =
        QStringLiteral("select h.inv_date, h.inv_no, coalesce(c.cust_name, ''), h.ref_order, h.total, h.tax, "
                       "coalesce(substr(c.cust_attn,1,40), ''), h.cust_no, coalesce(c.cust_card, '') "
                       "from invoice h left outer join customer c on h.cust_no = c.cust_no "
                       "where substr(h.inv_date,7,4) = ? and substr(h.inv_date,4,2) = ? and "
                       "substr(h.inv_no,5,1) = ? order by h.inv_no");
    Timing t;
    qint64 rows = 0;
    for (auto _ : state) {
        double layer = 0, statements = 0, rawSeconds = 0;
        // Starts again in each run, so the counter shows the rows of one year and not of all runs
        // together.
        rows = 0;
        // One year: its twelve tax months.
        for (int month = 1; month <= 12; ++month) {
            // Month 3 becomes 03, the form that substr(h.inv_date,4,2) yields, as the two are
            // compared as text.
            const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            QElapsedTimer timer;
            timer.start();
            TaxReport report(s.f.db);
            if (!report.run(TaxReportRequest{true, mm, QStringLiteral("2567"), QString(), s.f.providerNo}))
                qFatal("%s", qPrintable(report.error()));
            const double query = double(timer.nsecsElapsed()) / 1e9;
            statements += query;
            benchmark::DoNotOptimize(
                makeTaxReport(report.rows(),
                              TaxReportPrint{true, true, "Bench", "0105555000001", report.totals()})
                    ->preparePages()
                    .pageCount());
            layer += double(timer.nsecsElapsed()) / 1e9;
            // Only this month's query is taken off; statements already holds the earlier months as
            // well.
            t.prepare += double(timer.nsecsElapsed()) / 1e9 - query;
            rows += report.rows().recordCount();
            timer.restart();
            benchmark::DoNotOptimize(raw(s.f.db.database(), rawSql,
                                         {QStringLiteral("2567"), mm, QStringLiteral("2")},
                                         {QStringLiteral("total"), QStringLiteral("tax")}));
            rawSeconds += double(timer.nsecsElapsed()) / 1e9;
        }
        t.layer += layer;
        t.statements += statements;
        t.raw += rawSeconds;
        ++t.runs;
        state.SetIterationTime(layer);
    }
    report(state, t, rows);
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_LineListing)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxReport)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The layouts measure their texts with the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform here, so the variable has to be set before, and a value from the
    // caller is kept. Qt also takes its own options out of argv before the benchmark library reads
    // the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The fixtures are built during this call, when a benchmark first asks for one, but outside
    // the timed parts.
    benchmark::RunSpecifiedBenchmarks();
    // The connections close while the application still stands.
    releaseReportBenchFixtures();
    benchmark::Shutdown();
    return 0;
}
