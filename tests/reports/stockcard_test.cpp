/*
 * Checks the stock card of one product from the stored lines to the balances, the CSV file and the
 * printed page. build() reads the business database through conn and fills two data sets on the
 * in-memory connection `work`: the period rows with their own balances, and the printed rows with
 * a running balance. Quantities brought forward from before the period make the opening balance,
 * and the period's purchases and sales lead from it to the closing one. The export takes the
 * period rows, while the layout takes the printed rows and the balances.
 */
#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "reports/stockcard.h"
#include "reports/stockcardlayout.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>

using namespace StockCard;

namespace {

// Product P: bought 10 (20/12/2567) and 4 (31/01/2568, the day before the
// period), sold 3 (kind 2) before February 2568. In the period: bought 5
// on its first day, on 10/02 bought 1 at 09:00 and sold 1 at 15:00 (written
// the other way round), a credit note of -1 in kind 2 on 20/02 and a sale
// of 2 on its last day; a partial registration and a purchase after the
// period do not count. Q was bought and never sold.
class StockCardTest : public StockLinesTest
{
protected:
    // Called by the base SetUp() once the database is ready. The work connection is opened first,
    // since the tests create their data sets on it.
    void fill() override
    {
        ASSERT_TRUE(work.openSqliteMemory());
        customer(QStringLiteral("C1"), QStringLiteral("สมชาย"));
        supplier(QStringLiteral("S1"), QStringLiteral("ร้านส่ง"));
        // The supplier shares the code C1 with a customer on purpose. Sales to C1 must still show
        // the customer's name, so a name looked up by code without regard to the kind of document
        // would be caught.
        supplier(QStringLiteral("C1"), QStringLiteral("ผู้ขายรหัสซ้ำ"));
        // Kinds 3 and 4 count as in, kinds 1 and 2 as out, and kind 9 as neither. Before February:
        // in 10 + 4 = 14, out 3, which leaves 11. In February: in 5 + 1 = 6, out 1 - 1 + 2 = 2, so
        // the card closes at 11 + 6 - 2 = 15.
        const struct
        {
            int kind, n;
            const char *date, *time;
            double qty;
        } lines[] = {
            {3, 1, "20/12/2567", "10:00:00", 10}, {4, 2, "31/01/2568", "10:00:00", 4},
            {2, 1, "15/01/2568", "10:00:00", 3},  {4, 3, "01/02/2568", "10:00:00", 5},
            {1, 2, "10/02/2568", "15:00:00", 1},  {3, 4, "10/02/2568", "09:00:00", 1},
            {2, 3, "20/02/2568", "10:00:00", -1}, {2, 4, "28/02/2568", "10:00:00", 2},
            {9, 5, "12/02/2568", "10:00:00", 7},  {3, 6, "01/03/2568", "10:00:00", 100},
        };
        for (const auto &l : lines) {
            Header h{docNo(l.kind, l.n), QString::fromLatin1(l.date)};
            h.time = QString::fromLatin1(l.time);
            if (l.kind >= 3)
                h.custNo = QStringLiteral("S1");
            // Gives documents with different numbers different sums, which lets the CSV test tell
            // them apart: number 4 has 400 and number 2 has 200.
            h.afterDiscount = 100 * l.n;
            header(h);
            line({h.invNo, QStringLiteral("P"), QStringLiteral("ปากกา"), QStringLiteral(""), l.qty, 2});
        }
        // Shares the document of P's first purchase, so figures for P that took in whole documents
        // would come out one too high.
        line({docNo(3, 1), QStringLiteral("Q"), QStringLiteral("ยางลบ"), QVariant(), 1, 2});
    }

    // The request that most tests start from. Pack "1" is the setting under which in, out and
    // balance are filled from the movement; the pack test passes the others.
    Request february(const QString &pack = QStringLiteral("1")) const
    {
        return {providerNo(GetParam()), QStringLiteral("P"), QStringLiteral("01/02/2568"),
                QStringLiteral("28/02/2568"), pack};
    }

    // One text per row with document, date, in, out, balance and party name. rowTexts() leaves the
    // cursor behind the last row.
    static QStringList listed(DataSet &rows)
    {
        return rowTexts(rows, {"Inv_no", "Inv_Date", "min", "mout", "mbalance", "Cust_Name"});
    }

    // Holds the results of build(), apart from the business database. It is declared in the
    // fixture, so it outlives the data sets that the tests create on it.
    SqlConnection work;
};

// Follows the lines of fill() through to each balance, then checks the two row sets, which differ
// in what their balance column means.
TEST_P(StockCardTest, OpeningPeriodAndClosing)
{
    DataSet period(work), printed(work);
    Balances b;
    QString error;
    ASSERT_TRUE(build(*conn, work, period, printed, february(), &b, &error)) << error.toStdString();
    EXPECT_EQ(b.openingIn, Money::whole(14));
    EXPECT_EQ(b.openingOut, Money::whole(3));
    EXPECT_EQ(b.opening, Money::whole(11));
    EXPECT_EQ(b.periodIn, Money::whole(6));
    EXPECT_EQ(b.periodOut, Money::whole(2));
    EXPECT_EQ(b.closing, Money::whole(15));
    // The running balance starts from the opening 11: +5 = 16, +1 = 17, -1 = 16, then the credit
    // note of -1 on the out side lifts it back to 17, and the last sale of 2 leaves 15. The two
    // documents of 10/02 stand by time, 09:00 before 15:00, although they were written in reverse.
    EXPECT_EQ(listed(printed), (QStringList{
                                   docNo(4, 3) + " 01/02/2568 5 0 16 ร้านส่ง",
                                   docNo(3, 4) + " 10/02/2568 1 0 17 ร้านส่ง",
                                   docNo(1, 2) + " 10/02/2568 0 1 16 สมชาย",
                                   docNo(2, 3) + " 20/02/2568 0 -1 17 สมชาย",
                                   docNo(2, 4) + " 28/02/2568 0 2 15 สมชาย",
                               }));
    // The period rows carry each row's own balance.
    period.first();
    // In less out of the row alone: 5 - 0 for the first purchase and 0 - 2 for the last sale, with
    // no opening balance in it.
    EXPECT_EQ(period.value(QStringLiteral("mbalance")).toDouble(), 5);
    period.last();
    EXPECT_EQ(period.value(QStringLiteral("mbalance")).toDouble(), -2);
}

// The pack setting changes what the rows show and leaves the balances alone. With "0" the quantity
// stands in both the in and out columns and the balance is 0; with "2" all three are empty, which
// rowTexts() turns into four blanks in a row.
TEST_P(StockCardTest, PackChoosesTheQuantityColumns)
{
    const struct
    {
        const char *pack;
        QString first, last;
    } cases[] = {
        {"0", docNo(4, 3) + " 01/02/2568 5 5 0 ร้านส่ง", docNo(2, 4) + " 28/02/2568 2 2 0 สมชาย"},
        {"2", docNo(4, 3) + " 01/02/2568    ร้านส่ง", docNo(2, 4) + " 28/02/2568    สมชาย"},
    };
    for (const auto &c : cases) {
        DataSet period(work), printed(work);
        Balances b;
        QString error;
        ASSERT_TRUE(build(*conn, work, period, printed, february(QString::fromLatin1(c.pack)), &b, &error));
        const QStringList rows = listed(printed);
        // Both cases build on the same work connection, so the count of five also shows that no
        // rows of the previous run are mixed in.
        ASSERT_EQ(rows.size(), 5) << c.pack;
        EXPECT_EQ(rows.first(), c.first) << c.pack;
        EXPECT_EQ(rows.last(), c.last) << c.pack;
        // The closing balance stays 15 even where the row columns are empty or cancel out, so it
        // cannot be derived from what the rows display.
        EXPECT_EQ(b.closing, Money::whole(15)) << c.pack;
    }
}

// Two requests that find no rows are still successful runs, not errors.
TEST_P(StockCardTest, EmptyProductAndEmptyPeriod)
{
    Request none = february();
    // An empty text that is not null, as a cleared entry box would give.
    none.proNo = QString(QLatin1String(""));
    Request backwards = february();
    backwards.from = QStringLiteral("28/02/2568");
    backwards.to = QStringLiteral("01/02/2568");
    for (const Request &r : {none, backwards}) {
        DataSet period(work), printed(work);
        Balances b;
        QString error;
        ASSERT_TRUE(build(*conn, work, period, printed, r, &b, &error)) << error.toStdString();
        EXPECT_TRUE(period.isEmpty());
        // Backwards: everything before the 28th is brought forward.
        EXPECT_EQ(b.closing, r.proNo.isEmpty() ? Money() : Money::whole(17));
    }
}

// fill() registers no products, so the codes have to come from the document lines. P appears once
// despite its many lines, and the empty entry comes first.
TEST_P(StockCardTest, OffersEveryProductWithLines)
{
    QStringList codes;
    QString error;
    ASSERT_TRUE(productCodes(*conn, &codes, &error)) << error.toStdString();
    EXPECT_EQ(codes, (QStringList{"", "P", "Q"}));
}

// Exports the period rows, not the printed ones, so the balances are 1 and -1, each row on its
// own, where the printed card has 17 and 16.
TEST_P(StockCardTest, CsvPerLanguage)
{
    Request r = february();
    // A period of one day keeps the file to two records, the 09:00 purchase and the 15:00 sale.
    r.from = r.to = QStringLiteral("10/02/2568");
    DataSet period(work), printed(work);
    Balances b;
    QString error;
    ASSERT_TRUE(build(*conn, work, period, printed, r, &b, &error));
    const QString bytes =
        QStringLiteral(
            "'Inv_No','Inv_Date','Due_Date','Cust_No','Sum_Total','Fg_Ok','Pro_No','Pro_Name','Pro_Qty',"
            "'Pro_Unit','Price','min','mout','mbalance','INV_TIME','mcust_name'\r\n"
            "'%1','10/02/2568','10/02/2568','S1','400','1','P','ปากกา','1','ชิ้น','2','1','0','1',"
            "'09:00:00','ร้านส่ง';\r\r\n"
            "'%2','10/02/2568','10/02/2568','C1','200','1','P','ปากกา','1','ชิ้น','2','0','1','-1',"
            "'15:00:00','สมชาย';\r\r\n")
            .arg(docNo(3, 4), docNo(1, 2));
    // The same bytes are expected in both languages; the file name and the message change.
    expectCsv([&](bool english) { return exportCsv(period, db->folder(), english); },
              {
                  {false, "รายงานสินค้าและวัตถุดิบคงเหลือ.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."},
                  {true, "Report_Stock_Card.csv", "Create file %1 complete..."},
              },
              bytes);
}

// Prints the February card in Thai and English from a single build(), since the language matters
// to the layout alone.
TEST_P(StockCardTest, PrintedCardPerLanguage)
{
    DataSet period(work), printed(work);
    StockCardPrintRequest request;
    QString error;
    ASSERT_TRUE(build(*conn, work, period, printed, february(), &request.balances, &error));
    // The request keeps a pointer, so `printed` has to live until the pages are prepared.
    request.rows = &printed;
    request.from = QStringLiteral("01/02/2568");
    // Reads the row on which build() left the period rows, without moving the cursor.
    request.firstDate = period.text(QStringLiteral("Inv_Date"));
    request.officeName = QStringLiteral("โรงเรียนกวดวิชา");
    request.taxId = QStringLiteral("0105500000001");
    const struct
    {
        bool english;
        QStringList texts;
    } cases[] = {
        {false,
         {"รายงานสินค้าและวัตถุดิบ", "เดือนภาษี  02    ปี  2568", "ชื่อสถานประกอบการ  โรงเรียนกวดวิชา",
          "เลขประจำตัวผู้เสียภาษี", "ปากกา", "เลขใบสำคัญ", "รับ", "จ่าย", "คงเหลือ", "หมายเหตุ", "ยอดยกมา", "หน้า 1"}},
        {true,
         {"Report Stock Card", "Month Vat  02    Year  2568", "Office Name  โรงเรียนกวดวิชา", "Tax ID",
          "Bill No.", "In", "Out", "Balance", "Remark", "Incoming Balance", "Page 1"}},
    };
    for (const auto &c : cases) {
        // The other fields stay as set above, so captions change between the two passes and
        // figures do not.
        request.english = c.english;
        const PreparedReport pages = makeStockCardReport(request)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &t : c.texts)
            EXPECT_TRUE(texts.contains(t)) << t << texts.join(QLatin1Char('|'));
        // The opening line, then the running balances.
        for (const char *t :
             {"01/02/2568", "14.00", "3.00", "11.00", "16.00", "17.00", "15.00", "0105500000001"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    }
}

KADRILO_ON_BOTH_BACKENDS(StockCardTest);

} // namespace
