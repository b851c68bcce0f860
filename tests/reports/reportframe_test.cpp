/*
 * Checks the pieces the report windows share: SQL conditions per database provider, office and
 * kind choices, month periods, and the CSV export with its messages. The rule tests build query
 * text and parameters without a connection and compare them literally, so even a changed space in
 * the SQL shows up. The ReportFrameData tests run against real tables for the office list, the VAT
 * flag and the export. Dates are texts in day/month/Buddhist year form, which is why conditions
 * rebuild them as year, month, day before comparing.
 */
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "reports/linelisting.h"
#include "reports/reportframe.h"
#include "reports/stafflisting.h"
#include "reportsfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The period, the kind test and the window of the staff listings as each
// dialect writes them.
TEST(ReportDialect, PeriodKeysAndKindTestsPerProvider)
{
    struct Case
    {
        const char *provider;
        const char *period;
        const char *kind;
        const char *singleKind;
        const char *moment;
    };
    // Providers differ in how they join text: "2" uses +, "3" and "4" use ||, and "1" uses
    // concat(). The default kind test also varies, with a bare digit, double quotes or single
    // quotes, while DigitQuote::Single gives the same quoting for all of them. Provider "7" is
    // unknown and yields empty conditions.
    const Case cases[] = {
        {"2",
         "substring(order0.Inv_date,7,4) + substring(order0.Inv_date,4,2) + substring(order0.Inv_date,1,2) "
         "between :mBegin and :mEnd",
         "substring(order0.Inv_No,5,1) = 4", "substring(order0.Inv_No,5,1) = '4'",
         "substring(invoice.Inv_Date,7,4) + substring(invoice.Inv_Date,4,2) + "
         "substring(invoice.Inv_Date,1,2) + "
         "invoice.Inv_Time between :mBegin and :mEnd"},
        {"3",
         "substr(order0.Inv_date,7,4) || substr(order0.Inv_date,4,2) || substr(order0.Inv_date,1,2) "
         "between :mBegin and :mEnd",
         "substr(order0.Inv_No,5,1) = \"4\"", "substr(order0.Inv_No,5,1) = '4'",
         "substr(invoice.Inv_Date,7,4) || substr(invoice.Inv_Date,4,2) || substr(invoice.Inv_Date,1,2) || "
         "invoice.Inv_Time between :mBegin and :mEnd"},
        {"4",
         "substr(order0.Inv_date,7,4) || substr(order0.Inv_date,4,2) || substr(order0.Inv_date,1,2) "
         "between :mBegin and :mEnd",
         "substr(order0.Inv_No,5,1) = '4'", "substr(order0.Inv_No,5,1) = '4'",
         "substr(invoice.Inv_Date,7,4) || substr(invoice.Inv_Date,4,2) || substr(invoice.Inv_Date,1,2) || "
         "invoice.Inv_Time between :mBegin and :mEnd"},
        {"1",
         "concat(substring(order0.Inv_date,7,4) , substring(order0.Inv_date,4,2) , "
         "substring(order0.Inv_date,1,2) "
         ") between :mBegin and :mEnd",
         "substring(order0.Inv_No,5,1) = \"4\"", "substring(order0.Inv_No,5,1) = '4'",
         "concat(concat(substring(invoice.Inv_Date,7,4) , substring(invoice.Inv_Date,4,2) , "
         "substring(invoice.Inv_Date,1,2) ) , invoice.Inv_Time ) between :mBegin and :mEnd"},
        {"7", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.provider);
        const SqlDialect d = ReportFrame::dialect(QLatin1String(c.provider));
        SqlParams params;
        EXPECT_EQ(d.periodCondition("order0.Inv_date", "31/12/2567", "15/01/2568", params),
                  QLatin1String(c.period));
        // The bound values have the same year-first form as the SQL key: 31/12/2567 becomes
        // 25671231, so comparing texts follows the calendar. With an empty condition nothing may
        // be bound, since no placeholder would take it.
        if (*c.period) {
            ASSERT_EQ(params.values().size(), 2u);
            EXPECT_EQ(params.values()[0].second.toString(), "25671231");
            EXPECT_EQ(params.values()[1].second.toString(), "25680115");
        } else {
            EXPECT_TRUE(params.isEmpty());
        }
        EXPECT_EQ(d.kindTest("order0.Inv_No", 4), QLatin1String(c.kind));
        EXPECT_EQ(d.kindTest("order0.Inv_No", 4, SqlDialect::DigitQuote::Single),
                  QLatin1String(c.singleKind));

        StaffListingRequest r;
        r.providerNo = QLatin1String(c.provider);
        r.beginDate = "01/01/2568";
        // The blanks around the time must be trimmed; left in, they would end up inside the key
        // and spoil the text comparison.
        r.beginTime = " 18:00:00 ";
        r.endDate = "02/01/2568";
        r.endTime = "06:00:00";
        r.haveVat = "9"; // no kind condition
        SqlParams staffParams;
        const QString sql = StaffListing::query(r, staffParams).text();
        // Date and time form one key, so a night shift works: 2568010118:00:00 to 2568010206:00:00
        // runs from 18:00 to 06:00 the next day. Comparing the times on their own, no time could
        // be both after 18:00 and before 06:00.
        if (*c.moment) {
            EXPECT_TRUE(sql.contains(QLatin1String(c.moment))) << sql.toStdString();
            EXPECT_EQ(staffParams.values()[0].second.toString(), "2568010118:00:00");
            EXPECT_EQ(staffParams.values()[1].second.toString(), "2568010206:00:00");
        } else {
            // Without a period and without a kind condition the query must drop the word where
            // altogether.
            EXPECT_FALSE(sql.contains("where")) << sql.toStdString();
        }
    }
}

TEST(ReportFrameRules, OfficeChoiceAndKindDigit)
{
    // The first list item, in either language, becomes an empty office, which the queries take as
    // no office condition.
    for (const char *all : {"ทั้งหมด", "All"})
        EXPECT_EQ(ReportFrame::NormalizeOfficeChoice(QString::fromUtf8(all)), QString());
    // Other texts are only trimmed. The comparison with the first item comes before the trimming,
    // as the next check shows.
    EXPECT_EQ(ReportFrame::NormalizeOfficeChoice(" 002 "), "002");
    // " All" is an office text, not the first item.
    EXPECT_EQ(ReportFrame::NormalizeOfficeChoice(" All"), "All");

    struct Case
    {
        bool sales;
        const char *flag;
        int digit;
    };
    // Sales give digit 1 or 2 and the other side 3 or 4, the higher one for flag "1". A flag other
    // than "0" or "1", even an empty one, gives -1.
    for (const Case &c : {Case{false, "0", 3}, Case{false, "1", 4}, Case{true, "0", 1}, Case{true, "1", 2},
                          Case{true, "", -1}, Case{false, "2", -1}})
        EXPECT_EQ(ReportFrame::listingKindDigit(c.sales, c.flag), c.digit) << c.sales << c.flag;
}

// The whole-month period: the Buddhist year, February by the leap rule;
// the end box follows only a start text that holds a date.
TEST(ReportFrameRules, MonthPeriods)
{
    // The Buddhist year is the Gregorian year plus 543, so 2025 prints as 2568.
    EXPECT_EQ(ReportFrame::firstDayOfMonth(QDate(2025, 1, 15)), "01/01/2568");
    EXPECT_EQ(ReportFrame::lastDayOfMonth(QDate(2025, 1, 15)), "31/01/2568");
    // Leap years follow the Gregorian year: 2567 is 2024, so February has 29 days.
    EXPECT_EQ(ReportFrame::lastDayOfMonth(QDate(2024, 2, 1)), "29/02/2567");
    struct Case
    {
        const char *start, *end;
    };
    // The same conversion runs backwards here: 01/02/2567 is read as February 2024 and ends on the
    // 29th. A text that is no real date, such as 31/02/2568 or the blank input mask, comes back
    // unchanged.
    for (const Case &c : {Case{"15/02/2568", "28/02/2568"}, Case{"01/02/2567", "29/02/2567"},
                          Case{"30/04/2568", "30/04/2568"}, Case{"31/02/2568", "31/02/2568"},
                          Case{"  /  /    ", "  /  /    "}})
        EXPECT_EQ(ReportFrame::lastDayOfMonthOf(QLatin1String(c.start)), QLatin1String(c.end)) << c.start;
}

// The conditions come after the join in the order period, office, kind; the
// office is a named parameter and is left out for all offices.
TEST(ReportFrameRules, LineListingConditionsInOrder)
{
    LineListingRequest r;
    r.sales = true;
    r.vatFlag = "1";
    r.beginDate = "01/01/2568";
    r.endDate = "31/01/2568";
    // The leading blank checks that the office is trimmed before it is bound; the parameter below
    // must be "002".
    r.office = " 002";
    r.providerNo = "4";
    SqlParams params;
    const QString sql = LineListing::query(r, params).text();
    // Sales with VAT flag "1" lead to kind digit 2, the last condition before the sort order.
    EXPECT_TRUE(
        sql.contains("from invoice inner join invoice1 on invoice.inv_no = invoice1.inv_no\n"
                     "where substr(invoice.Inv_date,7,4) || substr(invoice.Inv_date,4,2) || "
                     "substr(invoice.Inv_date,1,2) between :mBegin and :mEnd\nand invoice.of_no = :mOf_No\n"
                     "and substr(invoice.Inv_No,5,1) = '2'\norder by invoice.inv_no, invoice1.auto"))
        << sql.toStdString();
    // The office may appear only as a bound value, never inside the SQL text.
    EXPECT_FALSE(sql.contains("002"));
    ASSERT_EQ(params.values().size(), 3u);
    EXPECT_EQ(params.values()[2].second.toString(), "002");

    // An empty office stands for all of them, so its condition has to vanish from the text. A
    // fresh parameter list is used because the first one already holds three values.
    r.office.clear();
    SqlParams none;
    EXPECT_FALSE(LineListing::query(r, none).text().contains("of_no ="));
}

// The office list and the VAT flag on both databases, and the CSV step's
// messages: the window's confirmation only after a written file.
class ReportFrameData : public ReportDataTest
{
};

TEST_P(ReportFrameData, OfficeListPerLanguage)
{
    EXPECT_EQ(ReportFrame::officeChoices(*conn, "invoice", false), (QStringList{"ทั้งหมด", "001", "002"}));
    EXPECT_EQ(ReportFrame::officeChoices(*conn, "order0", true), (QStringList{"All", "001", "002"}));
    QString error;
    // When the query fails, the list still offers its first item, so the window keeps a usable
    // choice, and the cause is returned through error.
    EXPECT_EQ(ReportFrame::officeChoices(*conn, "no_such_table", true, &error), QStringList{"All"});
    EXPECT_FALSE(error.isEmpty());
}

TEST_P(ReportFrameData, VatFlagFromTheSettingsRow)
{
    setHaveVat("1");
    EXPECT_EQ(ReportFrame::readHaveVat(*conn), "1");
}

TEST_P(ReportFrameData, ConfirmationOnlyAfterTheFileWasWritten)
{
    DataSet rows(*conn);
    const QString confirm = ReportFrame::thaiCsvConfirmation("x.csv");
    // The message names the full path, made of the database folder, CSV and the file name with a
    // backslash between them.
    EXPECT_EQ(confirm, "ดำเนินการสร้างแฟ้ม " + db->folder() + "CSV\\x.csv เรียบร้อยแล้ว...");
    struct Case
    {
        const char *name;
        const char *where;
        bool folder;
        bool written;
    };
    // Only the first case writes a file: the second has the folder but no rows, the third has rows
    // but no folder.
    for (const Case &c : {Case{"written", "", true, true}, Case{"no rows", "where 1 = 0", true, false},
                          Case{"no folder", "", false, false}}) {
        SCOPED_TRACE(c.name);
        // The earlier cases created the folder, so the last one must remove it and not merely
        // leave out creating it.
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(csvFolder()));
        else
            ASSERT_TRUE(QDir(csvFolder()).removeRecursively());
        ASSERT_TRUE(rows.open(SqlText("select inv_no from invoice") << c.where << "order by inv_no"));
        // Created anew for each case, so the texts checked below belong to this export alone.
        ScriptedMessages messages(ScriptedMessages::Strict);
        EXPECT_EQ(ReportFrame::exportCsv(rows, "x.csv", confirm, "failed"), c.written);
        EXPECT_EQ(messages.texts().contains(confirm), c.written) << messages.texts().join("|").toStdString();
        // The caller's failure text is not shown in any of the three cases, the missing folder
        // included.
        EXPECT_FALSE(messages.texts().contains("failed"));
        // After a written export the data set stands on its first record again, ready for the
        // window to go on using it.
        if (c.written)
            EXPECT_EQ(rows.recNo(), 1);
    }
}

// Instantiates only the database tests; the plain TEST cases above run once and need no backend.
KADRILO_ON_BOTH_BACKENDS(ReportFrameData);

} // namespace
