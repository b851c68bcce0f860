#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// EAN-13 check digit and the normalised code that the barcode printables and
// the barcode widget work with.
namespace Ean13 {

// The check digit of twelve digits; -1 when `twelveDigits` is anything else.
int checkDigit(QStringView twelveDigits);

// The code as the barcode control gives it back to its window: twelve digits
// gain their check digit as the thirteenth character; in a code of thirteen
// or more characters the thirteenth becomes the check digit of the first
// twelve and the length stays, so a window's length check still sees what
// the user typed. Any other code (shorter, or not twelve digits first) comes
// back unchanged.
QString withCheckDigit(const QString &code);

// The thirteen digits a printable encodes: the first twelve digits and their
// check digit (whatever stood thirteenth; anything after it is not printed).
// Blanks around the code are ignored. nullopt when the first twelve
// characters are not all digits or there are fewer than twelve.
std::optional<QString> normalise(const QString &code);

} // namespace Ean13
