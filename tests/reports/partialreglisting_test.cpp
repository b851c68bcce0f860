/*
 * Checks the listing of partial registrations at three stages: the rows its SQL selects, the CSV
 * bytes made from them, and the printed page with its sums. The VAT setting chooses the document
 * kind and an optional office narrows the result. The tests take their rows through openListing(),
 * so they differ only in setting, office and output.
 */
#include "core/globals.h"
#include "reportlistsfixture.h"
#include "reports/partialreglayout.h"
#include "reports/partialreglisting.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

// Adds the sales and purchases to the base fixture and offers two helpers, one to open the listing
// for January and one to turn its rows into text.
class PartialRegTest : public ReportListsTest
{
protected:
    void SetUp() override
    {
        ReportListsTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so without this check the
        // data would be added even for a skipped test.
        if (!IsSkipped())
            addSalesAndPurchases();
    }
    // listingSql() fills params while it builds the text, so the two belong together and are
    // passed on as a pair. An empty office means all offices.
    void openListing(DataSet &data, const QString &vat, const QString &office = {})
    {
        SqlParams params;
        const SqlText sql =
            PartialRegListing::listingSql(dialect(), {"01/01/2568", "31/01/2568", vat, office}, params);
        open(data, sql, params);
    }
    // Joins the fields with '|' and writes null as empty text, so the three empty leading columns
    // appear as "|||". The cursor goes back to the first row at the end.
    static QStringList rows(DataSet &data)
    {
        QStringList out;
        for (data.first(); !data.eof(); data.next()) {
            QStringList row;
            for (int i = 0; i < data.fieldCount(); ++i)
                row << (data.value(i).isNull() ? QString() : data.value(i).toString());
            out << row.join('|');
        }
        data.first();
        return out;
    }
};

TEST_P(PartialRegTest, ListsThePartialRegistrationsOfTheVatSetting)
{
    struct Case
    {
        const char *name, *vat, *office;
        QStringList rows;
    };
    // The digit after the year 2568 in a number is the kind: 25689000001 is kind 9. Documents of
    // 01/01 and 31/01 are both listed, so the period includes its ends. The last column is taken
    // as stored: 25682000002 has a total of 53.5, nothing paid and still 0 payable.
    const Case cases[] = {
        {"without VAT: kind 9",
         "0",
         "",
         {"|||25689000001|10/01/2568||001|C2|65.42|1000|400|600|สมชาย เรียนดี"}},
        // The student is not in the register: an empty name.
        {"with VAT: kind 0", "1", "", {"|||25680000001|11/01/2568||002|C9|140|2140|1000|1140|"}},
        {"any other setting lists every kind",
         "",
         "",
         {"|||25680000001|11/01/2568||002|C9|140|2140|1000|1140|",
          "|||25681000001|01/01/2568||001|C1|0|190|190|0|สมหญิง ใจดี",
          "|||25682000001|31/01/2568||002|C2|14|214|214|0|สมชาย เรียนดี",
          "|||25682000002|15/01/2568||001|C1|3.5|53.5|0|0|สมหญิง ใจดี",
          "|||25689000001|10/01/2568||001|C2|65.42|1000|400|600|สมชาย เรียนดี"}},
        {"an office of the request",
         "",
         "001",
         {"|||25681000001|01/01/2568||001|C1|0|190|190|0|สมหญิง ใจดี",
          "|||25682000002|15/01/2568||001|C1|3.5|53.5|0|0|สมหญิง ใจดี",
          "|||25689000001|10/01/2568||001|C2|65.42|1000|400|600|สมชาย เรียนดี"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet data(*conn);
        openListing(data, c.vat, c.office);
        EXPECT_EQ(rows(data), c.rows);
    }
}

TEST_P(PartialRegTest, CsvStartsWithTheThreeEmptyColumns)
{
    // The heading and contents are the same in both languages; only the file name changes.
    const QByteArray want =
        cp874("'tt_price','Total_price','Total_rate_vat','INV_NO','INV_DATE','REF_ORDER','OF_NO',"
              "'CUST_NO','TAX','SUM_TOTAL','EARN','PAYABLE','mcust_name'\r\n"
              "'','','','25689000001','10/01/2568','','001','C2','65.42','1000','400','600',"
              "'สมชาย เรียนดี';\r\r\n");
    struct Case
    {
        const char *flag, *file;
    };
    const Case cases[] = {{"0", "รายการลงทะเบียนบางส่วน.csv"}, {"1", "Partial Regitration Report.csv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        G.SysSettings.LANGQUE = c.flag;
        const QString name = PartialRegListing::csvFileName(G.SysSettings.LANGQUE == "1");
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        DataSet data(*conn);
        openListing(data, "0");
        EXPECT_EQ(exportCsv(data, name), want);
    }
}

TEST_P(PartialRegTest, LayoutSumsTheMoneyColumnsOfThePrintedRows)
{
    struct Case
    {
        bool english;
        QStringList heads;
        QString total;
    };
    const Case cases[] = {
        {false,
         {"รายงานการลงทะเบียนบางส่วน", "ใบสำคัญ", "วันที่", "รหัสนักเรียน", "ชื่อนักเรียน", "ภาษี", "ยอดรวม", "ชำระแล้ว",
          "คงค้าง"},
         "รวม"},
        {true,
         {"Partial Registration Report", "Bill No.", "Date", "Student Id.", "Student name", "Tax",
          "Grand Total", "Paid", "Payable"},
         "Total"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        DataSet data(*conn);
        // An empty setting lists all five documents, which gives the sums several rows to add up.
        openListing(data, "");
        const PreparedReport pages = makePartialRegReport(data, c.english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &h : c.heads)
            EXPECT_TRUE(texts.contains(h)) << h.toStdString();
        EXPECT_EQ(texts.mid(texts.indexOf("25689000001"), 8),
                  QStringList({"25689000001", "10/01/2568", "C2", "สมชาย เรียนดี", "65.42", "1,000.00",
                               "400.00", "600.00"}));
        // indexOf() compares whole entries, so the headings "ยอดรวม" and "Grand Total" are not
        // mistaken for the sum line "รวม" or "Total".
        const int sum = int(texts.indexOf(c.total));
        // With -1 the slice below would begin at the top of the page and compare unrelated texts.
        ASSERT_GE(sum, 0);
        // The sums over the five rows: tax 140 + 0 + 14 + 3.5 + 65.42 = 222.92, and payable 1140 +
        // 600 = 1,740.00.
        EXPECT_EQ(texts.mid(sum + 1, 4), QStringList({"222.92", "3,597.50", "1,804.00", "1,740.00"}));
    }
}

KADRILO_ON_BOTH_BACKENDS(PartialRegTest);

} // namespace
