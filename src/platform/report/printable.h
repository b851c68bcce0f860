#pragma once

#include "platform/report/preparedreport.h"
#include "platform/report/reportfont.h"

#include <QColor>
#include <QRectF>
#include <vector>

class PrintContext;

// Something a band prints: a label, a data field, a rule, a picture, a
// barcode. Its box is in millimetres from its band's top left corner. Every
// property may change at run time, in a before-print handler included; the
// change holds for the following prints until it is changed again.
class Printable
{
public:
    explicit Printable(const QRectF &rect) : mRect(rect) {}
    virtual ~Printable() = default;
    Printable(const Printable &) = delete;
    Printable &operator=(const Printable &) = delete;

    QRectF rect() const { return mRect; }
    void setRect(const QRectF &rect) { mRect = rect; }
    void setLeft(double mm) { mRect.moveLeft(mm); }
    void setTop(double mm) { mRect.moveTop(mm); }
    void setWidth(double mm) { mRect.setWidth(mm); }
    void setHeight(double mm) { mRect.setHeight(mm); }

    // A printable that is not visible prints nothing.
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    // Unset (null) takes the band's font.
    ReportFont font() const { return mFont; }
    void setFont(const ReportFont &font) { mFont = font; }
    Qt::Alignment alignment() const { return mAlign; }
    void setAlignment(Qt::Alignment align) { mAlign = align; }
    QColor color() const { return mColor; }
    void setColor(const QColor &color) { mColor = color; }
    // Filled behind the printable (labels printed white over a barcode).
    QColor background() const { return mBackground; }
    void setBackground(const QColor &color) { mBackground = color; }

    // The engine's side. produce() adds the printable's elements in band
    // coordinates; it may run twice for one print (again after a page
    // break), so it must not change the printable.
    virtual void produce(PrintContext &context, std::vector<PageElement> &out) const = 0;
    // True when the printable can make its band taller than designed.
    virtual bool grows() const { return false; }
    // The preparation starts (totals clear).
    virtual void startReport() {}
    // The band holding the printable has been printed.
    virtual void afterPrint() {}

private:
    QRectF mRect;
    bool mVisible = true;
    ReportFont mFont;
    Qt::Alignment mAlign = Qt::AlignLeft | Qt::AlignTop;
    QColor mColor = Qt::black;
    QColor mBackground;
};
