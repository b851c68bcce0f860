#include "core/inputchecks.h"

#include "platform/messages.h"
#include "platform/money/decimaltext.h"

#include <cmath>

std::optional<double> numberFromText(const QString &text)
{
    // The digits are checked first: QString::toDouble alone takes "inf" and
    // "nan", which no later sum or comparison survives.
    if (!DecimalText::parse(text))
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumberText(const QString &text)
{
    if (numberFromText(text))
        return true;
    Messages::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    return false;
}

QString notANumberMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}
