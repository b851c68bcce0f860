#pragma once

#include "layouts/layouttexts.h"
#include "platform/report/band.h"

#include <vector>

// The blocks the document layouts are built of, each placed on a band by
// one call and filled by one: captions by language, the office block, the
// title pair, total rows, the words box and the signature boxes.

// Labels holding a caption of the form, switched to English together and
// shown or hidden together (the paper style).
class CaptionSet
{
public:
    Label *add(Band &band, const QRectF &rect, const Caption &caption, const ReportFont &font,
               Qt::Alignment align = Qt::AlignLeft);
    void add(Label *label, const Caption &caption);
    // Thai as the form holds them, or the English replacements.
    void apply(bool english);
    void setVisible(bool visible);
    // The labels holding `caption`.
    std::vector<Label *> labelsOf(const Caption &caption) const;

private:
    struct Entry
    {
        Label *label;
        Caption caption;
    };
    std::vector<Entry> mEntries;
};

struct OfficeBlock
{
    Label *name = nullptr, *address = nullptr, *phone = nullptr, *taxId = nullptr;

    void set(const OfficeLines &lines);
    // Moves the whole block (or only the name) to `left`.
    void moveLeft(double left, bool nameOnly);
};
// Name in `nameFont` at `top`, the other lines `step` apart under it.
OfficeBlock addOfficeBlock(Band &band, double left, double top, double width, double step,
                           const ReportFont &nameFont, const ReportFont &font);

struct TotalRow
{
    Label *caption = nullptr, *value = nullptr;

    void set(const QString &amount, bool shown = true);
};
TotalRow addTotalRow(Band &band, const QRectF &captionBox, const QRectF &valueBox, const Caption &caption,
                     const ReportFont &captionFont, const ReportFont &valueFont, CaptionSet &captions);

struct WordsBox
{
    Shape *frame = nullptr;
    Label *words = nullptr;
};
WordsBox addWordsBox(Band &band, const QRectF &rect, const ReportFont &font);

// Boxes in a row, each a frame over its caption.
struct SignatureBoxes
{
    std::vector<Shape *> frames;
    std::vector<Label *> captions;

    // `framed` false keeps the caption and hides the frame (pre-printed form).
    void set(size_t box, const QString &caption, bool shown, bool framed);
};
SignatureBoxes addSignatureBoxes(Band &band, int count, double left, double step, double width, double top,
                                 double frameHeight, const ReportFont &font);

// The layouts' Thai text font and their figure font.
ReportFont thaiFont(double points, ReportFont::Styles style = ReportFont::Plain);
ReportFont figureFont(double points);

// A line as tall as its font needs.
QRectF textLine(double left, double top, double width, double points = 12);
