/*
 * Converts column values to Money and back and to display text, where floating values go by their
 * number and everything else by its text.
 */
#include "platform/money/moneyvalue.h"

#include "platform/money/moneyformat.h"

namespace MoneyValue {

namespace {

bool isFloating(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

std::optional<Money> convert(const QVariant &value, RoundingMode mode)
{
    if (isFloating(value))
        return Money::fromDouble(value.toDouble(), mode);
    // Integers through their text: exact, and range-checked like any text.
    return Money::fromText(value.toString(), mode);
}

} // namespace

Money fromVariant(const QVariant &value, RoundingMode mode, bool *ok)
{
    // Set before the NULL check, so an empty column reads as 0 and still counts as success.
    if (ok)
        *ok = true;
    if (!value.isValid() || value.isNull())
        return {};
    const auto money = convert(value, mode);
    if (!money && ok)
        *ok = false;
    return money.value_or(Money());
}

QVariant toVariant(Money value)
{
    return QVariant(value.toDouble());
}

QString format(const QVariant &value, const QString &displayMask)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (isFloating(value)) {
        // Fifteen digits drop the noise of binary fractions: 0.1 + 0.2 shows as 0.3, not as
        // 0.30000000000000004.
        if (displayMask.isEmpty())
            return QString::number(value.toDouble(), 'g', 15);
        return MoneyFormat::format(value.toDouble(), displayMask);
    }
    const QString text = value.toString();
    if (displayMask.isEmpty())
        return text;
    // The text is parsed straight to decimal digits, never through a double, so long integers keep
    // every digit.
    const auto digits = DecimalText::parse(text);
    return digits ? MoneyFormat::format(*digits, displayMask) : text;
}

} // namespace MoneyValue
