#include "platform/money/money.h"

namespace {

__extension__ typedef __int128 Wide; // products of two amounts need 128 bits

// numerator / denominator to the nearest integer, halves settled by `mode`.
qint64 divideRounded(Wide numerator, Wide denominator, RoundingMode mode = RoundingMode::HalfEven)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide q = numerator / denominator; // truncates toward zero
    Wide r = numerator % denominator;
    const Wide twice = (r < 0 ? -r : r) * 2;
    const bool halfUp = mode == RoundingMode::HalfAwayFromZero || q % 2 != 0;
    if (twice > denominator || (twice == denominator && halfUp))
        q += numerator < 0 ? -1 : 1;
    return qint64(q);
}

// A parsed or converted number as an amount; nullopt when there is none or it does not fit.
std::optional<Money> fromDecimal(const std::optional<DecimalText> &d, RoundingMode mode)
{
    if (!d)
        return std::nullopt;
    const auto units = d->toScaled(Money::Places, mode);
    if (!units)
        return std::nullopt;
    return Money::fromUnits(*units);
}

} // namespace

std::optional<Money> Money::fromText(const QString &text, RoundingMode mode)
{
    return fromDecimal(DecimalText::parse(text), mode);
}

std::optional<Money> Money::fromDouble(double value, RoundingMode mode)
{
    return fromDecimal(DecimalText::fromDouble(value), mode);
}

QString Money::toPlainText() const
{
    return toDecimal().toPlainText();
}

Money Money::rounded(int places, RoundingMode mode) const
{
    qint64 step = 1;
    for (int i = qBound(0, places, Places); i < Places; ++i)
        step *= 10;
    return Money(divideRounded(mUnits, step, mode) * step);
}

Money operator*(Money a, Money b)
{
    return Money(divideRounded(Wide(a.mUnits) * b.mUnits, Money::Scale));
}

Money operator/(Money a, Money b)
{
    if (b.mUnits == 0)
        return Money();
    return Money(divideRounded(Wide(a.mUnits) * Money::Scale, b.mUnits));
}
