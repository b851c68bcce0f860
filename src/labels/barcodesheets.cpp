/*
 * Holds the designs of the six sticker sheets and joins one of them with the hand-over values into
 * a report. The designs are built once, on first use, and shared as constants. A print takes a
 * copy, adjusts its margins where the sheet allows it and translates the window's option numbers
 * into a sticker request, so the hand-over values must be filled before a report is made.
 */
#include "labels/barcodesheets.h"

#include <array>

namespace {

const ReportFont kNameFont{QStringLiteral("EucrosiaUPC"), 12};

// Names wrap within their box and are centred unless the print request brings its own alignment.
StickerSheet::PositionLabel nameLabel(QPointF offset, QSizeF size, ReportFont font = kNameFont)
{
    StickerSheet::PositionLabel l{StickerSheet::Content::Name, offset, size, font, Qt::AlignHCenter};
    l.wordWrap = true;
    return l;
}

// The 160 x 220 mm sheets: their top and left margins are replaced at print time.
PageSetup smallSheet(double top, double left, double bottom, double right)
{
    PageSetup page = PageSetup::custom(160, 220);
    page.setMargins(top, left, bottom, right);
    return page;
}

// The margins set here are final, because the sheets built on this page do not take the hand-over
// margins.
PageSetup paper(PageSetup::Paper paper)
{
    PageSetup page(paper);
    page.setMargins(10, 10, 10, 10);
    return page;
}

// The designs below fill this struct by position, so a field added, removed or moved here needs
// the same change in all six lists. Neighbouring fields of one type, such as columns and rows or
// cutLeft and cutWidth, would swap without a compile error.
struct Geometry
{
    const char *name;
    PageSetup page;
    Symbology symbology;
    ReportFont digitsFont;
    std::vector<double> columns, rows;
    QSizeF barcode;
    std::vector<StickerSheet::PositionLabel> labels;
    double cutLeft, cutWidth;
    std::vector<double> cutTops;
};

// Takes the geometry by value so that its vectors can be moved into the sheet instead of copied.
// Digits under the bars are on for all six designs.
StickerSheet sheetOf(Geometry g)
{
    StickerSheet s;
    s.name = QString::fromLatin1(g.name);
    s.page = g.page;
    s.symbology = g.symbology;
    s.digitsUnderBars = true;
    s.digitsFont = g.digitsFont;
    s.barcodeSize = g.barcode;
    s.columns = std::move(g.columns);
    s.rows = std::move(g.rows);
    s.labels = std::move(g.labels);
    s.cutLineLeft = g.cutLeft;
    s.cutLineWidth = g.cutWidth;
    s.cutLineTops = std::move(g.cutTops);
    return s;
}

// The order must be that of BarcodeSheetKind, because barcodeSheet() uses the enum value as the
// index. The grids must also agree with stickerPagePositions(): 3 columns by 10 rows give the 30
// positions of the A4 and A9 pages, 3 by 8 the 24 of the A10 page. The sheet named
// barcode_a4_ean13 is laid out on Letter paper.
std::array<StickerSheet, 6> makeSheets()
{
    const ReportFont sansSerif{QStringLiteral("Microsoft Sans Serif"), 10};
    const ReportFont arial{QStringLiteral("Arial"), 10};
    // Positions 7 to 30 of the A4 Code 128 sheet print the name a point smaller.
    StickerSheet::PositionLabel firstRowsName = nameLabel({0, 0}, {32.0, 5.29});
    // Positions count from 0 here: 0 to 5 are the first six stickers and keep the 12 point name,
    // and 6 starts the 11 point range. The two ranges must meet without overlapping, or a sticker
    // would get two names or none.
    firstRowsName.lastPosition = 5;
    StickerSheet::PositionLabel laterRowsName = nameLabel({0, 0}, {32.0, 5.29}, kNameFont.sized(11));
    laterRowsName.firstPosition = 6;

    return {
        sheetOf({"barcode_a4_ean13",
                 paper(PageSetup::Paper::Letter),
                 Symbology::Ean13,
                 sansSerif,
                 {6.88, 66.67, 126.47},
                 {10.58, 32.01, 53.45, 74.88, 96.31, 117.74, 139.17, 160.60, 182.30, 203.73},
                 {29.90, 15.08},
                 {nameLabel({0, 0}, {30.2, 5.29})},
                 4.23,
                 178.33,
                 {5.82, 27.25, 48.68, 70.11, 91.55, 112.98, 134.41, 155.84, 177.27, 198.97, 220.40}}),
        sheetOf({"barcode_a4_128",
                 paper(PageSetup::Paper::A4),
                 Symbology::Code128,
                 sansSerif,
                 {1.32, 61.12, 120.91},
                 {1.06, 22.49, 43.92, 65.35, 86.78, 107.69, 129.12, 150.55, 172.24, 193.68},
                 {31.75, 13.23},
                 {firstRowsName, laterRowsName},
                 0.5,
                 178.33,
                 {17.20, 38.63, 60.06, 81.49, 102.66, 124.09, 145.52, 166.69, 188.12, 209.29}}),
        sheetOf({"barcode_a9_ean13",
                 smallSheet(1, 1, 0, 1),
                 Symbology::Ean13,
                 arial,
                 {4.76, 59.00, 113.24},
                 {2.38, 24.08, 46.57, 68.79, 90.75, 112.98, 134.94, 157.43, 179.39, 201.08},
                 {29.90, 14.55},
                 {nameLabel({0, 0}, {30.16, 5.29})},
                 1.0,
                 144.46,
                 {19.31, 41.01, 63.76, 85.20, 107.42, 129.65, 152.14, 173.83, 197.11}}),
        sheetOf({"barcode_a9_128",
                 smallSheet(1, 1, 1, 1),
                 Symbology::Code128,
                 arial,
                 {4.76, 57.94, 112.45},
                 {2.38, 24.08, 46.04, 68.26, 89.96, 112.71, 134.94, 156.37, 178.86, 201.08},
                 {31.75, 14.55},
                 {nameLabel({0, 0}, {32.1, 5.29})},
                 1.0,
                 144.46,
                 {18.79, 41.01, 64.03, 85.46, 107.95, 129.91, 152.14, 173.83, 197.11}}),
        sheetOf({"barcode_a10_ean13",
                 smallSheet(1, 1, 1, 1),
                 Symbology::Ean13,
                 {QStringLiteral("EucrosiaUPC"), 14},
                 {6.09, 59.53, 112.98},
                 {7.67, 34.92, 63.24, 91.02, 118.80, 147.64, 175.68, 202.94},
                 {29.90, 14.29},
                 {nameLabel({0, -5.0}, {30.16, 5.29})},
                 1.0,
                 144.46,
                 {25.40, 53.45, 81.49, 109.01, 137.05, 165.89, 194.20}}),
        sheetOf({"barcode_a10_128",
                 smallSheet(1, 1, 0, 1),
                 Symbology::Code128,
                 arial,
                 {6.09, 59.27, 112.71},
                 {5.29, 32.81, 60.85, 87.84, 116.42, 144.46, 174.10, 199.76},
                 {31.75, 15.08},
                 {nameLabel({0, -2.12}, {32.1, 5.29})},
                 1.0,
                 144.46,
                 {25.14, 53.18, 81.23, 108.74, 137.05, 165.63, 193.94}}),
    };
}

const std::array<StickerSheet, 6> &sheets()
{
    // Built on the first call and kept for the life of the program, so references handed out by
    // barcodeSheet() stay valid. The build reads kNameFont, which a static initializer in another
    // source file could reach too early.
    static const std::array<StickerSheet, 6> all = makeSheets();
    return all;
}

bool movesWithTheHandOver(BarcodeSheetKind kind)
{
    return kind != BarcodeSheetKind::A4Ean13 && kind != BarcodeSheetKind::A4Code128;
}

} // namespace

const StickerSheet &barcodeSheet(BarcodeSheetKind kind)
{
    // The index is not range checked, so `kind` must be one of the six enumerators.
    return sheets()[size_t(kind)];
}

StickerRequest barcodeStickerRequest(const StickerSheet &sheet, const AppGlobals &handOver)
{
    StickerRequest r;
    r.code = handOver.BarcodeText;
    r.name = handOver.BarcodeName;
    // Copies just as many ticks as the sheet has positions: a sheet of 24 takes entries 0 to 23.
    // The count must not exceed the size of StickerCells.
    r.cells.assign(handOver.StickerCells.begin(), handOver.StickerCells.begin() + sheet.positions());
    r.printNames = handOver.BarcodePrintName == 1;
    switch (handOver.BarcodePosition) {
    case 0:
        r.nameAlign = Qt::AlignLeft;
        break;
    case 1:
        r.nameAlign = Qt::AlignHCenter;
        break;
    case 2:
        r.nameAlign = Qt::AlignRight;
        break;
    default: // the layout's centring
        break;
    }
    // Any value but 0 draws the cut lines, whereas the names print only for exactly 1.
    r.cutLines = handOver.BarcodeCutLines != 0;
    return r;
}

std::unique_ptr<Report> makeBarcodeSheetReport(BarcodeSheetKind kind, const AppGlobals &handOver)
{
    // A copy, because the margins set below must not change the shared design: each print starts
    // again from the designed ones.
    StickerSheet sheet = barcodeSheet(kind);
    if (movesWithTheHandOver(kind)) {
        sheet.page.setTopMargin(handOver.BarcodeTop);
        sheet.page.setLeftMargin(handOver.BarcodeLeft);
    }
    return makeStickerSheetReport(sheet, barcodeStickerRequest(sheet, handOver));
}
