/*
 * Prepares sticker sheets of thirty barcodes for one product, in EAN-13 and in Code 39, and checks
 * where the barcodes, texts and cut lines lie. Where the scanner tool is installed, the first and
 * last barcode are also drawn to an image and read back. Places in the tables are in millimetres
 * inside the 10 mm margins.
 */
#include "layouts/productstickers.h"
#include "layouttestutil.h"
#include "platform/barcode/barcodedrawing.h"
#include "platform/barcode/barcodescan.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr double kMargin = 10;

// The dereference relies on the fixed price being a valid number, because productStickerRequest
// gives no request for a bad one. The code is not checked at this stage: "12345" and the empty
// code pass, and only the sheet deals with them.
StickerRequest request(const QString &code)
{
    return *productStickerRequest(code, QStringLiteral("ยาสีฟัน สมุนไพร"), QStringLiteral("98765.4"));
}

// One barcode element drawn alone at 600 dpi, as a scanner would see it.
QImage drawn(const PageElement &e)
{
    const double pxPerMm = 600 / 25.4;
    // The extra 20 mm leave a white border of 10 mm on every side, which a scanner needs to find
    // where the bars begin. At about 23.6 pixels per millimetre, a box 29.90 wide gives an image
    // 1178 pixels wide.
    QImage img(int((e.rect.width() + 20) * pxPerMm), int((e.rect.height() + 20) * pxPerMm),
               QImage::Format_RGB32);
    // A new QImage has undefined contents, so the border is white only after this.
    img.fill(Qt::white);
    QPainter p(&img);
    paintBarcode(p, *e.barcode, QPointF(10 * pxPerMm, 10 * pxPerMm), pxPerMm);
    return img;
}

TEST(ProductStickers, PriceTextAndRefusedPrice)
{
    // The price is grouped in thousands and padded to two decimals. Zero is a valid price; text
    // that is not a number gives no request at all.
    EXPECT_EQ(request("1").priceText, "ราคา  98,765.40");
    EXPECT_EQ(productStickerRequest("1", "n", "0.00")->priceText, "ราคา  0.00");
    EXPECT_FALSE(productStickerRequest("1", "n", "12a"));
}

struct SheetCase
{
    const char *name;
    const StickerSheet &(*sheet)();
    std::unique_ptr<Report> (*report)(const StickerRequest &);
    const char *code;
    const char *readable; // the code as the sheet reads it out
    const char *scanned;
    double firstColumn, firstRow, lastColumn, lastRow;
    QSizeF box;
    double titleLeft;
    QStringList texts; // every position's texts
    double firstCut, lastCut, cutLeft, cutWidth;
};

TEST(ProductStickers, ThirtyPositionsOnALetterSheetThatScanBack)
{
    // The EAN-13 sheet works out the check digit itself. For 885000000001 the weighted sum is 8 +
    // 24 + 5 + 3 = 40, so the digit is 0 and the 7 that was passed in is replaced. Code 39 turns
    // the code into capitals between asterisks, and the scanner returns it without them.
    const SheetCase cases[] = {
        {"EAN-13",
         &Tpbarcode13::sheet,
         &Tpbarcode13::report,
         "8850000000017",
         "8850000000010",
         "8850000000010",
         11.38,
         22.23,
         130.97,
         215.37,
         {29.90, 15.08},
         11.91,
         {"ยาสีฟัน สมุนไพร", "ราคา  98,765.40"},
         20.11,
         234.69,
         8.73,
         178.33},
        {"Code 39",
         &Tpbarcode128::sheet,
         &Tpbarcode128::report,
         "pro-42",
         "*PRO-42*",
         "PRO-42",
         4.50,
         24.34,
         130.97,
         217.49,
         {58.74, 15.88},
         4.50,
         {"ยาสีฟัน สมุนไพร", "pro-42", "ราคา  98,765.40"},
         19.31,
         233.89,
         4.23,
         185.47},
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedReport r = c.report(request(QString::fromLatin1(c.code)))->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.page.pageSize(), QSizeF(215.9, 279.4));
        EXPECT_EQ(r.page.printableRect(), QRectF(kMargin, kMargin, 195.9, 259.4));

        const auto barcodes = elementsOf(r, 0, PageElement::Kind::Barcode);
        ASSERT_EQ(barcodes.size(), 30u);
        EXPECT_EQ(barcodes.front()->rect.topLeft(), QPointF(kMargin + c.firstColumn, kMargin + c.firstRow));
        EXPECT_EQ(barcodes.back()->rect.topLeft(), QPointF(kMargin + c.lastColumn, kMargin + c.lastRow));
        EXPECT_EQ(barcodes.front()->rect.size(), c.box);
        // Row by row: the second position is the first row's second column.
        EXPECT_EQ(barcodes[1]->rect.top(), barcodes[0]->rect.top());
        for (const PageElement *e : barcodes)
            EXPECT_EQ(e->text, c.readable);

        // The title, then every position's texts, white over the bars.
        const PageElement *title = findText(r, 0, "ยาสีฟัน สมุนไพร");
        ASSERT_NE(title, nullptr);
        // The product name appears once per position and once more as the sheet's title, so 31
        // times; the other texts appear 30 times.
        for (const QString &t : c.texts) {
            int n = 0;
            for (const PageElement *e : textElements(r, 0))
                n += e->text == t;
            EXPECT_EQ(n, t == c.texts[0] ? 31 : 30) << t.toStdString();
        }
        // The title has the same text as the stickers, so only its place can tell it apart.
        int titles = 0;
        for (const PageElement *e : textElements(r, 0))
            titles += e->text == c.texts[0] && qAbs(e->rect.left() - (kMargin + c.titleLeft)) < 1e-6 &&
                      qAbs(e->rect.top() - (kMargin + 12.96)) < 1e-6;
        EXPECT_EQ(titles, 1);

        const auto cuts = elementsOf(r, 0, PageElement::Kind::Line);
        // Eleven lines bound ten rows. From 20.11 to 234.69 is 214.58, or about 21.46 per row, the
        // same step as between the barcodes: 22.23 + 9 × 21.46 = 215.37.
        ASSERT_EQ(cuts.size(), 11u);
        // The table gives the top of the box that holds the line, and the line runs through the
        // middle of that box, hence the added half.
        EXPECT_NEAR(cuts.front()->rect.top(), kMargin + c.firstCut + stickerCutLineBox / 2, 1e-6);
        EXPECT_NEAR(cuts.back()->rect.top(), kMargin + c.lastCut + stickerCutLineBox / 2, 1e-6);
        EXPECT_NEAR(cuts.front()->rect.left(), kMargin + c.cutLeft, 1e-6);
        EXPECT_NEAR(cuts.front()->rect.width(), c.cutWidth, 1e-6);

        if (BarcodeScan::available()) {
            // drawn() dereferences the barcode, so a missing one has to stop the test here.
            ASSERT_TRUE(barcodes.front()->barcode && barcodes.front()->barcode->error.isEmpty());
            EXPECT_EQ(BarcodeScan::scan(drawn(*barcodes.front())),
                      QStringList{QString::fromLatin1(c.scanned)});
            EXPECT_EQ(BarcodeScan::scan(drawn(*barcodes.back())),
                      QStringList{QString::fromLatin1(c.scanned)});
        }
    }
    // The skip comes last, so that all checks that need no scanner have run by then.
    if (!BarcodeScan::available())
        GTEST_SKIP() << "zbarimg is not installed: the barcodes were not scanned";
}

// A code EAN-13 cannot take prints its reason in the boxes; the Code 39
// sheet takes any code, the empty one included.
TEST(ProductStickers, CodesTheSymbologyRefusesAndTheEmptyCode)
{
    const PreparedReport bad = Tpbarcode13::report(request("12345"))->preparePages();
    const auto boxes = elementsOf(bad, 0, PageElement::Kind::Barcode);
    ASSERT_FALSE(boxes.empty());
    // Holds when the element has no barcode at all as well as when its barcode carries an error.
    EXPECT_FALSE(boxes.front()->barcode && boxes.front()->barcode->error.isEmpty());

    // Even with nothing to encode, the sheet must come out as one page with all its cut lines.
    const PreparedReport empty = Tpbarcode128::report(request(""))->preparePages();
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_EQ(elementsOf(empty, 0, PageElement::Kind::Line).size(), 11u);
}

} // namespace
