/*
 * Draws prepared pages with a painter and, on top of that, writes them as PDF, prints them or
 * makes an image of one. Element positions are in millimetres; each target works out its pixels
 * per millimetre and passes them to render(), which scales positions, pens and fonts, so all
 * targets share one drawing path. A renderer keeps its scaled fonts between pages, so one serves a
 * whole run. writePdf() and print() return false with a message when they fail.
 */
#include "platform/ui/renderer.h"

#include "platform/barcode/barcodedrawing.h"
#include "platform/report/fontmap.h"
#include "platform/report/glyphline.h"
#include "platform/text/language.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace {

// A line of text aligned in its box, drawn so that a PDF of it reads back
// the same text (see GlyphLine).
void drawLine(QPainter &painter, const QRectF &box, const PageElement &e, const QFont &font)
{
    const GlyphLine line(e.text, font, painter.device());
    // The offset is the free space for right or bottom and half of it for centred: a line of 40 in
    // a box of 100 starts at 60 or at 30. A line wider than its box gives a negative offset and
    // sticks out on the left, since nothing clips it here.
    QPointF origin = box.topLeft();
    if (e.align & Qt::AlignRight)
        origin.rx() += box.width() - line.width();
    else if (e.align & Qt::AlignHCenter)
        origin.rx() += (box.width() - line.width()) / 2;
    if (e.align & Qt::AlignBottom)
        origin.ry() += box.height() - line.height();
    else if (e.align & Qt::AlignVCenter)
        origin.ry() += (box.height() - line.height()) / 2;

    const QColor color = QColor::fromRgba(e.color);
    if (!line.outlines().isEmpty()) {
        // Smoothed like the glyphs beside them.
        const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(line.outlines().translated(origin), color);
        // Elements drawn later must find the caller's hint again.
        painter.setRenderHint(QPainter::Antialiasing, smooth);
    }
    for (const GlyphLine::Run &run : line.runs()) {
        // A hidden run is drawn with a transparent pen rather than skipped, so its glyphs still
        // reach the device although nothing shows.
        painter.setPen(run.hidden ? QColor(Qt::transparent) : color);
        painter.drawGlyphRun(origin, run.glyphs);
    }
    if (font.underline()) {
        const QFontMetricsF metrics(font, painter.device());
        const double y = origin.y() + line.ascent() + metrics.underlinePos();
        painter.fillRect(QRectF(origin.x(), y, line.width(), std::max(1.0, metrics.lineWidth())), color);
    }
}

} // namespace

PageRenderer::PageRenderer(const PreparedReport &report) : mReport(report) {}

// Holds the report's fonts for one scale at a time; another scale, as after a zoom, rebuilds them
// all. The returned reference is therefore good only until the next change of scale.
const QFont &PageRenderer::deviceFont(int index, double scale)
{
    if (scale != mFontScale) {
        mFonts.clear();
        mFontScale = scale;
    }
    if (mFonts.empty()) {
        mFonts.reserve(mReport.fonts.size());
        for (const ReportFont &f : mReport.fonts) {
            QFont q = FontMap::qfont(f);
            q.setPointSizeF(q.pointSizeF() * scale);
            mFonts.push_back(q);
        }
    }
    return mFonts.at(size_t(index));
}

// `index` is 0-based and must name an existing page. Elements are painted in list order, so later
// ones cover earlier ones.
void PageRenderer::render(QPainter &painter, int index, double pxPerMm, const QPointF &origin)
{
    const PreparedPage &page = mReport.pages.at(size_t(index));
    // The device already turns points into pixels by its dpi, so only the rest is scaled: 96 dpi
    // at zoom 1.5 has 5.67 pixels per mm, and 5.67 * 25.4 / 96 is 1.5. For the PDF it comes to 1.
    const double fontScale = pxPerMm * 25.4 / painter.device()->logicalDpiY();
    auto dev = [&](const QRectF &mm) {
        return QRectF(origin.x() + mm.x() * pxPerMm, origin.y() + mm.y() * pxPerMm, mm.width() * pxPerMm,
                      mm.height() * pxPerMm);
    };
    auto devPoint = [&](const QPointF &mm) { return origin + mm * pxPerMm; };
    auto pen = [&](const PageElement &e) {
        // At 96 dpi and zoom 1 a 0.1 mm pen is 0.38 pixels and is raised to 1, so thin lines stay
        // visible.
        QPen p(QColor::fromRgba(e.color), std::max(1.0, e.penWidth * pxPerMm), Qt::PenStyle(e.penStyle));
        p.setCapStyle(Qt::FlatCap);
        return p;
    };

    painter.save();
    for (const PageElement &e : page.elements) {
        switch (e.kind) {
        case PageElement::Kind::Text:
            if (!e.text.isEmpty())
                drawLine(painter, dev(e.rect), e, deviceFont(e.font, fontScale));
            break;
        case PageElement::Kind::Line:
            painter.setPen(pen(e));
            // The line is the diagonal of its rectangle: zero height makes it horizontal, zero
            // width vertical.
            painter.drawLine(devPoint(e.rect.topLeft()), devPoint(e.rect.bottomRight()));
            break;
        case PageElement::Kind::Rectangle:
            painter.setPen(pen(e));
            painter.setBrush(e.hasBackground() ? QBrush(QColor::fromRgba(e.background))
                                               : QBrush(Qt::NoBrush));
            painter.drawRect(dev(e.rect));
            painter.setBrush(Qt::NoBrush);
            break;
        case PageElement::Kind::Fill:
            painter.fillRect(dev(e.rect), QColor::fromRgba(e.background));
            break;
        case PageElement::Kind::Image:
            painter.drawImage(dev(e.rect), e.image);
            break;
        case PageElement::Kind::Barcode:
            if (e.hasBackground())
                painter.fillRect(dev(e.rect), QColor::fromRgba(e.background));
            if (e.barcode)
                paintBarcode(painter, *e.barcode, dev(e.rect).topLeft(), pxPerMm);
            break;
        }
    }
    painter.restore();
}

namespace {

// Returns false so that callers can report and return in one statement; `error` may be null.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

namespace ReportRenderer {

bool writePdf(const PreparedReport &report, const QString &fileName, QString *error)
{
    QPdfWriter writer(fileName);
    writer.setResolution(1200);
    writer.setPageLayout(report.page.pageLayout());
    writer.setTitle(report.title);
    writer.setCreator(QCoreApplication::applicationName());
    const QString failure =
        lang(QStringLiteral("ไม่สามารถบันทึกแฟ้ม PDF %1 ได้: เขียนแฟ้มไม่ได้").arg(fileName),
             QStringLiteral("Cannot save the PDF file %1: the file cannot be written").arg(fileName));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(error, failure);
    PageRenderer renderer(report);
    const double pxPerMm = writer.resolution() / 25.4;
    for (int i = 0; i < report.pageCount(); ++i) {
        // begin() has already opened the first page, so three pages need two calls of newPage().
        if (i > 0)
            writer.newPage();
        renderer.render(painter, i, pxPerMm);
    }
    // Finishing the file can fail too, so success is known only here.
    return painter.end() || fail(error, failure);
}

// The range is cut to the report: 2 to 9 of three pages prints 2 and 3, while 5 to 9 leaves
// nothing and fails, as an empty report always does.
bool print(const PreparedReport &report, QPrinter &printer, int from, int to, QString *error)
{
    from = std::max(1, from);
    to = std::min(report.pageCount(), to);
    if (from > to)
        return fail(error, lang(QStringLiteral("ไม่สามารถพิมพ์ได้: ไม่มีหน้าในช่วงที่เลือก"),
                                QStringLiteral("Cannot print: there are no pages in that range")));
    printer.setFullPage(true);
    printer.setPageLayout(report.page.pageLayout());
    printer.setDocName(report.title.isEmpty() ? QCoreApplication::applicationName() : report.title);
    const QString failure = lang(QStringLiteral("ไม่สามารถพิมพ์ได้: เครื่องพิมพ์ไม่พร้อม"),
                                 QStringLiteral("Cannot print: the printer is not ready"));
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(error, failure);
    PageRenderer renderer(report);
    const double pxPerMm = printer.resolution() / 25.4;
    for (int page = from; page <= to; ++page) {
        if (page > from)
            printer.newPage();
        renderer.render(painter, page - 1, pxPerMm);
    }
    return painter.end() || fail(error, failure);
}

QImage renderImage(const PreparedReport &report, int index, double dpi)
{
    const QSizeF mm = report.page.pageSize();
    const double pxPerMm = dpi / 25.4;
    QImage image(int(std::ceil(mm.width() * pxPerMm)), int(std::ceil(mm.height() * pxPerMm)),
                 QImage::Format_RGB32);
    // With its resolution stated, the image makes render() scale the fonts by about 1.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    PageRenderer(report).render(painter, index, pxPerMm);
    return image;
}

} // namespace ReportRenderer
