/*
 * Checks how purchases become member points: the amounts of a customer's documents are summed, the
 * customer's grade picks a rate from the point table, and amount divided by rate gives the points.
 * run() writes the result to the scratch table rep_point under a desk key and opens it in the
 * given DataSet; openResult() reads it again and clear() removes it. Several desks share that
 * table, so the key is what keeps their rows apart. CSV export and page layout are then made from
 * the opened rows.
 */
#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "reports/memberpoints.h"
#include "reports/memberpointslayout.h"
#include "reports/reorderpoint.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>

using namespace MemberPoints;

namespace {

// Grades with and without a rate, amounts above, at and below 0, and
// documents outside the period or of the other kind.
class MemberPointsTest : public StockLinesTest
{
protected:
    // The data behind the expected rows. C1 has grade B, rate 100: 1000 + 80 fall on the first and
    // last day of January and both count, giving 1080 and 10.8 points. The 300 of 31/12/2567 joins
    // only when all dates are asked for (1380, 13.8), and the 500 is of kind 2, read only with VAT
    // on. C6 has no document and is still listed with 0.
    void fill() override
    {
        exec(QStringLiteral("delete from point"));
        exec(QStringLiteral("insert into point (A, B, C, D, E) values (50, 100, 10, 20, 0)"));
        customer(QStringLiteral("C1"), QStringLiteral("สมชาย"), QStringLiteral("B"));
        customer(QStringLiteral("C2"), QStringLiteral("ไม่มีเกรด"), QString(""));
        customer(QStringLiteral("C3"), QStringLiteral("เกรดตัวเล็ก"), QStringLiteral("b"));
        customer(QStringLiteral("C4"), QStringLiteral("อัตราศูนย์"), QStringLiteral("E"));
        customer(QStringLiteral("C5"), QStringLiteral("ติดลบ"), QStringLiteral("A"));
        customer(QStringLiteral("C6"), QStringLiteral("ยังไม่ซื้อ"), QStringLiteral("A"));
        const struct
        {
            int kind;
            const char *cust, *date;
            double amount;
        } docs[] = {
            {1, "C1", "01/01/2568", 1000}, {1, "C1", "31/01/2568", 80},  {2, "C1", "15/01/2568", 500},
            {1, "C1", "31/12/2567", 300},  {1, "C2", "10/01/2568", 200}, {1, "C3", "10/01/2568", 200},
            {1, "C4", "10/01/2568", 200},  {1, "C5", "10/01/2568", -50},
        };
        int n = 0;
        for (const auto &d : docs) {
            // The running number goes up across both kinds, so no two documents share a number.
            Header h{docNo(d.kind, ++n), QString::fromLatin1(d.date)};
            h.custNo = QString::fromLatin1(d.cust);
            h.afterDiscount = d.amount;
            header(h);
        }
    }

    // The base request that the tests vary. Order and condition keep their defaults, which list
    // all customers by code; haveVat "0" selects the documents of kind 1.
    Request january() const
    {
        Request r;
        r.providerNo = providerNo(GetParam());
        r.haveVat = QStringLiteral("0");
        r.allDates = false;
        r.from = QStringLiteral("01/01/2568");
        r.to = QStringLiteral("31/01/2568");
        return r;
    }

    // One text per customer with code, amount, rate and points separated by spaces, as in "C1 1080
    // 100 10.8".
    static QStringList listed(DataSet &rows)
    {
        return rowTexts(rows, {"cust_no", "mbath", "mrate", "mpoint"});
    }
};

TEST_P(MemberPointsTest, AmountsRatesAndPointsPerChoice)
{
    Request all = january();
    all.allDates = true;
    Request withPoints = january();
    withPoints.condition = Condition::WithPoints;
    Request byPoints = january();
    byPoints.order = Order::PointsDescending;
    byPoints.condition = Condition::WithPoints;
    Request byName = january();
    byName.order = Order::Name;
    const struct
    {
        const char *name;
        Request request;
        QStringList rows;
    } cases[] = {
        // A rate of 0, an unknown or lower-case grade keep the amount and
        // the rate and earn no points; so does a negative amount.
        {"january",
         january(),
         {"C1 1080 100 10.8", "C2 200 0 0", "C3 200 0 0", "C4 200 0 0", "C5 -50 50 0", "C6 0 50 0"}},
        {"all dates",
         all,
         {"C1 1380 100 13.8", "C2 200 0 0", "C3 200 0 0", "C4 200 0 0", "C5 -50 50 0", "C6 0 50 0"}},
        {"with points", withPoints, {"C1 1080 100 10.8"}},
        {"points descending", byPoints, {"C1 1080 100 10.8"}},
    };
    // One desk key and one DataSet serve all the cases, so a run must replace the rows of the run
    // before it; rows left over would show up in the next comparison.
    const QString desk = ReorderPoint::newDeskKey();
    DataSet rows(*conn);
    ScriptedMessages messages(ScriptedMessages::Strict);
    for (const auto &c : cases) {
        ASSERT_EQ(run(*conn, rows, desk, c.request), Outcome::Shown) << c.name;
        EXPECT_EQ(listed(rows), c.rows) << c.name;
    }
    // By name only the number of rows is checked, not the sequence of the Thai names.
    ASSERT_EQ(run(*conn, rows, desk, byName), Outcome::Shown);
    EXPECT_EQ(rows.recordCount(), 6);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(MemberPointsTest, KindTwoWithVat)
{
    // With VAT on, only C1's single document of kind 2 counts: 500 / 100 = 5 points.
    Request r = january();
    r.haveVat = QStringLiteral("1");
    r.condition = Condition::WithPoints;
    DataSet rows(*conn);
    ASSERT_EQ(run(*conn, rows, ReorderPoint::newDeskKey(), r), Outcome::Shown);
    EXPECT_EQ(listed(rows), QStringList{"C1 500 100 5"});
}

TEST_P(MemberPointsTest, NoCustomerTouchesNothing)
{
    // With an empty register the run stops early: it has its own outcome, opens no result and
    // writes nothing to rep_point.
    exec(QStringLiteral("delete from customer"));
    DataSet rows(*conn);
    EXPECT_EQ(run(*conn, rows, ReorderPoint::newDeskKey(), january()), Outcome::NoCustomers);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_point")).toLongLong(), 0);
}

// Two desks: each reads and clears its own rows; a failed refill shows one
// message, leaves nothing of its own earlier run and nothing of the other's.
TEST_P(MemberPointsTest, TwoDesksAndAFailedRefill)
{
    auto other = secondDesk();
    const QString deskA = ReorderPoint::newDeskKey(), deskB = ReorderPoint::newDeskKey();
    DataSet rowsA(*conn), rowsB(*other);
    Request allDates = january();
    allDates.allDates = true;
    allDates.condition = Condition::WithPoints;
    Request jan = january();
    jan.condition = Condition::WithPoints;
    ASSERT_EQ(run(*conn, rowsA, deskA, allDates), Outcome::Shown);
    ASSERT_EQ(run(*other, rowsB, deskB, jan), Outcome::Shown);
    // Reopened after desk B has run, to show that B's run neither replaced nor added to A's rows
    // in the shared table.
    ASSERT_TRUE(openResult(rowsA, deskA, allDates));
    EXPECT_EQ(listed(rowsA), QStringList{"C1 1380 100 13.8"});
    EXPECT_EQ(listed(rowsB), QStringList{"C1 1080 100 10.8"});

    ScriptedMessages messages(ScriptedMessages::Strict);
    // Makes the refill fail while it reads the documents. Desk A still has rows from its first run
    // at this point, so the count of 0 below shows that these are gone too.
    exec(QStringLiteral("alter table invoice rename to invoice_gone"));
    EXPECT_EQ(run(*conn, rowsA, deskA, allDates), Outcome::Failed);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("ไม่สามารถดำเนินการได้... \n")));
    EXPECT_FALSE(rowsA.isOpen());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_point where sess_no = :d"),
                     {{QStringLiteral("d"), deskA}})
                  .toLongLong(),
              0);
    // Works although invoice is gone, because reopening reads the stored result and does not
    // compute it again.
    ASSERT_TRUE(openResult(rowsB, deskB, jan));
    EXPECT_EQ(listed(rowsB), QStringList{"C1 1080 100 10.8"});
    ASSERT_TRUE(clear(*other, deskB));
    // Counted over all desks: after B clears its rows the table is empty, so nothing of A is left
    // either.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from rep_point")).toLongLong(), 0);
}

TEST_P(MemberPointsTest, CsvKeepsThePointsDecimals)
{
    Request r = january();
    // Only C1 has points, so it leads; the five customers with 0 points follow by code.
    r.order = Order::PointsDescending;
    DataSet rows(*conn);
    ASSERT_EQ(run(*conn, rows, ReorderPoint::newDeskKey(), r), Outcome::Shown);
    // The heading line ends in \r\n, but a data line ends in a semicolon and \r\r\n. The
    // comparison is exact, so these endings are part of the format.
    const QString expected = QStringLiteral("'cust_no','cust_name','mbath','mrate','mpoint','mbonus'\r\n"
                                            "'C1','สมชาย','1080','100','10.8','0';\r\r\n"
                                            "'C2','ไม่มีเกรด','200','0','0','0';\r\r\n"
                                            "'C3','เกรดตัวเล็ก','200','0','0','0';\r\r\n"
                                            "'C4','อัตราศูนย์','200','0','0','0';\r\r\n"
                                            "'C5','ติดลบ','-50','50','0','0';\r\r\n"
                                            "'C6','ยังไม่ซื้อ','0','50','0','0';\r\r\n");
    // The same name and message in both languages.
    expectCsv(
        [&](bool english) {
            // The flag is set before the export, since the export is run once for each language.
            G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
            return exportCsv(rows, db->folder());
        },
        {{false, "รายการแต้มสะสม.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."},
         {true, "รายการแต้มสะสม.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."}},
        expected);
    // The export walks through the rows and has to leave the cursor on the first one.
    EXPECT_EQ(rows.recNo(), 1);
}

TEST_P(MemberPointsTest, LayoutRoundsPointsForDisplay)
{
    Request r = january();
    r.condition = Condition::WithPoints;
    DataSet rows(*conn);
    ASSERT_EQ(run(*conn, rows, ReorderPoint::newDeskKey(), r), Outcome::Shown);
    const PreparedReport pages = makeMemberPointsReport(rows)->preparePages();
    ASSERT_EQ(pages.pageCount(), 1);
    const QStringList texts = pages.texts(0);
    // The stored 10.8 is printed as 11 and the amount as 1,080.00; rounding belongs to the layout,
    // while the CSV keeps the decimal. The "1" is the row number.
    for (const char *text : {"แต้มสะสม", "ที่", "รหัสลูกค้า", "ชื่อลูกค้า", "จำนวนเงิน", "อัตรา : แต้ม", "แต้ม", "1", "C1",
                             "สมชาย", "1,080.00", "100", "11", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << texts.join(QLatin1Char('|'));
}

// The scratch row holds the longest name the register holds.
TEST_P(MemberPointsTest, LongestNameFits)
{
    // A Thai letter takes three bytes in UTF-8, so this name has 100 characters but 300 bytes; a
    // column too short for it would cut the name or refuse the row.
    const QString name = QString(100, QChar(0x0E01)); // "ก" x 100
    customer(QStringLiteral("C9"), name, QStringLiteral("A"));
    Request r = january();
    DataSet rows(*conn);
    ASSERT_EQ(run(*conn, rows, ReorderPoint::newDeskKey(), r), Outcome::Shown);
    // C9 has no documents and is not the first row, so the cursor has to be moved to it before the
    // name is read.
    ASSERT_TRUE(rows.locate(QStringLiteral("cust_no"), QStringLiteral("C9")));
    EXPECT_EQ(rows.text(QStringLiteral("cust_name")), name);
}

// Instantiates the suite; the parameter is what january() turns into the provider number.
KADRILO_ON_BOTH_BACKENDS(MemberPointsTest);

} // namespace
