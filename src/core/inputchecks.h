#pragma once

#include <QString>
#include <optional>

// The number a box holds: blanks around it allowed, "." as the decimal
// point, an optional exponent, no group separators. "inf", "nan" and a
// number beyond a double's range are no numbers. nullopt when the text is
// not a number. Every box that takes a number reads it through here.
std::optional<double> numberFromText(const QString &text);

// True when the text is a number (as numberFromText); otherwise shows
// "ตัวเลข...ไม่ถูกต้อง " and answers false. The line editors call it before
// they take a quantity or a price.
bool IsNumberText(const QString &text);

// The conversion error a box that holds no number shows where the old
// program let the toolkit report it: "'x' is not a valid floating point
// value".
QString notANumberMessage(const QString &text);
