#pragma once

#include "platform/money/money.h"

#include <QString>
#include <QVariant>

// Amounts as the data layer carries them: the float columns come back as
// doubles (or, from some drivers, as number texts) and are bound again as
// doubles. Every reading names its rounding to four decimals.
namespace MoneyValue {

// A column value as an amount. A double is taken with 15 significant digits
// and rounded by `mode`; integers are exact; a number text is read on its
// digits. NULL and an invalid value are 0. A text that is not a number, or a
// value beyond the range, gives 0 with `ok` false (otherwise `ok` is true).
Money fromVariant(const QVariant &value, RoundingMode mode, bool *ok = nullptr);

// The value a named parameter binds for an amount: the double the float
// columns store.
QVariant toVariant(Money value);

// A value as a grid cell or a report field shows it: with a display mask a
// number, or a text that reads as one, goes through the money formatter on
// its decimal digits (a double with 15 significant digits, an integer
// exactly); other texts show as they are. Without a mask a number shows in
// its shortest form. NULL shows empty.
QString format(const QVariant &value, const QString &displayMask);

} // namespace MoneyValue
