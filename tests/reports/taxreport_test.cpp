/*
 * Checks the monthly VAT report at three levels: the rows and totals of a run, the tail of the SQL
 * text for a given provider number, and the texts on the printed page. The database tests run a
 * fresh report on the fixture's connection, then compare its rows and formatted totals, or hand
 * both to the layout and read the prepared page back. The query test uses no connection and sets
 * its provider number by hand.
 */
#include "core/globals.h"
#include "reports/reportframe.h"
#include "reports/taxreport.h"
#include "reports/taxreportlayout.h"
#include "reportsfixture.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

class TaxReportData : public ReportDataTest
{
protected:
    // The provider number is read from the global when the request is built, so the SQL dialect
    // follows whatever is set at that moment. With the default empty office the January sales
    // cases expect both documents; with "001" they expect one.
    static TaxReportRequest request(bool sales, const char *month, const char *year, const char *office = "")
    {
        TaxReportRequest r;
        r.sales = sales;
        r.month = QLatin1String(month);
        r.year = QLatin1String(year);
        r.office = QLatin1String(office);
        r.providerNo = G.ProviderNo;
        return r;
    }
    // Flattens each row to one string so that a whole result compares in a single step, order
    // included. Empty fields keep their bars: a document without party details reads
    // VAT-2000002|C9|||.
    static QStringList rowsOf(DataSet &rows)
    {
        QStringList out;
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList fields;
            for (const char *f : {"inv_no", "CUST_NO", "cust_name", "mcust_card", "mcust_attn"})
                fields << rows.text(QLatin1String(f));
            out << fields.join(QLatin1Char('|'));
        }
        // The set is passed by reference, so the cursor goes back to the first row for whoever
        // reads it next.
        rows.first();
        return out;
    }
};

// Only the VAT kinds of the month; a document whose party is not in the
// register stays with its code and an empty name, and its VAT counts; the
// branch text is cut to 40 characters.
TEST_P(TaxReportData, VatDocumentsOfTheMonth)
{
    // The cut counts UTF-16 units, so a Thai vowel or tone mark written above or below its letter
    // uses up one of the 40.
    const QString attn = QStringLiteral("สำนักงานใหญ่ ถนนพระรามสี่ แขวงคลองเตย เขตคลองเตย").left(40);
    struct Case
    {
        const char *name;
        TaxReportRequest request;
        QStringList rows;
        const char *value, *vat, *grand;
    };
    // The two sales cases imply a negative second document: 200.00 less the 300.00 of office 001
    // leaves -100.00, and 14.00 less 21.00 leaves the -7.00 that the layout test looks for. Month
    // "1" finds nothing because the query compares it with a two-character slice of the date.
    const Case cases[] = {
        {"output tax",
         request(true, "01", "2568"),
         {"VAT-2000001|C1|นักเรียน หนึ่ง|1234567890123|" + attn, "VAT-2000002|C9|||"},
         "200.00",
         "14.00",
         "214.00"},
        {"input tax",
         request(false, "01", "2568"),
         {"ORV-4000001|S1|ร้านเครื่องเขียน|3210987654321|สาขา 1", "ORV-4000002|S9|||"},
         "250.00",
         "17.50",
         "267.50"},
        {"office 001",
         request(true, "01", "2568", "001"),
         {"VAT-2000001|C1|นักเรียน หนึ่ง|1234567890123|" + attn},
         "300.00",
         "21.00",
         "321.00"},
        {"month typed without its zero", request(true, "1", "2568"), {}, "0.00", "0.00", "0.00"},
        {"year without documents", request(true, "01", "2555"), {}, "0.00", "0.00", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxReport report(*conn);
        ASSERT_TRUE(report.run(c.request)) << report.error().toStdString();
        EXPECT_EQ(rowsOf(report.rows()), c.rows);
        EXPECT_EQ(ReportFrame::shown(report.totals().value), c.value);
        EXPECT_EQ(ReportFrame::shown(report.totals().vat), c.vat);
        EXPECT_EQ(ReportFrame::shown(report.totals().grandTotal), c.grand);
    }
}

TEST(TaxReportQuery, MonthTestWithNamedParameters)
{
    struct Case
    {
        const char *provider;
        const char *where;
    };
    // The ending is compared to the letter, line breaks included. Providers 2 and 4 differ in
    // substring against substr; for 8 the text goes from the join straight to the ordering, with
    // no month condition.
    for (const Case &c :
         {Case{"2", "where (substring(Inv_Date,7,4) = :mBegin)\nand (substring(Inv_Date,4,2)= :mEnd)\n"
                    "and substring(Inv_No,5,1) = :mgroup\norder by order0.Inv_No"},
          Case{"4", "where (substr(Inv_Date,7,4) = :mBegin)\nand (substr(Inv_Date,4,2)= :mEnd)\n"
                    "and substr(Inv_No,5,1) = :mgroup\norder by order0.Inv_No"},
          Case{"8", "on order0.cust_no = supply.cust_no\norder by order0.Inv_No"}}) {
        TaxReportRequest r;
        r.month = "01";
        r.year = "2568";
        r.providerNo = QLatin1String(c.provider);
        SqlParams params;
        const QString sql = TaxReport::query(r, params).text();
        EXPECT_TRUE(sql.endsWith(QLatin1String(c.where))) << sql.toStdString();
        // The third value is matched with the fifth character of the document number, which is 4
        // in ORV-4000001. The size check keeps the index in range.
        if (params.values().size() == 3)
            EXPECT_EQ(params.values()[2].second.toString(), "4");
    }
}

// The layout: the office's name and taxpayer id in the header, the month's
// totals in every page footer; a month without documents still prints.
TEST_P(TaxReportData, LayoutOnItsPages)
{
    struct Case
    {
        bool english;
        const char *month;
        QStringList present;
    };
    const Case cases[] = {
        {false,
         "01",
         {"เอกสารอ้างอิงบัญชีรายงานภาษีขาย", "(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)", "โรงเรียนกวดวิชา",
          "0105555000001", "VAT-2000002", "200.00", "14.00", "-7.00", "หน้า 1"}},
        {true,
         "01",
         {"Report Output Tax", "For reference only", "Grand Total", "Tax Id.", "200.00", "Page 1"}},
        {false, "03", {"ชื่อสถานประกอบการ", "0.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        TaxReport report(*conn);
        ASSERT_TRUE(report.run(request(true, c.month, "2568")));
        const PreparedReport pages =
            makeTaxReport(report.rows(),
                          TaxReportPrint{true, c.english, "โรงเรียนกวดวิชา", "0105555000001", report.totals()})
                ->preparePages();
        // Stops here on a wrong page count, since page 0 is read next.
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        // A list lookup matches a whole text item, not part of one, so "200.00" has to be printed
        // as an item of its own.
        for (const QString &t : c.present)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << texts.join("|").toStdString();
    }
}

// Parameterised tests run only once their suite is instantiated.
KADRILO_ON_BOTH_BACKENDS(TaxReportData);

} // namespace
