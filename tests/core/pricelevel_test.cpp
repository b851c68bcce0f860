/*
 * Checks SelectLevelPrice with a table of cases and with a threshold that starts out as a double.
 * The cases share one price list whose five values differ, so the returned price shows which level
 * was chosen. Kind "0" compares the quantity with the five thresholds, kind "1" goes by the grade
 * letter, and a combination with no level must give an empty result. Amounts are compared as plain
 * text.
 */
#include "core/pricelevel.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so pass only text that Money can read.
Money m(const char *text)
{
    return *Money::fromText(QString::fromLatin1(text));
}

LevelThresholds thresholds(const char *t1, const char *t2, const char *t3, const char *t4, const char *t5)
{
    return {m(t1), m(t2), m(t3), m(t4), m(t5)};
}

// pro_sprice, pro_sp2 .. pro_sp5 told apart by their value.
const LevelPrices prices = {m("100"), m("90"), m("80"), m("70"), m("60")};

TEST(SelectLevelPrice, ByKindGradeAndQuantity)
{
    const LevelThresholds rising = thresholds("1", "6", "12", "24", "48");
    const LevelThresholds zeros{};
    // Levels 3 and 4 have lower thresholds than level 2. A search that stopped at the first level
    // not reached would answer 100 for a quantity of 7, where 80 is wanted.
    const LevelThresholds outOfOrder = thresholds("1", "20", "5", "10", "100");
    struct Case
    {
        const char *name;
        const char *kind;
        const char *grade;
        const char *quantity;
        LevelThresholds thresholds;
        const char *want; // nullptr: no price
    };
    const Case cases[] = {
        {"level 1 at its threshold", "0", "", "1", rising, "100"},
        {"5.9999 stays below 6", "0", "", "5.9999", rising, "100"},
        {"level 2 at 6", "0", "", "6", rising, "90"},
        {"just below level 5", "0", "", "47", rising, "70"},
        {"level 5 at 48", "0", "", "48", rising, "60"},
        {"far above level 5", "0", "", "1000", rising, "60"},
        {"below level 1", "0", "", "0.5", rising, nullptr},
        {"all thresholds 0", "0", "", "0", zeros, "60"},
        {"the grade does not count by quantity", "0", "C", "1", rising, "100"},
        // The highest level reached wins, whatever the order.
        {"out of order: 7 reaches levels 1 and 3", "0", "", "7", outOfOrder, "80"},
        {"out of order: 12 reaches 1, 3 and 4", "0", "", "12", outOfOrder, "70"},
        {"out of order: 20 reaches 1, 2, 3 and 4", "0", "", "20", outOfOrder, "70"},
        {"grade A", "1", "A", "0", rising, "100"},
        {"grade C whatever the quantity", "1", "C", "1000", rising, "80"},
        {"grade E", "1", "E", "1", rising, "60"},
        {"no grade", "1", "", "1", rising, nullptr},
        {"lower-case grade", "1", "c", "1", rising, nullptr},
        {"another grade", "1", "F", "1", rising, nullptr},
        {"empty kind", "", "A", "100", rising, nullptr},
        {"another kind", "2", "A", "100", rising, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Money> got = SelectLevelPrice(
            QString::fromLatin1(c.kind), QString::fromLatin1(c.grade), m(c.quantity), c.thresholds, prices);
        if (c.want) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->toPlainText(), QString::fromLatin1(c.want));
        } else {
            // The streamed text is evaluated only when the expectation fails, which is exactly
            // when there is a value to dereference.
            EXPECT_FALSE(got.has_value()) << got->toPlainText().toStdString();
        }
    }
}

// Thresholds stored as floats reach the rule as four-decimal amounts: a
// float just under 6 read back from the table is 6, not below it.
TEST(SelectLevelPrice, ThresholdsReadFromFloatsCompareInFourDecimals)
{
    const auto six = Money::fromDouble(5.99999999999, RoundingMode::HalfEven);
    ASSERT_TRUE(six);
    const LevelThresholds t = {m("1"), *six, m("12"), m("24"), m("48")};
    EXPECT_EQ(SelectLevelPrice("0", "", m("6"), t, prices)->toPlainText(), "90");
    // One step of the fourth decimal below 6 must still miss level 2, so the rounding has not
    // lowered the threshold.
    EXPECT_EQ(SelectLevelPrice("0", "", m("5.9999"), t, prices)->toPlainText(), "100");
}

} // namespace
