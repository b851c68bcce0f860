#pragma once

#include "labels/barcodesheets.h"

#include <QString>
#include <array>

// What a print button of the barcode printing window checks and hands to
// its sheet, without the window.

// The positions of the window's three print pages: 30 on the A4 and A9
// pages, 24 on the A10 page. Each page keeps its own ticks.
enum class StickerPage
{
    A4,
    A9,
    A10,
};
int stickerPagePositions(StickerPage page);
StickerPage stickerPageOf(BarcodeSheetKind kind);
bool isEan13Sheet(BarcodeSheetKind kind);

// Whether a print button takes the code box: EAN-13 needs thirteen digits
// (a letter would reach the encoder and print an error instead of bars),
// Code 128 an even length of 2 to 12 characters.
bool barcodeCodeAccepted(BarcodeSheetKind kind, const QString &code);

// The refusal shown for a code the button does not take, by the report
// language flag: Thai for "0", English for "1", nothing (a silent refusal)
// for any other flag.
QString barcodeCodeRefusal(BarcodeSheetKind kind, const QString &languageFlag);

// The options of the window at a print request.
struct BarcodePrintOptions
{
    QString code;
    QString name;
    QString topBox = QStringLiteral("2");
    QString leftBox = QStringLiteral("6");
    int cutLines = 0;
    int printName = 0;
    int position = 1;
};

enum class BarcodePrintResult
{
    Printed, // the hand-over values are set; create the sheet
    CodeRefused,
    MarginNotANumber, // the text of the failing box is in `failedText`
};

// A print request in the window's order: the code check, then the margins,
// the options, the code and name, and the page's ticks into the hand-over
// values (entries beyond the page's positions keep theirs). Nothing is
// written unless the whole request passes.
BarcodePrintResult requestBarcodeSheet(BarcodeSheetKind kind, const BarcodePrintOptions &options,
                                       const std::array<bool, 30> &ticks, AppGlobals &handOver,
                                       QString *failedText = nullptr);
