#include "platform/report/printcontext.h"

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
    PageElement e;
    e.kind = PageElement::Kind::Text;
    e.font = fontIndex(effectiveFont(style.font));
    e.color = style.color.rgba();
    e.flags = style.flags;
    const bool background = style.background.isValid() && style.background.alpha() > 0;

    const bool multiLine = style.wordWrap || style.growDown || text.contains(QLatin1Char('\n')) ||
                           text.contains(QLatin1Char('\r'));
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
        e.text = text;
        out.push_back(std::move(e));
        return box.height();
    }

    const QStringList lines = mLayouter.lines(e.font, text, box.width(), style.wordWrap || style.growDown);
    const double lineHeight = mLayouter.lineHeight(e.font);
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
    for (int i = 0; i < lines.size(); ++i) {
        const double y = top + i * lineHeight;
        if (!style.growDown && i > 0 && y >= box.y() + height)
            break;
        PageElement line = e;
        line.rect = QRectF(box.x(), y, box.width(), lineHeight);
        line.text = lines[i];
        out.push_back(std::move(line));
    }
    return height;
}
