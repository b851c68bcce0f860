/*
 * Pins the Thai and English wordings of money amounts, blanks included, with one shared table for
 * both languages. The table is used twice: first as plain text, then through Money for the rows it
 * can parse, so the text and fixed-point overloads must agree. A second table gives raw
 * fixed-point units to reach the rounding edges that lie between two satang. The last test calls
 * the digit-group routines directly. The tests share nothing but constant data, so they can run in
 * any order.
 */
#include "core/bahttext.h"

#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

// Expected texts are UTF-8 literals, so the tests decode them with QString::fromUtf8 before
// comparing. An empty text means that no words are given at all, which differs from zero: zero has
// its own wording in both languages.
struct Words
{
    const char *amount, *thai, *english;
};

// Every blank counts: the printed forms were laid out around these texts.
const Words Cases[] = {
    // The worked table.
    {"21.25", " ยี่สิบเอ็ดบาท ยี่สิบห้าสตางค์ ", " twenty-one Baht and twenty-five Stang "},
    {"1500.00", " หนึ่งพัน ห้าร้อยบาทถ้วน", " one thousand  five hundred  Baht Only "},
    {"0.50", " บาท ห้าสิบสตางค์ ", " Baht and fifty Stang "},
    {"1000000.00", "หนึ่งล้าน บาทถ้วน", "one million  Baht Only "},
    {"2500340.75", "สองล้าน ห้าแสน สามร้อยสี่สิบบาท เจ็ดสิบห้าสตางค์ ",
     "two million  five hundred  thousand  three hundred forty Baht and seventy-five Stang "},
    {"7.07", " เจ็ดบาท เจ็ดสตางค์ ", " seven Baht and seven Stang "},
    // Tens and teens.
    {"77.00", " เจ็ดสิบเจ็ดบาทถ้วน", " seventy-seven Baht Only "},
    {"78.00", " เจ็ดสิบแปดบาทถ้วน", " seventy-eight Baht Only "},
    {"79.00", " เจ็ดสิบเก้าบาทถ้วน", " seventy-nine Baht Only "},
    {"20.00", " ยี่สิบบาทถ้วน", " twenty Baht Only "},
    {"111.11", " หนึ่งร้อยสิบเอ็ดบาท สิบเอ็ดสตางค์ ", " one hundred eleven Baht and eleven Stang "},
    {"0.07", " บาท เจ็ดสตางค์ ", " Baht and seven Stang "},
    {"1.01", " หนึ่งบาท หนึ่งสตางค์ ", " one Baht and one Stang "},
    // Hundreds keep their trailing blank in English.
    {"100.00", " หนึ่งร้อยบาทถ้วน", " one hundred  Baht Only "},
    {"101.00", " หนึ่งร้อยหนึ่งบาทถ้วน", " one hundred one Baht Only "},
    {"100000.00", " หนึ่งแสน บาทถ้วน", " one hundred  thousand  Baht Only "},
    // One in each digit place.
    {"1.00", " หนึ่งบาทถ้วน", " one Baht Only "},
    {"10.00", " สิบบาทถ้วน", " ten Baht Only "},
    {"1000.00", " หนึ่งพัน บาทถ้วน", " one thousand  Baht Only "},
    {"10000.00", " หนึ่งหมื่น บาทถ้วน", " ten thousand  Baht Only "},
    {"21000.00", " สองหมื่นหนึ่งพัน บาทถ้วน", " twenty-one thousand  Baht Only "},
    {"10000000.00", "สิบล้าน บาทถ้วน", "ten million  Baht Only "},
    {"100000000.00", "หนึ่งร้อยล้าน บาทถ้วน", "one hundred  million  Baht Only "},
    // Millions without thousands.
    {"3000005.00", "สามล้าน ห้าบาทถ้วน", "three million  five Baht Only "},
    {"999999999.99", "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ ",
     "nine hundred ninety-nine million  nine hundred ninety-nine thousand  nine hundred ninety-nine Baht and "
     "ninety-nine Stang "},
    // Rounded to the satang on the digits, halves away from zero.
    {"10.005", " สิบบาท หนึ่งสตางค์ ", " ten Baht and one Stang "},
    {"21.255", " ยี่สิบเอ็ดบาท ยี่สิบหกสตางค์ ", " twenty-one Baht and twenty-six Stang "},
    {"0.995", " หนึ่งบาทถ้วน", " one Baht Only "},
    {"1500", " หนึ่งพัน ห้าร้อยบาทถ้วน", " one thousand  five hundred  Baht Only "},
    // Zero, and what rounds to it or lies below it.
    {"0.00", "ศูนย์บาทถ้วน", " Baht Only "},
    {"0.004", "ศูนย์บาทถ้วน", " Baht Only "},
    {"-5.00", "ศูนย์บาทถ้วน", " Baht Only "},
    // No number, or beyond nine digits: no words at all.
    {"999999999.995", "", ""},
    {"1000000000.00", "", ""},
    {"1,500.00", "", ""},
    {"abc", "", ""},
    {"", "", ""},
};

// Rounding may carry out of the satang: 0.995 becomes 1.00 and reads as one baht with no satang,
// while 999999999.995 becomes 1000000000.00, which has ten digits and so gets no words. In Thai a
// final one is เอ็ด after a tens digit, as in 21, but stays หนึ่ง after an empty tens place, as in
// 101.
TEST(BahtText, WordsOfAmounts)
{
    for (const Words &c : Cases) {
        EXPECT_EQ(BahtTextThai(c.amount), QString::fromUtf8(c.thai)) << c.amount;
        EXPECT_EQ(BahtTextEnglish(c.amount), QString::fromUtf8(c.english)) << c.amount;
    }
}

// An amount in fixed point gets the same words as its text.
TEST(BahtText, WordsOfFixedPointAmounts)
{
    for (const Words &c : Cases) {
        // The result must be tested before it is dereferenced, because a text that is no amount
        // gives no Money.
        const auto amount = Money::fromText(c.amount);
        if (!amount)
            continue; // not a number: only the text routine sees those
        EXPECT_EQ(BahtTextThai(*amount), QString::fromUtf8(c.thai)) << c.amount;
        EXPECT_EQ(BahtTextEnglish(*amount), QString::fromUtf8(c.english)) << c.amount;
    }
    // The four decimals decide the satang, halves away from zero.
    struct Case
    {
        // Ten-thousandths of a baht, so 100050 is 10.0050.
        qint64 units;
        const char *thai, *english;
    };
    // One unit decides the satang: 100050 rounds to 10.01 and 100049 to 10.00. At the upper end
    // 9999999999949 is 999,999,999.9949 and still reads as ninety-nine satang, while one unit more
    // reaches ten digits and gives empty texts. The last row takes its units from Money::whole, so
    // it tests a far larger amount without spelling out the scale.
    const Case cases[] = {
        {100050, " สิบบาท หนึ่งสตางค์ ", " ten Baht and one Stang "}, // 10.0050
        {100049, " สิบบาทถ้วน", " ten Baht Only "},                 // 10.0049
        {-100050, "ศูนย์บาทถ้วน", " Baht Only "},
        {9999999999949, "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ ",
         "nine hundred ninety-nine million  nine hundred ninety-nine thousand  nine hundred ninety-nine Baht "
         "and "
         "ninety-nine Stang "},
        {9999999999950, "", ""}, // rounds to 1,000,000,000.00
        {Money::whole(900000000000).units(), "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BahtTextThai(Money::fromUnits(c.units)), QString::fromUtf8(c.thai)) << c.units;
        EXPECT_EQ(BahtTextEnglish(Money::fromUnits(c.units)), QString::fromUtf8(c.english)) << c.units;
    }
}

TEST(BahtText, GroupHelpers)
{
    struct Case
    {
        // The group routines share this signature, which lets a row name the routine it tests.
        QString (*routine)(const QString &);
        const char *digits, *want;
    };
    // The digits are right-aligned in their group, and leading zeros give no word. Thai thousands
    // carry a place word for each digit, so "021" becomes สองหมื่นหนึ่งพัน, but the English
    // routine returns a bare "forty" for "040" and the caller has to add "thousand". Satang
    // routines append their own unit, yet "0" gives an empty text without it. A character that is
    // no digit, as in "1a1", empties the whole result.
    const Case cases[] = {
        {HundredsTextThai, "101", "หนึ่งร้อยหนึ่ง"},
        {HundredsTextThai, "111", "หนึ่งร้อยสิบเอ็ด"},
        {HundredsTextThai, "100", "หนึ่งร้อย"},
        {HundredsTextThai, "021", "ยี่สิบเอ็ด"},
        {HundredsTextThai, "5", "ห้า"},
        {MillionsTextThai, "310", "สามร้อยสิบ"},
        {ThousandsTextThai, "021", "สองหมื่นหนึ่งพัน"},
        {ThousandsTextThai, "100", "หนึ่งแสน"},
        {ThousandsTextThai, "305", "สามแสนห้าพัน"},
        {SatangTextThai, "25", "ยี่สิบห้าสตางค์ "},
        {SatangTextThai, "0", ""},
        {HundredsTextEnglish, "101", "one hundred one"},
        {HundredsTextEnglish, "100", "one hundred "},
        {ThousandsTextEnglish, "040", "forty"},
        {MillionsTextEnglish, "999", "nine hundred ninety-nine"},
        {CentsTextEnglish, "07", "seven Stang "},
        {CentsTextEnglish, "0", ""},
        {HundredsTextEnglish, "1a1", ""},
    };
    // Several routines are given the same digits, so on a failure the wanted text helps to tell
    // which row it was.
    for (const Case &c : cases)
        EXPECT_EQ(c.routine(c.digits), QString::fromUtf8(c.want)) << c.digits;
}

} // namespace
