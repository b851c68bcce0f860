#pragma once

#include "core/globals.h"
#include "layouts/stickersheet.h"

#include <memory>

// The six sticker sheets of the barcode printing window: three formats, each
// in EAN-13 and in Code 128. They differ only in paper, grid, geometry and
// symbology; what they print comes from the sticker hand-over values the
// window fills just before it asks for a sheet.
enum class BarcodeSheetKind
{
    A4Ean13,
    A4Code128,
    A9Ean13,
    A9Code128,
    A10Ean13,
    A10Code128,
};

// The sheet as laid out, with its designed margins.
const StickerSheet &barcodeSheet(BarcodeSheetKind kind);

// What the hand-over values ask of one print: the code and the name, the
// positions of the sheet's grid (entries beyond it are not read), whether
// the names print and how they align, and the cut lines.
StickerRequest barcodeStickerRequest(const StickerSheet &sheet, const AppGlobals &handOver);

// The sheet ready to print: the 160 x 220 mm sheets take their top and left
// margins from BarcodeTop and BarcodeLeft; the two A4 sheets keep theirs.
std::unique_ptr<Report> makeBarcodeSheetReport(BarcodeSheetKind kind, const AppGlobals &handOver);

// The sheets by the names the window's buttons are known by.
template <BarcodeSheetKind Kind> struct BarcodeSheet
{
    static const StickerSheet &sheet() { return barcodeSheet(Kind); }
    static std::unique_ptr<Report> report(const AppGlobals &handOver)
    {
        return makeBarcodeSheetReport(Kind, handOver);
    }
};
using Tbarcode_a4_ean13 = BarcodeSheet<BarcodeSheetKind::A4Ean13>;
using Tbarcode_a4_128 = BarcodeSheet<BarcodeSheetKind::A4Code128>;
using Tbarcode_a9_ean13 = BarcodeSheet<BarcodeSheetKind::A9Ean13>;
using Tbarcode_a9_128 = BarcodeSheet<BarcodeSheetKind::A9Code128>;
using Tbarcode_a10_ean13 = BarcodeSheet<BarcodeSheetKind::A10Ean13>;
using Tbarcode_a10_128 = BarcodeSheet<BarcodeSheetKind::A10Code128>;
