/*
 * Fills the tables with a small fixed set of purchases, sales and attendance records and gives the
 * history tests their common steps. SetUp writes the documents through run(), using two lambdas
 * for headers and lines. A test then takes a request for June 2567 and either opens a listing and
 * compares its rows as joined text, or exports a CSV and compares its bytes. The folder and the
 * language reach the export through the globals in G, which are reset before and after each test.
 */
#include "historyfixture.h"

#include "core/globals.h"
#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>

using namespace History;

void HistoryTest::SetUp()
{
    DatabaseTest::SetUp();
    // Without a connection there are no tables to fill, so the globals and the documents are left
    // alone.
    if (!conn)
        return;
    resetGlobals();
    G.AppPath = db->folder();
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));

    run("insert into product (pro_no, pro_name, pro_group, pro_search) values "
        "('P1', 'สมุด', 'G1', 'ครูเอ'), ('P2', 'คอร์สเรียน', 'G2', ''), ('P3', null, null, null)");
    // S1 and S3 share a name but not a group, so a listing by name joins them where a listing by
    // group keeps them apart.
    run("insert into supply (cust_no, cust_name, cust_group) values "
        "('S1', 'ร้านหนึ่ง', 'A'), ('S2', 'ร้านสอง', 'B'), ('S3', 'ร้านหนึ่ง', 'B')");
    run("insert into customer (cust_no, cust_name, cust_tel) values "
        "('C1', 'นักเรียน หนึ่ง', '081'), ('C2', 'นักเรียน หนึ่ง', '082'), ('C3', 'นักเรียน สาม', '083')");

    // The first arg() call fills %1 to %5 at once; the next two each take the lowest marker left,
    // so discount lands in %6 and ref in %7. Their order matters.
    const auto header = [this](const char *table, const char *no, const char *date, const char *office,
                               const char *party, int discount, const char *ref) {
        run(QStringLiteral(
                "insert into %1 (inv_no, inv_date, of_no, cust_no, discount, cust_disc, ref_order, "
                "sale_no) values ('%2', '%3', '%4', '%5', %6, 0, '%7', 'T01')")
                .arg(QLatin1String(table), QLatin1String(no), QLatin1String(date), QLatin1String(office),
                     QLatin1String(party))
                .arg(discount)
                .arg(QLatin1String(ref)));
    };
    // lot: a literal ('L1', '' or null)
    const auto line = [this](const char *table, const char *no, const char *product, const char *lot,
                             const char *qty, const char *price, const char *tax) {
        // %6 stands twice, so total equals price whatever the quantity: the line of 3 at 33.333
        // has a total of 33.333, not 99.999. The numbers are passed as text and enter the
        // statement digit for digit.
        run(QStringLiteral("insert into %1 (inv_no, pro_no, attrib, pro_qty, price, total, tax_rate, tax) "
                           "values ('%2', '%3', %4, %5, %6, %6, 7, %7)")
                .arg(QLatin1String(table), QLatin1String(no), QLatin1String(product), QLatin1String(lot),
                     QLatin1String(qty), QLatin1String(price), QLatin1String(tax)));
    };

    header("order0", "ORV-4000001", "01/06/2567", "001", "S1", 5, "PO-1");
    line("order1", "ORV-4000001", "P1", "'L1'", "2", "20", "1.4");
    line("order1", "ORV-4000001", "P1", "'L1'", "2", "20", "1.4");
    line("order1", "ORV-4000001", "P1", "null", "1", "7", "0.49");
    header("order0", "ORV-4000002", "30/06/2567", "002", "S2", 3, "PO-2");
    line("order1", "ORV-4000002", "P1", "''", "3", "33.333", "2.3333");
    line("order1", "ORV-4000002", "P3", "'L2'", "1", "10", "0.7");
    header("order0", "ORD-3000001", "15/06/2567", "001", "S3", 2, "");
    line("order1", "ORD-3000001", "P2", "''", "1", "50", "0");
    header("order0", "ORV-4000005", "20/06/2567", "001", "S1", 40, "");
    header("order0", "ORV-4000003", "01/07/2567", "001", "S1", 100, "");
    line("order1", "ORV-4000003", "P1", "'L1'", "9", "90", "6.3");
    header("order0", "ORV-4000004", "31/05/2567", "001", "S1", 50, "");
    line("order1", "ORV-4000004", "P1", "'L1'", "8", "80", "5.6");

    header("invoice", "VAT-2000001", "15/06/2567", "001", "C1", 4, "R1");
    line("invoice1", "VAT-2000001", "P2", "''", "1", "100", "7");
    line("invoice1", "VAT-2000001", "P1", "'L1'", "1", "10", "0.7");
    header("invoice", "VAT-2000002", "16/06/2567", "002", "C2", 6, "R2");
    line("invoice1", "VAT-2000002", "P2", "null", "1", "100", "7");
    header("invoice", "VAT-2000003", "20/06/2567", "001", "C1", 0, "VAT-2000001");
    // header() does not write inv_type, so the credit note gets it in a second step.
    run("update invoice set inv_type = '0' where inv_no = 'VAT-2000003'");
    line("invoice1", "VAT-2000003", "P1", "'L1'", "-1", "-10", "-0.7");
    header("invoice", "INV-1000001", "16/06/2567", "001", "C3", 1, "");
    line("invoice1", "INV-1000001", "P2", "''", "1", "90", "0");
    header("invoice", "VAT-2000004", "21/06/2567", "001", "C1", 8, "");
    header("invoice", "VAT-2000009", "01/07/2567", "001", "C1", 9, "");
    line("invoice1", "VAT-2000009", "P2", "''", "1", "100", "7");

    header("quotation", "TQUO7000001", "10/06/2567", "001", "C1", 0, "A1");
    line("quotation1", "TQUO7000001", "P2", "''", "1", "0", "0");
    line("quotation1", "TQUO7000001", "P2", "''", "1", "0", "0");
    line("quotation1", "TQUO7000001", "P1", "null", "1", "0", "0");
    header("quotation", "QUOV8000001", "11/06/2567", "002", "C3", 0, "A2");
    line("quotation1", "QUOV8000001", "P2", "''", "2", "0", "0");
    header("quotation", "TQUO7000002", "05/07/2567", "001", "C1", 0, "A3");
    line("quotation1", "TQUO7000002", "P2", "''", "1", "0", "0");
}

void HistoryTest::TearDown()
{
    // TearDown runs even when SetUp stopped early, and G outlives the test, so the folder and
    // language set here must not reach the next one.
    resetGlobals();
    DatabaseTest::TearDown();
}

void HistoryTest::run(const QString &sql)
{
    // A failed ASSERT leaves only run(), not its caller, so the statements after it are still
    // tried; the test is marked as failed all the same.
    ASSERT_TRUE(conn->exec(SqlText(sql))) << conn->lastError().toStdString() << "\n" << sql.toStdString();
}

// The provider number follows the backend under test. Office, subject and order are not set here;
// a test that filters or sorts sets them on the copy it gets.
Request HistoryTest::request(Side side, const QString &haveVat) const
{
    Request r;
    r.providerNo = providerNo(GetParam());
    r.side = side;
    r.from = QStringLiteral("01/06/2567");
    r.to = QStringLiteral("30/06/2567");
    r.haveVat = haveVat;
    return r;
}

void HistoryTest::open(DataSet &rows, const Config &config, const Request &request)
{
    // The qualifier is needed: inside the class a plain open finds this method first and would
    // call it again without end.
    ASSERT_TRUE(History::open(rows, config, request)) << rows.lastError().toStdString();
}

QStringList HistoryTest::rowsOf(DataSet &rows, const QStringList &fields)
{
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (const QString &f : fields)
            values << rows.text(f);
        out << values.join(QLatin1Char('|'));
    }
    // Leaves the cursor on the first row, so that reading the rows here does not change what the
    // caller sees next.
    rows.first();
    return out;
}

QByteArray HistoryTest::csvBytes(const Config &config, const Request &request, const QString &fileName)
{
    // The language is held both in the request and in G; the two are kept alike here, and G keeps
    // the value after the call.
    G.SysSettings.LANGQUE = request.english ? QStringLiteral("1") : QStringLiteral("0");
    ScriptedMessages box;
    if (exportCsv(*conn, config, request, G.AppPath, fileName) != CsvOutcome::Written)
        return {};
    QFile file(db->folder() + QStringLiteral("CSV/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void HistoryTest::expectCsv(const Config &config, Request request, const Text &fileNames,
                            const QByteArray &want)
{
    // One `want` serves both turns, because only the file name changes with the language and not
    // the content. The last turn is English, so G is left in English.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Thai");
        request.english = english;
        EXPECT_EQ(csvBytes(config, request, fileNames.in(english)), want);
    }
}

QByteArray HistoryTest::cp874(const QString &text)
{
    // Text that the code page cannot hold gives an empty array.
    return Cp874::encode(text).value_or(QByteArray());
}

// The pages are joined in order into one list, so a count() on it covers the whole report.
QStringList printedTexts(Report &report)
{
    const PreparedReport pages = report.preparePages();
    QStringList out;
    for (int p = 0; p < pages.pageCount(); ++p)
        out << pages.texts(p);
    return out;
}
