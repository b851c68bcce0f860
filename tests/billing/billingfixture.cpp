/*
 * Fills a test database with the customers, suppliers and credit documents that the billing tests
 * count on, and gives them short helpers for statements, filters and column reads. SetUp() sends
 * its rows through run(), the documents by way of addDocument(). Expected totals in the tests are
 * worked out from these amounts, so changing a row changes those results too.
 */
#include "billingfixture.h"

#include "platform/sql/sqlconnection.h"

void BillingTest::SetUp()
{
    DatabaseTest::SetUp();
    // The base set-up can end without a connection; a failed assertion there returns only from
    // that function, so this one has to stop by itself.
    if (!conn)
        return;
    run("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip) values "
        "('C1', 'บริษัท หนึ่ง จำกัด', '1 ถนนหนึ่ง', '', 'กรุงเทพฯ', '10110')");
    run("insert into customer (cust_no, cust_name, cust_add1) values ('C2', 'ร้านสอง', '2 ซอยสอง')");
    run("insert into supply (cust_no, cust_name) values ('S1', 'ผู้ขาย หนึ่ง')");
    run("insert into supply (cust_no, cust_name) values ('S2', 'ผู้ขาย สอง')");

    const QString sales = QStringLiteral("invoice");
    addDocument(sales, "VAT-2000001", "067012C1", "15/01/2567", 100.005, 0);
    addDocument(sales, "VAT-2000002", "067012C1", "20/01/2567", 200.004, 0);
    addDocument(sales, "VAT-2000003", "067012C1", "10/01/2567", 70, 2);
    addDocument(sales, "VAT-2000004", "067012C2", "31/01/2567", 50.005, 0);
    addDocument(sales, "VAT-2000005", "067012C2", "31/01/2567", 1000, 0, 1);
    addDocument(sales, "VAT-2000006", "067012C9", "05/01/2567", 40, 0, 1);
    addDocument(sales, "INV-1000001", "067011C1", "12/01/2567", 30, 0);
    addDocument(sales, "VAT-2000007", "067022C1", "01/02/2567", 25, 0);
    addDocument(sales, "VAT-2000008", "0670", "15/01/2567", 99, 0);
    addDocument(sales, "VAT-2000009", "", "15/01/2567", 98, 0);

    const QString purchases = QStringLiteral("order0");
    addDocument(purchases, "ORV-4000001", "067014S1", "15/01/2567", 100.005, 0);
    addDocument(purchases, "ORV-4000002", "067014S1", "03/03/2567", 50.005, 0);
    addDocument(purchases, "ORV-4000003", "067014S1", "20/01/2567", 10, 0, 1);
    addDocument(purchases, "ORV-4000004", "067014S2", "25/01/2567", 60, 1);
    addDocument(purchases, "ORD-3000001", "067013S1", "15/01/2567", 70, 0);
    addDocument(purchases, "ORV-4000005", "067024S2", "15/02/2567", 80, 0);
}

void BillingTest::run(const QString &sql, const SqlParams &params)
{
    // A fatal assertion leaves run() only, so the caller goes on with its next statement.
    ASSERT_TRUE(conn->exec(SqlText(sql), params)) << conn->lastError().toStdString() << "\n"
                                                  << sql.toStdString();
}

QVariant BillingTest::scalar(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params);
}

void BillingTest::addDocument(const QString &table, const QString &no, const QString &key, const QString &due,
                              double total, int status, int fgBill)
{
    // Table names cannot be bound as parameters, so %1 is filled in as text and the values are
    // bound. The customer is cut from the billing key: "067012C1" gives "C1", while "0670" is too
    // short and gives an empty one.
    run(QStringLiteral(
            "insert into %1 (inv_no, p_bill, inv_date, due_date, cust_no, sum_total, fg_ok, fg_bill) "
            "values (:no, :key, '01/01/2567', :due, :cust, :total, :status, :fgbill)")
            .arg(table),
        {{"no", no},
         {"key", key},
         {"due", due},
         {"cust", key.mid(6)},
         {"total", total},
         {"status", status},
         {"fgbill", fgBill}});
}

int BillingTest::statusOf(const QString &table, const QString &no)
{
    // toInt() turns a value that is no number into 0, the same as status 0, so ask only for
    // documents that exist.
    return scalar(QStringLiteral("select fg_ok from %1 where inv_no = :no").arg(table), {{"no", no}}).toInt();
}

BillingFilter BillingTest::range(int status, const QString &from, const QString &to)
{
    BillingFilter f;
    f.status = status;
    f.dueFrom = from;
    f.dueTo = to;
    return f;
}

BillingFilter BillingTest::month(int status, const QString &key)
{
    BillingFilter f;
    f.status = status;
    f.monthKey = key;
    return f;
}

QStringList columnTexts(DataSet &set, const QString &column)
{
    QStringList texts;
    // Going to the last row first makes the set fetch all rows; the loop runs to fetchedCount(),
    // which would otherwise stop at those read so far. The set is left on its last row.
    set.last();
    const int c = set.fieldIndex(column);
    for (int row = 0; row < set.fetchedCount(); ++row)
        texts << set.valueAt(row, c).toString();
    return texts;
}
