// The product register at 20,000 products (half stock-tracked, a third of
// those with lots) and 1,000,000 purchase and sale lines, against the same
// statements run raw on the same connection: moving from record to record
// with the display's stock queries (in-stock lot, balance over all lots,
// balance of the lot). Each benchmark times the register's step and the raw
// statements in turn and prints both and their ratio. SQLite through the
// ODBC driver in a temporary folder, and PostgreSQL when KADRILO_PG_PORT
// (and _USER, _PASSWORD) name a server.
#include "core/globals.h"
#include "platform/sql/sqlscript.h"
#include "registers/refpart.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

constexpr int products = 20000;
constexpr int linesPerTable = 500000;

struct Fixture
{
    QTemporaryDir dir;
    QString connString;
    SqlDialect dialect{SqlDialect::Sqlite};
    SqlConnection raw;
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_product_bench"));
        if (connString.isEmpty())
            return;
        if (postgres)
            dialect = SqlDialect(SqlDialect::Postgres);
        QString error;
        const QString schema = benchSchemaFolder(postgres) + QStringLiteral("schema.sql");
        if (!raw.openOdbc(connString) || !SqlScript::runFile(raw, schema, &error)) {
            qWarning("%s %s", qPrintable(raw.lastError()), qPrintable(error));
            return;
        }
        // Products "P00001" ...: even ones tracked, every third tracked one
        // with lots; the lines spread over the products, lots "L0" .. "L4"
        // on the products with lots, the empty lot on the others.
        const QString code = postgres ? QStringLiteral("'P' || lpad(%1::text, 5, '0')")
                                      : QStringLiteral("printf('P%05d', %1)");
        const QString numbers =
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
        SqlText fill(
            "insert into product (pro_no, pro_name, cut_stock, pro_total, attrib, pro_bprice, pro_sprice, "
            "pro_sp2, pro_sp3, pro_sp4, pro_sp5, tax_rate, type_price)");
        fill << numbers.arg(products)
             << QStringLiteral(
                    "select %1, 'สินค้า ' || i, case when i % 2 = 0 then '1' else '0' end, 5, '', 10, "
                    "20, 19, 18, 17, 16, 7, '0' from n")
                    .arg(code.arg(QStringLiteral("i")));
        const QString lineCode = code.arg(QStringLiteral("(1 + i % %1)").arg(products));
        const QString lot =
            QStringLiteral("case when (1 + i % %1) % 6 = 0 then 'L' || (i % 5) else '' end").arg(products);
        SqlText buys(
            "insert into order1 (pro_no, attrib, pro_qty, on_stock, unit_price, pro_sprice, pro_sp2, "
            "pro_sp3, pro_sp4, pro_sp5)");
        buys << numbers.arg(linesPerTable)
             << QStringLiteral(
                    "select %1, %2, 3, case when i % 7 = 0 then '1' else '0' end, 9, 21, 20, 19, 18, 17 "
                    "from n")
                    .arg(lineCode, lot);
        SqlText sales("insert into invoice1 (pro_no, attrib, pro_qty)");
        sales << numbers.arg(linesPerTable) << QStringLiteral("select %1, %2, 1 from n").arg(lineCode, lot);
        for (const SqlText *s : {&fill, &buys, &sales}) {
            if (!raw.exec(*s)) {
                qWarning("%s", qPrintable(raw.lastError()));
                return;
            }
        }
        if (postgres)
            raw.exec(SqlText("vacuum analyze"));
        else
            raw.exec(SqlText("analyze"));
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

void rawRows(SqlConnection &c, const QString &sql, const SqlParams &params = {})
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    c.prepare(q, SqlText(sql), params);
    q.exec();
    while (q.next())
        benchmark::DoNotOptimize(q.record());
}

// The raw statements of one record shown: the next product by key, its
// in-stock lot, and for a tracked product the two balances.
void rawShow(Fixture &f, const QString &after)
{
    QSqlQuery q(f.raw.database());
    q.setForwardOnly(true);
    f.raw.prepare(q, SqlText(f.dialect.limit("select * from product where pro_no > :k order by pro_no", 1)),
                  {{"k", after}});
    q.exec();
    if (!q.next())
        return;
    const QString code = q.value("pro_no").toString();
    if (q.value("cut_stock").toString() != QLatin1String("1"))
        return;
    QString lot;
    {
        QSqlQuery l(f.raw.database());
        l.setForwardOnly(true);
        f.raw.prepare(
            l,
            SqlText(f.dialect.limit("select attrib, unit_price, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
                                    "pro_sp5 from order1 where pro_no = :p and on_stock = '1' order by auto",
                                    1)),
            {{"p", code}});
        l.exec();
        if (l.next())
            lot = l.value(0).toString();
    }
    rawRows(f.raw,
            "select (select coalesce(sum(pro_qty), 0) from order1 where pro_no = :p) - (select "
            "coalesce(sum(pro_qty), "
            "0) from invoice1 where pro_no = :p)",
            {{"p", code}});
    rawRows(
        f.raw,
        "select (select coalesce(sum(pro_qty), 0) from order1 where pro_no = :p and attrib = :l) - (select "
        "coalesce(sum(pro_qty), 0) from invoice1 where pro_no = :p and attrib = :l)",
        {{"p", code}, {"l", lot}});
}

QString productCode(int i)
{
    return QStringLiteral("P%1").arg(1 + i % products, 5, 10, QLatin1Char('0'));
}

// Next record and its display, walking the products from a place far down.
void BM_NextRecordShown(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    ProductSession s(f.dialect);
    s.open(f.connString);
    s.browse().locate("pro_no", productCode(products / 2));
    QString before;
    compareWithRaw(
        state,
        [&](int) {
            before = s.browse().text("pro_no");
            s.browse().next();
            benchmark::DoNotOptimize(s.shownStock());
        },
        [&](int) { rawShow(f, before); });
}

// A located product (the search's back button) and its display.
void BM_LocateRecordShown(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    if (!f.ready)
        return state.SkipWithError("database not available");
    ProductSession s(f.dialect);
    s.open(f.connString);
    const auto code = [](int i) { return productCode((i * 7919) % products); };
    compareWithRaw(
        state,
        [&](int i) {
            s.browse().locate("pro_no", code(i));
            benchmark::DoNotOptimize(s.shownStock());
        },
        [&](int i) {
            // The raw "next after" the code before the one located.
            QString before = code(i);
            before.chop(1);
            rawShow(f, before);
        });
}

BENCHMARK(BM_NextRecordShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateRecordShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
