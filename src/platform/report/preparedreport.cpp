/*
 * Reads finished pages back as plain text and estimates the memory they hold. The dump walks pages
 * and elements in stored order, which is also the drawing order, and formats each element by its
 * kind through the small helpers below. Nothing here changes the report, so these methods can be
 * called repeatedly on the same pages.
 */
#include "platform/report/preparedreport.h"

#include <QSet>
#include <QStringList>

namespace {

QString number(double v)
{
    return QString::number(v, 'f', 1);
}

QString place(const QRectF &r)
{
    return number(r.x()) + QLatin1Char(',') + number(r.y()) + QLatin1Char(' ') + number(r.width()) +
           QLatin1Char('x') + number(r.height());
}

QString alignName(int align)
{
    // Only the horizontal part is named; an alignment with neither of these bits, justified text
    // included, reads as left.
    if (align & Qt::AlignHCenter)
        return QStringLiteral("centre");
    if (align & Qt::AlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString penName(int style)
{
    switch (style) {
    case Qt::DotLine:
        return QStringLiteral("dotted");
    case Qt::DashLine:
        return QStringLiteral("dashed");
    case Qt::NoPen:
        return QStringLiteral("none");
    default:
        return QStringLiteral("solid");
    }
}

QString quoted(const QString &s)
{
    QString q = s;
    // Backslashes are doubled before quotes are escaped. In the other order the backslash added
    // for a quote would itself be doubled, and a"b would no longer come out as a\"b.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

QStringList PreparedReport::texts(int page) const
{
    QStringList out;
    // The index is 0-based, while dump() numbers pages from 1. A page out of range makes at()
    // throw std::out_of_range.
    for (const PageElement &e : pages.at(page).elements)
        if (e.kind == PageElement::Kind::Text || e.kind == PageElement::Kind::Barcode)
            out << e.text;
    return out;
}

QString PreparedReport::dump() const
{
    QString out;
    // One size serves all pages, because the set-up belongs to the report and not to a page.
    const QSizeF size = page.pageSize();
    for (int i = 0; i < pageCount(); ++i) {
        out += QStringLiteral("page %1/%2 %3 x %4 mm\n")
                   .arg(i + 1)
                   .arg(pageCount())
                   .arg(size.width(), 0, 'f', 1)
                   .arg(size.height(), 0, 'f', 1);
        for (const PageElement &e : pages[i].elements) {
            out += QStringLiteral("  ");
            switch (e.kind) {
            case PageElement::Kind::Text:
                out += QStringLiteral("text ") + place(e.rect) + QLatin1Char(' ') + quoted(font(e).toString()) +
                       QLatin1Char(' ') + alignName(e.align) + QLatin1Char(' ') + quoted(e.text);
                break;
            case PageElement::Kind::Line:
                out += QStringLiteral("line ") + place(e.rect) + QLatin1Char(' ') + number(e.penWidth) +
                       QStringLiteral("mm ") + penName(e.penStyle);
                break;
            case PageElement::Kind::Rectangle:
                out += QStringLiteral("rect ") + place(e.rect) + QLatin1Char(' ') + number(e.penWidth) +
                       QStringLiteral("mm ") + penName(e.penStyle);
                break;
            case PageElement::Kind::Fill:
                // The colour is a QRgb with its alpha in the top byte, so opaque red reads
                // #ffff0000.
                out += QStringLiteral("fill ") + place(e.rect) + QStringLiteral(" #") +
                       QString::number(e.background, 16);
                break;
            case PageElement::Kind::Image:
                out += QStringLiteral("image ") + place(e.rect) +
                       QStringLiteral(" %1x%2 px").arg(e.image.width()).arg(e.image.height());
                break;
            case PageElement::Kind::Barcode:
                // The error mark needs a drawing that carries an error text; an element without a
                // drawing gets no mark.
                out += QStringLiteral("barcode ") + place(e.rect) + QLatin1Char(' ') +
                       (e.barcode && !e.barcode->error.isEmpty() ? QStringLiteral("error ") : QString()) +
                       quoted(e.text);
                break;
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

size_t PreparedReport::memoryUsage() const
{
    // Vectors are counted by capacity, not size, since reserved but unused slots take memory too.
    // Their own headers are already inside sizeof.
    size_t bytes = sizeof(*this) + fonts.capacity() * sizeof(ReportFont);
    QSet<const void *> seenText;
    QSet<qint64> seenImages;
    QSet<const void *> seenBarcodes;
    for (const PreparedPage &p : pages) {
        bytes += sizeof(PreparedPage) + p.elements.capacity() * sizeof(PageElement);
        for (const PageElement &e : p.elements) {
            // Texts and pictures are shared between elements that show the
            // same value; count each block once.
            if (!e.text.isEmpty() && !seenText.contains(e.text.constData())) {
                // The address of the characters identifies a block: copies of one QString share
                // it, while equal strings built separately count separately. A capacity of 20 adds
                // 20 * 2 + 16 = 56 bytes.
                seenText.insert(e.text.constData());
                bytes += size_t(e.text.capacity()) * sizeof(QChar) + 16;
            }
            // Copies of a QImage that still share their pixels have the same cache key, so a logo
            // repeated on every page adds its bytes once.
            if (!e.image.isNull() && !seenImages.contains(e.image.cacheKey())) {
                seenImages.insert(e.image.cacheKey());
                bytes += size_t(e.image.sizeInBytes());
            }
            if (e.barcode && !seenBarcodes.contains(e.barcode.get())) {
                seenBarcodes.insert(e.barcode.get());
                bytes += sizeof(BarcodeDrawing) + e.barcode->bars.size() * sizeof(QRectF) +
                         e.barcode->texts.size() * sizeof(BarcodeDrawing::Text);
            }
        }
    }
    return bytes;
}
