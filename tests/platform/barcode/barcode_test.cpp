/*
 * Checks barcodes from the typed code to the finished picture. A code is encoded into bars and
 * readable texts, laid out in a box measured in millimetres, and painted; the scanning tests then
 * read the picture back with zbarimg and compare the result with the code. An encoding error
 * travels along in the result instead of bars, and the widget reports it too. Only the scans need
 * zbarimg.
 */
#include "barcodescan.h"
#include "platform/barcode/barcodedrawing.h"
#include "platform/barcode/barcodeencoding.h"
#include "platform/barcode/ean13.h"
#include "platform/text/language.h"
#include "platform/ui/barcodewidget.h"
#include "support/requiredtools.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(Ean13, CheckDigitAndNormalisedCode)
{
    // The digits are weighted 1 and 3 in turn from the left. Here that gives 13 + 3 * 9 = 40,
    // already a multiple of ten, so the check digit is 0 and not 10.
    EXPECT_EQ(Ean13::checkDigit(u"885000000001"), 0);
    EXPECT_EQ(Ean13::checkDigit(u"400638133393"), 1); // 4006381333931
    EXPECT_EQ(Ean13::checkDigit(u"978030640615"), 7); // 9780306406157
    // Eleven digits, then twelve characters with a letter among them: both give -1, which no real
    // check digit can be.
    EXPECT_EQ(Ean13::checkDigit(u"88500000000"), -1);
    EXPECT_EQ(Ean13::checkDigit(u"88500000000A"), -1);

    struct Case
    {
        const char *given;
        const char *want; // nullptr: no EAN-13 code
    };
    const Case cases[] = {
        {"885000000001", "8850000000010"},  // twelve digits gain the check digit
        {"8850000000011", "8850000000010"}, // a wrong thirteenth is replaced
        {"8850000000010", "8850000000010"}, // a right one stays
        {"885000000001X", "8850000000010"},
        {"88500000000105", "8850000000010"}, // more than thirteen: the first twelve + check
        {" 400638133393 ", "4006381333931"},
        {"88500000000", nullptr}, // too short
        {"8850A0000001", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const auto got = Ean13::normalise(QString::fromLatin1(c.given));
        if (c.want) {
            // With value_or a missing result shows up as "none" in the failure message, and an
            // empty optional is never read.
            EXPECT_EQ(got.value_or("none"), QString::fromLatin1(c.want)) << c.given;
        } else {
            EXPECT_FALSE(got) << c.given;
        }
    }
}

// Unlike normalise, withCheckDigit gives a string for any input and keeps what follows the
// thirteenth character. In 88500000000175 the 7 becomes 0 and the 5 after it stays.
TEST(Ean13, TheControlReplacesTheThirteenthCharacterAndKeepsTheLength)
{
    struct Case
    {
        const char *given;
        const char *want;
    };
    const Case cases[] = {
        {"885000000001", "8850000000010"},    // twelve digits gain the check digit
        {"8850000000017", "8850000000010"},   // thirteen: the thirteenth is replaced
        {"88500000000175", "88500000000105"}, // more: the thirteenth only, the rest stays
        {"885000000001X99", "885000000001099"},
        {"88500000000", "88500000000"},   // shorter: unchanged
        {"8850A0000001", "8850A0000001"}, // not twelve digits first: unchanged
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Ean13::withCheckDigit(QString::fromLatin1(c.given)), QString::fromLatin1(c.want))
            << c.given;
}

TEST(BarcodeEncoding, CodesASymbologyCannotTakeGiveAClearErrorAndNoBars)
{
    struct Case
    {
        Symbology symbology;
        QString code;
    };
    // One code per reason: letters in EAN-13, too few digits, an underscore that Code 39 has no
    // pattern for, and Thai text, which lies outside the ASCII range of Code 128.
    const Case cases[] = {
        {Symbology::Ean13, QStringLiteral("ABC")},
        {Symbology::Ean13, QStringLiteral("12345")},
        {Symbology::Code39, QStringLiteral("a_b")},
        {Symbology::Code128, QStringLiteral("สวัสดี")},
    };
    for (const Case &c : cases) {
        const BarcodeEncoding e = encodeBarcode(c.symbology, c.code);
        EXPECT_FALSE(e.ok()) << c.code.toStdString();
        EXPECT_TRUE(e.error.contains(c.code)) << e.error.toStdString();
        EXPECT_TRUE(e.bars.empty());
    }
    // In the user's language.
    EXPECT_EQ(encodeBarcode(Symbology::Ean13, QStringLiteral("ABC")).error,
              QStringLiteral("พิมพ์บาร์โค้ด EAN-13 \"ABC\" ไม่ได้: EAN-13 ต้องเป็นตัวเลข 12 หรือ 13 หลัก"));
    // The language is shared by the whole process. The text is taken and Thai is set again before
    // the comparison, so the tests that follow find the language as it was.
    Language::setEnglish(true);
    const QString english = encodeBarcode(Symbology::Ean13, QStringLiteral("ABC")).error;
    Language::setEnglish(false);
    EXPECT_EQ(english, QStringLiteral("Cannot print EAN-13 barcode \"ABC\": EAN-13 needs 12 or 13 digits"));
    // An empty code is no error: it is ok and simply has nothing to draw.
    const BarcodeEncoding empty = encodeBarcode(Symbology::Code128, QString());
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(BarcodeEncoding, HumanReadableTextOfEachSymbology)
{
    EXPECT_EQ(encodeBarcode(Symbology::Ean13, "885000000001").text, "8850000000010");
    // Code 39 has no small letters, so the text is raised to capitals, and it shows the asterisks
    // that start and stop the symbol.
    EXPECT_EQ(encodeBarcode(Symbology::Code39, "abc-1").text, "*ABC-1*");
    const BarcodeEncoding ean = encodeBarcode(Symbology::Ean13, "8850000000011");
    // Stops here on an error, since the checks below index into texts.
    ASSERT_TRUE(ean.ok()) << ean.error.toStdString();
    // The leading digit stands left of the bars, six digits under each half.
    ASSERT_EQ(ean.texts.size(), 3u);
    EXPECT_EQ(ean.texts[0].text, "8");
    EXPECT_TRUE(ean.texts[0].rightAligned);
    EXPECT_EQ(ean.texts[1].text, "850000");
    // The code given ends in 11. The last half ends in 10 because the wrong check digit was
    // replaced before the texts were split.
    EXPECT_EQ(ean.texts[2].text, "000010");
}

TEST(BarcodeDrawingLayout, FitsTheBoxOrTakesTheGivenModuleWidth)
{
    const BarcodeEncoding e = encodeBarcode(Symbology::Code128, "Abc-123");
    BarcodeStyle style;
    style.font = QFont(QStringLiteral("Loma"), 10);
    // The style sets no module width yet, so the bars are stretched until the last one ends at the
    // right edge of the box.
    const BarcodeDrawing fit = layoutBarcode(e, QSizeF(31.75, 13.23), style);
    double right = 0, bottom = 0;
    for (const QRectF &b : fit.bars) {
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    EXPECT_NEAR(right, 31.75, 0.01);
    ASSERT_EQ(fit.texts.size(), 1u);
    EXPECT_LE(fit.texts[0].rect.bottom(), 13.23 + 1e-9);
    EXPECT_NEAR(bottom, fit.texts[0].rect.top(), 1e-9); // bars end where the text starts

    // A given module width wins over the box: the symbol is its number of modules times 0.5 mm, so
    // 100 modules would take 50 mm and run past the 31.75 mm box.
    style.moduleWidth = 0.5;
    const BarcodeDrawing fixed = layoutBarcode(e, QSizeF(31.75, 13.23), style);
    double fixedRight = 0;
    for (const QRectF &b : fixed.bars)
        fixedRight = std::max(fixedRight, b.right());
    EXPECT_NEAR(fixedRight, e.width * 0.5, 1e-9);

    // Without the text line its height goes to the bars, which then fill the whole 13.23 mm.
    style.showText = false;
    const BarcodeDrawing bare = layoutBarcode(e, QSizeF(31.75, 13.23), style);
    EXPECT_TRUE(bare.texts.empty());
    EXPECT_NEAR(bare.bars.front().height(), 13.23, 1e-9);
}

// Paints the drawing on white with 10 mm free on every side, the 20 added to width and height.
// Scanners need that empty zone beside the bars. At 600 dpi a millimetre is about 23.6 pixels, so
// a box 40 mm wide gives a picture of 1417 pixels.
QImage drawn(const BarcodeDrawing &d, double dpi)
{
    const double pxPerMm = dpi / 25.4;
    QImage img(int((d.box.width() + 20) * pxPerMm), int((d.box.height() + 20) * pxPerMm),
               QImage::Format_RGB32);
    // Qt turns point sizes into pixels by the resolution of the image, so it has to agree with
    // pxPerMm.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    QPainter p(&img);
    paintBarcode(p, d, QPointF(10 * pxPerMm, 10 * pxPerMm), pxPerMm);
    return img;
}

TEST(BarcodeScanning, EachSymbologyScansBackToItsCode)
{
    // The whole test depends on reading the pictures back, so it asks for the tool before anything
    // else.
    KADRILO_REQUIRE_TOOL(BarcodeScan::available(), "zbar-tools (zbarimg)");
    struct Case
    {
        Symbology symbology;
        const char *code;
        const char *scanned;
        QSizeF box;
    };
    const Case cases[] = {
        {Symbology::Ean13, "885000000001", "8850000000010", {29.90, 15.08}},  // computed check digit
        {Symbology::Ean13, "4006381333939", "4006381333931", {29.90, 15.08}}, // wrong one replaced
        {Symbology::Code128, "Abc-123/xyz", "Abc-123/xyz", {40, 13.23}},
        {Symbology::Code128, "P0001", "P0001", {31.75, 13.23}},
        {Symbology::Code39, "PRO-0042", "PRO-0042", {58.74, 15.88}},
        {Symbology::Code39, "abc 12", "ABC 12", {58.74, 15.88}},
    };
    for (const Case &c : cases) {
        BarcodeStyle style;
        style.font = QFont(QStringLiteral("Loma"), 10);
        const BarcodeDrawing d = layoutBarcode(encodeBarcode(c.symbology, c.code), c.box, style);
        // The layout carries the encoding error on. Stopping here shows that error rather than a
        // scan that found nothing.
        ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        // Comparing whole lists also fails when the scanner finds a second code in the picture.
        EXPECT_EQ(BarcodeScan::scan(drawn(d, 600)), QStringList{QString::fromLatin1(c.scanned)}) << c.code;
    }
}

TEST(BarcodeWidget, GivesBackTheNormalisedEan13AndScans)
{
    BarcodeWidget w;
    w.resize(300, 120);
    w.setSymbology(Symbology::Ean13);
    w.setCode(QStringLiteral("885000000001"));
    EXPECT_EQ(w.code(), "8850000000010");
    w.setCode(QStringLiteral("8850000000017"));
    EXPECT_EQ(w.code(), "8850000000010");
    EXPECT_TRUE(w.error().isEmpty());
    // A longer code keeps its length, so the window's thirteen-character check
    // refuses it; the bars still carry the first twelve and their check digit.
    w.setCode(QStringLiteral("88500000000175"));
    EXPECT_EQ(w.code(), "88500000000105");
    EXPECT_TRUE(w.error().isEmpty());
    // Without zbarimg only this one check is left out; the rest of the test still runs.
    if (BarcodeScan::available()) {
        EXPECT_EQ(BarcodeScan::scan(w.grab().toImage()), QStringList{"8850000000010"});
    }

    // A code that cannot be encoded stays as typed, without padding or cutting, and error() tells
    // why.
    w.setCode(QStringLiteral("12AB"));
    EXPECT_EQ(w.code(), "12AB");
    EXPECT_FALSE(w.error().isEmpty());
    w.grab(); // draws the error text, not bars

    // Nearly the same text is valid in Code 128, where small letters are kept, and the earlier
    // error is gone.
    w.setSymbology(Symbology::Code128);
    w.setCode(QStringLiteral("12ab"));
    EXPECT_EQ(w.code(), "12ab");
    EXPECT_TRUE(w.error().isEmpty());
}

} // namespace
