/*
 * Checks the conversions between dates and dd/mm/yyyy texts whose year is the Buddhist one, 543
 * above the Gregorian year, along with zero padding and the test for number texts. The larger
 * tests walk a table of cases and print the input when one fails. A ScriptedMessages box collects
 * the messages raised meanwhile, so that a test can compare them with the expected ones.
 * ThaiTextToDate and IsNumberText report a refused text that way, while IsValidThaiDate must stay
 * silent.
 */
#include "core/inputchecks.h"
#include "core/padding.h"
#include "platform/text/thaidate.h"
#include "support/scriptedmessages.h"

#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

// Expected when parts are absent: an empty text, the blank mask, or single digits as in 1/1/2567.
// The comparison is exact, so the double space counts.
const QString Short = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
// Expected when the text has its full length but names no date, such as 31/04/2567.
const QString Wrong = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");

TEST(ThaiDate, DateValuesToText)
{
    // 2024 + 543 = 2567; day and month keep their leading zeros.
    EXPECT_EQ(DateToThaiText(QDate(2024, 2, 29)), "29/02/2567");
    EXPECT_EQ(DateToThaiText(QDate(2023, 1, 5)), "05/01/2566");
    // No value and an invalid QDate both give the blank mask: ten characters, with the slashes in
    // place.
    EXPECT_EQ(DateToThaiText(std::nullopt), "  /  /    ");
    EXPECT_EQ(DateToThaiText(QDate()), "  /  /    ");
}

TEST(ThaiDate, TextToDateValuesWithTheirMessages)
{
    struct Case
    {
        const char *text;
        QDate want; // invalid: no date
        // Null when the text must convert without a message.
        const QString *message;
    };
    // 2568 is 2025, not a leap year, so its 29 February is refused. Dashes are refused here too,
    // although IsValidThaiDate accepts them.
    const Case cases[] = {
        {"29/02/2567", QDate(2024, 2, 29), nullptr},
        {" 15/03/2567 ", QDate(2024, 3, 15), nullptr},
        {"31/12/2566", QDate(2023, 12, 31), nullptr},
        {"1/1/2567", QDate(), &Short},
        {"", QDate(), &Short},
        {"  /  /    ", QDate(), &Short},
        {"31/04/2567", QDate(), &Wrong},
        {"29/02/2568", QDate(), &Wrong},
        {"00/05/2567", QDate(), &Wrong},
        {"ab/cd/2567", QDate(), &Wrong},
        {"01-02-2567", QDate(), &Wrong},
        {"01/02/abcd", QDate(), &Wrong},
    };
    for (const Case &c : cases) {
        // A new box for each case, so that texts() holds this case's messages alone.
        ScriptedMessages box(ScriptedMessages::Strict);
        const DateValue got = ThaiTextToDate(c.text);
        EXPECT_EQ(got.has_value(), c.want.isValid()) << c.text;
        // The optional may be empty here; the check above has already reported such a mismatch.
        if (got && c.want.isValid()) {
            EXPECT_EQ(*got, c.want) << c.text;
        }
        EXPECT_EQ(box.texts(), c.message ? QStringList{*c.message} : QStringList{}) << c.text;
        if (!got) {
            EXPECT_EQ(DateToThaiText(got), "  /  /    ");
        }
    }
}

TEST(ThaiDate, EveryDayOfALeapYearRoundTrips)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // 2024 has 366 days; the loop ends when addDays steps into 2025.
    for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
        const QString text = DateToThaiText(d);
        ASSERT_TRUE(IsValidThaiDate(text)) << text.toStdString();
        // An empty result compares unequal to the date, so a refused text fails here without being
        // dereferenced.
        ASSERT_EQ(ThaiTextToDate(text), d) << text.toStdString();
    }
    EXPECT_TRUE(box.texts().isEmpty());
}

TEST(ThaiDate, ValidityOfDateTexts)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // 2643 is 2100, divisible by 4 and by 100 but not by 400, so the calendar has no 29 February
    // in it. The text rule accepts that day all the same, in step with the 29 days DaysInMonthThai
    // gives.
    const Case cases[] = {
        {"29/02/2567", true},  {"29/02/2568", false}, {"31/04/2567", false}, {"30/04/2567", true},
        {"31/12/2567", true},  {"01/13/2567", false}, {"01/00/2567", false}, {" 01/01/2567 ", true},
        {"1/1/2567", false},   {"", false},           {"01-01-2567", true}, // separators are not looked at
        {"29/02/2643", true},  // the text rule has no century exception
        {"00/05/2567", false}, // a day below 1 is never a date
        {"ab/05/2567", false}, {"01/0x/2567", false}, {"01/05/25a7", false}, {"-1/05/2567", false},
    };
    ScriptedMessages box(ScriptedMessages::Strict);
    for (const Case &c : cases)
        EXPECT_EQ(IsValidThaiDate(c.text), c.valid) << c.text;
    EXPECT_TRUE(box.texts().isEmpty()); // silent
}

TEST(ThaiDate, MonthDaysAndPeriodEnds)
{
    struct Case
    {
        int month, year, days;
        const char *first, *last;
    };
    // A month outside 1 to 12 has 0 days and empty texts for both ends.
    const Case cases[] = {
        {2, 2567, 29, "01/02/2567", "29/02/2567"},
        {2, 2568, 28, "01/02/2568", "28/02/2568"},
        {2, 2566, 28, "01/02/2566", "28/02/2566"},
        {2, 2643, 29, "01/02/2643", "29/02/2643"},
        {1, 2567, 31, "01/01/2567", "31/01/2567"},
        {4, 2567, 30, "01/04/2567", "30/04/2567"},
        {9, 2567, 30, "01/09/2567", "30/09/2567"},
        {11, 2567, 30, "01/11/2567", "30/11/2567"},
        {12, 2567, 31, "01/12/2567", "31/12/2567"},
        {0, 2567, 0, "", ""},
        {13, 2567, 0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DaysInMonthThai(c.month, c.year), c.days) << c.month << "/" << c.year;
        EXPECT_EQ(FirstDayOfMonthText(c.month, c.year), c.first) << c.month << "/" << c.year;
        EXPECT_EQ(LastDayOfMonthText(c.month, c.year), c.last) << c.month << "/" << c.year;
    }
}

TEST(Padding, ZeroPadLeftAndTimes)
{
    struct Case
    {
        const char *text;
        int width;
        const char *want;
    };
    // The width is a minimum: 4051937 keeps its seven digits at width 6. Blanks around the text
    // are dropped before padding, and a text with nothing left stays empty instead of becoming
    // zeros.
    const Case cases[] = {
        {"12", 6, "000012"},
        {"4051937", 6, "4051937"},
        {"123456", 6, "123456"},
        {" 7 ", 3, "007"},
        {"", 6, ""},
        {"   ", 6, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZeroPadLeft(c.text, c.width), c.want) << c.text;
    EXPECT_EQ(PadTimeText("9:05:07"), "09:05:07");
    EXPECT_EQ(PadTimeText("19:05:07"), "19:05:07");
}

TEST(InputChecks, NumberTexts)
{
    struct Case
    {
        const char *text;
        bool number;
    };
    // Only finite numbers count: 1e400 is beyond the range of a double, and the words for infinity
    // and not-a-number are refused as well.
    const Case cases[] = {
        {"12", true},   {" 3.5 ", true}, {"-0.25", true},  {"1e3", true},       {".5", true},
        {"abc", false}, {"", false},     {"1,000", false}, {"12a", false},      {"1.2.3", false},
        {"inf", false}, {"-inf", false}, {"nan", false},   {"Infinity", false}, {"1e400", false},
    };
    for (const Case &c : cases) {
        ScriptedMessages box(ScriptedMessages::Strict);
        EXPECT_EQ(IsNumberText(c.text), c.number) << c.text;
        EXPECT_EQ(box.texts(), c.number ? QStringList{} : QStringList{QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")})
            << c.text;
    }
}

} // namespace
