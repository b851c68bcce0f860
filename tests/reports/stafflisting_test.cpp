/*
 * Drives the teacher income and staff sales listings from a request to their rows, totals, CSV
 * bytes and printed pages. The fixture turns a listing kind and a person choice into a request for
 * January 2568, and the tests hand it to StaffListing::run() and then read rows() and totals()
 * from the same object. The VAT flag and the language live in the global G, so a test sets them
 * before it builds a request or asks for a file name. Expected rows are compared in order, which
 * makes the sort order part of what is checked. The CSV and layout tests pass the rows and totals
 * of a finished run on to ReportFrame::exportCsv() and the report makers.
 */
#include "core/globals.h"
#include "platform/text/codepage874.h"
#include "reports/reportframe.h"
#include "reports/stafflisting.h"
#include "reports/stafflistinglayout.h"
#include "reportsfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

namespace {

// Builds one expected CSV line with every value in single quotes. The ending tells a header from a
// record: {"a","b"} gives 'a','b' and \r\n as a header, but 'a','b'; and \r\r\n as a record. The
// doubled \r is part of the expected bytes, so it must not be tidied away.
QString csvLine(const QStringList &values, bool record)
{
    return "'" + values.join("','") + (record ? "';\r\r\n" : "'\r\n");
}

// Runs against both backends through the test parameter. The expected figures of all tests here
// rest on the documents of the base fixture, so a change to that data shifts them together.
class StaffListingData : public ReportDataTest
{
protected:
    // Copies the VAT flag and provider out of G at the moment of the call, so setHaveVat() has to
    // run first; a request built earlier would keep the old flag. The window spans January 2568
    // from its first to its last second, and tests that need another window overwrite the fields
    // of the returned copy.
    StaffListingRequest request(StaffListKind kind, PersonChoice choice = PersonChoice::All,
                                const QString &search = {}) const
    {
        StaffListingRequest r;
        r.kind = kind;
        r.choice = choice;
        r.search = search;
        r.beginDate = "01/01/2568";
        r.beginTime = "00:00:00";
        r.endDate = "31/01/2568";
        r.endTime = "23:59:59";
        r.haveVat = G.SysSettings.HAVE_VAT;
        r.providerNo = G.ProviderNo;
        return r;
    }
    // Gives one "document|product|amount" text per row, the amount read from the column the caller
    // names and rounded half to even. It walks the shared cursor of the data set and puts it back
    // on the first row, so the same rows can be listed again for another column.
    static QStringList linesOf(DataSet &rows, const char *amount)
    {
        QStringList out;
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.text("INV_NO") + "|" + rows.text("PRO_NO") + "|" +
                       ReportFrame::shown(rows.money(QLatin1String(amount), RoundingMode::HalfEven));
        rows.first();
        return out;
    }
};

// Rows and totals of both listings by the person choice and the VAT flag.
// Under a course detail only the listed documents' header discounts count.
TEST_P(StaffListingData, RowsAndTotalsByChoice)
{
    // Short names that keep the case table to one or two lines per case.
    const auto T = StaffListKind::TeacherIncome;
    const auto S = StaffListKind::StaffSales;
    struct Case
    {
        // Shown by SCOPED_TRACE when a case fails.
        const char *name;
        StaffListKind kind;
        const char *vat;
        PersonChoice choice;
        const char *search;
        QStringList lines;  // document|product|Total_price
        // The four figures tie together as total - discount + tax = grand total: 201.50 - 13.00 +
        // 0.00 = 188.50, and with VAT 300.00 - 0.00 + 21.00 = 321.00. The discount belongs to
        // document headers, so the case for code T1 lists no line and still ends at 0.00 - 3.00 =
        // -3.00.
        const char *totals; // total|discount|tax|grand total
    };
    // clang-format off
    const Case cases[] = {
        {"teacher, all", T, "0", PersonChoice::All, "", {"INV-1000002|P2|200.00", "INV-1000002|P1|1.50"},
         "201.50|13.00|0.00|188.50"},
        {"staff, all", S, "0", PersonChoice::All, "", {"INV-1000002|P2|180.00", "INV-1000002|P1|1.50"},
         "181.50|13.00|0.00|168.50"},
        // The credit note's party is not in the register: the join leaves it out.
        {"teacher, VAT", T, "1", PersonChoice::All, "", {"VAT-2000001|P1|200.00", "VAT-2000001|P2|100.00"},
         "300.00|0.00|21.00|321.00"},
        {"staff, VAT", S, "1", PersonChoice::All, "", {"VAT-2000001|P1|200.00", "VAT-2000001|P2|100.00"},
         "300.00|0.00|21.00|321.00"},
        {"course detail listed", T, "0", PersonChoice::CourseDetail, "ม.2", {"INV-1000002|P2|200.00"},
         "200.00|10.00|0.00|190.00"},
        {"course detail not listed", T, "0", PersonChoice::CourseDetail, "ม.1", {}, "0.00|0.00|0.00|0.00"},
        {"name begins with", S, "0", PersonChoice::Name, "สมห", {"INV-1000002|P2|180.00", "INV-1000002|P1|1.50"},
         "181.50|10.00|0.00|171.50"},
        {"code", T, "0", PersonChoice::Code, "T1", {}, "0.00|3.00|0.00|-3.00"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before request(), which copies the flag from G.
        setHaveVat(QLatin1String(c.vat));
        // A new listing for each case, so no rows or totals carry over from the previous one.
        StaffListing listing(*conn);
        ASSERT_TRUE(listing.run(request(c.kind, c.choice, QString::fromUtf8(c.search))))
            << listing.error().toStdString();
        // Compares whole lists, so a missing row, an extra row or a changed order fails. In
        // INV-1000002 the P2 line is expected before the P1 line.
        EXPECT_EQ(linesOf(listing.rows(), "Total_price"), c.lines);
        const StaffListingTotals &t = listing.totals();
        // Joining the four totals into one text makes a failure print them side by side, in the
        // order of Case::totals.
        EXPECT_EQ(QStringList({ReportFrame::shown(t.total), ReportFrame::shown(t.discount),
                               ReportFrame::shown(t.tax), ReportFrame::shown(t.sumTotal)})
                      .join('|'),
                  QString::fromUtf8(c.totals));
    }
}

// The window is one interval across midnight, both ends included.
TEST_P(StaffListingData, DateAndTimeWindow)
{
    setHaveVat("0");
    struct Case
    {
        const char *endTime;
        // One entry per listed line, not per document: INV-1000002 has two lines and so appears
        // twice.
        QStringList docs;
    };
    // INV-1000002 is timed 08:00:00 on 01/01/2568. An end of 08:00:00 takes it in and an end of
    // 07:59:59 leaves it out, which pins the inclusive upper end to the second. Dates and times
    // filtered separately would find nothing here, since no time of day is both after 18:00:00 and
    // before 08:00:00.
    for (const Case &c : {Case{"08:00:00", {"INV-1000001", "INV-1000002", "INV-1000002"}},
                          Case{"07:59:59", {"INV-1000001"}}}) {
        // Starts from the January request and replaces the four window fields; kind, choice and
        // VAT flag stay as built.
        StaffListingRequest r = request(StaffListKind::StaffSales);
        r.beginDate = "31/12/2567";
        r.beginTime = "18:00:00";
        r.endDate = "01/01/2568";
        r.endTime = QLatin1String(c.endTime);
        StaffListing listing(*conn);
        ASSERT_TRUE(listing.run(r));
        EXPECT_EQ(column(listing.rows(), "INV_NO"), c.docs) << c.endTime;
    }
}

// The teacher listing's per-row VAT from the rate: 2 x 100 at 7 % gives a
// grand total of 214.
TEST_P(StaffListingData, TeacherRowFiguresWithVat)
{
    // Needed before request(), as the row VAT is expected from a run with the flag on.
    setHaveVat("1");
    StaffListing listing(*conn);
    ASSERT_TRUE(listing.run(request(StaffListKind::TeacherIncome)));
    // The P1 row of 200.00 carries 200.00 x 7 % = 14.00 and the P2 row of 100.00 carries 7.00.
    // Together they make the 21.00 of tax that the totals test expects for this document.
    EXPECT_EQ(linesOf(listing.rows(), "Total_rate_vat"),
              (QStringList{"VAT-2000001|P1|14.00", "VAT-2000001|P2|7.00"}));
    // Row amount plus row VAT: 200.00 + 14.00 = 214.00 and 100.00 + 7.00 = 107.00.
    EXPECT_EQ(linesOf(listing.rows(), "tgrand_total"),
              (QStringList{"VAT-2000001|P1|214.00", "VAT-2000001|P2|107.00"}));
}

// Checks the file name, the confirmation and the encoded bytes for both listings in both
// languages. The language changes the name and the message, while the expected bytes of a listing
// are the same text in either language.
TEST_P(StaffListingData, CsvBytesPerLanguage)
{
    setHaveVat("0");
    // The course line of INV-1000002 as the export writes it. Its 34 values stand in the order of
    // lineFields below, so a column added or moved in one list needs the same change in the other.
    // Empty texts hold the place of columns without a value. The discount of 10 works as a
    // percentage: 200 less 10 % is the price of 180.
    const QStringList line = {"INV-1000002",
                              "01/01/2568",
                              "002",
                              "08:00:00",
                              "C2",
                              "",
                              "T2",
                              "สมหญิง รักเรียน",
                              "2",
                              "INV-1000002",
                              "",
                              "P2",
                              "คอร์สเรียน",
                              "",
                              "",
                              "ม.2",
                              "1",
                              "",
                              "",
                              "ชิ้น",
                              "200",
                              "",
                              "",
                              "10",
                              "",
                              "180",
                              "",
                              "",
                              "0",
                              "0",
                              "",
                              "180",
                              "",
                              "นักเรียน สอง"};
    // Column names of the document line, shared by both headers. The computed columns that differ
    // between the listings are put around them below.
    const QStringList lineFields = {
        "INV_NO",    "INV_DATE",  "OF_NO",     "INV_TIME", "CUST_NO",    "CUST_DISC", "SALE_NO",
        "SALE_NAME", "AUTO",      "INV_NO_1",  "INV_REF",  "PRO_NO",     "PRO_NAME",  "PRO_MIX",
        "ATTRIB",    "ATTRIB2",   "PRO_QTY",   "PRO_SALE", "PRO_RESULT", "PRO_UNIT",  "UNIT_PRICE",
        "EARN",      "WARN_DATE", "DISCOUNT",  "V_STATUS", "PRICE",      "S_PRICE",   "FG_BILL",
        "TAX_RATE",  "TAX",       "OLD_TOTAL", "TOTAL",    "CUT_STOCK",  "CUST_NAME"};
    struct Case
    {
        StaffListKind kind;
        const char *flag;
        const char *file;
        // Compared as a beginning, so the rest of the message is left open. An empty text means
        // the listing offers no confirmation in that language.
        const char *confirmationStart; // "" for none
        QString bytes;
    };
    // The teacher file has four computed columns before the line fields and tgrand_total after
    // them. mGrand_total is expected empty, and Total_price is 200, the price before the line
    // discount.
    const QString teacher = csvLine(QStringList{"Tt_price", "Total_price", "Total_rate_vat", "mGrand_total"} +
                                        lineFields + QStringList{"tgrand_total"},
                                    false) +
                            csvLine(QStringList{"200", "200", "0", ""} + line + QStringList{"200"}, true);
    // The staff file has three computed columns and no closing one. Its Total_price is 180, the
    // price after the line discount, where the teacher file has 200 for the same line.
    const QString staff =
        csvLine(QStringList{"Tt_price", "Total_price", "Total_rate_vat"} + lineFields, false) +
        csvLine(QStringList{"200", "180", "0"} + line, true);
    const Case cases[] = {
        {StaffListKind::TeacherIncome, "0", "รายงานรายรับตามครูและรายละเอียดคอร์ส.csv", "ดำเนินการสร้างแฟ้ม ",
         teacher},
        {StaffListKind::TeacherIncome, "1", "Report_Income_By_Course.csv", "", teacher},
        {StaffListKind::StaffSales, "0", "สรุปการขายตามวันที่-เวลา และพนักงาน.csv", "ดำเนินการสร้างแฟ้ม ", staff},
        {StaffListKind::StaffSales, "1", "Product_out_stock_by_Date_Time_Sale.csv", "Create file ", staff},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Set before csvFileName() and csvConfirmation() are called, as both take their language
        // from G.english().
        G.setLanguageFlag(QLatin1String(c.flag));
        StaffListing listing(*conn);
        // The course line first: alone by course detail in the teacher
        // listing, before the other line of its document by code.
        StaffListingRequest r = request(
            c.kind, c.kind == StaffListKind::TeacherIncome ? PersonChoice::CourseDetail : PersonChoice::Code,
            c.kind == StaffListKind::TeacherIncome ? "ม.2" : "T2");
        ASSERT_TRUE(listing.run(r));
        const QString name = StaffListing::csvFileName(c.kind, G.english());
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        const QString confirmation = StaffListing::csvConfirmation(c.kind, G.english());
        // Holds in both directions: a listing with no expected text must return an empty
        // confirmation, and one with an expected text must return something.
        EXPECT_EQ(confirmation.isEmpty(), !*c.confirmationStart);
        if (*c.confirmationStart)
            EXPECT_TRUE(confirmation.startsWith(QString::fromUtf8(c.confirmationStart)));
        // Created before the export, so that it receives the messages the export shows.
        ScriptedMessages messages(ScriptedMessages::Strict);
        ASSERT_TRUE(ReportFrame::exportCsv(listing.rows(), name, confirmation, "x"));
        // The confirmation has to be the last message, after any other that the export shows.
        if (!confirmation.isEmpty())
            EXPECT_EQ(messages.last(), confirmation);
        const QByteArray bytes = csvBytes(name);
        // The teacher run is narrowed by course detail to one line, so the whole file is known.
        // The staff run by code T2 also brings the other line of the document, so the file is
        // checked as far as the header and first record.
        if (c.kind == StaffListKind::TeacherIncome)
            EXPECT_EQ(bytes, *Cp874::encode(c.bytes));
        else
            EXPECT_TRUE(bytes.startsWith(*Cp874::encode(c.bytes))) << bytes.toStdString();
    }
}

// The layouts print the grand total the window shows (the window's own
// figure, never a sum of the lines' net totals), and the by-document ones
// one row per document.
TEST_P(StaffListingData, LayoutsPrintTheWindowsGrandTotal)
{
    setHaveVat("0");
    StaffListing listing(*conn);
    // One staff sales run feeds all the layouts below, the teacher layout included. Its grand
    // total is 181.50 - 13.00 = 168.50, a figure that differs from the sum of the lines, so a
    // layout that added up its rows would be caught.
    ASSERT_TRUE(listing.run(request(StaffListKind::StaffSales)));
    // The lines' TOTAL sum to 181.50; the window's grand total is 168.50.
    struct Case
    {
        int report; // 0: the teacher layout
        // Matched against whole printed texts, not parts of them. A product name among the absent
        // texts shows that the layout merges lines: layouts 2 and 4 print 181.50, which is 180.00
        // + 1.50, in place of the two products.
        QStringList present, absent;
    };
    const Case cases[] = {
        {0, {"รายงานรายรับตามครูและรายละเอียดคอร์ส", "ส่วนลดรวม", "13.00", "ม.2"}, {"ภาษี"}},
        {1, {"คอร์สเรียน", "180.00"}, {"เวลา"}},
        {2, {"01/01/2568", "T2", "181.50"}, {"คอร์สเรียน"}},
        {3, {"08:00:00", "C2", "คอร์สเรียน"}, {}},
        {4, {"INV-1000002", "08:00:00", "181.50"}, {"คอร์สเรียน"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        // Hands the totals of the run to the layout, which is how the grand total reaches the page
        // without being worked out from the rows.
        const StaffListingPrint print{false, "0", listing.totals()};
        auto report = c.report == 0 ? makeTeacherIncomeReport(listing.rows(), print)
                                    : makeStaffSalesReport(c.report, listing.rows(), print);
        const PreparedReport pages = report->preparePages();
        // Stops here if the page count is wrong, as the checks below read page 0 alone.
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &t : c.present)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << texts.join("|").toStdString();
        for (const QString &t : c.absent)
            EXPECT_FALSE(texts.contains(t)) << t.toStdString() << "\n" << texts.join("|").toStdString();
        // The summary's last caption and the value printed beside it.
        const int grand = texts.lastIndexOf(QStringLiteral("รวมสุทธิ"));
        // lastIndexOf() gives -1 for a missing caption. Without this stop, grand + 1 would be 0
        // and the first text of the page would be compared instead.
        ASSERT_GE(grand, 0);
        // value() returns an empty text past the end of the list, so a caption with nothing after
        // it fails the comparison and does not crash the test.
        EXPECT_EQ(texts.value(grand + 1), "168.50") << texts.join("|").toStdString();
    }
}

KADRILO_ON_BOTH_BACKENDS(StaffListingData);

} // namespace
