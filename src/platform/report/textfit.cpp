#include "platform/report/textfit.h"

#include "platform/report/fontmap.h"
#include "platform/report/textlayouter.h"

#include <cmath>

namespace {

// Measuring is done at 1200 dpi: a hundredth of a millimetre is noise.
constexpr double kSlackMm = 0.01;
// Sizes are tried in steps of a quarter point as printed.
constexpr double kStepPoints = 0.25;

bool fits(TextLayouter &layouter, const ReportFont &font, const QStringList &lines, const QSizeF &box)
{
    for (const QString &line : lines)
        if (!TextFit::fitsOneLine(layouter, font, line, box.width()))
            return false;
    return lines.size() <= 1 || lines.size() * layouter.lineHeight(font) <= box.height() + kSlackMm;
}

double widest(TextLayouter &layouter, const ReportFont &font, const QStringList &lines)
{
    double w = 0;
    for (const QString &line : lines)
        w = std::max(w, layouter.width(font, line));
    return w;
}

} // namespace

bool TextFit::fitsOneLine(TextLayouter &layouter, const ReportFont &font, const QString &line, double widthMm)
{
    const double atMost = layouter.widthAtMost(font, line);
    if (atMost >= 0 && atMost <= widthMm + kSlackMm)
        return true;
    return layouter.width(font, line) <= widthMm + kSlackMm;
}

FittedText TextFit::fit(TextLayouter &layouter, const ReportFont &font, const QString &text,
                        const QSizeF &box, bool wrap)
{
    auto layOut = [&](const ReportFont &f) { return layouter.lines(f, text, box.width(), wrap); };
    FittedText out{font, layOut(font)};
    if (box.width() <= 0 || fits(layouter, font, out.lines, box))
        return out;

    // Layout sizes per printed point: the Thai UPC faces print smaller than named.
    const double designed = font.size > 0 ? font.size : FontMap::printedPoints(font);
    const double perPoint = designed / FontMap::printedPoints(font);
    const double step = kStepPoints * perPoint;
    const double smallest = std::min(designed, kMinimumPoints * perPoint);
    double size = designed - step;
    if (!wrap) {
        // Widths scale with the size: start from the size that should fit.
        const double guess = designed * box.width() / widest(layouter, font, out.lines);
        size = std::min(size, std::floor(guess / step) * step);
    }
    for (; size > smallest; size -= step) {
        const ReportFont smaller = font.sized(size);
        QStringList lines = layOut(smaller);
        if (fits(layouter, smaller, lines, box))
            return {smaller, lines, true, false};
    }

    out.font = font.sized(smallest);
    out.shrunk = smallest < designed;
    out.lines = layOut(out.font);
    if (fits(layouter, out.font, out.lines, box))
        return out;

    const double lineHeight = layouter.lineHeight(out.font);
    const auto keep = std::max<qsizetype>(1, qsizetype((box.height() + kSlackMm) / lineHeight));
    QStringList kept;
    for (const QString &line : std::as_const(out.lines)) {
        if (kept.size() == keep)
            break;
        // The first line of the text wrapped at the box's width ends at a word boundary.
        kept << (TextFit::fitsOneLine(layouter, out.font, line, box.width())
                     ? line
                     : layouter.lines(out.font, line, box.width(), true).value(0));
    }
    out.lines = kept;
    out.cut = true;
    return out;
}
