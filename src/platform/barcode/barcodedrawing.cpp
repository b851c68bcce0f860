/*
 * Works in two steps: layoutBarcode() turns an encoding, measured in modules, into rectangles and
 * a font size in millimetres, and paintBarcode() scales that result to a device. Text is measured
 * against a fixed in-memory device, so the layout is the same for screen and printer. An encoding
 * error travels inside the drawing and is painted in place of the bars.
 */
#include "platform/barcode/barcodedrawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

// Text is measured at a fixed high resolution so that the layout does not
// depend on the device it is later drawn on.
constexpr double kMeasureDpi = 1200.0;

// Font metrics need only the image's resolution, so one pixel is enough. It is built once and
// shared by later calls.
const QPaintDevice &measuringDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return img;
    }();
    return device;
}

double pxToMm(double px)
{
    return px * 25.4 / kMeasureDpi;
}

} // namespace

BarcodeDrawing layoutBarcode(const BarcodeEncoding &encoding, const QSizeF &box, const BarcodeStyle &style)
{
    BarcodeDrawing out;
    out.box = box;
    out.text = encoding.text;
    out.error = encoding.error;
    out.font = style.font;
    // The box, text and error are already copied, so a failed code still yields a drawing that can
    // show its message.
    if (!encoding.ok() || encoding.isEmpty() || encoding.width <= 0 || box.isEmpty())
        return out;

    // Fitted to the box, a 95-module symbol in 38 mm gets modules of 0.4 mm. A fixed module width
    // ignores the box's width.
    const double module = style.moduleWidth > 0 ? style.moduleWidth : box.width() / encoding.width;
    double textHeight = 0;
    if (style.showText && !encoding.texts.empty()) {
        QFont font = style.font;
        if (font.pointSizeF() <= 0)
            font.setPointSizeF(10);
        double scale = 1.0;
        {
            const QFontMetricsF fm(font, &measuringDevice());
            // The smallest scale wins, so all the texts share one size. The height is also capped
            // at 45% of the box to leave room for bars.
            for (const auto &t : encoding.texts) {
                const double need = pxToMm(fm.horizontalAdvance(t.text));
                const double room = t.width * module;
                if (need > room && need > 0)
                    scale = std::min(scale, room / need);
            }
            const double height = pxToMm(fm.ascent() + fm.descent());
            const double maxHeight = box.height() * 0.45;
            if (height > maxHeight)
                scale = std::min(scale, maxHeight / height);
        }
        font.setPointSizeF(font.pointSizeF() * scale);
        out.font = font;
        // Measured again at the final size, because font metrics need not shrink exactly in
        // proportion.
        const QFontMetricsF fm(font, &measuringDevice());
        textHeight = pxToMm(fm.ascent() + fm.descent());
    }

    const double barHeight = box.height() - textHeight;
    for (const QRectF &bar : encoding.bars) {
        // Bar heights are fractions of the bar area, and more than 1 marks a guard bar. In a 20 mm
        // box with 4 mm of text, normal bars are 16 mm high and guards 18 mm.
        const double h = bar.height() > 1.001 ? barHeight + textHeight / 2 : barHeight * bar.height();
        out.bars.emplace_back(bar.x() * module, bar.y() * barHeight, bar.width() * module, h);
    }
    if (textHeight > 0) {
        for (const auto &t : encoding.texts) {
            const double w = t.width * module;
            // `t.x` is the right edge of a right-aligned text and the centre of the others.
            const double left = t.rightAligned ? t.x * module - w : t.x * module - w / 2;
            out.texts.push_back({QRectF(left, barHeight, w, textHeight), t.text, t.rightAligned});
        }
    }
    return out;
}

void paintBarcode(QPainter &painter, const BarcodeDrawing &d, const QPointF &topLeft, double pxPerMm)
{
    auto toDevice = [&](const QRectF &mm) {
        return QRectF(topLeft.x() + mm.x() * pxPerMm, topLeft.y() + mm.y() * pxPerMm, mm.width() * pxPerMm,
                      mm.height() * pxPerMm);
    };
    // Qt converts points to pixels with the device's logical DPI, so the font is corrected to the
    // requested scale: 8 px per mm is 203.2 DPI, a factor of about 2.12 on a 96 DPI device.
    const double fontScale = pxPerMm * 25.4 / painter.device()->logicalDpiY();
    painter.save();
    if (!d.error.isEmpty()) {
        QFont f(QStringLiteral("Loma"));
        f.setPointSizeF(7 * fontScale);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(toDevice(QRectF(QPointF(0, 0), d.box)), Qt::AlignCenter | Qt::TextWordWrap, d.error);
        painter.restore();
        return;
    }
    // Smoothing would blur the bar edges into grey, which scanners read less well.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF &bar : d.bars)
        painter.fillRect(toDevice(bar), Qt::black);
    if (!d.texts.empty()) {
        QFont f = d.font;
        f.setPointSizeF(f.pointSizeF() * fontScale);
        painter.setFont(f);
        painter.setPen(Qt::black);
        for (const auto &t : d.texts)
            painter.drawText(toDevice(t.rect),
                             (t.rightAligned ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop | Qt::TextDontClip,
                             t.text);
    }
    painter.restore();
}
