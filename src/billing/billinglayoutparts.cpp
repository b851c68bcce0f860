#include "billing/billinglayoutparts.h"

namespace BillingLayout {

double lineHeight(const ReportFont &font)
{
    // One point is 0.3528 mm; the Thai fonts need about 1.35 lines of room
    // for their marks above and below.
    return font.size * 0.3528 * 1.35;
}

Label *addText(Band *band, double left, double top, double width, const QString &text, const ReportFont &font,
               Qt::Alignment align)
{
    return band->addLabel({left, top, width, lineHeight(font)}, text, font, align);
}

void addDottedLine(Band *band, double from, double to, double top)
{
    band->addHorizontalLine(from, top + lineHeight(plain) - 0.8, to - from, Qt::DotLine);
}

} // namespace BillingLayout
