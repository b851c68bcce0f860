/*
 * Builds a small set of sales and purchases with hand-worked amounts and gives report tests the
 * means to read results back. SetUp resets the globals, points them at the test database and its
 * CSV folder, then writes the parties and the documents through run, header and line. Nothing ties
 * a header to its lines except the number, so the amounts passed to both must be kept in step by
 * hand. Changing one row here shifts the totals that the window tests expect.
 */
#include "reportsfixture.h"

#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

#include <QDir>
#include <QFile>

void ReportDataTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    resetGlobals();
    G.AppPath = db->folder();
    G.ProviderNo = providerNo(GetParam());
    G.ConnString = db->connString();
    // Thai captions are the starting point; a test that wants English sets the flag to "1" before
    // it creates its window.
    G.setLanguageFlag(QStringLiteral("0"));
    ASSERT_TRUE(QDir().mkpath(csvFolder()));

    run("update tarnsys set OF_NAME = 'โรงเรียนกวดวิชา', OF_TAXID = '0105555000001'");
    run("insert into sale (sale_no, sale_name) values ('T1', 'สมชาย ใจดี')");
    run("insert into sale (sale_no, sale_name) values ('T2', 'สมหญิง รักเรียน')");
    // C1 and C2 are the whole customer list here, and S1 the one supplier added. Documents for C9
    // and S9 therefore have no party to join to, and a report with an inner join would lose them.
    run("insert into customer (cust_no, cust_name, cust_card, cust_attn) values "
        "('C1', 'นักเรียน หนึ่ง', '1234567890123', 'สำนักงานใหญ่ ถนนพระรามสี่ แขวงคลองเตย เขตคลองเตย')");
    run("insert into customer (cust_no, cust_name, cust_card, cust_attn) values ('C2', 'นักเรียน สอง', '', "
        "'')");
    run("insert into supply (cust_no, cust_name, cust_card, cust_attn) values "
        "('S1', 'ร้านเครื่องเขียน', '3210987654321', 'สาขา 1')");

    // Half an hour before the new year, so a period that starts on 01/01/2568 must leave it out.
    // Its sum_total comes to 100 + 0 - 5 = 95.
    header("invoice", "INV-1000001", "001", "31/12/2567", "23:30:00", "C1", "T1", 100, 0, 5);
    line("invoice1", "INV-1000001", "P1", "สมุด", "ม.1", 2, 50, 0, 100, 0, 100);
    header("invoice", "INV-1000002", "002", "01/01/2568", "08:00:00", "C2", "T2", 181.5, 0, 10);
    line("invoice1", "INV-1000002", "P2", "คอร์สเรียน", "ม.2", 1, 200, 10, 180, 0, 180);
    line("invoice1", "INV-1000002", "P1", "สมุด", "", 3, 0.5, 0, 1.5, 0.333, 1.5);
    // With no lines and a total of 0, the discount makes sum_total 0 + 0 - 3 = -3. It is absent
    // from a listing by line but still lowers a total taken from the headers. It is also stored
    // before the 09:00 sale of the same day, so insertion order is not time order.
    header("invoice", "INV-1000004", "001", "01/01/2568", "12:00:00", "C1", "T1", 0, 0, 3);
    header("invoice", "VAT-2000001", "001", "01/01/2568", "09:00:00", "C1", "T1", 300, 21, 0);
    line("invoice1", "VAT-2000001", "P1", "สมุด", "", 2, 100, 0, 200, 14, 214);
    line("invoice1", "VAT-2000001", "P2", "คอร์สเรียน", "ม.1", 1, 100, 0, 100, 7, 107);
    // The negative amounts carry through to a sum_total of -100 - 7 = -107, which cancels the 107
    // line of VAT-2000001 in a grand total.
    header("invoice", "VAT-2000002", "002", "15/01/2568", "10:00:00", "C9", "T2", -100, -7, 0);
    line("invoice1", "VAT-2000002", "P1", "สมุด", "", -1, 100, 0, -100, -7, -107);
    header("invoice", "BOOK9000001", "001", "01/01/2568", "11:00:00", "C1", "T1", 50, 0, 0);
    line("invoice1", "BOOK9000001", "P2", "คอร์สเรียน", "ม.1", 1, 50, 0, 50, 0, 50);
    header("invoice", "BKV-0000001", "001", "01/01/2568", "11:30:00", "C1", "T1", 50, 3.5, 0);
    line("invoice1", "BKV-0000001", "P2", "คอร์สเรียน", "ม.1", 1, 50, 0, 50, 3.5, 53.5);
    header("invoice", "INV-1000003", "002", "01/02/2568", "08:00:00", "C2", "T2", 70, 0, 0);
    line("invoice1", "INV-1000003", "P1", "สมุด", "", 7, 10, 0, 70, 0, 70);

    header("order0", "ORD-3000001", "001", "01/01/2568", "10:00:00", "S1", "", 100, 0, 0);
    line("order1", "ORD-3000001", "P1", "สมุด", "", 4, 25, 0, 100, 0, 100);
    header("order0", "ORV-4000001", "002", "02/01/2568", "10:00:00", "S1", "", 200, 14, 0);
    line("order1", "ORV-4000001", "P2", "คอร์สเรียน", "", 2, 100, 0, 200, 14, 214);
    header("order0", "ORV-4000002", "001", "20/01/2568", "10:00:00", "S9", "", 50, 3.5, 0);
    line("order1", "ORV-4000002", "P1", "สมุด", "", 1, 50, 0, 50, 3.5, 53.5);
}

void ReportDataTest::TearDown()
{
    resetGlobals();
    DatabaseTest::TearDown();
}

void ReportDataTest::run(const QString &sql)
{
    // The assertion ends this helper alone, so SetUp goes on to its next statement, but googletest
    // then skips the test body because of the fatal failure.
    ASSERT_TRUE(conn->exec(SqlText(sql))) << conn->lastError().toStdString() << "\n" << sql.toStdString();
}

void ReportDataTest::header(const char *table, const char *no, const char *office, const char *date,
                            const char *time, const char *party, const char *staff, double total, double tax,
                            double discount)
{
    // Two columns are derived. ref_order is "R-" and the last three characters of the number, so
    // INV-1000002 and VAT-2000002 share "R-002". sum_total is total plus tax less discount, for
    // example 181.5 + 0 - 10 = 171.5.
    ASSERT_TRUE(
        conn->exec(SqlText(QStringLiteral("insert into %1 (inv_no, of_no, inv_date, inv_time, cust_no, "
                                          "sale_no, ref_order, total, tax, discount, sum_total) values "
                                          "(:no, :office, :date, :time, :party, :staff, :ref, :total, :tax, "
                                          ":discount, :sum)")
                               .arg(QLatin1String(table))),
                   {{"no", no},
                    {"office", office},
                    {"date", date},
                    {"time", time},
                    {"party", party},
                    {"staff", staff},
                    {"ref", QStringLiteral("R-") + QLatin1String(no).right(3)},
                    {"total", total},
                    {"tax", tax},
                    {"discount", discount},
                    {"sum", total + tax - discount}}))
        << conn->lastError().toStdString();
}

void ReportDataTest::line(const char *table, const char *no, const char *product, const char *name,
                          const char *detail, double qty, double unitPrice, double discount, double price,
                          double tax, double total)
{
    // Amounts are stored as given, with no check that quantity, price and tax agree. The rate is 7
    // whenever there is tax and 0 otherwise, so the line with a tax of 0.333 on 1.5 also gets 7.
    // Name and detail hold Thai text and must be decoded as UTF-8.
    ASSERT_TRUE(
        conn->exec(SqlText(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, attrib, attrib2, "
                                          "pro_qty, pro_unit, unit_price, discount, price, tax_rate, tax, "
                                          "total) values (:no, :pro, :name, '', :detail, :qty, 'ชิ้น', "
                                          ":unit, :disc, :price, :rate, :tax, :total)")
                               .arg(QLatin1String(table))),
                   {{"no", no},
                    {"pro", product},
                    {"name", QString::fromUtf8(name)},
                    {"detail", QString::fromUtf8(detail)},
                    {"qty", qty},
                    {"unit", unitPrice},
                    {"disc", discount},
                    {"price", price},
                    {"rate", tax == 0 ? 0.0 : 7.0},
                    {"tax", tax},
                    {"total", total}}))
        << conn->lastError().toStdString();
}

void ReportDataTest::setHaveVat(const QString &flag)
{
    // The setting is kept both in the table and in the globals, and both must change together or
    // code reading one would disagree with code reading the other.
    ASSERT_TRUE(conn->exec(SqlText("update tarnsys set have_vat = :v"), {{"v", flag}}));
    G.SysSettings.HAVE_VAT = flag;
}

QStringList ReportDataTest::column(DataSet &rows, const char *field)
{
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next())
        out << rows.text(QLatin1String(field));
    rows.first();
    return out;
}

QString ReportDataTest::csvFolder() const
{
    return db->folder() + QStringLiteral("CSV");
}

QByteArray ReportDataTest::csvBytes(const QString &fileName) const
{
    QFile f(csvFolder() + QLatin1Char('/') + fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
