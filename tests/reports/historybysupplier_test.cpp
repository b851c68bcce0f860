/*
 * Checks the purchase history by supplier group: the lines and discounts a group selects, the CSV
 * bytes with the file names and the message, and the printed page. As open() and totals() take the
 * same config and request, the sums describe the rows that makeReport prints. Much of the
 * arithmetic rests on ORV-4000002, whose two lines and discount of 3 come back in the list, the
 * CSV and the layout.
 */
#include "historyfixture.h"

#include "platform/sql/dataset.h"
#include "reports/historybysupplier.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

using namespace History;

namespace {

using SupplierGroupHistory = HistoryTest;

// The kind flag does select among purchases in this report: "1" gives ORV documents and "0" gives
// ORD. A group that no supplier has yields no rows and a discount of 0.
TEST_P(SupplierGroupHistory, ListsEveryLineOfTheGroupsSuppliersWithTheirDiscounts)
{
    struct Case
    {
        const char *name;
        const char *haveVat;
        const char *group; // nullptr: all
        QStringList rows;
        const char *discount;
    } const cases[] = {
        // all groups: ORV-4000005 (no line) adds no discount
        {"all groups",
         "1",
         nullptr,
         {"ORV-4000001|S1|A|PO-1", "ORV-4000001|S1|A|PO-1", "ORV-4000001|S1|A|PO-1", "ORV-4000002|S2|B|PO-2",
          "ORV-4000002|S2|B|PO-2"},
         "8"},
        {"group B with VAT", "1", "B", {"ORV-4000002|S2|B|PO-2", "ORV-4000002|S2|B|PO-2"}, "3"},
        {"group B without VAT", "0", "B", {"ORD-3000001|S3|B|"}, "2"},
        {"a group nobody has", "1", "Z", {}, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(Side::Purchase, QString::fromLatin1(c.haveVat));
        r.oneSubject = c.group != nullptr;
        r.subject = QString::fromLatin1(c.group);
        DataSet rows(*conn);
        open(rows, HistoryBySupplier::config(), r);
        EXPECT_EQ(rowsOf(rows, {"inv_no_1", "cust_no", "CUST_GROUP", "REF_ORDER"}), c.rows);
        // ORV-4000002 has two listed lines but its discount counts once, so group B gives 3 and
        // all groups give 5 + 3 = 8.
        EXPECT_EQ(totals(rows, HistoryBySupplier::config(), r).discount, *Money::fromText(c.discount));
    }
}

TEST_P(SupplierGroupHistory, CsvBytesAndFileNamePerLanguage)
{
    Request r = request(Side::Purchase);
    r.oneSubject = true;
    r.subject = QStringLiteral("B");
    // DISCOUNT repeats the document's 3 on both lines, so adding up the column would give 6
    // instead of 3. TAX is 7 per cent of the line's total, kept to four decimals: 33.333 gives
    // 2.3333.
    const QByteArray want =
        cp874("'pro_no','pro_name','attrib','of_no','pro_qty','price','total','inv_no','tax_rate','inv_no_1',"
              "'inv_date',"
              "'cust_name','cust_no','cust_disc','m_price','REF_ORDER','CUST_GROUP','DISCOUNT','TAX'\r\n"
              "'P1','สมุด','','002','3','33.333','33.333','ORV-4000002','7','ORV-4000002','30/06/"
              "2567','ร้านสอง','S2','0',"
              "'33.333','PO-2','B','3','2.3333';\r\r\n"
              "'P3','','L2','002','1','10','10','ORV-4000002','7','ORV-4000002','30/06/"
              "2567','ร้านสอง','S2','0','10',"
              "'PO-2','B','3','0.7';\r\r\n");
    expectCsv(HistoryBySupplier::config(), r, HistoryBySupplier::csvFile, want);
    EXPECT_EQ(HistoryBySupplier::csvFile.thai, QStringLiteral("ประวัติการซื้อ - ขาย (โดยผู้ขาย).csv"));
    EXPECT_EQ(HistoryBySupplier::csvFile.english, QStringLiteral("Analysis Buying history by Supply.csv"));
    // The root passed in ends in a backslash; the message adds the CSV folder and the Thai file
    // name to it.
    EXPECT_EQ(
        HistoryBySupplier::csvWrittenMessage(QStringLiteral("C:\\kadrilo\\")),
        QStringLiteral("ดำเนินการสร้างแฟ้ม C:\\kadrilo\\CSV\\ประวัติการซื้อ - ขาย (โดยผู้ขาย).csv เรียบร้อยแล้ว..."));
}

TEST_P(SupplierGroupHistory, LayoutPerLanguage)
{
    Request r = request(Side::Purchase);
    r.oneSubject = true;
    r.subject = QStringLiteral("B");
    DataSet rows(*conn);
    open(rows, HistoryBySupplier::config(), r);
    // For the net, tax is rounded to two decimals per line before it is summed, unlike in the CSV.
    // With 2.3333 in place of 2.33 the net would be 43.3663 and print as 43.37.
    const Totals t = totals(rows, HistoryBySupplier::config(), r);
    // 33.333 + 10 less 3, plus the tax 2.33 + 0.70
    EXPECT_EQ(t.net, *Money::fromText("43.363"));

    // Rounding for print comes last: the sum 43.333 appears as 43.33 and the net 43.363 as 43.36,
    // while the totals keep the third decimal.
    QStringList texts = printedTexts(*HistoryBySupplier::makeReport(rows, r, t));
    for (const char *text : {" ประวัติการซื้อสินค้า (โดยกลุ่มผู้ขาย)", "กลุ่ม", "รหัสผู้ขาย - ชื่อผู้ขาย", "Lot No. - S/N", "S2",
                             "ร้านสอง", "43.33", "3.03", "3.00", "รวมเงินสุทธิ", "43.36", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text)))
            << text << " in " << texts.join("|").toStdString();

    r.english = true;
    texts = printedTexts(*HistoryBySupplier::makeReport(rows, r, t));
    for (const char *text :
         {" Report History Buy by Group", "Group", "Vendor Id./Name", "Product Name", "Bill No.", "Quantity",
          "Amount", "Total", "Tax", "Discount", "Grand total", "Page 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

KADRILO_ON_BOTH_BACKENDS(SupplierGroupHistory);

} // namespace
