#pragma once

#include <QString>

// The trimmed text with "0" in front up to `width` ("12", 6 gives "000012");
// a blank text gives the empty text, a longer one comes back trimmed and
// uncut.
QString ZeroPadLeft(const QString &text, int width);
// A time text with one "0" in front when it is not 8 characters long
// ("9:05:07" gives "09:05:07"), else unchanged.
QString PadTimeText(const QString &time);
