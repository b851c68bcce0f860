// Browsing a kind of 100,000 documents among 200,000 headers and 1,000,000
// lines: opening the browse (it stands on the newest document), going to the
// last document from the first, and a search by number prefix with its first
// grid window, each against the same keyed statements run raw through
// QSqlQuery in the same run. Prints both times, their ratio, and the memory
// the open browse holds. Runs on SQLite through the ODBC driver in a
// temporary folder, and on PostgreSQL too when KADRILO_PG_PORT (and _USER,
// _PASSWORD) name a server.
#include "core/settingsrow.h"
#include "documents/documentbrowse.h"
#include "documents/documentsearch.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"
#include "support/rawselect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int headers = 200000;
constexpr int linesPerHeader = 5;

struct Fixture
{
    QTemporaryDir dir;
    SqlConnection db;
    QString providerNo;
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        const QString connString =
            freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_browse_bench"));
        if (connString.isEmpty())
            return;
        providerNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
        const QString folder = benchSchemaFolder(postgres);
        QString error;
        if (!db.openOdbc(connString) || !SqlScript::runFile(db, folder + "schema.sql", &error) ||
            !SqlScript::runFile(db, folder + "seed.sql", &error)) {
            qWarning("%s %s", qPrintable(db.lastError()), qPrintable(error));
            return;
        }
        // Kinds 1 and 2 alternate, so either kind's numbers are spread
        // through the table's number index.
        const QString numbers =
            postgres ? QStringLiteral("select (case when i % 2 = 0 then 'INV-1' else 'VAT-2' end) || "
                                      "lpad((i / 2)::text, 6, '0') as n, i from generate_series(1, %1) i")
                     : QStringLiteral("with recursive s(i) as (select 1 union all select i + 1 from s "
                                      "where i < %1) select (case when i % 2 = 0 then 'INV-1' else 'VAT-2' "
                                      "end) || substr('000000' || (i / 2), -6, 6) as n, i from s");
        const QString headerInsert =
            QStringLiteral("insert into invoice (inv_no, cust_no, inv_date, inv_time, sum_total) "
                           "select n, 'C' || (i % 5000), '15/06/2567', '09:05:00', i % 997 from (%1) h")
                .arg(numbers.arg(headers));
        const QString lineInsert =
            QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty, unit_price) "
                           "select h.inv_no, 'P' || k.k, 1, 10 from invoice h, (%1) k")
                .arg(postgres ? QStringLiteral("select generate_series(1, %1) as k").arg(linesPerHeader)
                              : QStringLiteral("with recursive r(k) as (select 1 union all select k + 1 "
                                               "from r where k < %1) select k from r")
                                    .arg(linesPerHeader));
        for (const QString &sql :
             {QStringLiteral("update tarnsys set PREFIX1 = 'INV-', PREFIX2 = 'VAT-' where OF_ID = 1"),
              headerInsert, lineInsert, QStringLiteral("analyze")}) {
            if (!db.exec(SqlText(sql))) {
                qWarning("%s", qPrintable(db.lastError()));
                return;
            }
        }
        ctx = std::make_unique<DocumentContext>(context());
        browse = std::make_unique<DocumentBrowse>(*ctx, 1);
        ready = browse->open();
    }

    // Open before the timing of the step to the last document.
    std::unique_ptr<DocumentContext> ctx;
    std::unique_ptr<DocumentBrowse> browse;

    DocumentContext context() { return DocumentContext{db, *readSettingsRow(db), providerNo, 5000}; }
};

Fixture &fixture(int postgres)
{
    static std::unique_ptr<Fixture> f[2];
    if (!f[postgres])
        f[postgres] = std::make_unique<Fixture>(postgres == 1);
    return *f[postgres];
}

const QVariantList kindValues{QStringLiteral("INV-1000000"), QStringLiteral("INV-1999999"),
                              QStringLiteral("INV-1")};
const QString kindWhere = QStringLiteral("inv_no >= ? and inv_no <= ? and substr(inv_no, 1, 5) = ?");

enum class Step
{
    Open,
    Last,
    Search
};

void runEngine(Fixture &f, Step step)
{
    const DocumentContext &ctx = *f.ctx;
    DocumentBrowse browse(ctx, 1);
    switch (step) {
    case Step::Open:
        if (!browse.open() || browse.number() != "INV-1100000")
            qFatal("open: %s", qPrintable(browse.number()));
        break;
    case Step::Last:
        if (!f.browse->first() || !f.browse->last() || f.browse->number() != "INV-1100000")
            qFatal("last");
        break;
    case Step::Search: {
        KeyedDataSet list(ctx.db);
        const auto found = DocumentSearch::showFound(list, ctx, 1, DocumentSearch::Field::Number,
                                                     QStringLiteral("INV-10999"));
        if (!found.ok || list.valueAt(63, QStringLiteral("inv_no")).toString() != "INV-1099963")
            qFatal("search");
        break;
    }
    }
}

void runRaw(Fixture &f, Step step)
{
    QSqlDatabase db = f.db.database();
    const QString one = QStringLiteral("select inv_no from invoice where %1 order by inv_no %2 limit 1");
    switch (step) {
    case Step::Open:
        rawSelect(db, one.arg(kindWhere, QString()), kindValues);
        rawSelect(db, one.arg(kindWhere, QStringLiteral("desc")), kindValues);
        break;
    case Step::Last:
        rawSelect(db, one.arg(kindWhere, QString()), kindValues);
        rawSelect(db, one.arg(kindWhere, QStringLiteral("desc")), kindValues);
        break;
    case Step::Search: {
        QVariantList values = kindValues;
        values << QStringLiteral("INV-10999%");
        rawSelect(db, one.arg(kindWhere + QStringLiteral(" and inv_no like ?"), QString()), values);
        rawSelect(
            db,
            QStringLiteral("select inv_no, cust_no, inv_date, inv_time, sum_total from invoice where %1 and "
                           "inv_no like ? order by inv_no limit 64")
                .arg(kindWhere),
            values);
        break;
    }
    }
}

void BM_Browse(benchmark::State &state)
{
    Fixture &f = fixture(int(state.range(0)));
    if (!f.ready)
        return state.SkipWithError("database not available");
    const auto step = Step(state.range(1));
    compareWithRaw(
        state, [&](int) { runEngine(f, step); }, [&](int) { runRaw(f, step); });
    if (step == Step::Open) {
        // What an open browse keeps: its current row, measured as the
        // growth of the process over a thousand of them.
        const DocumentContext &ctx = *f.ctx;
        std::vector<std::unique_ptr<DocumentBrowse>> open;
        const qint64 before = residentBytes();
        for (int n = 0; n < 1000; ++n) {
            open.push_back(std::make_unique<DocumentBrowse>(ctx, 1));
            open.back()->open();
        }
        state.counters["browse_bytes"] = benchmark::Counter(double(residentBytes() - before) / 1000);
    }
}

// First argument 0: SQLite through ODBC; 1: PostgreSQL. Second: open, last, search.
BENCHMARK(BM_Browse)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
