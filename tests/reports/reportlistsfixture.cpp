/*
 * Fills a test database with fixed sales and purchases so that report queries and their CSV export
 * can be checked against known figures. SetUp points the shared globals at the test's own folder
 * and backend, and TearDown clears them again. The row helpers build their statements through
 * insertSql, and addSalesAndPurchases sends its tables through header and line. A test then opens
 * a query and reads a column back, or exports the rows and compares the bytes.
 */
#include "reportlistsfixture.h"

#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/text/codepage874.h"
#include "reports/reportframe.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QStringList>

void ReportListsTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip raised in the base class returns from the base function alone, so it has to be looked
    // for here before db is used.
    if (IsSkipped())
        return;
    resetGlobals();
    G.AppPath = db->folder();
    G.ProviderNo = providerNo(GetParam());
    ASSERT_TRUE(QDir().mkpath(db->folder() + "CSV"));
}

void ReportListsTest::TearDown()
{
    resetGlobals();
    DatabaseTest::TearDown();
}

SqlDialect ReportListsTest::dialect() const
{
    return ReportFrame::dialect(providerNo(GetParam()));
}

namespace {

// insert into `table` the named values, then `more`.
SqlText insertSql(const char *table, QStringList names, SqlParams &params,
                  std::initializer_list<std::pair<const char *, QVariant>> more)
{
    // Fixed columns get placeholders named after them and extra ones are numbered: inv_no plus
    // {"tax", 3.5} gives "(inv_no, tax) values (:minv_no, :p0)". The p values are bound here, but
    // the caller must have bound minv_no itself. A column given in both lists would be named twice
    // in the statement.
    QStringList places;
    for (const QString &name : names)
        places << ":m" + name;
    int n = 0;
    for (const auto &[name, value] : more) {
        names << QString::fromLatin1(name);
        const QString p = QStringLiteral("p%1").arg(n++);
        places << ":" + p;
        params.set(p, value);
    }
    return SqlText(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(QString::fromLatin1(table), names.join(", "), places.join(", ")));
}

} // namespace

void ReportListsTest::insert(const char *table, Values values)
{
    SqlParams params;
    const SqlText sql = insertSql(table, {}, params, values);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::header(const char *table, const QString &invNo, const QString &office,
                             const QString &date, Values more)
{
    SqlParams params{{"minv_no", invNo}, {"mof_no", office}, {"minv_date", date}};
    const SqlText sql = insertSql(table, {"inv_no", "of_no", "inv_date"}, params, more);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::line(const char *table, const QString &invNo, Values more)
{
    SqlParams params{{"minv_no", invNo}};
    const SqlText sql = insertSql(table, {"inv_no"}, params, more);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::addSalesAndPurchases()
{
    insert("customer", {{"cust_no", "C1"}, {"cust_name", "สมหญิง ใจดี"}});
    insert("customer", {{"cust_no", "C2"}, {"cust_name", "สมชาย เรียนดี"}});
    struct Doc
    {
        const char *table, *no, *office, *date, *cust;
        double tax, sum, earn, payable;
    };
    // The fifth digit of a number is its kind, so 25682000001 is of kind 2. Three documents lie
    // just outside January, with sums of 999, 888 and 1777, so a total that lets one in is plainly
    // off. The January invoices add up to 190 + 214 + 53.5 + 1000 + 2140 = 3597.5.
    const Doc docs[] = {
        {"invoice", "25671000009", "001", "31/12/2567", "C1", 0, 999, 999, 0},
        {"invoice", "25681000001", "001", "01/01/2568", "C1", 0, 190, 190, 0},
        {"invoice", "25682000001", "002", "31/01/2568", "C2", 14, 214, 214, 0},
        {"invoice", "25682000002", "001", "15/01/2568", "C1", 3.5, 53.5, 0, 0}, // credit note
        {"invoice", "25689000001", "001", "10/01/2568", "C2", 65.42, 1000, 400, 600},
        {"invoice", "25680000001", "002", "11/01/2568", "C9", 140, 2140, 1000, 1140},
        {"invoice", "25681000004", "002", "01/02/2568", "C1", 0, 888, 888, 0},
        {"order0", "25683000001", "001", "05/01/2568", "V1", 0, 300, 300, 0},
        {"order0", "25684000001", "002", "20/01/2568", "V1", 35, 535, 535, 0},
        {"order0", "25683000009", "001", "01/02/2568", "V1", 0, 1777, 1777, 0},
    };
    for (const Doc &d : docs)
        header(d.table, d.no, d.office, d.date,
               {{"cust_no", d.cust},
                {"tax", d.tax},
                {"sum_total", d.sum},
                {"earn", d.earn},
                {"payable", d.payable}});
    struct Line
    {
        const char *table, *no, *product, *name;
        double qty, total;
    };
    // The lines of 25681000001 make up its sum, 100 + 30 + 60 = 190. Its P1 lines hold 2 + 1 = 3
    // pieces under two names, so grouping by code and name gives more rows than grouping by code.
    const Line lines[] = {
        {"invoice1", "25671000009", "P1", "ปากกา", 9, 900},
        {"invoice1", "25681000001", "P1", "ปากกา", 2, 100},
        {"invoice1", "25681000001", "P2", "ดินสอ", 3, 30},
        {"invoice1", "25681000001", "P1", "ปากกาแดง", 1, 60}, // the same code under another name
        {"invoice1", "25682000001", "P2", "ดินสอ", 5, 200},
        {"invoice1", "25682000002", "P1", "ปากกา", 1, 50},
        {"invoice1", "25689000001", "P3", "คอร์สเรียน", 1, 1000},
        {"invoice1", "25680000001", "P3", "คอร์สเรียน", 2, 2000},
        {"invoice1", "25681000004", "P2", "ดินสอ", 8, 800},
        {"order1", "25683000001", "P1", "ปากกา", 10, 300},
        {"order1", "25684000001", "P2", "ดินสอ", 3, 500},
        {"order1", "25683000009", "P1", "ปากกา", 7, 700},
    };
    for (const Line &l : lines)
        line(l.table, l.no,
             {{"pro_no", l.product}, {"pro_name", l.name}, {"pro_qty", l.qty}, {"total", l.total}});
}

void ReportListsTest::open(DataSet &data, const SqlText &sql, const SqlParams &params)
{
    ASSERT_TRUE(data.open(sql, params)) << data.lastError().toStdString() << "\n" << sql.text().toStdString();
}

QStringList ReportListsTest::column(DataSet &data, const char *field)
{
    QStringList out;
    for (data.first(); !data.eof(); data.next())
        out << data.text(QString::fromLatin1(field));
    data.first();
    return out;
}

QByteArray ReportListsTest::exportCsv(DataSet &data, const QString &name)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // A function that returns a value cannot use ASSERT, so a failed export is recorded and the
    // bytes are still read.
    EXPECT_TRUE(ExportDataSetToText(csvPath(name), data));
    return csvBytes(name);
}

QString ReportListsTest::csvPath(const QString &name) const
{
    return G.AppPath + "CSV\\" + name;
}

QByteArray ReportListsTest::csvBytes(const QString &name) const
{
    // The path uses a forward slash, unlike csvPath, because Qt takes a backslash as a separator
    // only on Windows. A file that cannot be opened gives the same empty array as an empty file.
    QFile file(db->folder() + "CSV/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray ReportListsTest::cp874(const QString &text)
{
    return Cp874::encode(text).value_or(QByteArray());
}
