/*
 * Checks the import of a stored purchase order as a purchase document, first the totals worked out
 * from the lines alone, then the whole save in the database file of an installed folder. The file
 * tests start from a valid request, change what the case is about, and let the fixture's save()
 * read the settings and run the import on the same connection. Results are read back from order0,
 * order1 and que with SQL, and refusals are judged by outcome and messages. The first import needs
 * a starting number from the caller, and later ones count on from the stored one.
 */
#include "core/settingsrow.h"
#include "documents/orderimport.h"
#include "platform/sql/sqlconnection.h"
#include "support/installedfolder.h"

#include <gtest/gtest.h>

using namespace OrderImport;

namespace {

Money m(const char *text)
{
    // The parsed amount is dereferenced unchecked, so the text must be a valid number, as the
    // literals of this test are.
    return *Money::fromText(QLatin1String(text));
}

TEST(OrderImportTotals, LinesGiveTheTotalsOfTheKindAndVatType)
{
    // Two at 50 with 10 % off; a line without a rate; a negative discount.
    const std::vector<Line> one{{m("2"), m("50"), m("10"), m("7")}};
    // The values are quantity, unit price, discount in percent and tax rate. The prices are 90, 20
    // and 10, for a discount of -5 counts as none. Each line is taxed at its own rate: 6.3 + 0 +
    // 0.7 = 7.
    const std::vector<Line> mixed{{m("2"), m("50"), m("10"), m("7")},
                                  {m("1"), m("20"), m("0"), m("0")},
                                  {m("1"), m("10"), m("-5"), m("7")}};
    struct Case
    {
        int kind;
        const char *typeVat;
        const std::vector<Line> *lines;
        Money headerDiscount;
        Totals expected;
    } cases[] = {
        {4, "0", &one, Money(), {m("90"), Money(), m("6.3"), m("96.3")}},
        {4, "1", &one, Money(), {m("84.1121"), Money(), m("5.8879"), m("90")}},
        {3, "0", &one, m("5"), {m("90"), m("5"), Money(), m("85")}},
        {4, "0", &mixed, Money(), {m("120"), Money(), m("7"), m("127")}},
        {4, "0", nullptr, Money(), {}},
    };
    const std::vector<Line> none;
    for (const Case &c : cases) {
        // Joins kind and VAT type into one number, so a failure under 41 belongs to kind 4 with
        // type 1.
        SCOPED_TRACE(c.kind * 10 + QByteArray(c.typeVat).toInt());
        const Totals t =
            totals(c.kind, QLatin1String(c.typeVat), c.lines ? *c.lines : none, c.headerDiscount);
        // Amounts are compared as text, which puts readable figures into a failure and makes all
        // the decimals count.
        EXPECT_EQ(t.total.toPlainText(), c.expected.total.toPlainText());
        EXPECT_EQ(t.discount.toPlainText(), c.expected.discount.toPlainText());
        EXPECT_EQ(t.tax.toPlainText(), c.expected.tax.toPlainText());
        EXPECT_EQ(t.netTotal.toPlainText(), c.expected.netTotal.toPlainText());
    }
}

// The order-import file of a real installation, with a supplier, a staff
// member and a purchase order of two lines.
class OrderImportFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KADRILO_MAKE_INSTALLED_FOLDER(made, Backend::Sqlite);
        // If the set-up ends before this move, `folder` stays null; the tests look at it before
        // they use the file.
        folder = std::move(made);
        ASSERT_TRUE(file.openSqliteFile(folder->appFolder() + "data_dunmere.abs"));
        // PREFIX4 begins the numbers of kind 4, and TYPE_VAT 0 puts the tax on top of the prices.
        // The expected numbers and sums rest on both.
        run("update tarnsys set PREFIX3 = 'PUR-', PREFIX4 = 'PVT-', TYPE_VAT = '0'");
        run("insert into supply (cust_no, cust_name) values ('V01', 'ร้านส่ง')");
        run("insert into sale (sale_no, sale_name) values ('S01', 'สมชาย ใจดี')");
        run("insert into tmpord (inv_no, of_no, inv_date, cust_no, tax_rate, earn, get_bill) values "
            "('TORD6000001', '001', '01/12/2569', 'V01', 7, 0, '05/12/2569')");
        // The lines come to 90 + 20 = 110 with 6.3 tax, hence the 116.3 expected of the imported
        // header.
        run("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, price, tax_rate, "
            "tax, "
            "total, cut_stock) values ('TORD6000001', 'P1', 'สมุด', 2, 50, 10, 90, 7, 6.3, 96.3, '1'), "
            "('TORD6000001', 'P2', 'ปากกา', 1, 20, 0, 20, 0, 0, 20, '1')");
    }

    // A failed ASSERT leaves only this function; the caller goes on with its next statement.
    void run(const char *sql) { ASSERT_TRUE(file.exec(SqlText(sql))) << file.lastError().toStdString(); }
    QVariant scalar(const QString &sql) { return file.scalar(SqlText(sql)); }

    SaveRequest request(int kind)
    {
        // Everything here is acceptable, so a test can spoil one field and know which one was
        // refused. The first number is left unset on purpose, as it is needed only while the
        // counter is empty.
        SaveRequest r;
        r.kind = kind;
        r.orderNo = QStringLiteral("TORD6000001");
        r.date = QStringLiteral("31/12/2569");
        r.term = QStringLiteral("สด");
        r.staffName = QStringLiteral("สมชาย ใจดี");
        r.custNo = QStringLiteral("V01");
        r.custName = QStringLiteral("ร้านส่ง");
        r.headerDiscount = QStringLiteral("0");
        r.time = QStringLiteral("9:05:00");
        return r;
    }

    SaveAnswer save(const SaveRequest &r)
    {
        QString error;
        // The settings are read again for every save, so a change made between two saves takes
        // effect.
        const auto settings = readSettingsRow(file, &error);
        EXPECT_TRUE(settings.has_value()) << error.toStdString();
        // The namespace has to be named, because the fixture's own save hides the function of the
        // same name.
        return OrderImport::save({file, *settings, QStringLiteral("3")}, r);
    }

    // Members are destroyed in reverse order, so standing before `file` lets the connection close
    // before the folder goes.
    std::unique_ptr<InstalledFolder> folder;
    SqlConnection file;
};

TEST_F(OrderImportFile, AnOrderIsImportedWholeUnderTheNextPurchaseNumberAndCanBeImportedAgain)
{
    if (!folder)
        return;
    SaveRequest r = request(4);
    SaveAnswer a = save(r);
    // With an empty counter and no first number the import asks for one and writes nothing yet.
    ASSERT_EQ(a.outcome, SaveAnswer::NeedsFirstNumber);
    EXPECT_EQ(scalar("select count(*) from order0").toInt(), 0);
    r.firstRunning = QStringLiteral("000001");
    a = save(r);
    ASSERT_EQ(a.outcome, SaveAnswer::Saved) << int(a.messages.empty() ? -1 : int(a.messages.front()));
    // The number is the prefix, the digit of the kind and the running number: PVT-, 4, 000001.
    EXPECT_EQ(a.number, "PVT-4000001");
    EXPECT_EQ(scalar("select que_ord_v from que").toString(), "PVT-4000001");
    EXPECT_DOUBLE_EQ(scalar("select sum_total from order0").toDouble(), 116.3);
    EXPECT_DOUBLE_EQ(scalar("select tax from order0").toDouble(), 6.3);
    // The cash term marks the document with 1; the second import below, on 30 days, gets 0.
    EXPECT_EQ(scalar("select fg_ok from order0").toInt(), 1);
    EXPECT_EQ(scalar("select sale_no from order0").toString(), "S01");
    EXPECT_EQ(scalar("select get_bill from order0").toString(), "05/12/2569");
    EXPECT_EQ(scalar("select inv_type from order0").toString(), "4");
    EXPECT_EQ(scalar("select count(*) from order1 where inv_no = 'PVT-4000001' and stk_post = 2").toInt(), 2);
    EXPECT_EQ(completionText(4, a.number),
              QStringLiteral("นำข้อมูลเข้า  โดยเปิดใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม...เลขที่ PVT-4000001  เรียบร้อยแล้ว"));

    // The purchase order stays, and a second import takes the next number.
    r.firstRunning.reset();
    // No first number is given this time, so the import must count on from the stored PVT-4000001.
    r.term = QStringLiteral("30 ว.");
    a = save(r);
    ASSERT_EQ(a.outcome, SaveAnswer::Saved);
    EXPECT_EQ(a.number, "PVT-4000002");
    EXPECT_EQ(scalar("select fg_ok from order0 where inv_no = 'PVT-4000002'").toInt(), 0);
    // Two imports of two lines each make four, while the order they were taken from keeps its two.
    EXPECT_EQ(scalar("select count(*) from order1").toInt(), 4);
    EXPECT_EQ(scalar("select count(*) from tmpord1").toInt(), 2);
}

TEST_F(OrderImportFile, RefusedAndFailedImportsWriteNothing)
{
    if (!folder)
        return;
    struct Case
    {
        // The date does not exist in February, the customer code is blank, and the staff name is
        // only the first half of the stored one.
        const char *field, *value;
        DocMessage message;
    } cases[] = {
        {"date", "31/02/2569", DocMessage::DateIncorrect}, {"term", "Cash", DocMessage::TermNotAccepted},
        {"cust", " ", DocMessage::CustomerMissing},        {"staff", "สมชาย", DocMessage::StaffUnknown},
        {"discount", "5x", DocMessage::NotANumber},
    };
    for (const Case &c : cases) {
        SaveRequest r = request(3);
        // With a first number at hand the answer cannot be the question for one, so the refusal
        // must come from the spoiled field.
        r.firstRunning = QStringLiteral("000001");
        const QString v = QString::fromUtf8(c.value);
        if (QByteArray(c.field) == "date")
            r.date = v;
        else if (QByteArray(c.field) == "term")
            r.term = v;
        else if (QByteArray(c.field) == "cust")
            r.custNo = v;
        else if (QByteArray(c.field) == "staff")
            r.staffName = v;
        else
            r.headerDiscount = v;
        const SaveAnswer a = save(r);
        EXPECT_EQ(a.outcome, SaveAnswer::Refused) << c.field;
        EXPECT_EQ(a.messages, DocMessages{c.message}) << c.field;
    }
    // Another desk holds the file: nothing of the import, the counter as it was.
    SqlConnection other;
    ASSERT_TRUE(other.openSqliteFile(folder->appFolder() + "data_dunmere.abs"));
    ASSERT_TRUE(other.begin());
    // Setting a column to itself changes no data but takes SQLite's write lock, which this open
    // transaction holds until its rollback.
    ASSERT_TRUE(other.exec(SqlText("update que set que_ord_n = que_ord_n")));
    SaveRequest r = request(3);
    r.firstRunning = QStringLiteral("000001");
    const SaveAnswer a = save(r);
    EXPECT_EQ(a.outcome, SaveAnswer::Failed);
    EXPECT_EQ(a.messages, DocMessages{DocMessage::Lock});
    other.rollback();
    // These counts cover the refused cases above as well as the failed one.
    EXPECT_EQ(scalar("select count(*) from order0").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from order1").toInt(), 0);
    // The first number offered must not stay behind in the counter when the import it was meant
    // for fails.
    EXPECT_TRUE(scalar("select que_ord_n from que").toString().isEmpty());
}

} // namespace
