#pragma once

#include "platform/report/reportfont.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

class TextLayouter;

// How a text is set in a box that keeps its size (pre-printed forms, cheques,
// sticker and label sheets, cards): at the layout's font when every line fits
// the box's width and the lines fit its height; else at the largest smaller
// size that fits, down to kMinimumPoints as printed; and when even that is
// too big, at that size, cut at a word boundary (Thai words included), whole
// lines kept from the top. The first line always prints, so a box drawn a
// little lower than its font's line keeps its one line.
struct FittedText
{
    ReportFont font;
    QStringList lines;
    bool shrunk = false;
    bool cut = false;
};

namespace TextFit {

// The smallest size a text shrinks to: still legible on a card or a label.
constexpr double kMinimumPoints = 6;

// `wrap` breaks the text into lines at word boundaries to fit the width;
// without it only the text's own line breaks start a new line.
FittedText fit(TextLayouter &layouter, const ReportFont &font, const QString &text, const QSizeF &box,
               bool wrap);
// One line of text set at `font` fits a box `widthMm` wide.
bool fitsOneLine(TextLayouter &layouter, const ReportFont &font, const QString &line, double widthMm);

} // namespace TextFit
