/*
 * Checks that RadioGroup turns a stored text into a chosen item and back, and that a text matching
 * no item survives until the user chooses. New captions must leave the choice alone.
 */
#include "platform/ui/radiogroup.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The settings row stores a choice as its item number; a value the group
// cannot show is written back unchanged.
TEST(RadioGroup, FlagRoundTrip)
{
    // With three items the valid numbers are 0 to 2. A shown value of -1 means no button is
    // chosen: 7 selects nothing and is written back as 7, while " 1" selects item 1 and comes back
    // without its blank.
    const struct
    {
        const char *stored;
        int shown;
        const char *written;
    } cases[] = {
        {"0", 0, "0"}, {"2", 2, "2"}, {" 1", 1, "1"}, {"7", -1, "7"}, {"", -1, ""}, {"x", -1, "x"},
    };
    RadioGroup group(QStringLiteral("RadioGroup4"), QStringLiteral("ใบสำคัญ"),
                     {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        group.setItemIndex(1); // a choice left from before must not stay
        group.setFlag(QString::fromLatin1(c.stored));
        EXPECT_EQ(group.itemIndex(), c.shown);
        EXPECT_EQ(group.flag(), QString::fromLatin1(c.written));
    }
    // The 9 is kept as text until the click on item 2 replaces it.
    group.setFlag(QStringLiteral("9"));
    group.button(2)->click();
    EXPECT_EQ(group.flag(), "2") << "a choice the user makes replaces the kept value";
    EXPECT_EQ(group.button(0)->objectName(), "RadioGroup4_0");
}

TEST(RadioGroup, NewCaptionsKeepTheChoice)
{
    RadioGroup group(QStringLiteral("RadioGroup10"), QStringLiteral("ระบบภาษี"),
                     {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")});
    group.setFlag(QStringLiteral("1"));
    group.setCaptions(QStringLiteral("System TAX"), {QStringLiteral("No Vat"), QStringLiteral("Vat")});
    EXPECT_EQ(group.title(), "System TAX");
    EXPECT_EQ(group.button(1)->text(), "Vat");
    EXPECT_EQ(group.flag(), "1");
}

} // namespace
