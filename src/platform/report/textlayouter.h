#pragma once

#include "platform/report/reportfont.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFontMetricsF;

// Measures and breaks text for the preparation, at one fixed resolution so
// that the lines do not depend on the device the pages go to later. Fonts are
// known by their index in the report's font table.
class TextLayouter
{
public:
    explicit TextLayouter(const std::vector<ReportFont> &fonts);
    ~TextLayouter();

    // Height of one line of the font, in mm.
    double lineHeight(int font);
    // Width of `text` on one line, in mm.
    double width(int font, const QString &text);
    // The lines `text` takes in a box `widthMm` wide: split at line breaks,
    // and with `wrap` also at word boundaries (Thai included) or, for a word
    // longer than the box, anywhere.
    QStringList lines(int font, const QString &text, double widthMm, bool wrap);

    static double measureDpi();

private:
    struct Cached;
    Cached &cached(int font);

    const std::vector<ReportFont> &mFonts;
    std::vector<std::unique_ptr<Cached>> mCache;
};
