// The stock card, cost of remaining inventory, re-order point, member
// points, profit per sold line and expiry reports on 20,000 products, 20,000
// customers and 1,000,000 document lines (half purchases, half sales, on
// 40,000 documents over two years; a third of the products kept in lots,
// some lots NULL; one product on a line in a hundred), each end to end with
// the preparation of its printed pages, against one statement computing the
// same rows read to its end on the same connection. Each benchmark times
// the report and the raw statement in turn and prints both and their ratio,
// and whether the two gave the same rows.
// Runs on SQLite through the ODBC driver in a temporary folder, and on
// PostgreSQL too when KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlscript.h"
#include "reports/expiryreport.h"
#include "reports/expiryreportlayout.h"
#include "reports/inventorycost.h"
#include "reports/inventorycostlayout.h"
#include "reports/memberpoints.h"
#include "reports/memberpointslayout.h"
#include "reports/profitreport.h"
#include "reports/profitreportlayout.h"
#include "reports/reorderpoint.h"
#include "reports/reorderpointlayout.h"
#include "reports/stockcard.h"
#include "reports/stockcardlayout.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace {

// The seed makes this many products and this many customers as well. The document insert below
// spreads its customers with a literal 20000, so that number has to follow any change here.
constexpr int products = 20000;
// The count is for one line table. The purchase pass and the sale pass each insert 500,000 lines,
// which gives the 1,000,000 in all.
constexpr int linesPerTable = 500000;
// With 25 lines to a document, 500,000 / 25 = 20,000 documents per pass. The division has to come
// out even, or the last lines would name a document that no head row carries.
constexpr int linesPerDocument = 25;

// Builds one filled database in its constructor and keeps the connection that the benchmarks read
// from. Every early return leaves `ready` false, which is how a benchmark learns to skip.
struct Fixture
{
    // Declared before `raw` because members are destroyed in reverse order: the connection goes
    // first, then the folder that holds the SQLite file.
    QTemporaryDir dir;
    QString connString;
    SqlConnection raw;
    bool postgres = false;
    bool ready = false;

    explicit Fixture(bool pg) : postgres(pg)
    {
        connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_stockreports_bench"));
        if (connString.isEmpty())
            return;
        QString error;
        const QString schema = benchSchemaFolder(postgres) + QStringLiteral("schema.sql");
        // The script runs only if the connection opened. Either step may be the one that failed,
        // so the warning prints the connection's error and the script's together.
        if (!raw.openOdbc(connString) || !SqlScript::runFile(raw, schema, &error)) {
            qWarning("%s %s", qPrintable(raw.lastError()), qPrintable(error));
            return;
        }
        bool ok = true;
        // Once a statement fails, `ok` short-circuits the ones after it, so the connection's last
        // error still belongs to the first failure when it is printed below. The texts arrive with
        // their %1 markers filled, and only then are doubled percent signs halved: "i %% 50" is
        // sent as "i % 50".
        const auto run = [&](const QString &sql) {
            ok = ok && raw.exec(SqlText(QString(sql).replace(QStringLiteral("%%"), QStringLiteral("%"))));
        };
        // A recursive table n with i running from 1 to the given count. Put before an insert ...
        // select, it makes one row per i without sending the rows from here.
        const QString series =
            QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                           "where i < %1) ");
        // An SQL expression for `prefix` followed by `value` filled with zeros to `width`: prefix
        // P, value 7 and width 5 give P00007. The value must fit the width, because lpad cuts a
        // longer text where printf lets it grow; 20,000 fits both widths used here.
        const auto pad = [&](const QString &prefix, const QString &value, int width) {
            const QString w = QString::number(width);
            return postgres ? QLatin1Char('\'') + prefix + QStringLiteral("' || lpad((") + value +
                                  QStringLiteral(")::text, ") + w + QStringLiteral(", '0')")
                            : QStringLiteral("printf('") + prefix + QStringLiteral("%%0") + w +
                                  QStringLiteral("d', ") + value + QLatin1Char(')');
        };
        // The Buddhist-era "dd/mm/yyyy" of day `days` from 1 January 2023.
        const auto thaiDate = [&](const QString &days) {
            // The parentheses around %1 are needed because `days` is itself an expression such as
            // i % 730, and || binds tighter than % in SQLite. Day 0 gives 01/01/2566, day 365
            // gives 01/01/2567, and day 729, the last one used, gives 30/12/2567, as 2024 is a
            // leap year.
            return postgres ? QStringLiteral("to_char(date '2023-01-01' + (%1), 'DD/MM/') || "
                                             "(extract(year from date '2023-01-01' + (%1))::int + 543)")
                                  .arg(days)
                            : QStringLiteral(
                                  "strftime('%%d/%%m/', date('2023-01-01', '+' || (%1) || ' days')) || "
                                  "(cast(strftime('%%Y', date('2023-01-01', '+' || (%1) || ' days')) as "
                                  "integer) + 543)")
                                  .arg(days);
        };
        // Re-order points run from 0 to 49, and cut_stock is '1' for even numbers only. The
        // re-order statement further down filters on that flag, so half of the products can appear
        // in it.
        run(series.arg(products) +
            QStringLiteral(
                "insert into product (pro_no, pro_name, pro_rorder, cut_stock, pro_unit) select %1, "
                "'สินค้า ' || i, i %% 50, case when i %% 2 = 0 then '1' else '0' end, 'ชิ้น' from n")
                .arg(pad(QStringLiteral("P"), QStringLiteral("i"), 5)));
        // The groups cycle through the five letters: customer 1 takes position 2 and is in B,
        // customer 5 takes position 1 and is in A.
        run(series.arg(products) +
            QStringLiteral("insert into customer (cust_no, cust_name, cust_group) select %1, 'ลูกค้า ' || i, "
                           "substr('ABCDE', 1 + i %% 5, 1) from n")
                .arg(pad(QStringLiteral("C"), QStringLiteral("i"), 5)));
        // One row holds the value of each customer group in the column of that letter, and the
        // member points statement picks the column by cust_group.
        run(QStringLiteral("insert into point (A, B, C, D, E) values (100, 50, 25, 10, 0)"));
        const int documents = linesPerTable / linesPerDocument;
        // The first pass fills order0 and order1 with purchases, the second fills invoice and
        // invoice1 with sales. Both use the same formulas, apart from the kind digit and the
        // expiry date.
        for (const bool purchases : {true, false}) {
            // The fifth character of a number is its kind: 3 or 4 for purchases, 1 or 2 for sales,
            // the first of each pair on even documents. Purchase 7 becomes A0004000007. The line
            // insert below builds the number again from its own document expression, so the two
            // must change together or the joins find nothing.
            const QString number =
                QStringLiteral("'A000' || (case when i %% 2 = 0 then %1 else %2 end) || %3")
                    .arg(purchases ? "'3'" : "'1'", purchases ? "'4'" : "'2'",
                         pad({}, QStringLiteral("i"), 6));
            // Document i goes to customer 1 + i % 20000, so in each pass every customer gets
            // exactly one document. For sales, the even documents of kind 1 fall on odd customers
            // and those of kind 2 on even customers.
            run(series.arg(documents) +
                QStringLiteral(
                    "insert into %1 (inv_no, of_no, inv_date, inv_time, due_date, cust_no, discount, "
                    "after_discount, sum_total, fg_ok) select %2, '00' || (1 + i %% 2), %3, '10:00:00', "
                    "%3, %4, i %% 3, 100 + i %% 900, 100 + i %% 900, 1 from n")
                    .arg(purchases ? "order0" : "invoice", number, thaiDate(QStringLiteral("i %% 730")),
                         pad(QStringLiteral("C"), QStringLiteral("1 + i %% 20000"), 5)));
            // Line i belongs to document i / 25; every hundredth is product 1.
            const QString product =
                QStringLiteral("case when i %% 100 = 0 then 1 else 1 + ((i %% %1) * 7919) %% %1 end")
                    .arg(products);
            const QString doc = QStringLiteral("(1 + (i - 1) / %1)").arg(linesPerDocument);
            run(series.arg(linesPerTable) +
                QStringLiteral(
                    "insert into %1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, discount, "
                    "exp_date, pro_unit, price) select 'A000' || (case when %2 %% 2 = 0 then %3 else "
                    "%4 end) || %5, %6, 'สินค้า ' || (%7), case when (%7) %% 3 <> 0 then '' when i %% 11 = 0 "
                    "then null else 'L' || (i %% 5) end, 1 + i %% 4, 10 + i %% 7, i %% 3, %8, 'ชิ้น', "
                    "(1 + i %% 4) * 10 from n")
                    .arg(purchases ? "order1" : "invoice1", doc, purchases ? "'3'" : "'1'",
                         purchases ? "'4'" : "'2'", pad({}, doc, 6), pad(QStringLiteral("P"), product, 5),
                         product, purchases ? thaiDate(QStringLiteral("i %% 730")) : QStringLiteral("''")));
        }
        if (!ok) {
            qWarning("%s", qPrintable(raw.lastError()));
            return;
        }
        // Gathers the planner's statistics after the bulk load, so that the reports and the raw
        // statements are both planned for tables of this size.
        raw.exec(SqlText(postgres ? "vacuum analyze" : "analyze"));
        G.ConnString = connString;
        G.ProviderNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
        G.setLanguageFlag(QStringLiteral("0"));
        // Set last, so it is true only for a database with its schema and all of its rows in
        // place.
        ready = true;
    }

    // The provider number the report requests take: "3" for SQLite, "4" for PostgreSQL.
    QString provider() const { return postgres ? QStringLiteral("4") : QStringLiteral("3"); }
};

// Both databases are built on the first call, whichever is asked for, and then kept for the whole
// run. The benchmarks call this before their timed loop, so the filling is not part of any
// measured time. Without a named PostgreSQL server the second one returns early and stays not
// ready.
Fixture &fixture(bool postgres)
{
    static Fixture sqlite(false);
    static Fixture pg(true);
    return postgres ? pg : sqlite;
}

// The row count and the sum of one quantity column: the report's rows and
// the raw statement's must agree, or the comparison means nothing.
struct Digest
{
    int rows = 0;
    double sum = 0;
};

// Reads the raw statement to its end; its digest on column `column`
// (counted from the end when negative) when `digest` is given.
void rawRows(SqlConnection &c, const QString &sql, int column = 0, Digest *digest = nullptr)
{
    QSqlQuery q(c.database());
    // Rows are read once from first to last, so the driver need not keep those already passed.
    q.setForwardOnly(true);
    if (!c.prepare(q, SqlText(sql), {}) || !q.exec())
        qWarning("raw: %s", qPrintable(c.lastError() + q.lastError().text()));
    // After a failed prepare or exec, next() gives false at once and the digest stays at zero
    // rows, which compareRows then reports as a difference.
    while (q.next()) {
        const QSqlRecord r = q.record();
        // The record copies every column of the row, and this keeps the compiler from dropping
        // that work as unused.
        benchmark::DoNotOptimize(r);
        if (digest) {
            ++digest->rows;
            // A negative column counts back from the end: -1 in a row of 14 columns is column 13.
            // Statements that select a whole table with * need this, since their position from the
            // front depends on the schema.
            digest->sum += r.value(column < 0 ? r.count() + column : column).toDouble();
        }
    }
}

Digest digestOf(DataSet &rows, const QString &column)
{
    Digest d;
    d.rows = rows.recordCount();
    // The column is looked up by name once, not for each row of the loop.
    const int c = rows.fieldIndex(column);
    for (int row = 0; row < d.rows; ++row)
        d.sum += rows.valueAt(row, c).toDouble();
    return d;
}

// Times the report and the raw statement as compareWithRaw does, and prints
// "same_rows" 1 when the rows the report left in `rows` agree with the raw
// statement's (read on its first run; the sum costs nothing beside the
// reading).
void compareRows(benchmark::State &state, const std::function<void(int)> &report, DataSet &rows,
                 const QString &column, SqlConnection &c, const QString &raw, int rawColumn)
{
    Digest theirs;
    // Only run 0 hands over the digest. It adds up without a reset, so three runs would give three
    // times the rows and the sum.
    compareWithRaw(state, report, [&](int i) { rawRows(c, raw, rawColumn, i == 0 ? &theirs : nullptr); });
    // Taken after the timed loop, so reading the rows again costs the report nothing. It sees what
    // the last run left in `rows`.
    const Digest ours = digestOf(rows, column);
    // The row counts must be equal, but the sums may differ by a millionth, as doubles added in
    // another order round differently. A sum of 1,250,000 allows 1.25, and sums below 1 allow
    // 0.000001.
    const bool same = ours.rows == theirs.rows &&
                      std::abs(ours.sum - theirs.sum) <= 1e-6 * std::max(1.0, std::abs(theirs.sum));
    if (!same)
        qWarning("the report's rows differ from the raw statement's: %d rows, sum %.4f against %d, %.4f",
                 ours.rows, ours.sum, theirs.rows, theirs.sum);
    state.counters["same_rows"] = same ? 1 : 0;
}

QString dateKey(const QString &column)
{
    // Turns "31/12/2567" into "25671231", whose order as text is the order in time, so `between`
    // works on it. This holds only for dates with two digits for day and month.
    return QStringLiteral("substr(%1,7,4) || substr(%1,4,2) || substr(%1,1,2)").arg(column);
}

// The preview's preparation of the printed pages; when the benchmark's
// second argument leaves it out, the rows read to their end, to show the
// report's own part.
void preparePages(const benchmark::State &state, DataSet &rows, const std::unique_ptr<Report> &report)
{
    // The caller has already made the report object when this runs, so its making is timed in both
    // cases; only the preparation of the pages depends on the argument.
    if (state.range(1))
        benchmark::DoNotOptimize(report->preparePages().pageCount());
    else
        benchmark::DoNotOptimize(rows.recordCount());
}

// Declares `f` in the benchmark that uses it and may return from that function, so it has to stand
// at the top of a void benchmark with a parameter named `state`.
#define FIXTURE_OR_SKIP                                                                                      \
    Fixture &f = fixture(state.range(0));                                                                    \
    if (!f.ready)                                                                                            \
        return state.SkipWithError("database not available");

// The card of product 1 (a line in a hundred) over the two years.
void BM_StockCard(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    SqlConnection work;
    // The report's data sets live in an SQLite database in memory, apart from the business data it
    // reads through f.raw. The connection is declared before them and so outlives them.
    work.openSqliteMemory();
    const StockCard::Request request{f.provider(), QStringLiteral("P00001"), QStringLiteral("01/01/2566"),
                                     QStringLiteral("31/12/2567"), QStringLiteral("1")};
    // The same key is used in both halves of the union, for the date range and for the final order
    // by date, time and number.
    const QString key = dateKey(QStringLiteral("h.inv_date"));
    const QString raw =
        QStringLiteral(
            "select h.inv_no as n, h.inv_date, h.inv_time as t, h.due_date, h.cust_no, h.sum_total, h.fg_ok, "
            "l.pro_no, l.pro_name, l.pro_qty, l.pro_unit, l.price, c.cust_name, %1 as k from order0 h "
            "join order1 l on l.inv_no = h.inv_no left join supply c on c.cust_no = h.cust_no where "
            "l.pro_no = 'P00001' and %1 between '25660101' and '25671231' union all select h.inv_no, "
            "h.inv_date, h.inv_time, h.due_date, h.cust_no, h.sum_total, h.fg_ok, l.pro_no, l.pro_name, "
            "l.pro_qty, l.pro_unit, l.price, c.cust_name, %1 as k from invoice h join invoice1 l on "
            "l.inv_no = h.inv_no left join customer c on c.cust_no = h.cust_no where l.pro_no = "
            "'P00001' and %1 between '25660101' and '25671231' order by k, t, n")
            .arg(key);
    DataSet period(work), printed(work);
    // Product 1 has 5,000 purchase lines and 5,000 sale lines, all dated within the range, so the
    // raw statement gives 10,000 rows. Column 9, counted from 0, is l.pro_qty.
    compareRows(
        state,
        [&](int) {
            StockCard::Balances b;
            QString error;
            if (!StockCard::build(f.raw, work, period, printed, request, &b, &error))
                state.SkipWithError("stock card failed");
            StockCardPrintRequest print;
            // The print request holds a pointer to `printed`, which is declared outside the lambda
            // and outlives the report made from it.
            print.rows = &printed;
            print.balances = b;
            preparePages(state, printed, makeStockCardReport(print));
        },
        printed, QStringLiteral("Pro_Qty"), f.raw, raw, 9);
}

void BM_InventoryCost(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    SqlConnection work;
    work.openSqliteMemory();
    // One row per product and lot that was ever bought, with purchases less sales in column 2.
    // coalesce puts NULL and empty lots into one group; without it the join would lose the NULL
    // ones, as NULL equals nothing. A lot is valued at its own average, a row without a lot at the
    // average of all purchases of the product: 2 pieces at 11 and 4 at 14 give 78 / 6 = 13. The
    // zero cases avoid a division by zero.
    const QString raw = QStringLiteral(
        "select b.pro_no, b.lot, b.qty - coalesce(s.qty, 0), case when b.lot <> '' then case when b.qty = 0 "
        "then 0 "
        "else b.val / b.qty end when pa.qty = 0 then 0 else pa.val / pa.qty end from (select pro_no, "
        "coalesce(attrib, '') as lot, sum(pro_qty) as qty, sum(pro_qty * unit_price) as val from order1 "
        "group by "
        "pro_no, coalesce(attrib, '')) b left join (select pro_no, coalesce(attrib, '') as lot, sum(pro_qty) "
        "as qty "
        "from invoice1 group by pro_no, coalesce(attrib, '')) s on s.pro_no = b.pro_no and s.lot = b.lot "
        "join "
        "(select pro_no, sum(pro_qty) as qty, sum(pro_qty * unit_price) as val from order1 group by pro_no) "
        "pa on "
        "pa.pro_no = b.pro_no order by b.pro_no, b.lot");
    DataSet rows(work);
    compareRows(
        state,
        [&](int) {
            InventoryCost::Totals totals;
            QString error;
            if (!InventoryCost::build(f.raw, work, rows, {false, {}, InventoryCost::Order::Code}, &totals,
                                      &error))
                state.SkipWithError("cost failed");
            preparePages(state, rows, makeInventoryCostReport(rows, totals, false));
        },
        rows, QStringLiteral("m_pro_total"), f.raw, raw, 2);
}

void BM_ReorderPoint(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    const QString desk = ReorderPoint::newDeskKey();
    // Stock is purchases less sales, and a product is listed only when it is below its re-order
    // point: point 40 with 100 bought and 75 sold leaves 25 and a fill of 15, while a stock of
    // exactly 40 leaves the product out. The outer select is there because `where` cannot use the
    // name `fill` at the level that defines it.
    const QString raw = QStringLiteral(
        "select * from (select p.pro_no, p.pro_name, p.pro_rorder, coalesce(b.qty, 0) - coalesce(s.qty, 0) "
        "as "
        "total, p.pro_rorder - (coalesce(b.qty, 0) - coalesce(s.qty, 0)) as fill from product p left join "
        "(select "
        "pro_no, sum(pro_qty) as qty from order1 group by pro_no) b on b.pro_no = p.pro_no left join (select "
        "pro_no, sum(pro_qty) as qty from invoice1 group by pro_no) s on s.pro_no = p.pro_no where "
        "p.cut_stock = "
        "'1') x where fill > 0 order by pro_no");
    DataSet rows(f.raw);
    compareRows(
        state,
        [&](int) {
            QString error;
            if (ReorderPoint::run(f.raw, rows, desk, ReorderPoint::Order::Code, &error) !=
                ReorderPoint::Outcome::Shown)
                state.SkipWithError("re-order failed");
            preparePages(state, rows, makeReorderPointReport(rows, false));
        },
        rows, QStringLiteral("pro_total"), f.raw, raw, 3);
    // One desk key serves all the runs. It is cleared only here because compareRows still reads
    // `rows` for its digest after the last run.
    ReorderPoint::clear(f.raw, desk);
}

void BM_MemberPoints(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    const QString desk = ReorderPoint::newDeskKey();
    MemberPoints::Request request;
    request.providerNo = f.provider();
    request.haveVat = QStringLiteral("0");
    // The amounts count sales of kind 1 only. Customer C00003 has sale 2, of kind 1, and so 100 +
    // 2 = 102; customer C00002 has sale 1, of kind 2, and gets 0 from coalesce. The left join on 1
    // = 1 would keep every customer even with an empty point table.
    const QString raw = QStringLiteral(
        "select c.cust_no, c.cust_name, coalesce(a.amount, 0), case c.cust_group when 'A' then r.A when 'B' "
        "then "
        "r.B when 'C' then r.C when 'D' then r.D when 'E' then r.E end from customer c left join (select "
        "cust_no, "
        "sum(after_discount) as amount from invoice where substr(inv_no, 5, 1) = '1' group by cust_no) a on "
        "a.cust_no = c.cust_no left join (select A, B, C, D, E from point limit 1) r on 1 = 1 order by "
        "c.cust_no");
    DataSet rows(f.raw);
    // Column 2 of the raw statement is the amount, set against the report's mbath.
    compareRows(
        state,
        [&](int) {
            if (MemberPoints::run(f.raw, rows, desk, request) != MemberPoints::Outcome::Shown)
                state.SkipWithError("points failed");
            preparePages(state, rows, makeMemberPointsReport(rows));
        },
        rows, QStringLiteral("mbath"), f.raw, raw, 2);
    MemberPoints::clear(f.raw, desk);
}

// The sale lines of 2567 (kind 1).
void BM_Profit(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    ProfitReport::Request request;
    request.providerNo = f.provider();
    request.haveVat = QStringLiteral("0");
    request.from = QStringLiteral("01/01/2567");
    request.to = QStringLiteral("31/12/2567");
    // The last column is the unit cost. A line with a lot takes the net price of the first
    // purchase of that product and lot, the one with the lowest `auto`; a line without one takes
    // the weighted net average of the product's purchases without a lot. NULL and empty lots both
    // go the second way.
    const QString raw =
        QStringLiteral(
            "select l.*, h.inv_date, h.discount, case when coalesce(l.attrib, '') <> '' then lc.net when "
            "av.qty = 0 "
            "then 0 else av.val / av.qty end from invoice h join invoice1 l on l.inv_no = h.inv_no left join "
            "(select o.pro_no, o.attrib, o.unit_price - o.unit_price * o.discount / 100 as net from order1 o "
            "join "
            "(select min(auto) as a from order1 where coalesce(attrib, '') <> '' group by pro_no, attrib) f "
            "on "
            "f.a = o.auto) lc on lc.pro_no = l.pro_no and lc.attrib = l.attrib left join (select pro_no, "
            "sum(pro_qty) as qty, sum(pro_qty * unit_price * (1 - discount / 100)) as val from order1 where "
            "coalesce(attrib, '') = '' group by pro_no) av on av.pro_no = l.pro_no where %1 between "
            "'25670101' and "
            "'25671231' and substr(h.inv_no, 5, 1) = '1' order by h.inv_no, l.auto")
            .arg(dateKey(QStringLiteral("h.inv_date")));
    DataSet rows(f.raw);
    // The cost is compared by column -1, since l.* puts as many columns before it as invoice1 has.
    compareRows(
        state,
        [&](int) {
            ProfitReport::Totals totals;
            QString error;
            if (!ProfitReport::run(rows, request, &totals, &error))
                state.SkipWithError("profit failed");
            preparePages(state, rows, makeProfitReport(rows, totals, false));
        },
        rows, QStringLiteral("min_price"), f.raw, raw, -1);
}

// The purchase lines expiring in 2567.
void BM_Expiry(benchmark::State &state)
{
    FIXTURE_OR_SKIP
    ExpiryReport::Request request;
    request.providerNo = f.provider();
    request.from = QStringLiteral("01/01/2567");
    request.to = QStringLiteral("31/12/2567");
    // The stock is that of the product and lot as a whole, not of one expiry date, so a lot bought
    // on several documents shows the same figure on each of its rows.
    const QString raw =
        QStringLiteral(
            "select d.*, coalesce(b.qty, 0) - coalesce(s.qty, 0) from (select distinct pro_no, pro_name, "
            "coalesce(attrib, '') as lot, pro_unit, exp_date, inv_no from order1 where %1 between '25670101' "
            "and "
            "'25671231') d left join (select pro_no, coalesce(attrib, '') as lot, sum(pro_qty) as qty from "
            "order1 "
            "group by pro_no, coalesce(attrib, '')) b on b.pro_no = d.pro_no and b.lot = d.lot left join "
            "(select "
            "pro_no, coalesce(attrib, '') as lot, sum(pro_qty) as qty from invoice1 group by pro_no, "
            "coalesce(attrib, '')) s on s.pro_no = d.pro_no and s.lot = d.lot order by d.pro_no")
            .arg(dateKey(QStringLiteral("exp_date")));
    DataSet rows(f.raw);
    // The stock is the last column, after all those of d.*, hence -1.
    compareRows(
        state,
        [&](int) {
            if (!ExpiryReport::run(rows, request))
                state.SkipWithError("expiry failed");
            preparePages(state, rows, makeExpiryReport(rows, false));
        },
        rows, QStringLiteral("mtotal"), f.raw, raw, -1);
}

// First argument 0: SQLite through ODBC, 1: PostgreSQL; second 1: with the
// preparation of the printed pages, 0: without.
BENCHMARK(BM_StockCard)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Manual time makes the printed time the report's alone, as compareWithRaw sets it; otherwise the
// raw statement run in the same iteration would count too. The two lists give four runs for each
// benchmark.
BENCHMARK(BM_InventoryCost)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ReorderPoint)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_MemberPoints)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Profit)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Expiry)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object, which chooses its platform plugin when it is
    // made. With "offscreen" the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives through all the benchmarks, because Qt's fonts, which laying out text depends on, need
    // a QGuiApplication.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
