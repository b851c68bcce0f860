/*
 * Turns shapes, pictures and barcodes into page elements: each produce() reads its box and
 * settings and appends at most one element to the caller's list. Coordinates stay those of rect(),
 * in mm; moving them to their place on the page is left to the caller. The cut picture and the
 * barcode drawing are kept in mutable members between calls, so a const produce() still changes
 * the object.
 */
#include "platform/report/graphicprintables.h"

#include "platform/picture/picture.h"
#include "platform/report/fontmap.h"
#include "platform/report/printcontext.h"
#include "platform/report/units.h"

Shape::Shape(Kind kind, const QRectF &rect) : Printable(rect), mKind(kind), mPenWidth(Units::fromPixels(1)) {}

void Shape::produce(PrintContext &, std::vector<PageElement> &out) const
{
    const QRectF r = rect();
    PageElement e;
    e.penWidth = float(mPenWidth);
    e.penStyle = quint8(mPenStyle);
    e.color = color().rgba();
    switch (mKind) {
    case Kind::HorizontalLine: {
        const double y = r.center().y();
        e.kind = PageElement::Kind::Line;
        e.rect = QRectF(QPointF(r.left(), y), QPointF(r.right(), y));
        break;
    }
    case Kind::VerticalLine: {
        const double x = r.center().x();
        e.kind = PageElement::Kind::Line;
        e.rect = QRectF(QPointF(x, r.top()), QPointF(x, r.bottom()));
        break;
    }
    case Kind::Rectangle:
        e.kind = PageElement::Kind::Rectangle;
        e.rect = r;
        // Only a rectangle passes its background on; a line drops it.
        if (background().isValid())
            e.background = background().rgba();
        break;
    }
    out.push_back(std::move(e));
}

bool ImageBox::load(const QString &fileName)
{
    setImage(Picture::load(fileName));
    return !mImage.isNull();
}

// The cut picture has to go as well: it is looked up by box size alone, so a new picture in the
// same box would print the old one's pixels.
void ImageBox::setImage(const QImage &image)
{
    mImage = image;
    mCropped = QImage();
    mCroppedFor = QSizeF();
}

void ImageBox::produce(PrintContext &, std::vector<PageElement> &out) const
{
    if (mImage.isNull() || rect().isEmpty())
        return;
    PageElement e;
    e.kind = PageElement::Kind::Image;
    const QRectF box = rect();
    if (mStretch) {
        e.rect = box;
        e.image = mImage;
        if (mKeepAspect) {
            // A 200 x 100 px picture in a 40 x 40 mm box becomes 40 x 20 mm and starts 10 mm below
            // the box's top.
            const QSizeF fitted = QSizeF(mImage.size()).scaled(box.size(), Qt::KeepAspectRatio);
            e.rect = QRectF(box.x() + (box.width() - fitted.width()) / 2,
                            box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
        }
        out.push_back(std::move(e));
        return;
    }
    // Natural size: the picture's own resolution, else that of the screen.
    const double dpmX = mImage.dotsPerMeterX() > 0 ? mImage.dotsPerMeterX() : Units::kScreenDpi / 0.0254;
    const double dpmY = mImage.dotsPerMeterY() > 0 ? mImage.dotsPerMeterY() : Units::kScreenDpi / 0.0254;
    const double mmPerPxX = 1000.0 / dpmX, mmPerPxY = 1000.0 / dpmY;
    const QSizeF natural(mImage.width() * mmPerPxX, mImage.height() * mmPerPxY);
    if (natural.width() <= box.width() && natural.height() <= box.height()) {
        e.image = mImage;
        e.rect = QRectF(box.topLeft(), natural);
    } else {
        // The cut is made in whole pixels, rounded down: at 11811 dots per metre a 600 px picture
        // is 50.8 mm wide, and a 40 mm box takes 472 px of it, 39.96 mm.
        if (mCroppedFor != box.size() || mCropped.isNull()) {
            const int w = std::min(mImage.width(), int(box.width() / mmPerPxX));
            const int h = std::min(mImage.height(), int(box.height() / mmPerPxY));
            // At least one pixel each way, since QImage::copy() takes a 0 x 0 rectangle to mean
            // the whole picture.
            mCropped = mImage.copy(0, 0, std::max(1, w), std::max(1, h));
            mCroppedFor = box.size();
        }
        e.image = mCropped;
        e.rect = QRectF(box.x(), box.y(), mCropped.width() * mmPerPxX, mCropped.height() * mmPerPxY);
    }
    out.push_back(std::move(e));
}

BarcodeBox::BarcodeBox(const QRectF &rect, Symbology symbology, const QString &code)
    : Printable(rect), mSymbology(symbology), mCode(code)
{
}

void BarcodeBox::produce(PrintContext &context, std::vector<PageElement> &out) const
{
    if (mCode.isEmpty())
        return;
    const ReportFont font = context.effectiveFont(this->font());
    // The font goes in as resolved by the context, so a change of the inherited font also makes a
    // new drawing. Position and background stay out: they are set on the element at each call.
    const Key key{mSymbology, mCode, rect().size(), font, mShowText, mModuleWidth};
    if (!mKey || !(*mKey == key)) {
        BarcodeStyle style;
        style.showText = mShowText;
        style.font = FontMap::qfont(font);
        style.moduleWidth = mModuleWidth;
        // A change makes a new object and leaves the old one alone, so elements already on a page
        // keep the drawing they were given.
        mDrawing = std::make_shared<const BarcodeDrawing>(
            layoutBarcode(encodeBarcode(mSymbology, mCode), rect().size(), style));
        mKey = key;
    }
    PageElement e;
    e.kind = PageElement::Kind::Barcode;
    e.rect = rect();
    e.font = context.fontIndex(font);
    e.text = mDrawing->error.isEmpty() ? mDrawing->text : mDrawing->error;
    e.barcode = mDrawing;
    if (background().isValid())
        e.background = background().rgba();
    out.push_back(std::move(e));
}
