#pragma once

#include <QRectF>
#include <QString>
#include <vector>

// The three symbologies the labels and windows print.
enum class Symbology { Ean13, Code128, Code39 };

QString symbologyName(Symbology symbology);

// A code turned into bars by zint, in module units: x runs over the symbol's
// width in modules (EAN-13 includes its quiet zones, which hold the leading
// digit), y over the bar height with 1.0 the height of an ordinary bar; the
// guard bars of EAN-13 reach lower (height above 1.0).
struct BarcodeEncoding
{
    struct Text
    {
        double x = 0; // anchor, in modules
        double width = 0; // room zint gives the text, in modules
        bool rightAligned = false; // false: centred on x
        QString text;
    };

    QString text; // human-readable code (EAN-13 with its check digit, Code 39 with its "*")
    QString error; // why the code cannot be encoded; empty on success
    double width = 0; // modules
    std::vector<QRectF> bars;
    std::vector<Text> texts;

    bool ok() const { return error.isEmpty(); }
    bool isEmpty() const { return bars.empty(); }
};

// Encodes `code`: EAN-13 from its normalised code (check digit computed,
// see Ean13::normalise), Code 128 with automatic code sets and its check
// character, Code 39 without a check character (lower case printed as upper
// case). A code the symbology cannot take gives `error` and no bars; an empty
// code gives neither bars nor an error.
BarcodeEncoding encodeBarcode(Symbology symbology, const QString &code);
