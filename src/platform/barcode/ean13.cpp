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
    return (10 - sum % 10) % 10;
}

std::optional<QString> normalise(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.size() < 12)
        return std::nullopt;
    const QString head = trimmed.left(12);
    const int check = checkDigit(head);
    if (check < 0)
        return std::nullopt;
    return head + QChar(u'0' + check);
}

} // namespace Ean13
