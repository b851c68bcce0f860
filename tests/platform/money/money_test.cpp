/*
 * Checks the arithmetic of Money, which counts amounts in whole ten-thousandths, so units() of
 * 1.0002 is 10002. Inputs and expected results are mostly decimal texts turned into amounts by
 * m(), which keeps binary fractions out of the comparisons. The tests go from conversion through
 * products, quotients and rounding to sums that chain these steps, where each intermediate result
 * is already rounded to four decimals.
 */
#include "platform/money/money.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The text must be a number within range, because the optional is dereferenced without a check;
// use it for literals known to parse.
Money m(const char *text)
{
    return *Money::fromText(text);
}

TEST(Money, TextConversionRoundsToTenThousandths)
{
    struct Case
    {
        const char *text;
        RoundingMode mode;
        // Expected ten-thousandths; nullopt means the text must be refused.
        std::optional<qint64> units;
    };
    // 1.00005 is 10000.5 units, an exact half, so half-even gives 10000, while 1.00015 is 10001.5
    // and gives 10002. In 1.000050001 the digits after the half count too, and it goes up to
    // 10001.
    const Case cases[] = {
        {"1.00005", RoundingMode::HalfEven, 10000},
        {"1.00015", RoundingMode::HalfEven, 10002},
        {"-1.00005", RoundingMode::HalfEven, -10000},
        {"1.000050001", RoundingMode::HalfEven, 10001},
        {"1.00005", RoundingMode::HalfAwayFromZero, 10001},
        {" 12 ", RoundingMode::HalfEven, 120000},
        {".5", RoundingMode::HalfEven, 5000},
        {"+3.", RoundingMode::HalfEven, 30000},
        {"1.5e3", RoundingMode::HalfEven, 15000000},
        {"25E-6", RoundingMode::HalfEven, 0},
        {"-0.00001", RoundingMode::HalfEven, 0},
        {"abc", RoundingMode::HalfEven, std::nullopt},
        {"1,000", RoundingMode::HalfEven, std::nullopt},
        {"", RoundingMode::HalfEven, std::nullopt},
        {".", RoundingMode::HalfEven, std::nullopt},
        {"1e", RoundingMode::HalfEven, std::nullopt},
        {"12 34", RoundingMode::HalfEven, std::nullopt},
        {"1e20", RoundingMode::HalfEven, std::nullopt}, // beyond the range
        {"1e4000", RoundingMode::HalfEven, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto got = Money::fromText(c.text, c.mode);
        // Stops the test on a mismatch, so that *c.units below is read only when it holds a value.
        ASSERT_EQ(got.has_value(), c.units.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->units(), *c.units) << c.text;
        }
    }
}

TEST(Money, DoublesAreTakenWithFifteenDigits)
{
    // The sum is 0.30000000000000004 in binary; at fifteen digits it is 0.3 again.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2, RoundingMode::HalfEven)->units(), 3000);
    EXPECT_EQ(Money::fromDouble(1.00015, RoundingMode::HalfEven)->units(), 10002);
    EXPECT_EQ(Money::fromDouble(-27.0, RoundingMode::HalfEven)->units(), -270000);
    EXPECT_FALSE(Money::fromDouble(std::numeric_limits<double>::quiet_NaN(), RoundingMode::HalfEven));
    EXPECT_FALSE(Money::fromDouble(1e300, RoundingMode::HalfEven));
    EXPECT_DOUBLE_EQ(m("1234.5678").toDouble(), 1234.5678);
}

TEST(Money, ProductsAndQuotientsRoundHalfToEven)
{
    struct Case
    {
        const char *a;
        char op;
        const char *b;
        const char *want;
    };
    // The product of 0.0003 and 0.5 is 1.5 units and goes to 2; 12.345 / 100 is 1234.5 units and
    // goes to 1234.
    const Case cases[] = {
        {"3", '*', "100", "300"},
        {"0.0001", '*', "0.5", "0"},      // 0.00005: to even
        {"0.0003", '*', "0.5", "0.0002"}, // 0.00015: to even
        {"-0.0003", '*', "0.5", "-0.0002"},
        {"0.0001", '*', "0.5001", "0.0001"},
        {"270", '/', "1.07", "252.3364"},
        {"2", '/', "3", "0.6667"},
        {"-1", '/', "3", "-0.3333"},
        {"0.0001", '/', "2", "0"},
        {"0.0003", '/', "2", "0.0002"},
        {"5", '/', "-0.0001", "-50000"},
        {"12.345", '/', "100", "0.1234"}, // 0.12345: to even
        {"1", '/', "0", "0"},             // zero divisor gives zero
    };
    for (const Case &c : cases) {
        const Money r = c.op == '*' ? m(c.a) * m(c.b) : m(c.a) / m(c.b);
        EXPECT_EQ(r, m(c.want)) << c.a << c.op << c.b << " gave " << r.toPlainText().toStdString();
    }
    // Beyond 64 bits in between, back in range at the end.
    EXPECT_EQ(m("900000000000") * m("0.5"), m("450000000000"));
    // The dividend is 9e15 units; scaled by 10,000 to keep four decimals it is 9e19, past the
    // qint64 limit of about 9.2e18, though the quotient of 4.5e15 units fits.
    EXPECT_EQ(m("900000000000") / m("2"), m("450000000000"));
}

TEST(Money, RoundingToCentsIsHalfAwayFromZero)
{
    struct Case
    {
        const char *value, *want;
    };
    // 18.885 tells the modes apart: half-even would give 18.88.
    const Case cases[] = {
        {"18.895", "18.90"},    {"18.885", "18.89"}, {"-1.005", "-1.01"}, {"-1.0049", "-1"},
        {"252.3364", "252.34"}, {"0.0049", "0"},     {"99.995", "100"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(m(c.value).roundedToCents(), m(c.want)) << c.value;
    EXPECT_EQ(m("2.5").rounded(0, RoundingMode::HalfEven), m("2"));
    EXPECT_EQ(m("3.5").rounded(0, RoundingMode::HalfEven), m("4"));
}

// The document windows' line sums, step by step.
TEST(Money, LineVatOnTopAndIncluded)
{
    const Money amount = m("3") * m("100.00");
    const Money net = amount - amount * m("10") / m("100");
    EXPECT_EQ(net, m("270"));
    EXPECT_EQ((net * m("7") / m("100")).roundedToCents(), m("18.90"));
    // VAT included: 107 / 100 is 1.07, and 270 / 1.07 is 252.3364, so 252.34 before VAT. The VAT
    // is then taken as the difference, 17.66, so both parts add up to the net exactly.
    const Money before = (net / ((m("7") + m("100")) / m("100"))).roundedToCents();
    EXPECT_EQ(before, m("252.34"));
    EXPECT_EQ(net - before, m("17.66"));

    const Money price = m("3") * m("10") * (m("1") - m("10") / m("100"));
    EXPECT_EQ(price, m("27"));
    // 2700 / 107 is 25.2336, rounded to 25.23, which leaves 1.77 of the 27.
    EXPECT_EQ(price - (price * m("100") / (m("100") + m("7"))).roundedToCents(), m("1.77"));
}

// Trailing zeros go, and the point with them when no decimals remain.
TEST(Money, PlainText)
{
    EXPECT_EQ(Money::fromUnits(12345).toPlainText(), "1.2345");
    EXPECT_EQ(Money::whole(12).toPlainText(), "12");
    EXPECT_EQ(Money::fromUnits(-1).toPlainText(), "-0.0001");
    EXPECT_EQ(Money().toPlainText(), "0");
}

} // namespace
