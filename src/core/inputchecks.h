#pragma once

#include <QString>

// True when the text is a number (blanks around it allowed, "." as the
// decimal point, no group separators); otherwise shows
// "ตัวเลข...ไม่ถูกต้อง " and answers false. The line editors call it before
// they take a quantity or a price.
bool IsNumberText(const QString &text);
