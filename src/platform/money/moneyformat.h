#pragma once

#include "platform/money/decimaltext.h"
#include "platform/money/money.h"

#include <QString>

// The one formatter of the display masks every window, layout and report
// uses: "##,###,##0.00", "###,###,##0.00", "###,###,#00.00", "#,##0.00",
// "###,###,###.00", "########.00", "#######0.00", "000000000.00",
// "###,###,###", "#########", "########0" and masks with text around the
// number ("Reward points : ###,###,###").
//
//   0   a digit, shown even when it is a leading or trailing zero
//   #   a digit, left out when it is a leading or trailing zero
//   .   the decimal point (the first one); shown only with a fraction digit
//   ,   anywhere before the point: group the integer digits by three
//   'x' or "x"   text shown as it is; any other character is shown too
//
// The value is rounded to the mask's fraction places with halves away from
// zero, on its decimal digits: a double with 15 significant digits, Money
// exactly. An integer part that is all "#" shows nothing for a value below 1
// (".50", and "" for zero). A negative value gets "-" in front, a value that
// rounds to zero never does. Sections (";") and exponents are not supported.
// NaN and infinities give "NAN", "INF" and "-INF"; an empty mask gives the
// plain shortest text of the value.
namespace MoneyFormat {

QString format(double value, const QString &mask);
QString format(const Money &value, const QString &mask);
QString format(const DecimalText &value, const QString &mask);

// A double rounded to `places` decimals the way formatting rounds it (halves
// away from zero) and read back, as the windows that keep doubles do.
double roundedByFormat(double value, int places);

} // namespace MoneyFormat
