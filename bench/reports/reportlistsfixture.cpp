/*
 * Fills a database for the report benchmarks from row numbers, so that no input data is needed.
 * The constructor creates the database, loads the schema, inserts products, customers and document
 * headers, then the lines, and sets ready last. The line inserts do not read the headers but work
 * out the document numbers again, so both formulas must change together. A failure only warns and
 * leaves ready false, which callers have to check. A finished build also puts its connection
 * string and provider into G.
 */
#include "reportlistsfixture.h"

#include "core/globals.h"
#include "platform/sql/sqlscript.h"
#include "support/benchdatabase.h"

namespace {

// Rows 1 .. count of a recursive series, then `select`.
SqlText series(int count, const QString &select)
{
    // Only this part goes through arg(); the select is appended afterwards, since arg() would take
    // the %06 of a printf('%06d', ...) for a place marker. count must be at least 1, as the first
    // row comes before the test.
    SqlText sql(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)")
                    .arg(count));
    sql << select;
    return sql;
}

} // namespace

// dir is declared before db, so the folder exists before the database is opened and is removed
// only after db is destroyed.
ReportListsFixture::ReportListsFixture(bool pg) : postgres(pg)
{
    connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_reportlists_bench"));
    if (connString.isEmpty())
        return;
    QString error;
    if (!db.openOdbc(connString) ||
        !SqlScript::runFile(db, benchSchemaFolder(postgres) + "schema.sql", &error)) {
        qWarning("%s %s", qPrintable(db.lastError()), qPrintable(error));
        return;
    }
    // Zero-padded decimal text of an integer expression.
    auto padded = [this](const QString &expr, int width) {
        const QString w = QString::number(width);
        return postgres ? "lpad((" + expr + ")::text, " + w + ", '0')"
                        : "printf('%0" + w + "d', " + expr + ")";
    };
    // A date of the three years from the row number.
    const QString date = padded("1 + i % 28", 2) + " || '/' || " + padded("1 + (i / 28) % 12", 2) +
                         " || '/' || (2566 + i % 3)";
    // Products in a scattered order (7919 is prime to 20,000).
    const QString product = "'P' || " + padded("((i % 20000) * 7919) % 20000 + 1", 5);

    // Row 30 gets the date 03/02/2566; days stop at 28, so every month is valid. The product
    // formula takes i % 20000 before multiplying, which keeps i = 600000 within 32 bits, and turns
    // row 1 into P07920. Sale 1 has a sum_total of 108.00005, a half in the fourth decimal place.
    SqlText sqls[] = {
        series(products, "insert into product (pro_no, pro_name, pro_sprice, cut_stock) select " + product +
                             ", 'สินค้า ' || i, i * 1.25, '0' from n"),
        series(customers, "insert into customer (cust_no, cust_name) select 'C' || " + padded("i", 6) +
                              ", 'นักเรียน ' || i from n"),
        // Kinds 1 (six in ten), 2 (two in ten, credit notes among them), 9 and 0.
        series(sales,
               "insert into invoice (inv_no, of_no, inv_date, cust_no, total, tax, sum_total, earn, payable) "
               "select 'INV-' || case i % 10 when 6 then '2' when 7 then '2' when 8 then '9' when 9 then '0' "
               "else '1' end || " +
                   padded("i", 6) + ", case when i % 2 = 0 then '001' else '002' end, " + date + ", 'C' || " +
                   padded("i % 20000 + 1", 6) +
                   ", 100 + i % 900, 7, 107 + i % 900 + (i % 7) * 0.00005, 0, 0 from n"),
        series(purchases, "insert into order0 (inv_no, of_no, inv_date, cust_no, total, tax, sum_total) "
                          "select 'ORD-' || case when i % 3 = 0 then '4' else '3' end || " +
                              padded("i", 6) + ", case when i % 2 = 0 then '001' else '002' end, " + date +
                              ", 'V1', 50 + i % 500, 0, 50 + i % 500 from n"),
    };
    bool ok = true;
    // After a failure nothing more is executed, so lastError() below still belongs to the
    // statement that failed.
    for (const SqlText &sql : sqls)
        ok = ok && db.exec(sql);
    // Five lines per document, in the document's table.
    const struct
    {
        const char *table, *prefix;
        int documents;
        const char *kind;
    } lineTables[] = {
        {"invoice1", "INV-", sales,
         "case ((i - 1) / 5 + 1) % 10 when 6 then '2' when 7 then '2' when 8 then '9' when 9 then '0' else "
         "'1' end"},
        {"order1", "ORD-", purchases, "case when ((i - 1) / 5 + 1) % 3 = 0 then '4' else '3' end"},
    };
    for (const auto &t : lineTables) {
        const QString select =
            QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, price, total) "
                           "select '%2' || %3 || ")
                .arg(QLatin1String(t.table), QLatin1String(t.prefix), QLatin1String(t.kind)) +
            padded("(i - 1) / 5 + 1", 6) + ", " + product +
            ", 'สินค้า ' || (((i % 20000) * 7919) % 20000 + 1)" +
            ", 1 + i % 4, (i % 100) * 1.25 + 10, (i % 100) * 1.25 + 10 from n";
        ok = ok && db.exec(series(t.documents * linesPerDocument, select));
    }
    if (!ok) {
        qWarning("%s", qPrintable(db.lastError()));
        return;
    }
    db.exec(SqlText(postgres ? "vacuum analyze" : "analyze"));
    G.ConnString = connString;
    G.ProviderNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
    ready = true;
}

ReportListsFixture &ReportListsFixture::of(bool postgres)
{
    // The first call builds both backends, SQLite first, whichever one was asked for; later calls
    // only pick one.
    static ReportListsFixture sqlite(false);
    static ReportListsFixture pg(true);
    return postgres ? pg : sqlite;
}
