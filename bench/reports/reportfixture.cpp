/*
 * Creates the report benchmarks' database for each backend on demand and keeps it until it is
 * released. reportBenchFixture() hands out the stored fixture or has make() fill a new one, either
 * from the SQLite file of an earlier run or from the schema and seed scripts followed by the bulk
 * inserts of statements(). counted() has the last word on whether ready is set. ReportBenchSetup
 * then points the global G at the chosen fixture. Failures leave ready false and do not end the
 * program, so callers must check it before they read. The inserted values are computed from row
 * numbers, which makes them the same in every build.
 */
#include "reportfixture.h"

#include "core/globals.h"
#include "platform/sql/sqlscript.h"
#include "support/benchdatabase.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Numbers 1..n as rows of i.
QString series(bool postgres, int n)
{
    // n must be at least 1: the recursive form yields its first row before it tests the limit,
    // while generate_series(1, 0) yields none.
    return postgres ? QStringLiteral("select generate_series(1, %1) as i").arg(n)
                    : QStringLiteral(
                          "with recursive s(i) as (select 1 union all select i + 1 from s where i < %1) "
                          "select i from s")
                          .arg(n);
}

// The Buddhist-era "dd/mm/yyyy" of day `day` (0 = 1 January 2566) and a
// text of `digits` digits.
QString thaiDate(bool postgres, const QString &day)
{
    // Each %1 receives the same day expression, once for day and month and once for the year, to
    // which 543 is added. Day 365 is 1 January 2024 and gives 01/01/2567. The %d, %m and %Y of
    // strftime carry no digit, so arg() leaves them alone.
    return postgres ? QStringLiteral("to_char(date '2023-01-01' + (%1), 'DD/MM/') || "
                                     "(extract(year from date '2023-01-01' + (%1))::int + 543)")
                          .arg(day)
                    : QStringLiteral(
                          "strftime('%d/%m/', date('2023-01-01', '+' || (%1) || ' days')) || "
                          "(cast(strftime('%Y', date('2023-01-01', '+' || (%1) || ' days')) as integer) "
                          "+ 543)")
                          .arg(day);
}

// Pads with leading zeros: 42 with 6 digits gives 000042. The parentheses around the value are
// needed, because the cast and || bind tighter than the arithmetic in expressions such as 1 + i %
// 20. The value must fit the width, or digits are lost.
QString padded(bool postgres, const QString &value, int digits)
{
    return postgres ? QStringLiteral("lpad((%1)::text, %2, '0')").arg(value).arg(digits)
                    : QStringLiteral("substr('0000000000' || (%1), -%2, %2)").arg(value).arg(digits);
}

QStringList statements(bool postgres)
{
    const int P = ReportBenchFixture::products, C = ReportBenchFixture::customers;
    const int S = ReportBenchFixture::saleHeaders, B = ReportBenchFixture::purchaseHeaders;
    const int L = ReportBenchFixture::linesPerHeader;
    QStringList out;
    out << QStringLiteral("update tarnsys set have_vat = '1', OF_NAME = 'Bench', OF_TAXID = '0105555000001'");
    // The key widths are shared with the inserts below: six digits for products and customers,
    // four for suppliers and two for sale_no. Changing one here without the matching padded() call
    // there leaves documents that join to nothing.
    out << QStringLiteral("insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_sprice) "
                          "select 'P' || %1, 'สินค้า ' || i, 'ชิ้น', '1', 7, 10 + i % 90 from (%2) s")
               .arg(padded(postgres, "i", 6), series(postgres, P));
    out << QStringLiteral("insert into customer (cust_no, cust_name, cust_card, cust_attn) "
                          "select 'C' || %1, 'นักเรียน ' || i, '1' || %1, 'สำนักงานใหญ่' from (%2) s")
               .arg(padded(postgres, "i", 6), series(postgres, C));
    out << QStringLiteral("insert into supply (cust_no, cust_name, cust_card, cust_attn) "
                          "select 'S' || %1, 'ผู้ขาย ' || i, '3' || %1, 'สาขา 1' from (%2) s")
               .arg(padded(postgres, "i", 4), series(postgres, 200));
    out << QStringLiteral("insert into sale (sale_no, sale_name) select 'T' || %1, 'ครู ' || i from (%2) s")
               .arg(padded(postgres, "i", 2), series(postgres, 20));
    // Sales alternate kinds 1 and 2; purchases 3 and 4. A header's day
    // follows its number, so every day of the three years has documents.
    auto headers = [&](const QString &table, int count, const char *plain, const char *vat,
                       const QString &party, int parties) {
        // Sale 3 is odd and becomes VAT-2000003 with tax 7, office 002, customer C000004 and the
        // date 01/01/2566. The days run from 0 to 1095, the last being 31 December 2568. All nine
        // texts go into one arg() call, so percent signs inside them are not taken for place
        // markers.
        return QStringLiteral(
                   "insert into %1 (inv_no, of_no, inv_date, inv_time, cust_no, sale_no, ref_order, total, "
                   "tax, "
                   "discount, sum_total) select case when i % 2 = 0 then '%2' else '%3' end || %4, "
                   "case when i % 3 = 0 then '002' else '001' end, %5, '10:00:00', '%6' || %7, 'T' || %8, "
                   "'R' || i, 100 + i % 50, case when i % 2 = 0 then 0 else 7 end, i % 5, 100 from (%9) s")
            .arg(table, QLatin1String(plain), QLatin1String(vat), padded(postgres, "i", 6),
                 thaiDate(postgres, QStringLiteral("i * 1095 / %1").arg(count)), party,
                 padded(postgres, QStringLiteral("1 + i % %1").arg(parties), party == "C" ? 6 : 4),
                 padded(postgres, "1 + i % 20", 2), series(postgres, count));
    };
    out << headers("invoice", S, "INV-1", "VAT-2", "C", C);
    out << headers("order0", B, "ORD-3", "ORV-4", "S", 200);
    auto lines = [&](const QString &header, const QString &line) {
        return QStringLiteral("insert into %2 (inv_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, "
                              "unit_price, "
                              "discount, price, tax_rate, tax, total) select h.inv_no, 'P' || %3, 'สินค้า', "
                              "'', 'ม.' || k.i, "
                              "k.i, 'ชิ้น', 10 + k.i, 0, k.i * (10 + k.i), 7, k.i * (10 + k.i) * 0.07, "
                              "k.i * (10 + k.i) * 1.07 from %1 h, (%4) k")
            .arg(header, line,
                 padded(postgres, "1 + (cast(substr(h.inv_no, 6, 6) as integer) * 5 + k.i) % 20000", 6),
                 series(postgres, L));
    };
    // The lines select from the header tables, so the headers must be in place first.
    out << lines("invoice", "invoice1") << lines("order0", "order1");
    out << QStringLiteral("analyze");
    return out;
}

// Expects 750,000 sale lines and 50,000 purchase headers. Changing those constants makes a cached
// SQLite file get rebuilt; a change to the inserted values alone does not, and the file must then
// be deleted by hand.
bool counted(SqlConnection &db)
{
    return db.scalar(SqlText("select count(*) from invoice1")).toLongLong() ==
               qint64(ReportBenchFixture::saleHeaders) * ReportBenchFixture::linesPerHeader &&
           db.scalar(SqlText("select count(*) from order0")).toLongLong() ==
               ReportBenchFixture::purchaseHeaders;
}

void make(ReportBenchFixture &f, bool postgres)
{
    f.providerNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
    if (!postgres) {
        // Reused between runs while it holds what it should.
        const QString folder = QStringLiteral(KADRILO_BENCH_CACHE_DIR);
        QDir().mkpath(folder);
        f.connString = freshBenchDatabase(false, folder, QString());
        if (QFile::exists(folder + QStringLiteral("/data.s3db")) && f.db.openOdbc(f.connString) &&
            counted(f.db)) {
            f.ready = true;
            return;
        }
        // The connection is closed before the file is removed, as some systems refuse to delete an
        // open file.
        f.db.close();
        QFile::remove(folder + QStringLiteral("/data.s3db"));
    } else {
        f.connString = freshBenchDatabase(true, QString(), QStringLiteral("kadrilo_report_bench"));
        if (f.connString.isEmpty())
            return;
    }
    const QString schema = benchSchemaFolder(postgres);
    QString error;
    if (!f.db.openOdbc(f.connString) || !SqlScript::runFile(f.db, schema + "schema.sql", &error) ||
        !SqlScript::runFile(f.db, schema + "seed.sql", &error)) {
        qWarning("%s %s", qPrintable(f.db.lastError()), qPrintable(error));
        return;
    }
    // Stops at the first statement that fails, so the warning names the cause and ready stays
    // false.
    for (const QString &sql : statements(postgres)) {
        if (!f.db.exec(SqlText(sql))) {
            qWarning("%s\n%s", qPrintable(f.db.lastError()), qPrintable(sql));
            return;
        }
    }
    f.ready = counted(f.db);
}

std::unique_ptr<ReportBenchFixture> fixtures[2];

} // namespace

ReportBenchFixture &reportBenchFixture(bool postgres)
{
    auto &f = fixtures[postgres ? 1 : 0];
    // A fixture whose build failed is stored too, so later benchmarks skip at once and do not try
    // the build again.
    if (!f) {
        f = std::make_unique<ReportBenchFixture>();
        make(*f, postgres);
    }
    return *f;
}

// References handed out earlier are invalid after this, and a new request would build or open the
// database again.
void releaseReportBenchFixtures()
{
    for (auto &f : fixtures)
        f.reset();
}

ReportBenchSetup::ReportBenchSetup(int postgres) : f(reportBenchFixture(postgres == 1))
{
    // G is shared by all benchmarks, so each one sets it anew for its own backend. AppPath ends in
    // a slash because folder names are appended to it directly.
    G.ProviderNo = f.providerNo;
    G.AppPath = app.path() + QLatin1Char('/');
    G.SysSettings.HAVE_VAT = QStringLiteral("1");
    G.setLanguageFlag(QStringLiteral("1"));
    QDir().mkpath(app.path() + QStringLiteral("/CSV"));
}
