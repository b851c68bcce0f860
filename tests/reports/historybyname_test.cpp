/*
 * Checks the history by party name on both sides, sales to customers and purchases from suppliers:
 * which lines a name selects, their discount total, the CSV bytes and two printed layouts. A
 * request goes through open() to fill the rows and through totals() for the sums, and makeReport
 * prints both. The layout test changes its request step by step, so its later checks depend on the
 * dates, side and language set before them.
 */
#include "historyfixture.h"

#include "platform/sql/dataset.h"
#include "reports/historybyname.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

using namespace History;

namespace {

using NameHistory = HistoryTest;

// Namesakes are both listed, and the discount is that of the documents
// listed: both parties', not the last row's party alone.
TEST_P(NameHistory, ListsEveryPartyOfTheNameWithTheirDiscounts)
{
    // An empty haveVat lets both kinds of purchase through, ORD and ORV. Rows go by document
    // number, not by party, so C2 stands between two documents of C1.
    struct Case
    {
        const char *name;
        Side side;
        const char *haveVat;
        const char *party; // nullptr: all
        QStringList rows;
        const char *discount;
    } const cases[] = {
        {"two students of one name",
         Side::Sale,
         "1",
         "นักเรียน หนึ่ง",
         {"VAT-2000001|C1", "VAT-2000001|C1", "VAT-2000002|C2", "VAT-2000003|C1"},
         "10"},
        {"two suppliers of one name, every kind",
         Side::Purchase,
         "",
         "ร้านหนึ่ง",
         {"ORD-3000001|S3", "ORV-4000001|S1", "ORV-4000001|S1", "ORV-4000001|S1"},
         "7"},
        {"all parties", Side::Sale, "0", nullptr, {"INV-1000001|C3"}, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(c.side, QString::fromLatin1(c.haveVat));
        r.oneSubject = c.party != nullptr;
        r.subject = QString::fromUtf8(c.party);
        DataSet rows(*conn);
        open(rows, HistoryByName::config(), r);
        EXPECT_EQ(rowsOf(rows, {"inv_no_1", "cust_no"}), c.rows);
        // For the two suppliers, S3's document gives 2 and S1's gives 5, together 7; the last
        // row's party alone would give 5.
        EXPECT_EQ(totals(rows, HistoryByName::config(), r).discount, *Money::fromText(c.discount));
    }
}

// "All" applies no test: a party whose name is NULL stays listed.
TEST_P(NameHistory, AllKeepsAPartyWithoutName)
{
    // In SQL a comparison with NULL is not true, so even a match on '%' would drop this customer.
    // The expected row shows the NULL name as an empty text after the bar.
    run("update customer set cust_name = null where cust_no = 'C3'");
    DataSet rows(*conn);
    open(rows, HistoryByName::config(), request(Side::Sale, QStringLiteral("0")));
    EXPECT_EQ(rowsOf(rows, {"inv_no_1", "cust_name"}), QStringList({"INV-1000001|"}));
}

TEST_P(NameHistory, CsvBytesAndFileNamesPerSideAndLanguage)
{
    Request r = request(Side::Sale, QStringLiteral("0"));
    // Empty values such as REF_ORDER are still written as a pair of quotes, which keeps the later
    // values under their headings.
    const QByteArray want = cp874(
        "'pro_no','pro_name','attrib','of_no','pro_qty','price','total','inv_no','tax_rate','inv_no_1',"
        "'inv_date','cust_name','cust_no','cust_disc','m_price','REF_ORDER','TAX'\r\n"
        "'P2','คอร์สเรียน','','001','1','90','90','INV-1000001','7','INV-1000001','16/06/2567','นักเรียน สาม',"
        "'C3','0','90','','0';\r\r\n");
    expectCsv(HistoryByName::config(), r, HistoryByName::csvFile.sale, want);
    EXPECT_EQ(HistoryByName::csvFile.in(Side::Purchase, false), QStringLiteral("ประวัติการซื้อโดยชื่อนักเรียน.csv"));
    EXPECT_EQ(HistoryByName::csvFile.in(Side::Sale, true),
              QStringLiteral("Analysis Sales history by Customer name.csv"));
}

TEST_P(NameHistory, LayoutsPrintTheAmountOnlyAboveZero)
{
    Request r = request(Side::Sale);
    DataSet rows(*conn);
    open(rows, HistoryByName::config(), r);
    Totals t = totals(rows, HistoryByName::config(), r);

    // The last argument picks the layout; of the two, only the one for true prints the reference
    // column, with values such as R2. Both get the same rows and totals, 200 less 10 plus 14.
    QStringList first = printedTexts(*HistoryByName::makeReport(rows, r, t, false));
    QStringList second = printedTexts(*HistoryByName::makeReport(rows, r, t, true));
    for (const char *text : {" ประวัติการลงทะเบียน/ขายสินค้า (โดยชื่อนักเรียน)", "ชื่อลูกค้า", "200.00", "14.00", "10.00",
                             "รวมเงินสุทธิ", "204.00"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_FALSE(first.contains(QStringLiteral("อ้างถึง")));
    EXPECT_TRUE(second.contains(QStringLiteral("อ้างถึง")));
    EXPECT_TRUE(second.contains(QStringLiteral("R2")));

    // the credit note alone: the amount is below zero and prints empty
    r.from = r.to = QStringLiteral("20/06/2567");
    open(rows, HistoryByName::config(), r);
    // t still holds the sums of the earlier selection, so it has to be worked out again after the
    // rows are reopened.
    t = totals(rows, HistoryByName::config(), r);
    // The line's -10 and its tax of -0.7; unlike the amount, this net is printed although it is
    // below zero.
    EXPECT_EQ(t.net, *Money::fromText("-10.7"));
    first = printedTexts(*HistoryByName::makeReport(rows, r, t, false));
    EXPECT_EQ(first.count(QStringLiteral("-10.00")), 1); // the row, not the total
    EXPECT_TRUE(first.contains(QStringLiteral("-10.70")));

    r.english = true;
    r.side = Side::Purchase;
    // The range is still the single day 20/06/2567, and this pass checks captions alone, not
    // amounts.
    open(rows, HistoryByName::config(), r);
    t = totals(rows, HistoryByName::config(), r);
    first = printedTexts(*HistoryByName::makeReport(rows, r, t, false));
    second = printedTexts(*HistoryByName::makeReport(rows, r, t, true));
    for (const char *text : {" Report History Buy by Name", "Vendor", "Product Name", "Bill No.", "Page 1"}) {
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    }
    // The two layouts write this caption with different capitals and contains() is case-sensitive,
    // so each needs its own text.
    EXPECT_TRUE(first.contains(QStringLiteral("Grand total")));
    EXPECT_TRUE(second.contains(QStringLiteral("Grand Total")));
    EXPECT_TRUE(second.contains(QStringLiteral("Ref.")));
}

KADRILO_ON_BOTH_BACKENDS(NameHistory);

} // namespace
