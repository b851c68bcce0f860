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
    const auto it = mFontIndex.constFind(font);
    if (it != mFontIndex.constEnd())
        return *it;
    const auto index = quint16(mTarget.fonts.size());
    mTarget.fonts.push_back(font);
    mFontIndex.insert(font, index);
    return index;
}

double PrintContext::addText(std::vector<PageElement> &out, const QRectF &box, const QString &text,
                             const TextStyle &style)
{
    const bool multiLine = style.wordWrap || style.growDown || text.contains(QLatin1Char('\n')) ||
                           text.contains(QLatin1Char('\r'));
    // A growing box wraps at its font and takes the height its lines need;
    // every other box keeps its size and the text is fitted to it.
    FittedText fitted;
    if (style.growDown)
        fitted = {effectiveFont(style.font),
                  mLayouter.lines(effectiveFont(style.font), text, box.width(), true)};
    else
        fitted = TextFit::fit(mLayouter, effectiveFont(style.font), text, box.size(), style.wordWrap);

    PageElement e;
    e.kind = PageElement::Kind::Text;
    e.font = fontIndex(fitted.font);
    e.color = style.color.rgba();
    e.flags = style.flags;
    const bool background = style.background.isValid() && style.background.alpha() > 0;

    if (!multiLine) {
        if (background) {
            PageElement fill;
            fill.kind = PageElement::Kind::Fill;
            fill.rect = box;
            fill.background = style.background.rgba();
            out.push_back(fill);
        }
        e.align = quint16(style.align);
        e.rect = box;
        e.box = box;
        e.text = fitted.lines.value(0);
        out.push_back(std::move(e));
        return box.height();
    }

    const QStringList &lines = fitted.lines;
    const double lineHeight = mLayouter.lineHeight(fitted.font);
    const double needed = lineHeight * lines.size();
    const double height = style.growDown ? std::max(box.height(), needed) : box.height();
    if (background) {
        PageElement fill;
        fill.kind = PageElement::Kind::Fill;
        fill.rect = QRectF(box.x(), box.y(), box.width(), height);
        fill.background = style.background.rgba();
        out.push_back(fill);
    }
    // The block of lines takes the box's vertical alignment; each line keeps
    // the horizontal one.
    double top = box.y();
    if (needed < height) {
        if (style.align & Qt::AlignBottom)
            top += height - needed;
        else if (style.align & Qt::AlignVCenter)
            top += (height - needed) / 2;
    }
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
