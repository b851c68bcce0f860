/*
 * Turns texts into page elements while a preparation runs, and keeps the target report's font
 * table free of repeats. A text first tries the short way, one line at its designed font; failing
 * that, it is wrapped or fitted and placed line by line. Both ways register their font through
 * fontIndex(), so elements carry a small index instead of a font.
 */
#include "platform/report/printcontext.h"

#include "platform/report/textfit.h"

#include <QStringList>

PrintContext::PrintContext(PreparedReport &target) : mTarget(target), mLayouter(target.fonts)
{
    for (size_t i = 0; i < target.fonts.size(); ++i)
        mFontIndex.insert(target.fonts[i], quint16(i));
}

quint16 PrintContext::fontIndex(const ReportFont &font)
{
    // Runs of texts in one font are answered here without hashing the font.
    if (mLastIndex >= 0 && font == mTarget.fonts[size_t(mLastIndex)])
        return quint16(mLastIndex);
    auto it = mFontIndex.constFind(font);
    if (it == mFontIndex.constEnd()) {
        // Fonts are only appended, so indexes already stored in elements stay valid even when the
        // vector reallocates.
        mTarget.fonts.push_back(font);
        it = mFontIndex.insert(font, quint16(mTarget.fonts.size() - 1));
    }
    mLastIndex = *it;
    return *it;
}

double PrintContext::addText(std::vector<PageElement> &out, const QRectF &box, const QString &text,
                             const TextStyle &style)
{
    // A line break in the text forces several lines even when wrapping is off.
    const bool multiLine = style.wordWrap || style.growDown || text.contains(QLatin1Char('\n')) ||
                           text.contains(QLatin1Char('\r'));
    const bool background = style.background.isValid() && style.background.alpha() > 0;
    PageElement e;
    e.kind = PageElement::Kind::Text;
    e.color = style.color.rgba();
    e.flags = style.flags;
    auto addFill = [&](const QRectF &rect) {
        PageElement fill;
        fill.kind = PageElement::Kind::Fill;
        fill.rect = rect;
        fill.background = style.background.rgba();
        out.push_back(fill);
    };
    auto addLine = [&](const ReportFont &font, const QString &line) {
        // The fill goes in before the text because elements are drawn in order; the other way
        // round it would cover the text.
        if (background)
            addFill(box);
        e.font = fontIndex(font);
        e.align = quint16(style.align);
        e.rect = box;
        e.box = box;
        e.text = line;
        // Moving from the shared element is fine because both callers return at once.
        out.push_back(std::move(e));
        return box.height();
    };
    // Most texts of a listing are one line that fits its box as designed.
    const ReportFont &designed = effectiveFont(style.font);
    if (!multiLine && box.width() > 0 && TextFit::fitsOneLine(mLayouter, designed, text, box.width()))
        return addLine(designed, text);

    // A growing box wraps at its font and takes the height its lines need;
    // every other box keeps its size and the text is fitted to it.
    FittedText fitted;
    if (style.growDown)
        fitted = {designed, mLayouter.lines(designed, text, box.width(), true)};
    else
        fitted = TextFit::fit(mLayouter, designed, text, box.size(), style.wordWrap);

    // Fitting may have changed the font or cut the text. value(0) gives an empty string if no line
    // came back, so one element is still added.
    if (!multiLine)
        return addLine(fitted.font, fitted.lines.value(0));

    const QStringList &lines = fitted.lines;
    const double lineHeight = mLayouter.lineHeight(fitted.font);
    const double needed = lineHeight * lines.size();
    // With three 5 mm lines in a 10 mm box, a growing box becomes 15 mm high and any other stays
    // 10. A growing box never shrinks below its design.
    const double height = style.growDown ? std::max(box.height(), needed) : box.height();
    if (background)
        addFill(QRectF(box.x(), box.y(), box.width(), height));
    // The block of lines takes the box's vertical alignment; each line keeps
    // the horizontal one.
    double top = box.y();
    // Two 5 mm lines in a 20 mm box start 10 mm down when bottom aligned and 5 mm down when
    // centred. Without spare room the block starts at the top.
    if (needed < height) {
        if (style.align & Qt::AlignBottom)
            top += height - needed;
        else if (style.align & Qt::AlignVCenter)
            top += (height - needed) / 2;
    }
    e.font = fontIndex(fitted.font);
    // The vertical alignment is already spent on the block's position, so the lines themselves are
    // top aligned.
    e.align = quint16((style.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    e.box = QRectF(box.x(), box.y(), box.width(), height);
    for (int i = 0; i < lines.size(); ++i) {
        PageElement line = e;
        line.rect = QRectF(box.x(), top + i * lineHeight, box.width(), lineHeight);
        line.text = lines[i];
        out.push_back(std::move(line));
    }
    return height;
}
