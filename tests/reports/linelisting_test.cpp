/*
 * Checks the listing of document lines from the query to the CSV file and the printed page. A
 * request goes to LineListing::run(), which fills the rows and five totals; the export then takes
 * the rows, and the layouts take the rows together with the totals. The documents come from the
 * base fixture, and the language, VAT setting and provider number from the global G. These globals
 * must therefore be set before the request or file name that reads them is made.
 */
#include "core/globals.h"
#include "platform/money/moneyformat.h"
#include "platform/text/codepage874.h"
#include "reports/linelisting.h"
#include "reports/linelistinglayout.h"
#include "reports/reportframe.h"
#include "reportsfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// Builds requests for January 2568, the period most cases share; a test that needs other dates
// changes the returned copy.
class LineListingData : public ReportDataTest
{
protected:
    // An empty vat takes documents of both flags, and an empty office takes all offices.
    LineListingRequest request(bool sales, const char *vat, const char *office = "") const
    {
        LineListingRequest r;
        r.sales = sales;
        r.vatFlag = QLatin1String(vat);
        r.beginDate = "01/01/2568";
        r.endDate = "31/01/2568";
        r.office = QLatin1String(office);
        // Both settings are read from G at the moment of the call, so a change made afterwards
        // does not reach a request already built.
        r.haveVat = G.SysSettings.HAVE_VAT;
        r.providerNo = G.ProviderNo;
        return r;
    }
};

// Rows and the five totals by mode, VAT flag and office. Credit notes (kind
// 2) subtract; header discounts count over the period and kind whether a
// document has lines or not, and whatever the office.
TEST_P(LineListingData, RowsAndTotalsByModeVatAndOffice)
{
    struct Case
    {
        const char *name;
        bool sales;
        const char *vat, *office;
        // One number per listed line, in listing order, so a document with two lines appears
        // twice.
        QStringList docs;
        const char *totals; // sum|discount|after discount|tax|grand total
    };
    // clang-format off
    const Case cases[] = {
        {"sales without VAT", true, "0", "", {"INV-1000002", "INV-1000002"},
         "181.50|13.00|168.50|0.33|168.83"},
        {"sales with VAT", true, "1", "", {"VAT-2000001", "VAT-2000001", "VAT-2000002"},
         "200.00|0.00|200.00|14.00|214.00"},
        {"every kind", true, "", "",
         {"BKV-0000001", "BOOK9000001", "INV-1000002", "INV-1000002", "VAT-2000001", "VAT-2000001", "VAT-2000002"},
         "481.50|13.00|468.50|17.83|486.33"},
        {"office 002", true, "1", "002", {"VAT-2000002"}, "-100.00|0.00|-100.00|-7.00|-107.00"},
        // The discount of office 001's document without lines still counts.
        {"office 002 without VAT", true, "0", "002", {"INV-1000002", "INV-1000002"},
         "181.50|13.00|168.50|0.33|168.83"},
        {"purchases without VAT", false, "0", "", {"ORD-3000001"}, "100.00|0.00|100.00|0.00|100.00"},
        {"purchases with VAT", false, "1", "", {"ORV-4000001", "ORV-4000002"}, "250.00|0.00|250.00|17.50|267.50"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LineListing listing(*conn);
        ASSERT_TRUE(listing.run(request(c.sales, c.vat, c.office))) << listing.error().toStdString();
        EXPECT_EQ(column(listing.rows(), "inv_no"), c.docs);
        // The totals build on one another: without VAT, 181.50 - 13.00 = 168.50, and 168.50 + 0.33
        // = 168.83. In office 002 with VAT the credit note stands alone, so even the grand total
        // is negative.
        const LineListingTotals &t = listing.totals();
        EXPECT_EQ(QStringList({ReportFrame::shown(t.sum), ReportFrame::shown(t.discount),
                               ReportFrame::shown(t.afterDiscount), ReportFrame::shown(t.tax),
                               ReportFrame::shown(t.grandTotal)})
                      .join('|'),
                  c.totals);
    }
}

// The two dates straddle a year end because as plain text "31/12/2567" sorts after "01/01/2568";
// comparing the strings would find nothing or list the documents in the wrong order.
TEST_P(LineListingData, PeriodEndsIncludedAndOrderedByDateKey)
{
    LineListing listing(*conn);
    LineListingRequest r = request(true, "0");
    // 31/12/2567 comes before 01/01/2568; both end days are in.
    r.beginDate = "31/12/2567";
    r.endDate = "01/01/2568";
    ASSERT_TRUE(listing.run(r));
    EXPECT_EQ(column(listing.rows(), "inv_no"), (QStringList{"INV-1000001", "INV-1000002", "INV-1000002"}));
    // A start after the end lists nothing.
    r.beginDate = "02/01/2568";
    // An inverted period is not an error: run() succeeds, and the rows left from the previous run
    // are gone.
    ASSERT_TRUE(listing.run(r));
    EXPECT_TRUE(listing.rows().isEmpty());
}

// The per-row figures of the statement, and the CSV bytes in code page 874
// with the file name and the confirmation of each language.
TEST_P(LineListingData, CsvBytesPerLanguage)
{
    // Comes before request(), which reads the VAT setting.
    setHaveVat("1");
    struct Case
    {
        const char *flag;
        const char *file;
        bool confirmation;
    };
    // Flag "0" selects Thai and "1" English.
    for (const Case &c : {Case{"0", "รายงานการขาย.csv", true}, Case{"1", "sale.csv", false}}) {
        SCOPED_TRACE(c.flag);
        G.setLanguageFlag(QLatin1String(c.flag));
        LineListing listing(*conn);
        ASSERT_TRUE(listing.run(request(true, "1", "002")));
        const QString name = LineListing::csvFileName(true, G.english());
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        ScriptedMessages messages(ScriptedMessages::Strict);
        // Thai passes its own confirmation text. English passes an empty one, and the message
        // shown is then the "Save ... OK..." line with the full path.
        const QString confirm = G.english() ? QString() : ReportFrame::thaiCsvConfirmation(name);
        ASSERT_TRUE(ReportFrame::exportCsv(listing.rows(), name, confirm, "x"));
        EXPECT_EQ(messages.last(), c.confirmation ? confirm : "Save  " + db->folder() + "CSV/sale.csv OK...");
        // Office 002 has one document with VAT, a credit note, so quantity, price, tax and total
        // are negative: -1 x 100 = -100, 7 percent of it is -7, together -107.
        const QString expected =
            "'inv_no','inv_date','of_no','cust_disc','AUTO','PRO_NO','PRO_NAME','ATTRIB','ATTRIB2','PRO_QTY',"
            "'PRO_UNIT','UNIT_PRICE','price','DISCOUNT','tt_price','Total_price','Total_rate_vat','total',"
            "'REF_ORDER','CUST_NO','TAX','TAX_RATE','TAX_1'\r\n"
            "'VAT-2000002','15/01/"
            "2568','002','','6','P1','สมุด','','','-1','ชิ้น','100','-100','0','-100','-100',"
            "'-7','-107','R-002','C9','-7','7','-7';\r\r\n";
        // Compares encoded bytes, not text, so a change of code page or line ending fails here.
        EXPECT_EQ(csvBytes(name), *Cp874::encode(expected));
    }
}

// The summary of a prepared page: "caption=value" from the last `first`
// caption on, up to the page number.
QStringList summaryOf(const QStringList &texts, const QString &first)
{
    QStringList out;
    // Captions and values alternate, hence the step of two. A caption that is not found gives
    // index -1 and an empty list, and the upper bound keeps texts[i + 1] in range.
    for (int i = int(texts.lastIndexOf(first)); i >= 0 && i + 1 < texts.size(); i += 2) {
        if (texts[i].startsWith("หน้า") || texts[i].startsWith("Page"))
            break;
        out << texts[i] + "=" + texts[i + 1];
    }
    return out;
}

// The layouts on their prepared pages: report 1's subtotal after each
// document, the summaries by the VAT flag, report 3's five totals always.
TEST_P(LineListingData, LayoutsOnTheirPages)
{
    struct Case
    {
        int report;
        const char *vat;
        bool english;
        QStringList present;
        // With flag "0" reports 1 and 2 leave out the tax line although the net total contains it:
        // 168.50 + 0.33 = 168.83. With flag "1" the discount lines are left out instead.
        QStringList summary;
        // The Thai subtotal caption ends in a space, which keeps it apart from the summary's first
        // caption, because whole strings are compared.
        const char *subtotal;
        // Counts documents, not lines: the empty flag lists seven lines of five documents, so 5.
        // In English the two documents and the column caption make 3.
        int subtotals;
    };
    const Case cases[] = {
        {1,
         "0",
         false,
         {"รายงานรายการขาย - จำหน่าย", "หน้า 1", "1.50", "0.33"},
         {"รวม=181.50", "ส่วนลดรวม=13.00", "หลังส่วนลดรวม=168.50", "รวมสุทธิ=168.83"},
         "รวม ",
         1},
        {1,
         "",
         false,
         {},
         {"รวม=481.50", "ส่วนลดรวม=13.00", "หลังส่วนลดรวม=468.50", "ภาษี=17.83", "รวมสุทธิ=486.33"},
         "รวม ",
         5},
        // One "Total" is the column's caption.
        {1,
         "1",
         true,
         {"Report Sale - Out Stock", "Sub Total", "Page 1"},
         {"Sum=200.00", "Tax=14.00", "Grand Total=214.00"},
         "Total",
         3},
        {2,
         "0",
         false,
         {"S/N 2", "ลูกค้า", "ม.2", "C2"},
         {"รวม=181.50", "ส่วนลดรวม=13.00", "หลังส่วนลดรวม=168.50", "รวมสุทธิ=168.83"},
         "รวม ",
         0},
        {3,
         "0",
         false,
         {"อ้างถึง", "R-002"},
         {"รวม=181.50", "ส่วนลดรวม=13.00", "หลังส่วนลดรวม=168.50", "ภาษี=0.33", "รวมสุทธิ=168.83"},
         "รวม ",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.report << " " << c.vat);
        LineListing listing(*conn);
        ASSERT_TRUE(listing.run(request(true, c.vat)));
        auto report = makeLineListingReport(c.report, listing.rows(),
                                            LineListingPrint{true, c.english, c.vat, listing.totals()});
        // A fixed print time, set before the pages are prepared, keeps the clock out of the
        // result.
        report->setPrintTime(QDateTime(QDate(2025, 1, 31), QTime(10, 0)));
        const PreparedReport pages = report->preparePages();
        // Only page 0 is read below, so the summary at the end of the report must fit on it.
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &t : c.present)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << texts.join("|").toStdString();
        // The whole list is compared, so a summary line too many fails just as a missing one does.
        EXPECT_EQ(summaryOf(texts, c.english ? "Sum" : "รวม"), c.summary) << texts.join("|").toStdString();
        EXPECT_EQ(texts.count(QString::fromUtf8(c.subtotal)), c.subtotals) << texts.join("|").toStdString();
    }
}

KADRILO_ON_BOTH_BACKENDS(LineListingData);

} // namespace
