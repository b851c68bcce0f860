/*
 * Checks the stock cost report against a small fixed set of purchases, sales and returns. The
 * fixture writes the documents to the tested backend and opens a scratch database; build() reads
 * the former, leaves one row per product and lot in a DataSet on the latter, and sets the totals.
 * The CSV and page tests work from those rows, so build() has to run first and a wrong figure in
 * it shows up there too.
 */
#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "reports/inventorycost.h"
#include "reports/inventorycostlayout.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>

using namespace InventoryCost;

namespace {

// P: the worked example (no-lot lines of 10 at 5.00 and 30 at 7.00, one
// with a NULL lot, and lot L1 of 4 at 9.00; sold 15 without a lot, 1 of
// L1). Q: lot L2 bought on two documents at two prices, its lines apart,
// and lot L3 sold out. R: purchases and a return that add up to 0, and a
// credit note.
class InventoryCostTest : public StockLinesTest
{
protected:
    void fill() override
    {
        // The scratch connection is in-memory SQLite whichever backend conn uses, and it must be
        // open before build() puts rows there.
        ASSERT_TRUE(work.openSqliteMemory());
        for (const QString &no : {buy1, buy2, buy3, ret, sale1, sale2, credit})
            header({no, QStringLiteral("01/01/2568")});
        const QString P = QStringLiteral("P"), Q = QStringLiteral("Q"), R = QStringLiteral("R");
        const QString pen = QStringLiteral("ปากกา"), eraser = QStringLiteral("ยางลบ"),
                      ruler = QStringLiteral("ไม้บรรทัด");
        // The values are document, product, name, lot, quantity and price. Q's two L2 lines have
        // other lines between them, so joining only neighbouring lines would give two L2 rows
        // instead of one.
        line({buy1, Q, eraser, QStringLiteral("L2"), 2, 10});
        line({buy1, P, pen, QVariant(), 10, 5});
        // An empty lot and a NULL lot form one group: 10 + 30 bought less 10 + 5 sold leaves the
        // 25 of P's first row.
        line({ret, P, pen, QStringLiteral(""), 30, 7});
        line({buy2, P, pen, QStringLiteral("L1"), 4, 9});
        line({buy2, Q, eraser, QStringLiteral("L3"), 5, 3});
        line({buy3, Q, eraser, QStringLiteral("L2"), 6, 12});
        line({buy1, R, ruler, QStringLiteral(""), 5, 4});
        line({ret, R, ruler, QVariant(), -5, 4});
        line({sale1, P, pen, QVariant(), 10, 20});
        line({sale2, P, pen, QStringLiteral(""), 5, 20});
        line({sale1, P, pen, QStringLiteral("L1"), 1, 20});
        line({sale1, Q, eraser, QStringLiteral("L3"), 5, 20});
        // A negative sale adds to the stock: R has 5 - 5 = 0 bought and -2 sold, which leaves 2.
        line({credit, R, ruler, QStringLiteral(""), -2, 6});
    }

    static QStringList listed(DataSet &rows)
    {
        return rowTexts(
            rows, {"pro_no", "attrib", "inv_no", "unit_price", "m_unit_price", "m_pro_total", "m_sum_price"});
    }

    const QString buy1 = docNo(3, 1), buy2 = docNo(3, 2), buy3 = docNo(4, 3), ret = docNo(4, 4),
                  sale1 = docNo(1, 1), sale2 = docNo(2, 2), credit = docNo(2, 3);
    SqlConnection work;
};

TEST_P(InventoryCostTest, OneRowPerProductAndLotWithOneCostRule)
{
    DataSet rows(work);
    Totals totals;
    QString error;
    ASSERT_TRUE(build(*conn, work, rows, {false, {}, Order::Code}, &totals, &error)) << error.toStdString();
    // P's row without a lot is costed over all of P's purchases, L1 included: (50 + 210 + 36) / 44
    // = 6.7273. The row cost multiplies that rounded figure, 25 x 6.7273 = 168.1825; the unrounded
    // average would give 168.1818. A lot row uses its own purchases and shows one document number
    // even when there were two. The sold-out L3 stays listed.
    EXPECT_EQ(listed(rows), (QStringList{
                                "P   6.7273 6.7273 25 168.1825",
                                "P L1 " + buy2 + " 9 9 3 27",
                                // Two prices: the weighted average for the unit cost and the row cost.
                                "Q L2 " + buy1 + " 11.5 11.5 8 92",
                                "Q L3 " + buy2 + " 3 3 0 0",
                                // Purchases adding up to 0: cost 0.
                                "R   0 0 2 0",
                            }));
    // Quantities add up as 25 + 3 + 8 + 0 + 2. Units are ten-thousandths, so the cost is 168.1825
    // + 27 + 92 = 287.1825. The unit costs are added without weighting by quantity: 30.2273.
    EXPECT_EQ(totals.quantity, Money::whole(38));
    EXPECT_EQ(totals.cost, Money::fromUnits(2871825));
    EXPECT_EQ(totals.unitCosts, Money::fromUnits(302273));
}

TEST_P(InventoryCostTest, OneProductByName)
{
    DataSet rows(work);
    Totals totals;
    QString error;
    ASSERT_TRUE(build(*conn, work, rows, {true, QStringLiteral("ยางลบ"), Order::Name}, &totals, &error));
    EXPECT_EQ(listed(rows), (QStringList{"Q L2 " + buy1 + " 11.5 11.5 8 92", "Q L3 " + buy2 + " 3 3 0 0"}));
    EXPECT_EQ(totals.cost, Money::whole(92));

    // A name that matches nothing is a successful run, and it must replace the rows and totals of
    // the run before.
    ASSERT_TRUE(build(*conn, work, rows, {true, QStringLiteral("ไม่มี"), Order::Name}, &totals, &error));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(totals.quantity, Money());
    EXPECT_EQ(totals.cost, Money());
}

TEST_P(InventoryCostTest, AFailedRunLeavesNoRows)
{
    DataSet rows(work);
    Totals totals;
    QString error;
    // This run has to succeed first, so that the failing one finds an open DataSet, rows and
    // totals to clear.
    ASSERT_TRUE(build(*conn, work, rows, {}, &totals, &error));
    exec(QStringLiteral("alter table invoice1 rename to invoice1_gone"));
    EXPECT_FALSE(build(*conn, work, rows, {}, &totals, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(totals.cost, Money());
    EXPECT_EQ(work.scalar(SqlText("select count(*) from cost")).toLongLong(), 0);
}

TEST_P(InventoryCostTest, CsvPerLanguage)
{
    DataSet rows(work);
    Totals totals;
    QString error;
    ASSERT_TRUE(build(*conn, work, rows, {true, QStringLiteral("ยางลบ"), Order::Code}, &totals, &error));
    // The bytes are the same in both languages. The heading ends in CR LF, but a row ends in a
    // semicolon and CR CR LF.
    const QString bytes =
        QStringLiteral("'pro_no','pro_name','attrib','inv_no','pro_unit','unit_price','m_unit_price','pro_"
                       "sprice','pro_sp2',"
                       "'pro_sp3','pro_sp4','pro_sp5','m_pro_total','m_sum_price'\r\n"
                       "'Q','ยางลบ','L2','%1','ชิ้น','11.5','11.5','0','2','3','4','5','8','92';\r\r\n"
                       "'Q','ยางลบ','L3','%2','ชิ้น','3','3','0','2','3','4','5','0','0';\r\r\n")
            .arg(buy1, buy2);
    expectCsv([&](bool english) { return exportCsv(rows, db->folder(), english); },
              {
                  {false, "ต้นทุนสินค้าคงเหลือ.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."},
                  {true, "Report_Product_Cost.csv", "Create file %1 completed..."},
              },
              bytes);
}

TEST_P(InventoryCostTest, LayoutLinesAndTotals)
{
    DataSet rows(work);
    Totals totals;
    QString error;
    ASSERT_TRUE(build(*conn, work, rows, {false, {}, Order::Code}, &totals, &error));
    for (bool english : {false, true}) {
        const PreparedReport pages = makeInventoryCostReport(rows, totals, english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        EXPECT_TRUE(
            texts.contains(english ? QStringLiteral(" Report Product") : QStringLiteral(" ต้นทุนสินค้าคงเหลือ")));
        // Amounts print with two decimals from four-decimal figures, 287.1825 as 287.18. These
        // captions stay Thai in the English report as well.
        for (const char *text : {"รหัสสินค้า", "Lot NO. - S/N", "ราคาทุน", "จำนวนที่มี", "รวมทุน", "6.73", "25.00",
                                 "168.18", "11.50", "92.00", "รวม", "30.23", "38.00", "287.18", "หน้า 1"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

KADRILO_ON_BOTH_BACKENDS(InventoryCostTest);

} // namespace
