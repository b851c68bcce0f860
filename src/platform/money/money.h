#pragma once

#include "platform/money/decimaltext.h"

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

// An amount, quantity, price or rate in fixed point with four decimals: a
// signed 64-bit count of ten-thousandths (range about ±922 billion).
// Sums are exact; products and quotients are rounded to the nearest
// ten-thousandth with halves to even. Every conversion from text or from a
// double names its rounding; nothing converts implicitly.
class Money
{
public:
    static constexpr qint64 Scale = 10000;
    static constexpr int Places = 4;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money whole(qint64 value) { return Money(value * Scale); }
    // A plain number text ("1234.5", " -3 ", "1e2"); nullopt when it is not
    // a number or does not fit.
    static std::optional<Money> fromText(const QString &text, RoundingMode mode = RoundingMode::HalfEven);
    // A database or calculation value, taken with 15 significant digits and
    // rounded to four decimals by `mode`; NaN, infinities and values beyond
    // the range give nullopt.
    static std::optional<Money> fromDouble(double value, RoundingMode mode);

    constexpr qint64 units() const { return mUnits; }
    double toDouble() const { return double(mUnits) / Scale; }
    DecimalText toDecimal() const { return DecimalText::fromScaled(mUnits, Places); }
    // Plain text without trailing zeros ("1234.5", "12", "-0.0001").
    QString toPlainText() const;

    // To `places` decimals (0 to 4).
    Money rounded(int places, RoundingMode mode) const;
    // Two decimals the way formatting with ".00" rounds (halves away from
    // zero), read back: the VAT of a document line.
    Money roundedToCents() const { return rounded(2, RoundingMode::HalfAwayFromZero); }

    constexpr bool isZero() const { return mUnits == 0; }

    constexpr Money operator-() const { return Money(-mUnits); }
    constexpr Money &operator+=(Money o)
    {
        mUnits += o.mUnits;
        return *this;
    }
    constexpr Money &operator-=(Money o)
    {
        mUnits -= o.mUnits;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    // Rounded to the nearest ten-thousandth, halves to even.
    friend Money operator*(Money a, Money b);
    // Rounded to the nearest ten-thousandth, halves to even; a zero divisor
    // gives zero (check the divisor where that matters).
    friend Money operator/(Money a, Money b);

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    constexpr explicit Money(qint64 units) : mUnits(units) {}

    qint64 mUnits = 0;
};
