#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// How a value that falls between two representable ones is settled.
enum class RoundingMode
{
    HalfEven,        // fixed-point products, quotients and conversions
    HalfAwayFromZero // what formatting a number with a mask does
};

// A number as its decimal digits, so that rounding works on the digits a
// person reads and never on a binary fraction ("10.005" rounds to 10.01).
// Money, the display masks and the amount-in-words routines share it.
struct DecimalText
{
    bool negative = false;
    QString intDigits;  // no leading zeros; empty when the integer part is 0
    QString fracDigits; // as many as known, trailing zeros allowed

    // Plain number text as typed or stored: blanks around it, an optional
    // sign, digits with an optional "." and an optional exponent ("1.5e3").
    // No group separators. nullopt when the text is not a number.
    static std::optional<DecimalText> parse(const QString &text);
    // The value with 15 significant digits, as the display routines always
    // took a floating-point number. nullopt for NaN and infinities.
    static std::optional<DecimalText> fromDouble(double value);
    // `units` counted in 10^-places.
    static DecimalText fromScaled(qint64 units, int places);

    // Exactly `places` fraction digits.
    DecimalText rounded(int places, RoundingMode mode) const;
    // The value counted in 10^-places, rounded by `mode`; nullopt when it
    // does not fit in 64 bits.
    std::optional<qint64> toScaled(int places, RoundingMode mode) const;
    bool isZero() const;
    // Plain text without trailing fraction zeros ("1234.5", "12", "-0.25").
    QString toPlainText() const;
};
