/*
 * Keeps the code as given apart from the code as shown, encodes again when the code or the
 * symbology changes, and lays out the stored encoding at paint time.
 */
#include "platform/ui/barcodewidget.h"

#include "platform/barcode/barcodedrawing.h"
#include "platform/barcode/ean13.h"

#include <QPaintEvent>
#include <QPainter>

BarcodeWidget::BarcodeWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void BarcodeWidget::setSymbology(Symbology symbology)
{
    mSymbology = symbology;
    encode();
}

void BarcodeWidget::setCode(const QString &code)
{
    mGiven = code;
    encode();
}

void BarcodeWidget::setShowText(bool show)
{
    mShowText = show;
    update();
}

void BarcodeWidget::encode()
{
    const QString before = mCode;
    // Starts from mGiven, not from mCode, so leaving EAN-13 brings back the code as it was given,
    // without the added check digit.
    mCode = mSymbology == Symbology::Ean13 ? Ean13::withCheckDigit(mGiven) : mGiven;
    mEncoding = encodeBarcode(mSymbology, mCode);
    update();
    // Comes last, when code() and error() already describe the new state. An unchanged code sends
    // no signal, so a slot that sets the same code back does not loop.
    if (mCode != before)
        emit codeChanged(mCode);
}

QSize BarcodeWidget::sizeHint() const
{
    return {200, 90};
}

void BarcodeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The widget is laid out in millimetres of the screen, like a layout box.
    const double pxPerMm = logicalDpiX() / 25.4;
    // The 8 is the 4-pixel margin on both sides. At 96 dpi a width of 200 gives 192 / 3.78, about
    // 50.8 mm.
    const QSizeF boxMm((width() - 8) / pxPerMm, (height() - 8) / pxPerMm);
    BarcodeStyle style;
    style.showText = mShowText;
    style.font = font();
    const BarcodeDrawing drawing = layoutBarcode(mEncoding, boxMm, style);
    paintBarcode(painter, drawing, QPointF(4, 4), pxPerMm);
}
