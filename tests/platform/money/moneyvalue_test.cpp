/*
 * Checks the step between database values and amounts in both directions: a QVariant read into
 * Money, Money bound as a double, and a QVariant shown through a display mask. Reading reports
 * success apart from the amount, because zero is the result both for NULL, which is accepted, and
 * for a value that cannot be read. Showing is more lenient and passes text that is no number
 * through unchanged.
 */
#include "platform/money/moneyvalue.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// What the drivers hand back: NULL of a float column, doubles, integers of
// count(*) and number texts.
TEST(MoneyValue, ColumnValuesAsAmounts)
{
    struct Case
    {
        const char *name;
        QVariant value;
        RoundingMode mode;
        // Expected ten-thousandths; 0 when the value is refused.
        qint64 units;
        bool ok;
    };
    // A QVariant built from a type alone is null but keeps that type, unlike QVariant(), which has
    // none.
    const QVariant nullDouble{QMetaType(QMetaType::Double)};
    const QVariant nullText{QMetaType(QMetaType::QString)};
    // NULL and an empty text differ: both give 0 units, but only NULL sets ok. 1e15 would need
    // 1e19 units, more than the qint64 limit of about 9.2e18, and is refused. The text 10.00005 is
    // 100000.5 units, which goes away from zero to 100001.
    const Case cases[] = {
        {"NULL of a float column", nullDouble, RoundingMode::HalfEven, 0, true},
        {"NULL of a text column", nullText, RoundingMode::HalfEven, 0, true},
        {"no value at all", QVariant(), RoundingMode::HalfEven, 0, true},
        {"a double", 1234.5678, RoundingMode::HalfEven, 12345678, true},
        {"binary noise below 15 digits", 0.1 + 0.2, RoundingMode::HalfEven, 3000, true},
        {"negative", -27.125, RoundingMode::HalfEven, -271250, true},
        {"half at the fifth decimal, to even", 1.00005, RoundingMode::HalfEven, 10000, true},
        {"the next half goes up to even", 1.00015, RoundingMode::HalfEven, 10002, true},
        {"half away from zero", 1.00005, RoundingMode::HalfAwayFromZero, 10001, true},
        {"negative half away from zero", -1.00005, RoundingMode::HalfAwayFromZero, -10001, true},
        {"negative half to even", -0.00005, RoundingMode::HalfEven, 0, true},
        {"large", 987654321.9876, RoundingMode::HalfEven, 9876543219876, true},
        {"near the top of the range", 900000000000.5, RoundingMode::HalfEven, 9000000000005000, true},
        {"beyond the range", 1e15, RoundingMode::HalfEven, 0, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), RoundingMode::HalfEven, 0, false},
        {"an int", 42, RoundingMode::HalfEven, 420000, true},
        {"a long long", qlonglong(123456789012), RoundingMode::HalfEven, 1234567890120000, true},
        {"a number text read on its digits", QStringLiteral(" 10.00005 "), RoundingMode::HalfAwayFromZero,
         100001, true},
        {"an empty text", QStringLiteral(""), RoundingMode::HalfEven, 0, false},
        {"a text that is no number", QStringLiteral("1,500.00"), RoundingMode::HalfEven, 0, false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of what is expected, so a call that never writes ok fails the
        // check.
        bool ok = !c.ok;
        const Money got = MoneyValue::fromVariant(c.value, c.mode, &ok);
        EXPECT_EQ(got.units(), c.units) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
}

TEST(MoneyValue, AnAmountBindsAsTheDoubleStored)
{
    const QVariant v = MoneyValue::toVariant(*Money::fromText("-1234.5678"));
    EXPECT_EQ(v.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(v.toDouble(), -1234.5678);
    // Read back it is the same amount.
    EXPECT_EQ(MoneyValue::fromVariant(v, RoundingMode::HalfEven).units(), -12345678);
}

TEST(MoneyValue, CellsAndFieldsThroughTheDisplayMask)
{
    struct Case
    {
        QVariant value;
        const char *mask;
        const char *shown;
    };
    const char *mask = "###,###,##0.00";
    // Halves go away from zero here, so -0.005 shows as -0.01 and the text 12.345 as 12.35. A NULL
    // shows as nothing, not as 0.00, although fromVariant() reads it as zero.
    const Case cases[] = {
        {1234567.891, mask, "1,234,567.89"},
        {1234567.891, "", "1234567.891"}, // never "1.23457E+06"
        {-0.005, mask, "-0.01"},
        {0.004, mask, "0.00"},
        {1.005, mask, "1.01"}, // on its 15 digits, not on the binary fraction
        {987654321987.0, mask, "987,654,321,987.00"},
        {qlonglong(3), mask, "3.00"},
        {QStringLiteral("12.345"), mask, "12.35"},
        {QStringLiteral("ค่าเรียน"), mask, "ค่าเรียน"},
        {QVariant(QMetaType(QMetaType::Double)), mask, ""},
    };
    // The masks are plain ASCII, so Latin-1 is enough for them; the expected texts include Thai
    // and need UTF-8.
    for (const Case &c : cases)
        EXPECT_EQ(MoneyValue::format(c.value, QString::fromLatin1(c.mask)), QString::fromUtf8(c.shown))
            << c.value.toString().toStdString() << " " << c.mask;
}

} // namespace
