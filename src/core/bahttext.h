#pragma once

#include "platform/money/money.h"

#include <QString>

// Money amounts in words for receipts, tax invoices, billing notes and
// cheques, printed between "<" and ">". The callers pass a plain amount text
// with two decimals ("1500.00"); the words are exact to the blank, since the
// printed forms were laid out around them.
//
// The amount is first rounded to the satang on its decimal digits (halves
// away from zero, "10.005" is 10.01) and the satang are those two digits.
// Range 0.00 to 999,999,999.99. A text that is not a number, or an amount
// that rounds to 1,000,000,000 or more, gives the empty text (nothing is
// better on a cheque than wrong words). A negative amount gives the zero
// words of either language.

// Thai words: " หนึ่งพัน ห้าร้อยบาทถ้วน"; zero is "ศูนย์บาทถ้วน".
QString BahtTextThai(const QString &amount);
// English words: " one thousand  five hundred  Baht Only "; zero is
// " Baht Only ".
QString BahtTextEnglish(const QString &amount);
// The same words of an amount held in fixed point, rounded to the satang on
// its four decimals the same way (halves away from zero).
QString BahtTextThai(const Money &amount);
QString BahtTextEnglish(const Money &amount);

// Words of one three-digit group ("101" gives "หนึ่งร้อยหนึ่ง"); the
// millions group follows the same rule.
QString HundredsTextThai(const QString &digits);
QString MillionsTextThai(const QString &digits);
// The thousands group, each digit with its own unit ("021" gives
// "สองหมื่นหนึ่งพัน").
QString ThousandsTextThai(const QString &digits);
// Satang 1-99 + "สตางค์ "; "0" gives the empty text.
QString SatangTextThai(const QString &digits);

// One three-digit group ("100" gives "one hundred ", blank kept).
QString HundredsTextEnglish(const QString &digits);
QString ThousandsTextEnglish(const QString &digits);
QString MillionsTextEnglish(const QString &digits);
// Cents 1-99 + " Stang "; "0" gives the empty text.
QString CentsTextEnglish(const QString &digits);
