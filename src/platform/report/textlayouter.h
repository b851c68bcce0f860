#pragma once

#include "platform/report/reportfont.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Measures and breaks text for the preparation, at one fixed resolution so
// that the lines do not depend on the device the pages go to later. Fonts are
// given as the layouts name them, or by their index in the report's font
// table. A listing measures the same dates, codes and amounts on every page:
// the metrics of each font and the width of each text in it are kept for the
// layouter's life (one preparation).
class TextLayouter
{
public:
    explicit TextLayouter(const std::vector<ReportFont> &fonts);
    ~TextLayouter();

    // Height of one line of the font, in mm.
    double lineHeight(const ReportFont &font);
    double lineHeight(int font) { return lineHeight(mFonts.at(size_t(font))); }
    // Width of `text` on one line, in mm.
    double width(const ReportFont &font, const QString &text);
    double width(int font, const QString &text) { return width(mFonts.at(size_t(font)), text); }
    // A width `text` on one line is sure not to exceed, in mm, found from its
    // characters without shaping the line (the exact width when it is
    // known); -1 when the text has characters it does not estimate. Enough
    // to tell that a text fits a box wide enough for it.
    double widthAtMost(const ReportFont &font, const QString &text);
    // The lines `text` takes in a box `widthMm` wide: split at line breaks,
    // and with `wrap` also at word boundaries (Thai included) or, for a word
    // longer than the box, anywhere.
    QStringList lines(const ReportFont &font, const QString &text, double widthMm, bool wrap);
    QStringList lines(int font, const QString &text, double widthMm, bool wrap)
    {
        return lines(mFonts.at(size_t(font)), text, widthMm, wrap);
    }

    static double measureDpi();

private:
    struct Cached;
    Cached &cached(const ReportFont &font);
    double advance(Cached &c, const QString &text);

    const std::vector<ReportFont> &mFonts;
    QHash<ReportFont, std::shared_ptr<Cached>> mCache;
    // The font asked for last: the fields of a band mostly share one.
    ReportFont mLastFont;
    Cached *mLast = nullptr;
};
