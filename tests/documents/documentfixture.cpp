/*
 * Seeds the database that document tests run against and builds the requests they hand to
 * saveHeader and writeLine. SetUp has to succeed first, because the helpers that touch the
 * database use the connection it leaves in conn. The request builders are static and touch no
 * database, so a test can change a field before sending one.
 */
#include "documentfixture.h"

#include "platform/sql/sqlconnection.h"

void DocumentTest::SetUp()
{
    DatabaseTest::SetUp();
    // run dereferences conn, so seeding stops here when the base set-up left no connection.
    if (!conn)
        return;
    // The prefixes set here are four characters long. A number is prefix, kind digit and six
    // running digits, as in ORD-3000001, and tests cut numbers apart at those places.
    run("update tarnsys set PREFIX1 = 'INV-', PREFIX2 = 'VAT-', PREFIX3 = 'ORD-', PREFIX4 = 'ORV-', "
        "PREFIX5 = 'TORD', PREFIX7 = 'TQUO', PREFIX9 = 'BOOK', PREFIX0 = 'BKV-', OF_NO = '001' where OF_ID = "
        "1");
    run("insert into sale (sale_no, sale_name) values ('S01', 'สมชาย ใจดี')");
    run("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group) values "
        "('C0000001', 'นักเรียน หนึ่ง', 'สด', 0, 'A')");
    run("insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, warn_term, "
        "pro_mix, "
        "pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values "
        "('P1', 'สมุด', 'เล่ม', '1', 7, 0, '7 ว.', '', 8, 10, 9.5, 9, 8.5, 8)");
    run("insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, warn_term, "
        "pro_mix, "
        "pro_bprice, pro_sprice) values ('P2', 'คอร์สเรียน', 'คอร์ส', '0', 7, 0, '', '', 0, 100)");
    run("insert into order0 (inv_no, inv_type, inv_date) values ('ORD-3000001', '3', '01/01/2567')");
    // lotQty is read here, so a fixture that wants another quantity must set it before this SetUp
    // runs. The stk_post of 2 is the value documentKind gives for kinds 3 and 4.
    run(QStringLiteral(
            "insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, pro_sprice, "
            "pro_sp2, pro_sp3, pro_sp4, pro_sp5, on_stock, cut_stock, stk_post) values "
            "('ORD-3000001', 'P1', 'สมุด', 'L1', %1, 6, 10, 9.5, 9, 8.5, 8, '1', '1', 2)")
            .arg(lotQty));
}

void DocumentTest::run(const QString &sql)
{
    // A failed ASSERT leaves run itself but not its caller, so later statements of a test still
    // execute.
    ASSERT_TRUE(conn->exec(SqlText(sql))) << conn->lastError().toStdString() << "\n" << sql.toStdString();
}

QVariant DocumentTest::scalar(const QString &sql)
{
    return conn->scalar(SqlText(sql));
}

DocumentContext DocumentTest::context(SqlConnection &c) const
{
    // The settings row is read anew on each call, so a change made through run shows in the next
    // context. The row must exist, as the result is dereferenced.
    DocumentContext ctx{c, *readSettingsRow(c), providerNo(GetParam()), 5000};
    // This changes the copy in the context; the stored TYPE_VAT stays as it was.
    ctx.settings.TYPE_VAT = typeVat_;
    return ctx;
}

HeaderSaveRequest DocumentTest::newHeader(int kind, const QString &firstRunning)
{
    HeaderSaveRequest r;
    r.mode = HeaderSaveRequest::Add;
    r.kind = kind;
    r.seriesKind = kind;
    r.date = QStringLiteral("15/06/2567");
    r.term = QStringLiteral("สด");
    r.staffName = QStringLiteral("สมชาย ใจดี");
    r.custNo = QStringLiteral("C0000001");
    r.officeNo = QStringLiteral("001");
    r.time = QStringLiteral("9:05:00");
    r.earn = QStringLiteral("0");
    r.headerDiscount = QStringLiteral("0");
    r.firstRunning = firstRunning;
    return r;
}

QString DocumentTest::addHeader(int kind, const QString &firstRunning)
{
    const auto a = saveHeader(context(), newHeader(kind, firstRunning));
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(a.outcome, HeaderSaveAnswer::Saved);
    return a.number;
}

LineWriteRequest DocumentTest::saleLine(int kind, const QString &docNo, const QString &qty,
                                        const QString &proNo, const QString &lot)
{
    LineWriteRequest r;
    r.kind = kind;
    r.docNo = docNo;
    r.proNo = proNo;
    r.attrib = lot;
    r.qty = qty;
    r.unitPrice = QStringLiteral("10");
    r.discount = QStringLiteral("0");
    r.today = QStringLiteral("15/06/2567");
    return r;
}

qint64 DocumentTest::lastLineAuto(const QString &table, const QString &docNo)
{
    // A table name cannot be bound, so it is put into the text while the number is bound. With no
    // lines the maximum is null and the result 0.
    return conn
        ->scalar(SqlText(QStringLiteral("select max(auto) from %1 where inv_no = :n").arg(table)),
                 {{QStringLiteral("n"), docNo}})
        .toLongLong();
}
