#pragma once

#include "platform/barcode/barcodedrawing.h"
#include "platform/report/pagesetup.h"
#include "platform/report/reportfont.h"

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <memory>
#include <vector>

// What a preparation produces and every output reads: pages of plain
// elements, each with its kind, its text, its font, and its place and size
// in millimetres from the paper's top left corner. Rendering (PDF, printer,
// preview) reads nothing else, and tests read the elements directly.
//
// Wrapped text is already broken into lines here, one text element per
// line, so every device shows the same lines.
struct PageElement
{
    enum class Kind : quint8 {
        Text, // one line of text in `rect`, aligned by `align`
        Line, // from rect.topLeft() to rect.bottomRight()
        Rectangle, // outline of `rect`; filled when `background` is not transparent
        Fill, // `rect` filled with `background` (a band's or label's background)
        Image, // `image` drawn into `rect`
        Barcode, // `barcode` drawn with its box at rect.topLeft(); `text` is the code (or the error)
    };

    enum Flag : quint8 {
        // The text still holds "%1" for the page count, known only when the
        // preparation ends; the engine fills it in then.
        PendingPageCount = 1,
    };

    Kind kind = Kind::Text;
    quint8 penStyle = 1; // Qt::PenStyle of lines and rectangles
    quint8 flags = 0;
    quint16 font = 0; // index into PreparedReport::fonts
    quint16 align = Qt::AlignLeft | Qt::AlignTop; // Qt::Alignment of text
    QRgb color = 0xff000000; // text and pen colour
    QRgb background = 0; // transparent when alpha is 0
    float penWidth = 0; // mm
    QRectF rect;
    // Text: the box of the printable the line belongs to (as grown); the
    // engine keeps every line inside it.
    QRectF box;
    QString text;
    QImage image;
    std::shared_ptr<const BarcodeDrawing> barcode;

    bool hasBackground() const { return qAlpha(background) != 0; }
};

struct PreparedPage
{
    std::vector<PageElement> elements;
};

class PreparedReport
{
public:
    PageSetup page;
    std::vector<ReportFont> fonts;
    std::vector<PreparedPage> pages;
    QString title;

    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.empty(); }
    const ReportFont &font(const PageElement &e) const { return fonts.at(e.font); }

    // Every text of a page in the order drawn (tests look texts up here).
    QStringList texts(int page) const;
    // The elements of all pages as text, one line per element:
    //   page 1/2 215.9 x 279.4 mm
    //     text 10.0,20.0 50.0x5.3 "EucrosiaUPC 14 bold" left "ใบเสร็จรับเงิน"
    //     line 10.0,30.0 196.0x0.0 0.26mm solid
    QString dump() const;
    // Bytes held by the page data (elements, texts, shared payloads once).
    size_t memoryUsage() const;
};
