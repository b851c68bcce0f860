#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// EAN-13 check digit and the normalised code that the barcode printables and
// the barcode widget work with.
namespace Ean13 {

// The check digit of twelve digits; -1 when `twelveDigits` is anything else.
int checkDigit(QStringView twelveDigits);

// The thirteen-digit code: twelve digits gain their check digit; a longer
// code keeps its first twelve digits and gets the right check digit as the
// thirteenth (whatever stood there; anything after it is dropped). Blanks
// around the code are ignored. nullopt when the first twelve characters are
// not all digits or there are fewer than twelve.
std::optional<QString> normalise(const QString &code);

} // namespace Ean13
