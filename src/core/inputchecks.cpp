#include "core/inputchecks.h"

#include "platform/messages.h"
#include "platform/money/decimaltext.h"

bool IsNumberText(const QString &text)
{
    if (DecimalText::parse(text))
        return true;
    Messages::info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    return false;
}
