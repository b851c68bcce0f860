#include "platform/report/fontmap.h"
#include "platform/report/glyphline.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Thai that the faces draw with their shifted forms, and text they do not.
const char *const kTexts[] = {
    "กรุณาส่ง", // tone mark lowered: no vowel above
    "เข้าใช้งาน",
    "ป่า ป้า ฝ้าย ฟ้า",     // marks moved left over a tall consonant
    "ที่ นี่ ปี่ ปิ่น ปั้น ฝั่ง",   // above a vowel, and both over a tall one
    "น้ำ ค่ำ ป่ำ ทำ ตำบล", // SARA AM, with a tone mark
    "กตัญญู บุญ ฐาน ฐุ ญุ",  // YO YING and THO THAN with and without their tails
    "กิ๊ก ก๋วยเตี๋ยว ป์ การ์ตูน ฤทธิ์",
    "ปู่ ฎุ ฏู ฤๅ",
    "สมุทรปราการ 10540",
    "Invoice No. 0042/2567 (copy)",
};

QImage device()
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(600 / 0.0254));
    image.setDotsPerMeterY(qRound(600 / 0.0254));
    return image;
}

// The faces the layouts print with, in each style.
std::vector<QFont> faces()
{
    std::vector<QFont> out;
    for (const char *name :
         {"EucrosiaUPC", "CordiaUPC", "AngsanaUPC", "BrowalliaUPC", "Microsoft Sans Serif", "Courier New"})
        for (const ReportFont::Styles style :
             {ReportFont::Styles(ReportFont::Plain), ReportFont::Styles(ReportFont::Bold),
              ReportFont::Styles(ReportFont::Italic)})
            out.push_back(FontMap::qfont(ReportFont(QString::fromLatin1(name), 16, style)));
    return out;
}

QImage draw(const QFont &font, const QString &text, bool asLine)
{
    QImage image(1400, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(600 / 0.0254));
    image.setDotsPerMeterY(qRound(600 / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(Qt::black);
    if (asLine) {
        const GlyphLine line(text, font, &image);
        p.fillPath(line.outlines().translated(10, 10), Qt::black);
        for (const GlyphLine::Run &run : line.runs()) {
            p.setPen(run.hidden ? QColor(Qt::transparent) : QColor(Qt::black));
            p.drawGlyphRun(QPointF(10, 10), run.glyphs);
        }
    } else {
        QTextLayout layout(text, font, &image);
        layout.beginLayout();
        layout.createLine().setPosition(QPointF(0, 0));
        layout.endLayout();
        layout.draw(&p, QPointF(10, 10));
    }
    return image;
}

int differentPixels(const QImage &a, const QImage &b, int *dark)
{
    int different = 0;
    *dark = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
            *dark += ga < 128;
            different += qAbs(ga - gb) > 96;
        }
    return different;
}

// What a PDF reader reads back from the glyphs written as text is the text
// itself, in every face and style the layouts print with.
TEST(GlyphLine, ReadsBackAsTheTextInEveryFace)
{
    QImage dev = device();
    for (const QFont &font : faces()) {
        for (const char *text : kTexts) {
            const QString t = QString::fromUtf8(text);
            SCOPED_TRACE((QFontInfo(font).family() + QLatin1Char(' ') + QFontInfo(font).styleName() +
                          QLatin1String(": ") + t)
                             .toStdString());
            const GlyphLine line(t, font, &dev);
            EXPECT_EQ(line.readBack(), t);
            EXPECT_GT(line.width(), 0);
        }
    }
}

// The outlines and glyphs draw what the shaped text draws, pixel for pixel
// (but for the edges of anti-aliasing).
TEST(GlyphLine, DrawsWhatTheShapedTextDraws)
{
    for (const QFont &font : faces()) {
        for (const char *text : kTexts) {
            const QString t = QString::fromUtf8(text);
            SCOPED_TRACE((QFontInfo(font).family() + QLatin1String(": ") + t).toStdString());
            int dark = 0;
            const int different = differentPixels(draw(font, t, false), draw(font, t, true), &dark);
            EXPECT_GT(dark, 200);
            EXPECT_LT(different, dark / 50 + 5);
        }
    }
}

// Text that reads back right as shaped stays shaped glyphs: no outlines, no
// hidden copy.
TEST(GlyphLine, PlainTextStaysGlyphs)
{
    QImage dev = device();
    const QFont font = FontMap::qfont(ReportFont("Microsoft Sans Serif", 10));
    for (const char *text : {"Invoice No. 0042/2567", "ใบเสร็จรับเงิน", ""}) {
        const GlyphLine line(QString::fromUtf8(text), font, &dev);
        EXPECT_TRUE(line.outlines().isEmpty()) << text;
        for (const GlyphLine::Run &run : line.runs())
            EXPECT_FALSE(run.hidden) << text;
    }
    const GlyphLine shifted(QStringLiteral("กรุณาส่ง"), font, &dev);
    EXPECT_FALSE(shifted.outlines().isEmpty());
}

} // namespace
