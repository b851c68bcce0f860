/*
 * Checks the ranking of products by quantity or value sold or bought in a period, together with
 * its total, CSV export and printed layout. The fixture adds sales and purchases to the base data;
 * openRanking then builds the SQL with its parameters and opens it. The totals and the layout both
 * work on that open data set, so a test passes the same one from step to step, and the cursor has
 * to be back on the first row in between.
 */
#include "core/globals.h"
#include "reportlistsfixture.h"
#include "reports/bestsellers.h"
#include "reports/bestsellerslayout.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

using Mode = BestSellersRequest::Mode;
using RankBy = BestSellersRequest::RankBy;

class BestSellersTest : public ReportListsTest
{
protected:
    // The base set-up may skip the test, and a skip does not stop this function, so the flag is
    // checked before anything is written.
    void SetUp() override
    {
        ReportListsTest::SetUp();
        if (!IsSkipped())
            addSalesAndPurchases();
    }
    // The default period is January 2568, in the Buddhist era and as dd/mm/yyyy text. A test names
    // other dates just to leave the data behind.
    void openRanking(DataSet &data, Mode mode, const QString &vat, RankBy rankBy = RankBy::Quantity,
                     const QString &from = "01/01/2568", const QString &to = "31/01/2568")
    {
        SqlParams params;
        const SqlText sql = BestSellers::rankingSql(dialect(), {from, to, mode, rankBy, vat}, params);
        open(data, sql, params);
    }
    // "code name sqty st all-time-qty all-time-total" per row.
    static QStringList rows(DataSet &data)
    {
        QStringList out;
        for (data.first(); !data.eof(); data.next()) {
            QStringList row;
            // In "P1 ปากกา 2 100 13 1110" the 2 and 100 belong to this name within the period, the
            // 13 and 1110 to the code P1 over all time. That is why the ปากกาแดง row repeats 13
            // and 1110.
            for (const char *f : {"pro_no", "pro_name", "sqty", "st", "msum_pro_qty", "msum_total"})
                row << data.text(f);
            // This column is part of the result, and of the CSV heading, but holds null in each
            // row.
            EXPECT_TRUE(data.value("mcount_pro_no").isNull());
            out << row.join(' ');
        }
        // Back to the first row, so that the caller can go on using the data set after the walk.
        data.first();
        return out;
    }
};

TEST_P(BestSellersTest, RanksTheProductsOfTheKindOfTheVatSetting)
{
    struct Case
    {
        const char *name;
        Mode mode;
        const char *vat;
        RankBy rankBy;
        QStringList rows;
        double grandTotal;
    };
    // Rows are grouped by code and name, so P1 appears twice where it was sold under two names.
    // With neither VAT setting the kinds add up: P2 has 3 + 5 = 8 pieces and 30 + 200 = 230 in
    // value. The grand total sums the period values of the rows, 100 + 60 + 30 = 190 in the first
    // case, and leaves the all-time figures out.
    const Case cases[] = {
        {"sales without VAT by quantity",
         Mode::Sellers,
         "0",
         RankBy::Quantity,
         {"P2 ดินสอ 3 30 16 1030", "P1 ปากกา 2 100 13 1110", "P1 ปากกาแดง 1 60 13 1110"},
         190},
        {"by value the order changes",
         Mode::Sellers,
         "0",
         RankBy::Value,
         {"P1 ปากกา 2 100 13 1110", "P1 ปากกาแดง 1 60 13 1110", "P2 ดินสอ 3 30 16 1030"},
         190},
        // The credit note is numbered in kind 2 and counts with what it carries.
        {"sales with VAT",
         Mode::Sellers,
         "1",
         RankBy::Quantity,
         {"P2 ดินสอ 5 200 16 1030", "P1 ปากกา 1 50 13 1110"},
         250},
        // Partial registrations only come in when no kind applies.
        {"any other setting ranks every kind",
         Mode::Sellers,
         "",
         RankBy::Value,
         {"P3 คอร์สเรียน 3 3000 3 3000", "P2 ดินสอ 8 230 16 1030", "P1 ปากกา 3 150 13 1110",
          "P1 ปากกาแดง 1 60 13 1110"},
         3440},
        {"purchases without VAT", Mode::Buys, "0", RankBy::Quantity, {"P1 ปากกา 10 300 17 1000"}, 300},
        {"purchases with VAT", Mode::Buys, "1", RankBy::Value, {"P2 ดินสอ 3 500 3 500"}, 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet data(*conn);
        openRanking(data, c.mode, c.vat, c.rankBy);
        EXPECT_EQ(rows(data), c.rows);
        EXPECT_DOUBLE_EQ(BestSellers::grandTotal(data), c.grandTotal);
        // grandTotal walks the rows and has to leave the cursor on the first one, or a report made
        // next would start in the wrong place.
        EXPECT_EQ(data.recNo(), 1);
    }
    // A period without sales gives no rows, and the total of no rows is 0.
    DataSet none(*conn);
    openRanking(none, Mode::Sellers, "0", RankBy::Quantity, "01/03/2568", "31/03/2568");
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(BestSellers::grandTotal(none), 0);
}

TEST_P(BestSellersTest, CsvNamesFollowTheModeAndLanguage)
{
    // Column names and rows stay the same in both languages; the file name alone changes. The
    // unused count column is written as an empty quoted field.
    const QByteArray want =
        cp874("'pro_no','pro_name','sqty','st','mcount_pro_no','msum_pro_qty','msum_total'\r\n"
              "'P2','ดินสอ','5','200','','16','1030';\r\r\n"
              "'P1','ปากกา','1','50','','13','1110';\r\r\n");
    struct Case
    {
        Mode mode;
        const char *flag, *file;
    };
    const Case cases[] = {{Mode::Sellers, "0", "รายงานการขายมาก.csv"},
                          {Mode::Sellers, "1", "best sale.csv"},
                          {Mode::Buys, "0", "รายงานการซื้อมาก.csv"},
                          {Mode::Buys, "1", "best buy.csv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        G.SysSettings.LANGQUE = c.flag;
        const QString name = BestSellers::csvFileName(c.mode, G.SysSettings.LANGQUE == "1");
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        DataSet data(*conn);
        // The rows are those of the sellers in all four cases, since mode is under test here for
        // the file name alone.
        openRanking(data, Mode::Sellers, "1");
        EXPECT_EQ(exportCsv(data, name), want);
    }
}

TEST_P(BestSellersTest, LayoutNumbersTheRowsInTheirRankedOrder)
{
    struct Case
    {
        Mode mode;
        bool english;
        QStringList heads;
    };
    const Case cases[] = {
        {Mode::Sellers, false, {"รายงานสินค้าที่ขายดี", "ที่", "รหัสสินค้า", "ชื่อสินค้า", "จำนวนขาย", "รวมเงิน"}},
        {Mode::Buys, false, {"รายงานสินค้าที่ซื้อมาก", "ที่", "รหัสสินค้า", "ชื่อสินค้า", "จำนวนซื้อ", "รวมเงิน"}},
        {Mode::Sellers, true, {"Report Best Sale", "Item", "Product No.", "Product Name", "QTY", "Amount"}},
        {Mode::Buys, true, {"Report Best buy", "Item", "Product No.", "Product Name", "QTY", "Amount"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heads.first().toStdString());
        DataSet data(*conn);
        // The layout takes its captions from the mode it is given, not from the data, so one
        // ranking serves both modes.
        openRanking(data, Mode::Sellers, "0", RankBy::Value);
        const double total = BestSellers::grandTotal(data);
        const PreparedReport pages = makeBestSellersReport(data, {c.mode, c.english, total})->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &h : c.heads)
            EXPECT_TRUE(texts.contains(h)) << h.toStdString();
        // indexOf matches the whole text, so ปากกาแดง is not taken for ปากกา. The name is the
        // third cell of its row, hence the check for at least 2 before stepping back.
        const int first = int(texts.indexOf("ปากกา"));
        ASSERT_GE(first, 2);
        // Three rows of five cells: position, code, name, quantity and value. The position counts
        // printed rows, so the two P1 rows get 1 and 2.
        EXPECT_EQ(texts.mid(first - 2, 15),
                  QStringList({"1", "P1", "ปากกา", "2.00", "100.00", "2", "P1", "ปากกาแดง", "1.00", "60.00",
                               "3", "P2", "ดินสอ", "3.00", "30.00"}));
        const int sum = int(texts.indexOf(c.english ? "Total" : "รวม"));
        ASSERT_GE(sum, 0);
        // The total is printed directly after its caption.
        EXPECT_EQ(texts.at(sum + 1), "190.00");
        EXPECT_TRUE(texts.contains("หน้า 1"));
    }
}

KADRILO_ON_BOTH_BACKENDS(BestSellersTest);

} // namespace
