// The print buttons of the barcode printing window without the window: the
// code each button takes, its refusal in each language, and the hand-over
// values a request writes.
#include "labels/barcodeprint.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

// Every code in the first test is tried on each kind listed here, so a kind added to the enum is
// covered only once it is added to this list too.
constexpr BarcodeSheetKind kAll[] = {BarcodeSheetKind::A4Ean13,  BarcodeSheetKind::A4Code128,
                                     BarcodeSheetKind::A9Ean13,  BarcodeSheetKind::A9Code128,
                                     BarcodeSheetKind::A10Ean13, BarcodeSheetKind::A10Code128};

TEST(BarcodePrint, EachButtonTakesItsCodes)
{
    struct Case
    {
        const char *code;
        // One expectation per symbology and none per paper size: the three EAN-13 sheets must
        // agree with each other, and so must the three Code 128 sheets.
        bool ean13, code128;
    };
    // Code 128 sheets take an even number of characters, letters included, up to the 12 shown
    // here: the 14-digit code is even yet refused. EAN-13 sheets need exactly thirteen digits, so
    // no code in the table suits both symbologies.
    const Case cases[] = {
        {"", false, false},
        {"1", false, false},
        {"12", false, true},
        {"AB12cd", false, true},
        {"123456789012", false, true}, // 12 digits: no check digit yet
        {"8850000000010", true, false},
        {"8850000000017", true, false},  // a wrong check digit prints corrected
        {"885000000001A", false, false}, // thirteen characters, not digits
        {"ABCDEFGHIJKLM", false, false},
        {"88500000000101", false, false},
    };
    for (const Case &c : cases) {
        for (const BarcodeSheetKind kind : kAll) {
            SCOPED_TRACE(std::string(c.code) + " on sheet " + std::to_string(int(kind)));
            EXPECT_EQ(barcodeCodeAccepted(kind, QString::fromLatin1(c.code)),
                      isEan13Sheet(kind) ? c.ean13 : c.code128);
        }
    }
}

TEST(BarcodePrint, TheRefusalsAreTheWindowsOwnWords)
{
    // The Thai refusal is the same on all three Code 128 sheets, while the English one differs
    // between A4 and the smaller papers. The comparison is exact, so spacing and dots count.
    const QString thaiEven =
        QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
    const QString a4Even = QStringLiteral("For even digit only ...etc 2, 4 , 6, 8, 10, or 12");
    const QString smallEven =
        QStringLiteral("For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12");
    struct Case
    {
        BarcodeSheetKind kind;
        QString thai, english;
    };
    const Case cases[] = {
        {BarcodeSheetKind::A4Ean13, "พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...", "For code EAN 13 only ..."},
        {BarcodeSheetKind::A9Ean13, "พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...", "For code EAN 13 only ..."},
        {BarcodeSheetKind::A10Ean13, "พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...", "For code EAN 13 only ..."},
        {BarcodeSheetKind::A4Code128, thaiEven, a4Even},
        {BarcodeSheetKind::A9Code128, thaiEven, smallEven},
        {BarcodeSheetKind::A10Code128, thaiEven, smallEven},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(barcodeCodeRefusal(c.kind, "0"), c.thai);
        EXPECT_EQ(barcodeCodeRefusal(c.kind, "1"), c.english);
        // Any other flag refuses without a word.
        EXPECT_EQ(barcodeCodeRefusal(c.kind, ""), QString());
        EXPECT_EQ(barcodeCodeRefusal(c.kind, "2"), QString());
    }
}

// Turns 1-based sticker positions into the zero-based flags a request takes: ticked({1, 24, 25})
// sets indices 0, 23 and 24 and leaves the rest false. Positions must lie in 1 to 30, because the
// index is not checked and 0 would wrap to a huge value.
std::array<bool, 30> ticked(std::initializer_list<int> positions)
{
    std::array<bool, 30> t{};
    for (const int k : positions)
        t[size_t(k - 1)] = true;
    return t;
}

TEST(BarcodePrint, ARequestWritesTheHandOverValuesOfItsPage)
{
    AppGlobals g;
    // Filling with true makes both outcomes visible: an entry written as unticked turns false, and
    // one the request does not touch stays true.
    g.StickerCells.fill(true);
    BarcodePrintOptions o;
    o.code = QStringLiteral("AB12");
    o.name = QStringLiteral("ปากกา");
    o.topBox = QStringLiteral("3.5");
    o.leftBox = QStringLiteral("0");
    o.cutLines = 1;
    o.printName = 1;
    o.position = 2;
    // An A10 press writes entries 1 to 24 only.
    ASSERT_EQ(requestBarcodeSheet(BarcodeSheetKind::A10Code128, o, ticked({1, 24, 25}), g),
              BarcodePrintResult::Printed);
    EXPECT_EQ(g.BarcodeText, "AB12");
    EXPECT_EQ(g.BarcodeName, "ปากกา");
    EXPECT_EQ(g.BarcodeTop, 3.5);
    EXPECT_EQ(g.BarcodeLeft, 0);
    EXPECT_EQ(g.BarcodeCutLines, 1);
    EXPECT_EQ(g.BarcodePrintName, 1);
    EXPECT_EQ(g.BarcodePosition, 2);
    // Entries 2 to 23 must have been cleared, while 26 to 30 were not ticked and are true only
    // because the earlier fill survived.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(g.StickerCells[size_t(k - 1)], k == 1 || k == 24 || k > 24) << k;

    // An A9 press writes all thirty.
    ASSERT_EQ(requestBarcodeSheet(BarcodeSheetKind::A9Code128, o, ticked({30}), g),
              BarcodePrintResult::Printed);
    // The same globals are used again, so entries 25 to 29 still held true from before. They must
    // now be false, which shows that an A9 request overwrites the last six as well.
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(g.StickerCells[size_t(k - 1)], k == 30) << k;
}

// A refused code or a margin that is no number leaves every value as it was.
TEST(BarcodePrint, ARefusedRequestWritesNothing)
{
    struct Case
    {
        const char *name;
        BarcodeSheetKind kind;
        const char *code, *top, *left;
        BarcodePrintResult result;
        // The text of the margin box that could not be read, compared only when the result is
        // MarginNotANumber.
        const char *failed;
    };
    // Each row has a single reason to be refused. The code 8850000000010 suits an EAN-13 sheet,
    // but its 13 characters are an odd length for Code 128.
    const Case cases[] = {
        {"letters on EAN-13", BarcodeSheetKind::A4Ean13, "885000000001A", "2", "6",
         BarcodePrintResult::CodeRefused, ""},
        {"odd length", BarcodeSheetKind::A4Code128, "8850000000010", "2", "6",
         BarcodePrintResult::CodeRefused, ""},
        {"empty top", BarcodeSheetKind::A9Ean13, "8850000000010", "", "6",
         BarcodePrintResult::MarginNotANumber, ""},
        {"letters in the left", BarcodeSheetKind::A4Ean13, "8850000000010", "2", "6a",
         BarcodePrintResult::MarginNotANumber, "6a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppGlobals g;
        g.BarcodeText = QStringLiteral("before");
        BarcodePrintOptions o;
        o.code = QString::fromLatin1(c.code);
        o.topBox = QString::fromLatin1(c.top);
        o.leftBox = QString::fromLatin1(c.left);
        // Starts as a dash because the empty top box is reported as an empty string; an untouched
        // variable would otherwise look the same as a reported one.
        QString failed = QStringLiteral("-");
        EXPECT_EQ(requestBarcodeSheet(c.kind, o, ticked({1}), g, &failed), c.result);
        if (c.result == BarcodePrintResult::MarginNotANumber)
            EXPECT_EQ(failed, QString::fromLatin1(c.failed));
        EXPECT_EQ(g.BarcodeText, "before");
        EXPECT_FALSE(g.StickerCells[0]);
        // In the "6a" row the top margin "2" is a valid number, yet it must not be stored: both
        // margins have to be read successfully before anything is written.
        EXPECT_EQ(g.BarcodeTop, 0);
    }
}

} // namespace
