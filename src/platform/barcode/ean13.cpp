/*
 * Computes the EAN-13 check digit and builds the other two functions on it: -1 from checkDigit
 * tells them that the first twelve characters are unusable.
 */
#include "platform/barcode/ean13.h"

namespace Ean13 {

int checkDigit(QStringView digits)
{
    if (digits.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = digits[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // Weights 1 and 3 alternate from the left.
        sum += (c.unicode() - '0') * (i % 2 ? 3 : 1);
    }
    // For 590123412345 the weighted sum is 83, giving 10 - 3 = 7. The outer remainder turns 10
    // into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

QString withCheckDigit(const QString &code)
{
    // A code shorter than twelve stays short here and so gives -1.
    const int check = checkDigit(QStringView(code).left(12));
    if (check < 0)
        return code;
    QString out = code;
    const QChar digit(u'0' + check);
    if (out.size() == 12)
        out += digit;
    else
        out[12] = digit;
    return out;
}

std::optional<QString> normalise(const QString &code)
{
    const QString full = withCheckDigit(code.trimmed());
    if (full.size() < 13 || checkDigit(QStringView(full).left(12)) < 0)
        return std::nullopt;
    return full.left(13);
}

} // namespace Ean13
