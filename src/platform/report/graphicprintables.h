#pragma once

#include "platform/barcode/barcodedrawing.h"
#include "platform/report/printable.h"

#include <QImage>
#include <QString>
#include <memory>

// Rules, frames and dotted lines. A horizontal line runs through the middle
// of its box (a box of height 0 puts it at the box's top), a vertical line
// through the box's centre; a rectangle outlines the box and may be filled.
class Shape : public Printable
{
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };

    Shape(Kind kind, const QRectF &rect);

    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    // Width of the pen in mm; the default is one screen pixel (0.26 mm).
    void setPenWidth(double mm) { mPenWidth = mm; }
    double penWidth() const { return mPenWidth; }
    // Qt::SolidLine, Qt::DotLine (cut lines, dotted blanks), Qt::DashLine.
    void setPenStyle(Qt::PenStyle style) { mPenStyle = style; }
    void setFill(const QColor &color) { setBackground(color); }

    void produce(PrintContext &context, std::vector<PageElement> &out) const override;

private:
    Kind mKind;
    double mPenWidth;
    Qt::PenStyle mPenStyle = Qt::SolidLine;
};

// A picture in a box: stretched to fill it (the layouts' logos), or at its
// own size from the box's top left corner and cut at the box's edges.
// load() takes a file name the way the layouts give it; a missing or
// unreadable file leaves the box empty and the print goes on.
class ImageBox : public Printable
{
public:
    explicit ImageBox(const QRectF &rect) : Printable(rect) {}

    // False when the file gave no picture (the box then prints nothing).
    bool load(const QString &fileName);
    void setImage(const QImage &image);
    QImage image() const { return mImage; }
    void clear() { setImage(QImage()); }
    void setStretch(bool stretch) { mStretch = stretch; }
    bool stretch() const { return mStretch; }
    // With stretch: keep the picture's proportions, centred in the box.
    void setKeepAspect(bool keep) { mKeepAspect = keep; }

    void produce(PrintContext &context, std::vector<PageElement> &out) const override;

private:
    QImage mImage;
    bool mStretch = false;
    bool mKeepAspect = false;
    mutable QImage mCropped; // natural-size picture cut to the box, made once
    mutable QSizeF mCroppedFor;
};

// A barcode in a box: EAN-13 (check digit computed), Code 128 or Code 39,
// fitted to the box's width or drawn with the module width the layout gives;
// the human-readable code under the bars in the printable's font. A code the
// symbology cannot encode prints its error in the box; an empty code prints
// nothing.
class BarcodeBox : public Printable
{
public:
    BarcodeBox(const QRectF &rect, Symbology symbology, const QString &code = {});

    void setSymbology(Symbology symbology) { mSymbology = symbology; }
    Symbology symbology() const { return mSymbology; }
    void setCode(const QString &code) { mCode = code; }
    QString code() const { return mCode; }
    void setShowText(bool show) { mShowText = show; }
    bool showText() const { return mShowText; }
    // Module width in mm; 0 (the default) fits the symbol to the box.
    void setModuleWidth(double mm) { mModuleWidth = mm; }

    void produce(PrintContext &context, std::vector<PageElement> &out) const override;

private:
    Symbology mSymbology;
    QString mCode;
    bool mShowText = true;
    double mModuleWidth = 0;

    // The last drawing, reused while nothing it depends on changes: a sheet
    // of thirty stickers encodes its code once per position.
    struct Key
    {
        Symbology symbology;
        QString code;
        QSizeF size;
        ReportFont font;
        bool showText;
        double moduleWidth;
        bool operator==(const Key &) const = default;
    };
    mutable std::optional<Key> mKey;
    mutable std::shared_ptr<const BarcodeDrawing> mDrawing;
};
