#include "platform/money/moneyformat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(MoneyFormat, DisplayMasksOfDoubles)
{
    struct Case
    {
        const char *mask;
        double value;
        const char *want;
    };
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
    for (const Case &c : cases)
        EXPECT_EQ(MoneyFormat::format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.want))
            << c.mask << " " << c.value;
}

TEST(MoneyFormat, MoneyIsFormattedFromItsExactDigits)
{
    struct Case
    {
        qint64 units;
        const char *mask;
        const char *want;
    };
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
    EXPECT_EQ(MoneyFormat::format(1e20, "#,##0"), "100,000,000,000,000,000,000");
    EXPECT_EQ(MoneyFormat::format(1e-20, "0.00"), "0.00");
}

TEST(MoneyFormat, RoundingByFormatReadsBack)
{
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(18.895, 2), 18.90);
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(MoneyFormat::roundedByFormat(252.33644859813, 2), 252.34);
}

} // namespace
