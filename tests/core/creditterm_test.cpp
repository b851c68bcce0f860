/*
 * Checks the due date reached by a credit term and the end date reached by a warranty term, with
 * dates passed as dd/mm/yyyy text in Buddhist Era years. The term lists are first pinned
 * literally, then walked by index beside arrays of expected dates, so their order and length
 * matter to the later tests. Credit terms in months run to the end of the target month, while
 * warranty terms in days count the start day. A scripted message box records whether the user was
 * told anything.
 */
#include "core/creditterm.h"
#include "support/scriptedmessages.h"

#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

// The texts double as keys: the date routines compare them exactly, and "1 ด" without its dot or
// "3 d." in lower case is an unknown term. Both languages keep the same order, so an index means
// the same term in either list.
TEST(CreditTerm, TheTermLists)
{
    EXPECT_EQ(creditTermTexts(false),
              QStringList({"สด", "3 ว.", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "90 ว.", "120 ว.",
                           "0 ด.", "1 ด.", "2 ด.", "3 ด.", "4 ด.", "5 ด.", "6 ด."}));
    EXPECT_EQ(creditTermTexts(true),
              QStringList({"Cash", "3 D.", "7 D.", "15 D.", "30 D.", "45 D.", "60 D.", "90 D.", "120 D.",
                           "0 M.", "1 M.", "2 M.", "3 M.", "4 M.", "5 M.", "6 M."}));
    // This list takes no language flag. It has no cash or zero-month entry, but adds 180 days and
    // the terms in years.
    EXPECT_EQ(warrantyTermTexts(),
              QStringList({"3 ว.", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "90 ว.", "120 ว.", "180 ว.",
                           "1 ด.", "2 ด.", "3 ด.", "4 ด.", "5 ด.", "6 ด.", "1 ป.", "2 ป.", "3 ป."}));
}

// From 15/12/2566 every term but cash crosses into the next year somewhere.
TEST(CreditTerm, EveryTermInBothLanguages)
{
    // Parallel to the term list, entry by entry. Two months from 15/12/2566 give 29/02/2567,
    // because 2567 is 2024 in the common era, a leap year.
    const char *due[] = {
        "15/12/2566",                                                         // cash
        "18/12/2566", "22/12/2566", "30/12/2566", "14/01/2567", "29/01/2567", // 3 to 45 days
        "13/02/2567", "14/03/2567", "13/04/2567",                             // 60 to 120 days
        "31/12/2566", "31/01/2567", "29/02/2567", "31/03/2567",               // 0 to 3 months
        "30/04/2567", "31/05/2567", "30/06/2567",                             // 4 to 6 months
    };
    for (bool english : {false, true}) {
        const QStringList terms = creditTermTexts(english);
        // Stops the test before a longer list could index past the sixteen expected dates.
        ASSERT_EQ(terms.size(), 16);
        for (int i = 0; i < terms.size(); ++i)
            EXPECT_EQ(DueDateFromTerm("15/12/2566", terms[i]), due[i]) << terms[i].toStdString();
    }
}

TEST(CreditTerm, DueDates)
{
    struct Case
    {
        const char *date, *term, *want;
    };
    // Terms of both languages are accepted without a flag. For 60 days from 01/01/2567, January
    // uses 31 and the leap February 29, which lands on 01/03/2567. An unknown term or cash returns
    // the date text untouched, even an unreadable one, whereas a month term on an unreadable date
    // returns the blank date.
    const Case cases[] = {
        {"31/01/2567", "1 M.", "29/02/2567"},
        {"31/01/2568", "1 ด.", "28/02/2568"},
        {"15/01/2567", "0 ด.", "31/01/2567"},
        {"15/08/2567", "6 M.", "28/02/2568"}, // year carry into a common year
        {"10/07/2567", "5 ด.", "31/12/2567"},
        {"01/01/2567", "60 ว.", "01/03/2567"}, // day terms follow the calendar
        {"01/01/2567", "120 D.", "30/04/2567"},
        {"15/01/2567", "10 ว.", "15/01/2567"}, // unknown terms keep the date
        {"15/01/2567", "", "15/01/2567"},
        {"15/01/2567", "1 ด", "15/01/2567"},
        {"15/01/2567", "3 d.", "15/01/2567"},
        {"15/01/2567", "1 ป.", "15/01/2567"}, // a warranty term, not a credit term
        {"", "3 ว.", ""},
        {"  /  /    ", "1 ด.", "  /  /    "},
        {"ab/01/2567", "1 M.", "  /  /    "}, // no date in, no date out
        {"00/01/2567", "0 ด.", "  /  /    "},
        {"ab/01/2567", "สด", "ab/01/2567"},
    };
    // One box spans all rows, so the check after the loop proves that none of them showed a
    // message, the unreadable dates included.
    ScriptedMessages box(ScriptedMessages::Strict);
    for (const Case &c : cases)
        EXPECT_EQ(DueDateFromTerm(c.date, c.term), c.want) << c.date << " " << c.term;
    EXPECT_TRUE(box.texts().isEmpty());
}

// The day and month have one digit each here. A day term then shows a message besides returning
// the blank date, unlike the month terms above, which return it silently.
TEST(CreditTerm, DayTermOnAnUnreadableDateTellsTheUser)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(DueDateFromTerm("1/1/2567", "3 ว."), "  /  /    ");
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ")});
}

TEST(WarrantyTerm, EveryTermFromOneStart)
{
    // Three days from 15/01/2567 are the 15th, 16th and 17th. A month ends on the day before,
    // 14/02/2567, but a year keeps the day, 15/01/2568.
    const char *end[] = {
        "17/01/2567", "21/01/2567", "29/01/2567", "13/02/2567", "28/02/2567", // 3 to 45 days, start counted
        "14/03/2567", "13/04/2567", "13/05/2567", "12/07/2567",               // 60 to 180 days
        "14/02/2567", "14/03/2567", "14/04/2567", "14/05/2567", "14/06/2567", "14/07/2567", // months
        "15/01/2568", "15/01/2569", "15/01/2570",                                           // years
    };
    const QStringList terms = warrantyTermTexts();
    // Guards the index into the eighteen end dates.
    ASSERT_EQ(terms.size(), 18);
    for (int i = 0; i < terms.size(); ++i)
        EXPECT_EQ(TermEndDate("15/01/2567", terms[i]), end[i]) << terms[i].toStdString();
}

TEST(WarrantyTerm, MonthAndYearEnds)
{
    struct Case
    {
        const char *start, *term, *want;
    };
    // Starts late in a month do not simply end a day earlier: 28/01/2567 runs to 29/02/2567, and
    // 29/03/2567 to 29/04/2567. A year from 29/02/2567 falls back to 28/02/2568, and two years
    // from 01/01/2567 close on 31/12/2568.
    const Case cases[] = {
        {"15/01/2567", "1 ด.", "14/02/2567"},
        {"01/03/2567", "1 ด.", "31/03/2567"},
        {"31/01/2567", "1 ด.", "29/02/2567"},
        {"28/01/2567", "1 ด.", "29/02/2567"},
        {"01/07/2567", "6 ด.", "31/12/2567"},
        {"01/01/2567", "1 ด.", "31/01/2567"},
        {"30/01/2568", "1 ด.", "28/02/2568"},
        {"29/03/2567", "1 ด.", "29/04/2567"},
        {"31/03/2567", "1 ด.", "30/04/2567"},
        {"28/02/2567", "1 ด.", "31/03/2567"},
        {"15/09/2567", "6 ด.", "14/03/2568"},
        {"15/03/2567", "1 ป.", "15/03/2568"},
        {"01/01/2567", "2 ป.", "31/12/2568"},
        {"29/02/2567", "1 ป.", "28/02/2568"},
        {"29/02/2567", "3 ป.", "28/02/2570"},
        {"31/12/2567", "3 ว.", "02/01/2568"},
        {"15/01/2567", "", "15/01/2567"},
        {"15/01/2567", "0 ด.", "15/01/2567"}, // not a warranty term
        {"15/01/2567", "3 D.", "15/01/2567"},
        {"15/01/2567", "1,250.00", "15/01/2567"},
        {"", "1 ป.", ""},
        {"ab/01/2567", "1 ด.", "  /  /    "},
    };
    ScriptedMessages box(ScriptedMessages::Strict);
    for (const Case &c : cases)
        EXPECT_EQ(TermEndDate(c.start, c.term), c.want) << c.start << " " << c.term;
    EXPECT_TRUE(box.texts().isEmpty());
}

TEST(WarrantyTerm, PartsThatAreNoDate)
{
    // Passing parts directly skips the text parsing, so the routines' own range checks are tested.
    // 30 February fails even in leap year 2567; an impossible start gives the blank date and is
    // not moved to the month end, as an overlong result is.
    const ThaiDateParts bad[] = {{0, 5, 2567}, {32, 1, 2567}, {15, 13, 2567}, {30, 2, 2567}};
    for (const ThaiDateParts &p : bad) {
        EXPECT_EQ(AddMonthsMonthEnd(1, p), "  /  /    ") << p.day << "/" << p.month;
        EXPECT_EQ(AddMonthsForTerm(1, p), "  /  /    ") << p.day << "/" << p.month;
        EXPECT_EQ(AddYearsForTerm(1, p), "  /  /    ") << p.day << "/" << p.month;
    }
}

} // namespace
