// The six sticker sheets of the barcode printing window: paper, positions,
// names and cut lines as the hand-over values ask, and the bars read back by
// a scanner from the rendered page.
#include "labels/barcodesheets.h"
#include "layouts/layouttestutil.h"
#include "platform/barcode/barcodescan.h"
#include "platform/ui/renderer.h"
#include "support/requiredtools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SheetCase
{
    const char *name;
    BarcodeSheetKind kind;
    QSizeF paper;
    bool moves; // takes BarcodeTop and BarcodeLeft as its margins
    int positions;
    QPointF first, last; // barcode boxes of positions 1 and N, from the band
    QSizeF box;
    QPointF nameOffset; // from the barcode box
    double nameWidth;
    int cuts;
    double firstCut, lastCut, cutLeft, cutWidth;
};

const SheetCase kSheets[] = {
    {"A4 EAN-13",
     BarcodeSheetKind::A4Ean13,
     {215.9, 279.4},
     false,
     30,
     {6.88, 10.58},
     {126.47, 203.73},
     {29.90, 15.08},
     {0, 0},
     30.2,
     11,
     5.82,
     220.40,
     4.23,
     178.33},
    {"A4 Code 128",
     BarcodeSheetKind::A4Code128,
     {210, 297},
     false,
     30,
     {1.32, 1.06},
     {120.91, 193.68},
     {31.75, 13.23},
     {0, 0},
     32.0,
     10,
     17.20,
     209.29,
     0.5,
     178.33},
    {"A9 EAN-13",
     BarcodeSheetKind::A9Ean13,
     {160, 220},
     true,
     30,
     {4.76, 2.38},
     {113.24, 201.08},
     {29.90, 14.55},
     {0, 0},
     30.16,
     9,
     19.31,
     197.11,
     1.0,
     144.46},
    {"A9 Code 128",
     BarcodeSheetKind::A9Code128,
     {160, 220},
     true,
     30,
     {4.76, 2.38},
     {112.45, 201.08},
     {31.75, 14.55},
     {0, 0},
     32.1,
     9,
     18.79,
     197.11,
     1.0,
     144.46},
    {"A10 EAN-13",
     BarcodeSheetKind::A10Ean13,
     {160, 220},
     true,
     24,
     {6.09, 7.67},
     {112.98, 202.94},
     {29.90, 14.29},
     {0, -5.0},
     30.16,
     7,
     25.40,
     194.20,
     1.0,
     144.46},
    {"A10 Code 128",
     BarcodeSheetKind::A10Code128,
     {160, 220},
     true,
     24,
     {6.09, 5.29},
     {112.71, 199.76},
     {31.75, 15.08},
     {0, -2.12},
     32.1,
     7,
     25.14,
     193.94,
     1.0,
     144.46},
};

bool isEan13(BarcodeSheetKind kind)
{
    return barcodeSheet(kind).symbology == Symbology::Ean13;
}

// The hand-over values of a print with every position, names and cut lines.
AppGlobals everything(BarcodeSheetKind kind)
{
    AppGlobals g;
    // A wrong thirteenth digit: the bars carry the right one.
    g.BarcodeText = isEan13(kind) ? QStringLiteral("8850000000017") : QStringLiteral("AB12cd");
    g.BarcodeName = QStringLiteral("ยาสีฟัน");
    g.StickerCells.fill(true);
    g.BarcodePrintName = 1;
    g.BarcodePosition = 1;
    g.BarcodeCutLines = 1;
    g.BarcodeTop = 2;
    g.BarcodeLeft = 6;
    return g;
}

QString printedCode(BarcodeSheetKind kind)
{
    return isEan13(kind) ? QStringLiteral("8850000000010") : QStringLiteral("AB12cd");
}

std::vector<const PageElement *> named(const PreparedReport &r, const QString &name)
{
    std::vector<const PageElement *> out;
    for (const PageElement *e : textElements(r, 0))
        if (e->text == name)
            out.push_back(e);
    return out;
}

TEST(BarcodeSheets, EverySheetPlacesItsPositionsNamesAndCutLines)
{
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const PreparedReport r = makeBarcodeSheetReport(c.kind, everything(c.kind))->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.page.pageSize(), c.paper);
        // The A4 sheets keep their 10 mm; the others start at the hand-over's 2 and 6.
        const QPointF band = c.moves ? QPointF(6, 2) : QPointF(10, 10);
        EXPECT_EQ(r.page.printableRect().topLeft(), band);

        const auto barcodes = elementsOf(r, 0, PageElement::Kind::Barcode);
        ASSERT_EQ(int(barcodes.size()), c.positions);
        EXPECT_EQ(barcodes.front()->rect.topLeft(), band + c.first);
        EXPECT_EQ(barcodes.back()->rect.topLeft(), band + c.last);
        EXPECT_EQ(barcodes.front()->rect.size(), c.box);
        // Row by row, three a row.
        EXPECT_EQ(barcodes[1]->rect.top(), barcodes[0]->rect.top());
        EXPECT_EQ(barcodes[3]->rect.left(), barcodes[0]->rect.left());
        EXPECT_GT(barcodes[3]->rect.top(), barcodes[0]->rect.top());
        for (const PageElement *e : barcodes) {
            ASSERT_TRUE(e->barcode);
            EXPECT_EQ(e->barcode->error, QString());
            EXPECT_EQ(e->barcode->text, printedCode(c.kind));
        }

        const auto names = named(r, QStringLiteral("ยาสีฟัน"));
        ASSERT_EQ(int(names.size()), c.positions);
        EXPECT_NEAR(names.front()->box.left(), band.x() + c.first.x() + c.nameOffset.x(), 1e-6);
        EXPECT_NEAR(names.front()->box.top(), band.y() + c.first.y() + c.nameOffset.y(), 1e-6);
        EXPECT_NEAR(names.front()->box.width(), c.nameWidth, 1e-6);
        EXPECT_NEAR(names.front()->box.height(), 5.29, 1e-6);
        // White boxes under the names, over the bars.
        int whiteBoxes = 0;
        for (const PageElement &e : r.pages[0].elements)
            whiteBoxes += e.kind == PageElement::Kind::Fill && e.rect == names.front()->box &&
                          e.background == qRgb(255, 255, 255);
        EXPECT_EQ(whiteBoxes, 1);

        const auto cuts = elementsOf(r, 0, PageElement::Kind::Line);
        ASSERT_EQ(int(cuts.size()), c.cuts);
        EXPECT_NEAR(cuts.front()->rect.top(), band.y() + c.firstCut + stickerCutLineBox / 2, 1e-6);
        EXPECT_NEAR(cuts.back()->rect.top(), band.y() + c.lastCut + stickerCutLineBox / 2, 1e-6);
        EXPECT_NEAR(cuts.front()->rect.left(), band.x() + c.cutLeft, 1e-6);
        EXPECT_NEAR(cuts.front()->rect.width(), c.cutWidth, 1e-6);
        EXPECT_EQ(cuts.front()->penStyle, quint8(Qt::DotLine));
    }
}

// The A4 Code 128 sheet prints the names of its first two rows at 12 points
// and the rest at 11.
TEST(BarcodeSheets, TheA4Code128SheetPrintsLaterNamesSmaller)
{
    const PreparedReport r =
        makeBarcodeSheetReport(BarcodeSheetKind::A4Code128, everything(BarcodeSheetKind::A4Code128))
            ->preparePages();
    const auto names = named(r, QStringLiteral("ยาสีฟัน"));
    ASSERT_EQ(names.size(), 30u);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(r.font(*names[i]).family, "EucrosiaUPC");
        EXPECT_EQ(r.font(*names[i]).size, i < 6 ? 12 : 11) << "position " << i + 1;
    }
}

// Which positions, names and lines print, and how the names align.
TEST(BarcodeSheets, TheHandOverValuesChooseWhatPrints)
{
    struct Case
    {
        const char *name;
        BarcodeSheetKind kind;
        std::vector<int> ticked; // 1-based
        int printName, position, cutLines;
        int barcodes, names, cuts;
        Qt::Alignment align;
    };
    const Case cases[] = {
        {"nothing ticked, cut lines", BarcodeSheetKind::A4Ean13, {}, 1, 1, 1, 0, 0, 11, Qt::AlignHCenter},
        {"nothing ticked, no lines", BarcodeSheetKind::A9Code128, {}, 1, 1, 0, 0, 0, 0, Qt::AlignHCenter},
        {"names off", BarcodeSheetKind::A9Ean13, {1, 2, 30}, 0, 1, 1, 3, 0, 9, Qt::AlignHCenter},
        {"left names", BarcodeSheetKind::A10Ean13, {5}, 1, 0, 0, 1, 1, 0, Qt::AlignLeft},
        {"right names", BarcodeSheetKind::A4Code128, {7, 8}, 1, 2, 0, 2, 2, 0, Qt::AlignRight},
        {"other keeps the centre", BarcodeSheetKind::A10Code128, {24}, 1, 7, 1, 1, 1, 7, Qt::AlignHCenter},
        // Entries 25 to 30 are not on a 24-position sheet.
        {"beyond the grid", BarcodeSheetKind::A10Code128, {25, 26, 30}, 1, 1, 1, 0, 0, 7, Qt::AlignHCenter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppGlobals g = everything(c.kind);
        g.StickerCells.fill(false);
        for (const int k : c.ticked)
            g.StickerCells[size_t(k - 1)] = true;
        g.BarcodePrintName = c.printName;
        g.BarcodePosition = c.position;
        g.BarcodeCutLines = c.cutLines;
        const PreparedReport r = makeBarcodeSheetReport(c.kind, g)->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        const auto barcodes = elementsOf(r, 0, PageElement::Kind::Barcode);
        EXPECT_EQ(int(barcodes.size()), c.barcodes);
        const auto names = named(r, QStringLiteral("ยาสีฟัน"));
        EXPECT_EQ(int(names.size()), c.names);
        for (const PageElement *n : names)
            EXPECT_EQ(Qt::Alignment(n->align) & Qt::AlignHorizontal_Mask, c.align);
        EXPECT_EQ(int(elementsOf(r, 0, PageElement::Kind::Line).size()), c.cuts);
        // The ticked position is the one printed.
        if (c.barcodes == 1) {
            const StickerSheet &s = barcodeSheet(c.kind);
            EXPECT_EQ(barcodes.front()->rect.topLeft(),
                      r.page.printableRect().topLeft() + s.barcodeBox(c.ticked.front() - 1).topLeft());
        }
    }
}

// Margins of 0 put the band of a 160 x 220 mm sheet at the paper's corner;
// the A4 sheets stay at their 10 mm whatever the hand-over holds.
TEST(BarcodeSheets, OnlyTheSmallSheetsMoveWithTheMargins)
{
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        AppGlobals g = everything(c.kind);
        g.BarcodeTop = 0;
        g.BarcodeLeft = 0;
        const PreparedReport r = makeBarcodeSheetReport(c.kind, g)->preparePages();
        const QPointF band = c.moves ? QPointF(0, 0) : QPointF(10, 10);
        EXPECT_EQ(elementsOf(r, 0, PageElement::Kind::Barcode).front()->rect.topLeft(), band + c.first);
    }
}

// The codes read from every barcode position of a page as printed: each
// position is cut out with room for its quiet zones (a scanner reports a
// code seen twice in one picture once), and all are read in one run.
QStringList scanPositions(const PreparedReport &r, double dpi)
{
    const QImage page = ReportRenderer::renderImage(r, 0, dpi);
    const double px = dpi / 25.4;
    QTemporaryDir dir;
    QStringList files;
    for (const PageElement *e : elementsOf(r, 0, PageElement::Kind::Barcode)) {
        const QRectF around = e->rect.adjusted(-5, -1, 5, 1);
        const QRect cut(int(around.left() * px), int(around.top() * px), int(around.width() * px),
                        int(around.height() * px));
        files += dir.filePath(QStringLiteral("%1.png").arg(files.size()));
        if (!page.copy(cut).save(files.back()))
            return {};
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + files);
    zbar.waitForFinished(60000);
    const QString out = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

// Every barcode of every sheet, read from the page rendered at 400 dpi,
// the names over the top of the bars included.
TEST(BarcodeSheets, EveryBarcodeOfARenderedPageScansBack)
{
    KADRILO_REQUIRE_TOOL(BarcodeScan::available(), "zbarimg");
    for (const SheetCase &c : kSheets) {
        SCOPED_TRACE(c.name);
        const PreparedReport r = makeBarcodeSheetReport(c.kind, everything(c.kind))->preparePages();
        const QStringList scanned = scanPositions(r, 400);
        EXPECT_EQ(scanned, QStringList(c.positions, printedCode(c.kind)));
    }
}

} // namespace
