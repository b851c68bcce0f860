/*
 * Checks how amounts become text under a display mask, from doubles and from Money, and how a
 * double is first reduced to decimal digits. Masks round halves away from zero, unlike the
 * half-even products of Money. The last test compares DecimalText::fromDouble with Qt's own
 * conversion over many values, since the displayed digits depend on that step.
 */
#include "platform/money/moneyformat.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(MoneyFormat, DisplayMasksOfDoubles)
{
    struct Case
    {
        const char *mask;
        double value;
        const char *want;
    };
    // A 0 in the mask forces a digit and a # shows one only when needed: 5 under #00.00 is 05.00,
    // and 0 under ###,###,### is empty. Digits beyond the mask are still written, and thousands
    // are grouped only when the mask has commas. Text around the digits is copied, with its quotes
    // removed, and an empty mask gives the plain number.
    const Case cases[] = {
        {"##,###,##0.00", 1234567.891, "1,234,567.89"},
        {"##,###,##0.00", 0, "0.00"},
        {"##,###,##0.00", 288.9, "288.90"},
        {"##,###,##0.00", -1234.5, "-1,234.50"},
        {"##,###,##0.00", -0.001, "0.00"}, // rounds to zero: no sign
        {"###,###,##0.00", 2.675, "2.68"}, // 2.67499999... in binary
        {"###,###,##0.00", 1.005, "1.01"},
        {"###,###,##0.00", 0.1 + 0.2, "0.30"},
        {"###,###,##0.00", 999999999.995, "1,000,000,000.00"}, // more digits than the mask
        {"###,###,#00.00", 5, "05.00"},
        {"###,###,#00.00", 12345.6, "12,345.60"},
        {"###,###,###.00", 0.5, ".50"},
        {"###,###,###.00", 1234, "1,234.00"},
        {"###,###,###", 1234567, "1,234,567"},
        {"###,###,###", 1234.5, "1,235"},
        {"###,###,###", 0, ""},
        {"#########", 12.5, "13"}, // halves away from zero
        {"#########", -12.5, "-13"},
        {"########0", 0.4, "0"},
        {"#######0.00", 1234567.5, "1234567.50"},
        {"########0.00", 27, "27.00"},
        {"########.00", 18.899999, "18.90"},
        {"##########0.00", 12.345, "12.35"},
        {"000000000.00", 10.005, "000000010.01"},
        {"000000000.00", 0, "000000000.00"},
        {"#,##0.00", 1000, "1,000.00"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 2, "2"},
        {"Reward points : ###,###,###", 1500, "Reward points : 1,500"},
        {"แต้มสะสม : ###,###,###", 0, "แต้มสะสม : "},
        {"'Total: '#,##0.00\" THB\"", 5, "Total: 5.00 THB"},
        {"", 12.5, "12.5"},
    };
    // Masks and results may hold Thai text, so both are read as UTF-8.
    for (const Case &c : cases)
        EXPECT_EQ(MoneyFormat::format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.want))
            << c.mask << " " << c.value;
}

TEST(MoneyFormat, MoneyIsFormattedFromItsExactDigits)
{
    struct Case
    {
        // Ten-thousandths, so 12345 is 1.2345.
        qint64 units;
        const char *mask;
        const char *want;
    };
    // The two limits need all 19 digits, more than a double can carry, so a detour through double
    // would show here. The magnitude of the smallest value is one above the largest qint64, so its
    // sign cannot be dropped by negating it in that type.
    const Case cases[] = {
        {12345, "##,###,##0.00", "1.23"},
        {12350, "##,###,##0.00", "1.24"}, // half a satang: away from zero
        {-12350, "##,###,##0.00", "-1.24"},
        {25234000, "###,###,##0.00", "2,523.40"},
        {10050, "########.00", "1.01"},
        {std::numeric_limits<qint64>::max(), "#,##0.0000", "922,337,203,685,477.5807"},
        {std::numeric_limits<qint64>::min(), "0.0000", "-922337203685477.5808"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyFormat::format(Money::fromUnits(c.units), c.mask), QString::fromUtf8(c.want))
            << c.units;
}

TEST(MoneyFormat, OddValues)
{
    EXPECT_EQ(MoneyFormat::format(std::numeric_limits<double>::quiet_NaN(), "#,##0.00"), "NAN");
    EXPECT_EQ(MoneyFormat::format(-std::numeric_limits<double>::infinity(), "#,##0.00"), "-INF");
    // This is far above the largest Money, about 9.2e14, so a double has to be formatted without
    // passing through that type.
    EXPECT_EQ(MoneyFormat::format(1e20, "#,##0"), "100,000,000,000,000,000,000");
    EXPECT_EQ(MoneyFormat::format(1e-20, "0.00"), "0.00");
}

TEST(MoneyFormat, RoundingByFormatReadsBack)
{
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(18.895, 2), 18.90);
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // -1.00; its decimal digits give -1.01.
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(252.33644859813, 2), 252.34);
}

// The digits a double is formatted from are its 15 significant digits,
// correctly rounded, whatever way they are found: the same as the
// general-purpose conversion for amounts computed in SQL, for every scale,
// for doubles halfway between two 15-digit numbers and for random bits.
TEST(MoneyFormat, DoublesGiveTheirFifteenDigitsCorrectlyRounded)
{
    // 999999999999999.5 lies between the largest 15-digit integer and 1e15, so rounding it up
    // carries through every digit.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1e14 + 0.5, // halfway: 16 digits ending in 5
                                  1e14 + 1.5,
                                  2e14 + 0.5,
                                  999999999999999.5,
                                  562949953421312.5,
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  2.675,
                                  1e20,
                                  1e-7,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min()};
    for (int k = 1; k <= 2000; ++k) {
        values.push_back(k * (10.0 + k) * 0.07);
        values.push_back(k * (10.0 + k) * 1.07);
        values.push_back(k / 100.0);
        // At 1e14 the fifteen digits end at the units, so the hundredths decide only the rounding;
        // k = 50 gives another halfway value, -100000000000000.5.
        values.push_back(-k * 0.01 - 1e14);
    }
    // The fixed seed gives the same doubles on every run, so a failure can be repeated.
    std::mt19937_64 bits(20240305);
    for (int i = 0; i < 20000; ++i) {
        const quint64 b = bits();
        double v;
        // Copying the bytes reinterprets the bits as a double without breaking the aliasing rules,
        // and reaches all signs and exponents.
        std::memcpy(&v, &b, sizeof v);
        // Some bit patterns are infinities or NaN, which have no digits to compare.
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (const double v : values) {
        // One digit before the point and 14 after it make the fifteen significant digits.
        const auto want = DecimalText::parse(QString::number(v, 'e', 14));
        const auto got = DecimalText::fromDouble(v);
        // Both must hold a value before the comparisons below dereference them.
        ASSERT_TRUE(want && got) << v;
        EXPECT_EQ(got->negative, want->negative) << v;
        EXPECT_EQ(got->intDigits, want->intDigits) << v;
        EXPECT_EQ(got->fracDigits, want->fracDigits) << v;
    }
}

} // namespace
