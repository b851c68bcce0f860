/*
 * Checks the reading and editing of dates written as day/month/year in the Buddhist era, 543 years
 * ahead of the Gregorian year. The first test feeds texts straight to ThaiDateCheck::read, which
 * answers with a verdict and, for a valid text, a date. The others drive a ThaiDateBox: through
 * setDate and setDateText, and through typed digits and arrow keys once showActive and setFocus
 * have given it the keyboard. ScriptedMessages records what is shown to the user, which tells the
 * silent date() from checkedDate(), the call that reports a bad date.
 */
#include "platform/ui/thaidatebox.h"
#include "platform/ui/thaidatecheck.h"
#include "shownwindow.h"
#include "support/scriptedmessages.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compared as whole strings, so the double space here and the spaced-out letters in the next text
// are part of what is expected.
const QString incompleteThai = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
const QString wrongThai = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");

TEST(ThaiDateCheck, ReadsTheStoredTexts)
{
    using V = ThaiDateCheck::Verdict;
    // The year is turned by taking off 543: 2567 gives 2024, a leap year, so 29/02 is valid. Too
    // few characters make a text Incomplete, and so does a blank at the end of the year, but a
    // blank inside the day, as in "1 /05/2567", makes it Wrong.
    const struct
    {
        const char *text;
        V verdict;
        QDate date;
    } cases[] = {
        {"29/02/2567", V::Valid, QDate(2024, 2, 29)},
        {"01/01/2543", V::Valid, QDate(2000, 1, 1)},
        {" 31/12/2542 ", V::Valid, QDate(1999, 12, 31)},
        {"  /  /    ", V::Blank, {}},
        {"", V::Blank, {}},
        {"1/1/2567", V::Incomplete, {}},
        {"01/01/256 ", V::Incomplete, {}},
        {"29/02/2568", V::Wrong, {}}, // no 29 February in 2025
        {"31/04/2567", V::Wrong, {}},
        {"00/05/2567", V::Wrong, {}}, // no day 0 to store
        {"15/13/2567", V::Wrong, {}},
        {"1 /05/2567", V::Wrong, {}},
        {"ab/cd/efgh", V::Wrong, {}},
        {"29/02/2443", V::Wrong, {}}, // the text rule's leap year; Gregorian 1900 has none
        {"01/01/0543", V::Wrong, {}}, // Gregorian year 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const ThaiDateCheck::Reading r = ThaiDateCheck::read(QString::fromUtf8(c.text));
        EXPECT_EQ(r.verdict, c.verdict);
        // Rows without a date hold a null QDate, which value_or matches when nothing was read. The
        // next check is still needed, because a reading that held a null date would pass this one.
        EXPECT_EQ(r.date.value_or(QDate()), c.date);
        EXPECT_EQ(r.date.has_value(), c.verdict == V::Valid);
    }
}

TEST(ThaiDateBox, BuddhistEraRoundTrip)
{
    const struct
    {
        QDate date;
        const char *text;
    } cases[] = {
        {QDate(2024, 2, 29), "29/02/2567"},
        {QDate(2000, 1, 1), "01/01/2543"},
        {QDate(1999, 12, 31), "31/12/2542"},
        {QDate(2025, 6, 5), "05/06/2568"},
    };
    ThaiDateBox box(false);
    EXPECT_EQ(box.dateText(), EmptyThaiDate) << "a new box holds no date";
    EXPECT_FALSE(box.date());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        box.setDate(c.date);
        EXPECT_EQ(box.dateText(), QString::fromLatin1(c.text));
        EXPECT_EQ(box.date(), c.date);
        // Emptied between the two directions, so that the date read after setDateText cannot be
        // the one left by setDate.
        box.setDate(std::nullopt);
        EXPECT_EQ(box.dateText(), EmptyThaiDate);
        box.setDateText(QString::fromLatin1(c.text));
        EXPECT_EQ(box.date(), c.date);
    }
}

TEST(ThaiDateBox, TypedDigitsFillTheParts)
{
    ThaiDateBox box(false);
    showActive(&box);
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("15032567"));
    EXPECT_EQ(box.dateText(), "15/03/2567");
    EXPECT_EQ(box.date(), QDate(2024, 3, 15));
    box.setDateText(EmptyThaiDate);
    // The letters are dropped without taking up a place: 1 and 5 land side by side in the day, and
    // the month and year stay blank.
    QTest::keyClicks(&box, QStringLiteral("1a5x"));
    EXPECT_EQ(box.dateText(), "15/  /    ") << "only digits are taken";
}

TEST(ThaiDateBox, RefusesABadDateInTheUsersLanguage)
{
    // Seven digits leave the last place of the year blank, so "0101256" counts as incomplete and
    // not as wrong. The other three rows fill all eight places with a date that does not exist.
    const struct
    {
        const char *typed; // digits, as the user types them
        QString thai, english;
    } cases[] = {
        {"", incompleteThai, "Day, month and year incomplete ..."},
        {"0101256", incompleteThai, "Day, month and year incomplete ..."},
        {"31042567", wrongThai, "Wrong day, month or year, please check it ..."},
        {"29022568", wrongThai, "Wrong day, month or year, please check it ..."},
        {"00052567", wrongThai, "Wrong day, month or year, please check it ..."},
    };
    for (bool english : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (english ? " English" : " Thai"));
            ThaiDateBox box(english);
            showActive(&box);
            box.setFocus();
            QTest::keyClicks(&box, QString::fromLatin1(c.typed));
            // Created after the typing, so the messages counted here come from the two readings
            // that follow.
            ScriptedMessages messages;
            EXPECT_FALSE(box.date()) << "the silent reading tells nothing";
            EXPECT_TRUE(messages.shown().empty());
            EXPECT_FALSE(box.checkedDate());
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.last(), english ? c.english : c.thai);
        }
    }
    ThaiDateBox good(true);
    good.setDateText(QStringLiteral("29/02/2567"));
    ScriptedMessages messages;
    EXPECT_EQ(good.checkedDate(), QDate(2024, 2, 29));
    EXPECT_TRUE(messages.shown().empty());
}

TEST(ThaiDateBox, UpAndDownStepThePartUnderTheCursor)
{
    // Positions 0 and 1 lie in the day, 4 in the month, 8 in the year, and 10, behind the last
    // digit, still counts as the year. A month or year step that meets a missing day falls back to
    // the last day of the month: 31/01/2567 goes up to 29/02/2567, and 29/02/2567 goes down to
    // 28/02/2566.
    const struct
    {
        const char *from;
        int cursor;
        Qt::Key key;
        const char *to;
    } cases[] = {
        {"31/01/2567", 0, Qt::Key_Up, "01/02/2567"},   // day, into the next month
        {"01/01/2567", 1, Qt::Key_Down, "31/12/2566"}, // and back over the year
        {"31/01/2567", 4, Qt::Key_Up, "29/02/2567"},   // month, to its last day
        {"29/02/2567", 8, Qt::Key_Down, "28/02/2566"}, // year
        {"15/06/2568", 10, Qt::Key_Up, "15/06/2569"},
    };
    ThaiDateBox box(false);
    showActive(&box);
    box.setFocus();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " at " + std::to_string(c.cursor));
        box.setDateText(QString::fromLatin1(c.from));
        box.setCursorPosition(c.cursor);
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.dateText(), QString::fromLatin1(c.to));
        EXPECT_EQ(box.cursorPosition(), c.cursor) << "the cursor stays in its part";
    }

    box.setDateText(EmptyThaiDate);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.date(), QDate::currentDate()) << "a box without a date starts from today";

    box.setDateText(QStringLiteral("15/06/2568"));
    box.setReadOnly(true);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.dateText(), "15/06/2568") << "a read-only box keeps its date";
}

} // namespace
