/*
 * Checks the figures, the CSV file and the printed page of the profit report on a small set of
 * purchases and sales. Each test starts from the request january() gives, changes a field or two
 * and passes it to run(), which opens the listed lines in a data set and computes the totals. The
 * export and the layout then work on that open data set, so a run must have succeeded before them.
 * The costs expected for the sales come from the purchase lines that fill() writes.
 */
#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "reports/profitreport.h"
#include "reports/profitreportlayout.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>

using namespace ProfitReport;

namespace {

// Purchases: P lot L1 first at 100 less 5 %, later at 120; N without a lot
// (NULL and empty) 10 at 5 and 30 at 7 less 10 %; Z without a lot bought 5
// and returned 5. Sales of January 2568 (kind 1): s1 (header discount 10)
// P L1 3 at 200 less 10 % and N 2 at 10; s2 (discount 5) Z 1 at 50 and U
// lot LX, never bought, 1 at 30; s6 (discount 7) a line whose name is
// NULL. Outside: a kind 2 credit note (discount 100) and a kind 1 sale of
// February (discount 50).
class ProfitReportTest : public StockLinesTest
{
protected:
    void fill() override
    {
        const struct
        {
            QString no;
            const char *date;
            double discount;
        } headers[] = {{buy1, "01/12/2567", 0}, {buy2, "02/12/2567", 0}, {s1, "01/01/2568", 10},
                       {s2, "31/01/2568", 5},   {s6, "10/01/2568", 7},   {credit, "15/01/2568", 100},
                       {feb, "01/02/2568", 50}};
        for (const auto &h : headers) {
            Header header{h.no, QString::fromLatin1(h.date)};
            header.discount = h.discount;
            // this-> is needed because the local variable header hides the method.
            this->header(header);
        }
        const QString pen = QStringLiteral("ปากกา");
        // The first purchase sets the cost of a lot: 100 less 5% is 95. The later one at 120 must
        // not change it.
        line({buy1, QStringLiteral("P"), pen, QStringLiteral("L1"), 4, 100, 5});
        line({buy2, QStringLiteral("P"), pen, QStringLiteral("L1"), 2, 120});
        // Without a lot the cost is the average over all purchases, NULL and empty lots together:
        // (10 x 5 + 30 x 6.30) / 40 = 239 / 40 = 5.975.
        line({buy1, QStringLiteral("N"), QStringLiteral("สมุด"), QVariant(), 10, 5});
        line({buy2, QStringLiteral("N"), QStringLiteral("สมุด"), QStringLiteral(""), 30, 7, 10});
        line({buy1, QStringLiteral("Z"), QStringLiteral("ยางลบ"), QStringLiteral(""), 5, 4});
        // The return brings the quantity bought to 5 - 5 = 0, so there is nothing to divide by;
        // the expected cost is 0.
        line({buy2, QStringLiteral("Z"), QStringLiteral("ยางลบ"), QStringLiteral(""), -5, 4});
        // Sold at 200 less 10% = 180, three times: 540. Cost 3 x 95 = 285, so 255 is left.
        line({s1, QStringLiteral("P"), pen, QStringLiteral("L1"), 3, 200, 10});
        line({s1, QStringLiteral("N"), QStringLiteral("สมุด"), QVariant(), 2, 10});
        line({s2, QStringLiteral("Z"), QStringLiteral("ยางลบ"), QStringLiteral(""), 1, 50});
        // No purchase has this lot, so the cost is 0 and the whole 30 counts as profit.
        line({s2, QStringLiteral("U"), QStringLiteral("ไม้บรรทัด"), QStringLiteral("LX"), 1, 30});
        // QString() is a null string. The line must be listed and summed even without a name.
        line({s6, QStringLiteral("V"), QString(), QStringLiteral(""), 1, 10});
        line({credit, QStringLiteral("P"), pen, QStringLiteral("L1"), -1, 200, 10});
        line({feb, QStringLiteral("P"), pen, QStringLiteral("L1"), 1, 200});
    }

    // The base request: all January sales of kind 1 by bill, both end days included. s1 on 01/01
    // and s2 on 31/01 test those ends.
    Request january() const
    {
        Request r;
        r.providerNo = providerNo(GetParam());
        r.haveVat = QStringLiteral("0");
        r.from = QStringLiteral("01/01/2568");
        r.to = QStringLiteral("31/01/2568");
        return r;
    }

    // One text per row: bill, product, unit cost, unit price after discount, cost of the line,
    // sale of the line and the difference.
    static QStringList listed(DataSet &rows)
    {
        return rowTexts(rows, {"inv_no", "pro_no", "min_price", "munit_price", "msum_aver_price_in",
                               "msum_total", "mbalance"});
    }

    static QString money(Money m) { return m.toPlainText(); }

    const QString buy1 = docNo(3, 1), buy2 = docNo(3, 2), s1 = docNo(1, 1), s2 = docNo(1, 2),
                  s6 = docNo(1, 6), credit = docNo(2, 3), feb = docNo(1, 7);
};

TEST_P(ProfitReportTest, CostsPerLineAndTotalsOfTheListedDocuments)
{
    Request byProduct = january();
    byProduct.order = Order::Product;
    Request pen = january();
    pen.oneName = true;
    pen.name = QStringLiteral("ปากกา");
    Request lotPrefix = january();
    lotPrefix.oneLot = true;
    // The spaces must be trimmed, and the rest matches the beginning of a lot: L finds both L1 and
    // LX.
    lotPrefix.lot = QStringLiteral(" L ");
    Request withVat = january();
    // This setting switches the kind of document: with "1" the kind 2 credit note is listed in
    // place of the kind 1 sales.
    withVat.haveVat = QStringLiteral("1");
    // All January: cost 285 + 11.95 = 296.95, sales 540 + 20 + 50 + 30 + 10 = 650, profit 353.05.
    // The header discounts 10 + 5 + 7 = 22 count once per document, though s1 and s2 have two
    // lines each, which leaves 331.05. For the credit note the signs turn: -85 - 100 = -185.
    const struct
    {
        const char *name;
        Request request;
        QStringList rows;
        const char *in, *out, *profit, *discount, *grand;
    } cases[] = {
        {"all by bill",
         january(),
         {s1 + " P 95 180 285 540 255", s1 + " N 5.975 10 11.95 20 8.05", s2 + " Z 0 50 0 50 50",
          s2 + " U 0 30 0 30 30", s6 + " V 0 10 0 10 10"},
         "296.95",
         "650",
         "353.05",
         "22",
         "331.05"},
        {"all by product",
         byProduct,
         {s1 + " N 5.975 10 11.95 20 8.05", s1 + " P 95 180 285 540 255", s2 + " U 0 30 0 30 30",
          s6 + " V 0 10 0 10 10", s2 + " Z 0 50 0 50 50"},
         "296.95",
         "650",
         "353.05",
         "22",
         "331.05"},
        // Only the header discounts of the documents listed.
        {"one name", pen, {s1 + " P 95 180 285 540 255"}, "285", "540", "255", "10", "245"},
        {"lot prefix",
         lotPrefix,
         {s1 + " P 95 180 285 540 255", s2 + " U 0 30 0 30 30"},
         "285",
         "570",
         "285",
         "15",
         "270"},
        {"credit note of kind 2",
         withVat,
         {credit + " P 95 180 -95 -180 -85"},
         "-95",
         "-180",
         "-85",
         "100",
         "-185"},
    };
    // One data set serves all the cases, so run() must replace what an earlier case left open.
    DataSet rows(*conn);
    for (const auto &c : cases) {
        Totals t;
        QString error;
        ASSERT_TRUE(run(rows, c.request, &t, &error)) << c.name << error.toStdString();
        EXPECT_EQ(listed(rows), c.rows) << c.name;
        EXPECT_EQ(money(t.sumIn), QLatin1String(c.in)) << c.name;
        EXPECT_EQ(money(t.sumOut), QLatin1String(c.out)) << c.name;
        EXPECT_EQ(money(t.profit), QLatin1String(c.profit)) << c.name;
        EXPECT_EQ(money(t.discount), QLatin1String(c.discount)) << c.name;
        EXPECT_EQ(money(t.grandTotal), QLatin1String(c.grand)) << c.name;
    }
}

TEST_P(ProfitReportTest, EmptyPeriodAndFailure)
{
    Request r = january();
    r.from = QStringLiteral("01/03/2568");
    r.to = QStringLiteral("31/03/2568");
    DataSet rows(*conn);
    Totals t;
    QString error;
    // A period without sales is a success with no rows and zero totals, not an error.
    ASSERT_TRUE(run(rows, r, &t, &error));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(t.grandTotal, Money());

    // The costs are read from order1, so the run must fail although the sales are still there. The
    // data set, open from the run before, must end up closed.
    exec(QStringLiteral("alter table order1 rename to order1_gone"));
    EXPECT_FALSE(run(rows, january(), &t, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(rows.isOpen());
}

TEST_P(ProfitReportTest, CsvPerLanguage)
{
    Request r = january();
    r.oneName = true;
    r.name = QStringLiteral("ปากกา");
    DataSet rows(*conn);
    Totals t;
    QString error;
    ASSERT_TRUE(run(rows, r, &t, &error));
    // The database gives this line number, so it is read from the row instead of being written
    // into the expected text.
    const QString lineNo = rows.value(QStringLiteral("auto")).toString();
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
    // Amounts are written without padding, 285 and not 285.00, and empty fields as two quotes. %1
    // and %2 take the line number and the bill.
    const QString bytes =
        QStringLiteral(
            "'auto','inv_no','inv_date','inv_time','cust_no','sale_no','pro_no','pro_name','attrib',"
            "'attrib2','pro_qty','pro_unit','unit_price','discount','v_status','price','s_price',"
            "'munit_price','msum_aver_price_in','tax_rate','tax','total','msum_total','mbalance',"
            "'min_price','bprice','DISCOUNT_1'\r\n"
            "'%1','%2','01/01/2568','10:00:00','C1','','P','ปากกา','L1','','3','ชิ้น','200','10','','600','',"
            "'180','285','','','','540','255','95','','10';\r\r\n")
            .arg(lineNo, s1);
    // Both languages must give the same bytes; only the file name changes.
    for (bool english : {false, true}) {
        ScriptedMessages messages;
        ASSERT_TRUE(exportCsv(rows, db->folder(), english));
        const QString path = db->folder() + QStringLiteral("CSV/") + csvFileName(english);
        EXPECT_EQ(fileBytes(path), *Cp874::encode(bytes)) << english;
        // The export must leave the data set on its first row, where the next pass starts.
        EXPECT_EQ(rows.recNo(), 1);
    }
    EXPECT_EQ(csvFileName(false), QStringLiteral("รายการกำไร-ขาดทุน.csv"));
    EXPECT_EQ(csvFileName(true), QStringLiteral("Report Profit.csv"));
}

TEST_P(ProfitReportTest, LayoutPerLanguage)
{
    DataSet rows(*conn);
    Totals t;
    QString error;
    ASSERT_TRUE(run(rows, january(), &t, &error));
    // Only the captions depend on the language. The figures checked below are the same for both,
    // here with two decimals.
    const struct
    {
        bool english;
        QStringList texts;
    } cases[] = {
        {false,
         {"รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", "วันที่", "รหัสสินค้า", "จำนวนขาย", "รวมราคาซื้อ", "รวมราคาขาย",
          "ส่วนต่าง", "รวมซื้อ", "รวมขาย", "รวมส่วนต่าง", "ส่วนลด", "รวมสุทธิ", "หน้า 1"}},
        {true,
         {"Report Profit <Before Vat>", "Date", "Product Id", "Qty", "Buy Price", "Sale Price", "Balance",
          "Sum IN", "Sum OUT", "Profit", "Discount", "Grand Total", "Page 1"}},
    };
    for (const auto &c : cases) {
        const PreparedReport pages = makeProfitReport(rows, t, c.english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << text;
        for (const char *text :
             {"285.00", "540.00", "255.00", "11.95", "8.05", "296.95", "650.00", "353.05", "22.00", "331.05"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    }
}

// Runs each TEST_P above once per backend; january() and fill() work with whichever one is set.
KADRILO_ON_BOTH_BACKENDS(ProfitReportTest);

} // namespace
