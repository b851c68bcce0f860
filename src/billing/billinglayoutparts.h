#pragma once

#include "platform/report/band.h"
#include "platform/report/reportfont.h"

#include <QString>

// What the billing forms and lists are built of: captions with their place
// on a band and both their texts, and the dotted blanks written by hand.
namespace BillingLayout {

inline const QString font14 = QStringLiteral("EucrosiaUPC");
inline const QString cordia = QStringLiteral("CordiaUPC");
inline const ReportFont plain{font14, 14};
inline const ReportFont bold{font14, 14, ReportFont::Bold};
inline const ReportFont heading{font14, 18, ReportFont::Bold};
inline const ReportFont small{font14, 12};
inline const ReportFont cordia14{cordia, 14};
inline const ReportFont cordia12{cordia, 12};

// The height of a line of text of `font`.
double lineHeight(const ReportFont &font);

struct Caption
{
    double left, top, width;
    const char *thai;
    // nullptr keeps the Thai text in English too.
    const char *english;
    Qt::Alignment align = Qt::AlignLeft;
    ReportFont font = plain;
};

// One label per caption, in the language asked.
template <size_t N> void addCaptions(Band *band, const Caption (&captions)[N], bool english)
{
    for (const Caption &c : captions) {
        const char *text = english && c.english ? c.english : c.thai;
        band->addLabel({c.left, c.top, c.width, lineHeight(c.font)}, QString::fromUtf8(text), c.font,
                       c.align);
    }
}

// A label at a place, sized for its font.
Label *addText(Band *band, double left, double top, double width, const QString &text,
               const ReportFont &font = plain, Qt::Alignment align = Qt::AlignLeft);
// A dotted blank from `from` to `to` under a caption whose top is `top`.
void addDottedLine(Band *band, double from, double to, double top);

} // namespace BillingLayout
