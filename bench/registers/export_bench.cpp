// The product report at 20,000 products (half tracked, a third with lots)
// and 1,000,000 document lines (half purchases in order1, half sales in
// invoice1): listing every product with its figures, and listing them and
// writing both export files, against one grouped statement computing the
// same figures read to its end on the same connection. Each benchmark times
// the report's step and the raw statement in turn and prints both and their
// ratio. Runs on SQLite through the ODBC driver in a temporary folder, and
// on PostgreSQL too when KADRILO_PG_PORT (and _USER, _PASSWORD) name a
// server.
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/sql/sqlscript.h"
#include "registers/productexport.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int products = 20000;
constexpr int linesPerTable = 500000;

// The figures of every product the way a developer would write them by
// hand: the product rows with both grouped sums joined.
const char *rawFigures = " select p.*, "
                         " case when p.cut_stock = '1' then coalesce(b.qty, 0) else 0 end as m_pro_in_all, "
                         " case when p.cut_stock = '1' then coalesce(s.qty, 0) else 0 end as m_pro_out_all, "
                         " case when p.cut_stock = '1' then coalesce(b.qty, 0) - coalesce(s.qty, 0) "
                         "   else 0 end as m_pro_total "
                         " from product p "
                         " left join (select pro_no, sum(pro_qty) as qty from order1 group by pro_no) b "
                         "   on b.pro_no = p.pro_no "
                         " left join (select pro_no, sum(pro_qty) as qty from invoice1 group by pro_no) s "
                         "   on s.pro_no = p.pro_no "
                         " order by p.pro_no ";

class QuietMessages final : public Messages::Handler
{
public:
    void show(Messages::Kind, const QString &) override {}
    bool ask(const QString &) override { return false; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }
};

struct Fixture
{
    QTemporaryDir dir;
    QString connString;
    SqlConnection raw;
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_export_bench"));
        if (connString.isEmpty())
            return;
        QString error;
        const QString schema = benchSchemaFolder(postgres) + QStringLiteral("schema.sql");
        if (!raw.openOdbc(connString) || !SqlScript::runFile(raw, schema, &error)) {
            qWarning("%s %s", qPrintable(raw.lastError()), qPrintable(error));
            return;
        }
        const QString series = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                                              "where i < %1)");
        const QString code = postgres ? QStringLiteral("'P' || lpad((%1)::text, 5, '0')")
                                      : QStringLiteral("printf('P%05d', %1)");
        // Even products are tracked; every third has lots L0 .. L4.
        SqlText fillProducts("insert into product (pro_no, pro_name, pro_group, pro_brand, pro_type, pro_sprice, "
                             "pro_total, cut_stock, type_price, pro_unit)");
        fillProducts << series.arg(products)
                     << QStringLiteral("select %1, 'สินค้า ' || %1, 'G' || (i %% 7), 'R1', 'R2', i * 1.25, 0, "
                                       "case when i %% 2 = 0 then '1' else '0' end, '0', 'ชิ้น' from n")
                            .arg(code.arg("i"))
                            .replace(QStringLiteral("%%"), QStringLiteral("%"));
        bool ok = raw.exec(fillProducts);
        for (const char *table : {"order1", "invoice1"}) {
            const QString product = QStringLiteral("(i %% %1) + 1").arg(products).replace("%%", "%");
            SqlText fill(QStringLiteral("insert into %1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount)")
                             .arg(QLatin1String(table)));
            fill << series.arg(linesPerTable)
                 << QStringLiteral("select 'D' || (i / 50), %1, case when (%2) %% 3 = 0 then 'L' || (i %% 5) "
                                   "else '' end, 1 + i %% 4, 10, 0 from n")
                        .arg(code.arg(product), product)
                        .replace(QStringLiteral("%%"), QStringLiteral("%"));
            ok = ok && raw.exec(fill);
        }
        if (!ok) {
            qWarning("%s", qPrintable(raw.lastError()));
            return;
        }
        raw.exec(SqlText(postgres ? "vacuum analyze" : "analyze"));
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

void rawRows(SqlConnection &c, const char *sql)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    c.prepare(q, SqlText(sql), {});
    q.exec();
    while (q.next())
        benchmark::DoNotOptimize(q.record());
}

// The export steps take no iteration number.
void compare(benchmark::State &state, const std::function<void()> &layer, const std::function<void()> &raw)
{
    compareWithRaw(state, [&](int) { layer(); }, [&](int) { raw(); });
}

#define FIXTURE_OR_SKIP                                                                                      \
    Fixture &f = fixture(state.range(0));                                                                    \
    if (!f.ready)                                                                                            \
        return state.SkipWithError("database not available");                                                \
    G.AppPath = f.dir.path() + QLatin1Char('/');                                                             \
    QuietMessages quiet;                                                                                     \
    Messages::setHandler(&quiet);                                                                            \
    ProductExport work(f.raw);

// Every product with its figures, every row read, as the grid and the
// report read them; the lots of the first product follow.
void BM_ListAll(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compare(
        state,
        [&] {
            work.process(ProductFind::All, {}, ProductOrder::Code);
            benchmark::DoNotOptimize(work.products().recordCount());
        },
        [&] { rawRows(f.raw, rawFigures); });
    Messages::setHandler(nullptr);
}

// The same list, then the product file and the barcode file.
void BM_ListAndExport(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    compare(
        state,
        [&] {
            work.process(ProductFind::All, {}, ProductOrder::Code);
            if (!work.exportProducts() || !work.exportBarcodes())
                state.SkipWithError("export failed");
        },
        [&] { rawRows(f.raw, rawFigures); });
    Messages::setHandler(nullptr);
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_ListAll)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListAndExport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
