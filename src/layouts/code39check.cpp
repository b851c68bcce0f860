/*
 * Appends the character whose position in the Code 39 set equals the sum of all positions modulo
 * 43.
 */
#include "layouts/code39check.h"

namespace {

// The 43 characters in the order of their check values.
const QString kCode39Set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

} // namespace

QString withCode39CheckCharacter(const QString &code)
{
    if (code.isEmpty())
        return code;
    int sum = 0;
    for (const QChar c : code) {
        const QChar upper = c >= QLatin1Char('a') && c <= QLatin1Char('z') ? c.toUpper() : c;
        const int value = int(kCode39Set.indexOf(upper));
        if (value < 0)
            return code;
        sum += value;
    }
    // "AB1" gives 10 + 11 + 1 = 22, so "M" is appended.
    return code + kCode39Set.at(sum % 43);
}
