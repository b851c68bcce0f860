/*
 * Builds the recurring blocks of a page on a band and fills them afterwards. The add functions
 * create labels and shapes through the band and return small structs of plain pointers to them,
 * which nothing here deletes. The set functions then write texts through those pointers, so a
 * block must be added before it is filled. CaptionSet keeps each label beside its two-language
 * caption, which lets one call relabel or hide them together.
 */
#include "layouts/layoutblocks.h"

#include "platform/report/units.h"

ReportFont thaiFont(double points, ReportFont::Styles style)
{
    return {QStringLiteral("EucrosiaUPC"), points, style};
}

ReportFont figureFont(double points)
{
    return {QStringLiteral("CordiaUPC"), points};
}

QRectF textLine(double left, double top, double width, double points)
{
    return {left, top, width, Units::fromPoints(points) * 1.5};
}

Label *CaptionSet::add(Band &band, const QRectF &rect, const Caption &caption, const ReportFont &font,
                       Qt::Alignment align)
{
    // The label starts with the Thai text and stays so until apply() is called.
    Label *l = band.addLabel(rect, QString::fromUtf8(caption.thai), font, align);
    add(l, caption);
    return l;
}

void CaptionSet::add(Label *label, const Caption &caption)
{
    mEntries.push_back({label, caption});
}

void CaptionSet::apply(bool english)
{
    for (const Entry &e : mEntries)
        e.label->setText(pick(e.caption, english));
}

void CaptionSet::setVisible(bool visible)
{
    for (const Entry &e : mEntries)
        e.label->setVisible(visible);
}

// Captions match by the content of their Thai text alone; two that share it but differ in English
// are returned together.
std::vector<Label *> CaptionSet::labelsOf(const Caption &caption) const
{
    std::vector<Label *> out;
    for (const Entry &e : mEntries)
        if (qstrcmp(e.caption.thai, caption.thai) == 0)
            out.push_back(e.label);
    return out;
}

void OfficeBlock::set(const OfficeLines &lines)
{
    name->setText(lines.name);
    address->setText(lines.address);
    phone->setText(lines.phone);
    taxId->setText(lines.taxId);
}

void OfficeBlock::moveLeft(double left, bool nameOnly)
{
    // The name comes first in this list, so leaving after one pass moves it alone. Widths and
    // heights stay as they were.
    for (Label *l : {name, address, phone, taxId}) {
        QRectF r = l->rect();
        r.moveLeft(left);
        l->setRect(r);
        if (nameOnly)
            break;
    }
}

OfficeBlock addOfficeBlock(Band &band, double left, double top, double width, double step,
                           const ReportFont &nameFont, const ReportFont &font)
{
    OfficeBlock o;
    // The address clears the taller name line, and later lines count from there: with a `step` of
    // 5 the phone sits 5 and the tax number 10 below the address.
    const double first = Units::fromPoints(nameFont.size) * 1.5;
    o.name = band.addLabel(textLine(left, top, width, nameFont.size), {}, nameFont);
    o.address = band.addLabel(textLine(left, top + first, width, font.size), {}, font);
    o.phone = band.addLabel(textLine(left, top + first + step, width, font.size), {}, font);
    o.taxId = band.addLabel(textLine(left, top + first + 2 * step, width, font.size), {}, font);
    return o;
}

void TotalRow::set(const QString &amount, bool shown)
{
    value->setText(amount);
    value->setVisible(shown);
}

TotalRow addTotalRow(Band &band, const QRectF &captionBox, const QRectF &valueBox, const Caption &caption,
                     const ReportFont &captionFont, const ReportFont &valueFont, CaptionSet &captions)
{
    TotalRow r;
    r.caption = captions.add(band, captionBox, caption, captionFont);
    r.value = band.addLabel(valueBox, {}, valueFont, Qt::AlignRight);
    return r;
}

WordsBox addWordsBox(Band &band, const QRectF &rect, const ReportFont &font)
{
    WordsBox w;
    w.frame = band.addRectangle(rect);
    w.words =
        band.addLabel(textLine(rect.left() + 1, rect.top() + 0.5, rect.width() - 2, font.size), {}, font);
    return w;
}

void SignatureBoxes::set(size_t box, const QString &caption, bool shown, bool framed)
{
    // at() throws for a box beyond the count given to addSignatureBoxes().
    captions.at(box)->setText(caption);
    captions.at(box)->setVisible(shown);
    frames.at(box)->setVisible(shown && framed);
}

SignatureBoxes addSignatureBoxes(Band &band, int count, double left, double step, double width, double top,
                                 double frameHeight, const ReportFont &font)
{
    SignatureBoxes s;
    for (int i = 0; i < count; ++i) {
        // With `left` 10 and `step` 60, three boxes start at 10, 70 and 130. Frame and caption are
        // pushed in pairs, so one index addresses both.
        const double x = left + i * step;
        s.frames.push_back(band.addRectangle({x, top, width, frameHeight}));
        s.captions.push_back(
            band.addLabel(textLine(x, top + frameHeight + 1, width, font.size), {}, font, Qt::AlignHCenter));
    }
    return s;
}
