/*
 * Decides whether a code fits a sheet and copies one print request into the global hand-over
 * values from which the sheet is later built. The sheet kind settles both the page, and with it
 * the number of positions, and the symbology, and with it the code rule.
 */
#include "labels/barcodeprint.h"

#include "core/inputchecks.h"

int stickerPagePositions(StickerPage page)
{
    return page == StickerPage::A10 ? 24 : 30;
}

StickerPage stickerPageOf(BarcodeSheetKind kind)
{
    switch (kind) {
    case BarcodeSheetKind::A4Ean13:
    case BarcodeSheetKind::A4Code128:
        return StickerPage::A4;
    case BarcodeSheetKind::A9Ean13:
    case BarcodeSheetKind::A9Code128:
        return StickerPage::A9;
    case BarcodeSheetKind::A10Ean13:
    // There is no default case, so a kind added to the enum without a case here would also be
    // treated as A10.
    case BarcodeSheetKind::A10Code128:
        break;
    }
    return StickerPage::A10;
}

bool isEan13Sheet(BarcodeSheetKind kind)
{
    return barcodeSheet(kind).symbology == Symbology::Ean13;
}

bool barcodeCodeAccepted(BarcodeSheetKind kind, const QString &code)
{
    if (isEan13Sheet(kind)) {
        if (code.size() != 13)
            return false;
        // Only the ASCII digits pass, so Thai numerals are refused.
        for (const QChar c : code) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    }
    // Only the length counts here: 8 characters pass, while 7 and 14 are refused.
    const qsizetype n = code.size();
    return n >= 2 && n <= 12 && n % 2 == 0;
}

QString barcodeCodeRefusal(BarcodeSheetKind kind, const QString &languageFlag)
{
    const bool thai = languageFlag == QLatin1String("0");
    if (!thai && languageFlag != QLatin1String("1"))
        return {};
    if (isEan13Sheet(kind))
        return thai ? QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...")
                    : QStringLiteral("For code EAN 13 only ...");
    if (thai)
        return QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
    // The A9 and A10 buttons have always said it twice.
    const QString even = QStringLiteral("For even digit only ...");
    const QString rest = QStringLiteral("etc 2, 4 , 6, 8, 10, or 12");
    return kind == BarcodeSheetKind::A4Code128 ? even + rest : even + even + rest;
}

BarcodePrintResult requestBarcodeSheet(BarcodeSheetKind kind, const BarcodePrintOptions &options,
                                       const std::array<bool, 30> &ticks, AppGlobals &handOver,
                                       QString *failedText)
{
    if (!barcodeCodeAccepted(kind, options.code))
        return BarcodePrintResult::CodeRefused;
    // Both boxes are parsed before the first write, so a bad margin leaves the earlier hand-over
    // values untouched.
    const std::optional<double> top = numberFromText(options.topBox);
    const std::optional<double> left = numberFromText(options.leftBox);
    if (!top || !left) {
        // When both boxes fail, the top one is reported.
        if (failedText)
            *failedText = top ? options.leftBox : options.topBox;
        return BarcodePrintResult::MarginNotANumber;
    }
    handOver.BarcodeTop = *top;
    handOver.BarcodeLeft = *left;
    handOver.BarcodeCutLines = options.cutLines;
    handOver.BarcodePrintName = options.printName;
    handOver.BarcodePosition = options.position;
    handOver.BarcodeText = options.code;
    handOver.BarcodeName = options.name;
    const int n = stickerPagePositions(stickerPageOf(kind));
    // An A10 request writes entries 0 to 23 and leaves 24 to 29 from an earlier print, which does
    // no harm as long as the sheet reads only its own positions.
    for (int k = 0; k < n; ++k)
        handOver.StickerCells[size_t(k)] = ticks[size_t(k)];
    return BarcodePrintResult::Printed;
}
