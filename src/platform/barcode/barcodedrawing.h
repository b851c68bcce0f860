#pragma once

#include "platform/barcode/barcodeencoding.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

// A barcode laid out in a box of a layout, in millimetres from the box's
// top left corner: the bars, and the human-readable text drawn in the
// layout's own font (zint's built-in text font is not used). Plain data, so
// a prepared page can keep it and any device can draw it.
struct BarcodeDrawing
{
    struct Text
    {
        QRectF rect;
        QString text;
        bool rightAligned = false;
    };

    QSizeF box;
    std::vector<QRectF> bars;
    std::vector<Text> texts;
    QFont font; // of the texts, at the point size they fit at
    QString text; // the human-readable code
    QString error; // set instead of bars when the code cannot be encoded
};

struct BarcodeStyle
{
    bool showText = true;
    QFont font;
    // Width of one module in mm; 0 fits the symbol to the box's width.
    double moduleWidth = 0;
};

// Fits `encoding` into `box` (mm). The text keeps the style's font and point
// size unless it would not fit the room under the bars, then it shrinks.
// Bars take the height the text leaves; EAN-13 guard bars reach half into the
// text line, as on printed EAN labels.
BarcodeDrawing layoutBarcode(const BarcodeEncoding &encoding, const QSizeF &box, const BarcodeStyle &style);

// Draws `drawing` with its box's top left corner at `topLeft` (device
// pixels), `pxPerMm` device pixels to the millimetre. A drawing with an error
// shows the error text in its box instead of bars.
void paintBarcode(QPainter &painter, const BarcodeDrawing &drawing, const QPointF &topLeft, double pxPerMm);
