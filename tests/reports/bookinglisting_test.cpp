/*
 * Checks the booking listing, which joins document heads, their lines and the customer register
 * for a period, one document kind and a chosen order. One part runs against a database: rows are
 * written straight into the sales tables, listed, totalled and printed. The other compares the SQL
 * text for three providers and needs no connection. Totals are worked out from an open listing and
 * then handed to the layout, which does not compute them itself.
 */
#include "documentfixture.h"
#include "documents/linewrite.h"
#include "platform/sql/dataset.h"
#include "reports/bookinglayout.h"
#include "reports/bookinglisting.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

using Sort = BookingRequest::Sort;

class BookingTest : public DocumentTest
{
protected:
    // The listing has a dialect of its own: for provider 1 it writes substring(... from 5 for 1),
    // where the one from ReportFrame writes substring(...,5,1).
    SqlDialect dialect() const { return BookingListing::dialect(providerNo(GetParam())); }
    // ASSERT_TRUE needs a function that returns void, so the data set comes back through the
    // reference. A failure ends this helper but not the calling test.
    void openListing(DataSet &data, const BookingRequest &r)
    {
        SqlParams params;
        const SqlText sql = BookingListing::listingSql(dialect(), r, params);
        ASSERT_TRUE(data.open(sql, params)) << data.lastError().toStdString();
    }
    // Booking documents written straight into the sales tables, which no
    // document window does: kinds 5 and 6, one for a customer missing from
    // the register, others of other kinds and outside the period.
    void addBookingsToTheSalesTables()
    {
        run("insert into customer (cust_no, cust_name) values ('C2', 'ก้อง ขยัน')");
        struct Doc
        {
            const char *no, *date, *cust;
        };
        // The fifth character of the number is the kind, whatever the four letters before it: 5 in
        // BOOK5000001, 6 in BKV-6000001, 1 in INV-1000001. The first two documents lie on the very
        // first and last day of January, so both ends of the period have to be included;
        // BOOK5000004 falls one day after it.
        const Doc docs[] = {{"BOOK5000001", "01/01/2568", "C0000001"}, {"BOOK5000002", "31/01/2568", "C2"},
                            {"BOOK5000003", "15/01/2568", "C9"},       {"BKV-6000001", "20/01/2568", "C2"},
                            {"BOOK5000004", "01/02/2568", "C2"},       {"INV-1000001", "10/01/2568", "C2"}};
        // The three texts go in with one arg call, so a percent sign inside a value could not be
        // taken for a later marker.
        for (const Doc &d : docs)
            run(QStringLiteral(
                    "insert into invoice (inv_no, inv_date, ret_date, cust_no) values ('%1', '%2', "
                    "'28/02/2568', '%3')")
                    .arg(d.no, d.date, d.cust));
        struct Line
        {
            const char *no, *product, *name;
            double qty, price;
        };
        const Line lines[] = {{"BOOK5000001", "P2", "คอร์สเรียน", 1, 100}, {"BOOK5000001", "P1", "สมุด", 4, 40},
                              {"BOOK5000002", "P1", "สมุด", 2, 20},       {"BOOK5000003", "P1", "สมุด", 9, 90},
                              {"BKV-6000001", "P2", "คอร์สเรียน", 3, 321}, {"BOOK5000004", "P1", "สมุด", 7, 70},
                              {"INV-1000001", "P1", "สมุด", 5, 50}};
        // arg with several strings fills %1 to %3 at once; each single call after it fills the
        // lowest marker left, so quantity has to come before price.
        for (const Line &l : lines)
            run(QStringLiteral(
                    "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, price) values ('%1', '%2', "
                    "'%3', %4, %5)")
                    .arg(l.no, l.product, l.name)
                    .arg(l.qty)
                    .arg(l.price));
    }
    // Covers the whole month. The VAT setting picks the kind: "0" lists kind 5, "1" kind 6.
    static BookingRequest january(const QString &vat, Sort sort = Sort::DocumentNo)
    {
        return {"01/01/2568", "31/01/2568", sort, vat};
    }
};

// The document windows keep bookings in the purchase-order tables; the
// listing reads the sales tables as it always has, and finds nothing.
TEST_P(BookingTest, BookingsOfTheDocumentWindowsAreNotFound)
{
    for (int kind : {5, 6}) {
        SCOPED_TRACE(kind);
        // The VAT setting is changed to suit the kind before the head is added, and the listing
        // below is asked with the same setting.
        setTypeVat(kind == 6 ? "1" : "0");
        const QString no = addHeader(kind);
        ASSERT_FALSE(no.isEmpty());
        EXPECT_EQ(writeLine(context(), saleLine(kind, no, "2", "P2", "")).outcome, LineWriteAnswer::Saved);
        // Proves that the line was really stored, in tmpord1; otherwise an empty listing would
        // show nothing.
        ASSERT_EQ(number(QStringLiteral("select count(*) from tmpord1 where inv_no = '%1'").arg(no)), 1);
        DataSet data(*conn);
        openListing(data, {"01/06/2567", "30/06/2567", Sort::DocumentNo, kind == 6 ? "1" : "0"});
        EXPECT_TRUE(data.isEmpty());
        // Totals of an empty listing are 0 and need no check by the caller.
        EXPECT_EQ(BookingListing::totals(data).quantity, 0);
    }
    EXPECT_EQ(BookingListing::notFoundMessage(false), "ไม่พบข้อมูลที่ค้นหา...");
    EXPECT_EQ(BookingListing::notFoundMessage(true), "Cannot find data...");
}

TEST_P(BookingTest, ListsTheBookingLinesOfTheSalesTablesInEachOrder)
{
    addBookingsToTheSalesTables();
    // The line of the customer missing from the register is dropped; lines
    // of equal key come in the order the database gives.
    const QStringList january0{"BOOK5000001 C0000001 นักเรียน หนึ่ง P1", "BOOK5000001 C0000001 นักเรียน หนึ่ง P2",
                               "BOOK5000002 C2 ก้อง ขยัน P1"};
    struct Case
    {
        const char *name, *vat;
        Sort sort;
        const char *keyField;
        QStringList keys, rows;
        double quantity, amount;
    };
    // The amount adds up the line prices without multiplying by the quantity: 100 + 40 + 20 = 160
    // for 1 + 4 + 2 = 7 pieces. The first four cases hold the same three lines, so they differ
    // just in the order of the keys.
    const Case cases[] = {
        {"by document",
         "0",
         Sort::DocumentNo,
         "INV_NO",
         {"BOOK5000001", "BOOK5000001", "BOOK5000002"},
         january0,
         7,
         160},
        {"by product code", "0", Sort::ProductNo, "PRO_NO", {"P1", "P1", "P2"}, january0, 7, 160},
        {"by product name", "0", Sort::ProductName, "PRO_NAME", {"คอร์สเรียน", "สมุด", "สมุด"}, january0, 7, 160},
        {"by customer name",
         "0",
         Sort::Customer,
         "CUST_NAME",
         {"ก้อง ขยัน", "นักเรียน หนึ่ง", "นักเรียน หนึ่ง"},
         january0,
         7,
         160},
        {"with VAT: kind 6",
         "1",
         Sort::DocumentNo,
         "INV_NO",
         {"BKV-6000001"},
         {"BKV-6000001 C2 ก้อง ขยัน P2"},
         3,
         321},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet data(*conn);
        openListing(data, january(c.vat, c.sort));
        QStringList rows, keys;
        // Starts without first(), relying on the freshly opened data set to stand on its first
        // row.
        for (; !data.eof(); data.next()) {
            rows << QStringList{data.text("INV_NO"), data.text("CUST_NO"), data.text("CUST_NAME"),
                                data.text("PRO_NO")}
                        .join(' ');
            keys << data.text(c.keyField);
            EXPECT_EQ(data.text("RET_DATE"), "28/02/2568");
        }
        // The sort key is compared in the order received. The full rows are sorted first, because
        // the order among equal keys is not fixed and may differ between databases.
        EXPECT_EQ(keys, c.keys);
        rows.sort();
        EXPECT_EQ(rows, c.rows);
        // The cursor is past the end here, so totals has to start from the first row by itself;
        // recNo shows that it also returns there.
        const BookingTotals t = BookingListing::totals(data);
        EXPECT_DOUBLE_EQ(t.quantity, c.quantity);
        EXPECT_DOUBLE_EQ(t.amount, c.amount);
        EXPECT_EQ(data.recNo(), 1);
    }
}

TEST_P(BookingTest, LayoutRepeatsTheTotalsAtTheFootOfEveryPage)
{
    addBookingsToTheSalesTables();
    // Sixty more lines on one document force a second page. They add 60 to the quantity and 60,000
    // to the amount.
    for (int i = 0; i < 60; ++i)
        run(QStringLiteral(
            "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, price) values ('BOOK5000002', "
            "'P3', 'แฟ้ม', 1, 1000)"));
    struct Case
    {
        bool english;
        QString period;
    };
    const Case cases[] = {{false, " ระหว่างวันที่ 01/01/2568 ถึงวันที่ 31/01/2568"},
                          {true, " Begin Date 01/01/2568  End Date 31/01/2568"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        DataSet data(*conn);
        openListing(data, january("0"));
        // Taken over the whole listing before the layout is made, which is how the foot of the
        // first page can already show the final figures.
        const BookingTotals totals = BookingListing::totals(data);
        const PreparedReport pages =
            makeBookingReport(data, {"01/01/2568", "31/01/2568", c.english, totals})->preparePages();
        ASSERT_GE(pages.pageCount(), 2);
        for (int p = 0; p < pages.pageCount(); ++p) {
            SCOPED_TRACE(p);
            const QStringList texts = pages.texts(p);
            EXPECT_TRUE(texts.contains(c.english ? " Report Booking" : " รายงานการจองสินค้า"));
            EXPECT_TRUE(texts.contains(c.period));
            // The page caption stays Thai in the English report too, and so do the column heads
            // checked below.
            EXPECT_TRUE(texts.contains(QStringLiteral("หน้า %1").arg(p + 1)));
            for (const char *head : {"เลขใบสำคัญ", "กำหนดส่งวันที่", "รหัสลูกค้า", "ชื่อลูกค้า", "ราคา"})
                EXPECT_TRUE(texts.contains(QString::fromUtf8(head)));
            const int foot = int(texts.indexOf("จำนวน / หน่วย"));
            ASSERT_GE(foot, 0);
            // Caption and figure alternate at the foot: 7 + 60 = 67 pieces and 160 + 60,000 =
            // 60,160. Each page shows these same sums and not a subtotal of its own.
            EXPECT_EQ(texts.mid(foot, 4), QStringList({"จำนวน / หน่วย", "67.00", "รวมเงิน", "60,160.00"}));
        }
        const QStringList first = pages.texts(0);
        const int row = int(first.indexOf("คอร์สเรียน"));
        ASSERT_GE(row, 4);
        EXPECT_EQ(first.mid(row - 5, 8), QStringList({"BOOK5000001", "28/02/2568", "C0000001", "นักเรียน หนึ่ง",
                                                      "P2", "คอร์สเรียน", "1.00", "100.00"}));
    }
}

// A TEST_P body runs once it is instantiated, here for both databases. The plain TEST below has no
// parameter and stands apart.
KADRILO_ON_BOTH_BACKENDS(BookingTest);

// The reserved provider writes this listing's substrings with from and for.
TEST(BookingSql, PeriodAndKindByDialect)
{
    struct Case
    {
        const char *provider, *period, *kind;
    };
    // Dates are stored as dd/mm/yyyy text, which does not sort by time. The condition rebuilds
    // them as year, month, day: 31/01/2568 becomes 25680131 and falls before 25680201. The kind is
    // compared as a quoted text or as a bare number, depending on the provider.
    const Case cases[] = {
        {"1",
         "concat(substring(invoice.inv_date from 7 for 4), substring(invoice.inv_date from 4 for 2), "
         "substring(invoice.inv_date from 1 for 2)) between :mBegin and :mEnd",
         "substring(invoice.inv_no from 5 for 1) = \"6\""},
        {"2",
         "substring(invoice.inv_date,7,4) + substring(invoice.inv_date,4,2) + "
         "substring(invoice.inv_date,1,2) "
         "between :mBegin and :mEnd",
         "substring(invoice.inv_no,5,1) = 6"},
        {"4",
         "substr(invoice.inv_date,7,4) || substr(invoice.inv_date,4,2) || substr(invoice.inv_date,1,2) "
         "between :mBegin and :mEnd",
         "substr(invoice.inv_no,5,1) = '6'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.provider);
        SqlParams params;
        const QString text =
            BookingListing::listingSql(BookingListing::dialect(c.provider),
                                       {"01/01/2568", "31/01/2568", Sort::Customer, "1"}, params)
                .text();
        EXPECT_TRUE(text.contains(c.period)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.kind));
        EXPECT_TRUE(text.contains("order by customer.cust_name"));
        // Both values are the ends of the period. The kind is written into the SQL text and not
        // bound, so it adds none.
        EXPECT_EQ(params.values().size(), 2u);
    }
}

} // namespace
