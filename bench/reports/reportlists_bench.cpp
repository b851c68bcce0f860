// Best sellers and income and expense totals for one year of a shop at full
// size (reportfixture.h), against hand-written SQL that returns the
// same rows and sums, read to its end on the same connection. Each
// benchmark times the report's step and the raw statement in turn and
// prints both and their ratio.
#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "reportfixture.h"
#include "reports/bestsellers.h"
#include "reports/bestsellerslayout.h"
#include "reports/incomeexpense.h"
#include "reports/reportframe.h"
#include "support/benchcompare.h"

#include <QGuiApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

const QString yearFrom = QStringLiteral("01/01/2567");
const QString yearTo = QStringLiteral("31/12/2567");

class QuietMessages final : public Messages::Handler
{
public:
    void show(Messages::Kind, const QString &) override {}
    bool ask(const QString &) override { return false; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
};

SqlDialect dialectOf(const ReportBenchFixture &f)
{
    return ReportFrame::dialect(f.providerNo);
}

bool onPostgres(const ReportBenchFixture &f)
{
    return f.providerNo == QLatin1String("4");
}

// The year's key test written by hand.
QString yearKey(const QString &column)
{
    return QStringLiteral(
               " substr(%1,7,4) || substr(%1,4,2) || substr(%1,1,2) between '25670101' and '25671231' ")
        .arg(column);
}

void rawRows(SqlConnection &c, const QString &sql)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    c.prepare(q, SqlText(sql), {});
    q.exec();
    while (q.next())
        benchmark::DoNotOptimize(q.record());
}

// The year's best sellers by a developer: the lines of kind 1 grouped with
// each product's sums over all lines.
QString rawBestSellers(const ReportBenchFixture &f)
{
    // SQLite is kept off the product index, as the report does.
    const QString kind = onPostgres(f) ? "'1'" : "\"1\"";
    const QString plus = onPostgres(f) ? "" : "+";
    return " select l.pro_no, l.pro_name, sum(l.pro_qty) as sqty, sum(l.total) as st, null as c, a.q, a.t "
           " from invoice h join invoice1 l on h.inv_no = l.inv_no "
           " left join (select pro_no, sum(pro_qty) as q, sum(total) as t from invoice1 group by " +
           plus + "pro_no) a on a.pro_no = l.pro_no where " + yearKey("h.inv_date") +
           " and substr(h.inv_no,5,1) = " + kind + " group by " + plus +
           "l.pro_no, l.pro_name, a.q, a.t order by sqty desc ";
}

const BestSellersRequest yearRanking{yearFrom, yearTo, BestSellersRequest::Mode::Sellers,
                                     BestSellersRequest::RankBy::Quantity, "0"};

// The year's ranking read to its end; its grand total.
double runRanking(ReportBenchFixture &f, DataSet &ranking)
{
    SqlParams params;
    ranking.open(BestSellers::rankingSql(dialectOf(f), yearRanking, params), params);
    return BestSellers::grandTotal(ranking);
}

#define FIXTURE_OR_SKIP                                                                                      \
    ReportBenchSetup setup(int(state.range(0)));                                                             \
    ReportBenchFixture &f = setup.f;                                                                         \
    if (!f.ready)                                                                                            \
        return state.SkipWithError("database not available");                                                \
    QuietMessages quiet;                                                                                     \
    Messages::setHandler(&quiet);

// The ranking read to its end with its grand total.
void BM_BestSellersQuery(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compareWithRaw(
        state,
        [&](int) {
            DataSet ranking(f.db);
            benchmark::DoNotOptimize(runRanking(f, ranking));
        },
        [&](int) { rawRows(f.db, rawBestSellers(f)); });
    Messages::setHandler(nullptr);
}

// The same, then the preview's pages and the CSV file, as the window's
// buttons run them.
void BM_BestSellersPreviewAndCsv(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compareWithRaw(
        state,
        [&](int) {
            DataSet ranking(f.db);
            const double total = runRanking(f, ranking);
            const PreparedReport pages =
                makeBestSellersReport(ranking, {yearRanking.mode, true, total})->preparePages();
            benchmark::DoNotOptimize(pages.pageCount());
            if (!ExportDataSetToText(G.AppPath + "CSV\\" + BestSellers::csvFileName(yearRanking.mode, true),
                                     ranking))
                state.SkipWithError("export failed");
        },
        [&](int) { rawRows(f.db, rawBestSellers(f)); });
    Messages::setHandler(nullptr);
}

// Both totals of the year, every document total to four decimals, halves
// to even, against the plain sums of the two tables.
void BM_IncomeExpenseYear(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compareWithRaw(
        state,
        [&](int) {
            IncomeExpenseTotals totals;
            IncomeExpense::run(f.db, dialectOf(f), {yearFrom, yearTo, {}}, totals);
            benchmark::DoNotOptimize(totals.balance());
        },
        [&](int) {
            for (const char *table : {"invoice", "order0"})
                rawRows(f.db,
                        QStringLiteral(" select sum(sum_total) from %1 where ").arg(QLatin1String(table)) +
                            yearKey("inv_date"));
        });
    Messages::setHandler(nullptr);
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_BestSellersQuery)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BestSellersPreviewAndCsv)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_IncomeExpenseYear)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The connections close while the application still stands.
    releaseReportBenchFixtures();
    benchmark::Shutdown();
    return 0;
}
