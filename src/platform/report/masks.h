#pragma once

#include <QString>
#include <QVariant>

// How data fields turn values into printed text.
namespace ReportMasks {

// An edit mask such as "####-#-######": each slot character (# 0 9 A a L l
// C c ?) takes the next character of the text, whatever it is; every other
// character is printed as it stands, "\" prints the next one literally, and
// what follows a ";" (the mask's storage options) is ignored. A text shorter
// than the mask stops after its last character (no dangling separators);
// characters left over when the slots run out are appended, so nothing of the
// value is lost.
QString applyEditMask(const QString &text, const QString &mask);

// A value as a data field prints it: with a display mask a number goes
// through the money formatter (a text that is not a number prints as it is);
// without one, numbers print in their shortest form (15 significant digits),
// everything else as its text. A null value prints empty.
QString formatValue(const QVariant &value, const QString &displayMask);

} // namespace ReportMasks
