#include "platform/report/fontmap.h"
#include "platform/report/masks.h"
#include "platform/report/pagesetup.h"
#include "platform/report/textlayouter.h"
#include "platform/report/units.h"

#include <QFontInfo>
#include <QPageSize>
#include <gtest/gtest.h>

namespace {

TEST(PageSetupSizes, PapersOrientationsAndMargins)
{
    using P = PageSetup::Paper;
    struct Case
    {
        PageSetup page;
        double width, height;
        QPageLayout::Orientation qt;
    };
    const Case cases[] = {
        {PageSetup(P::Letter), 215.9, 279.4, QPageLayout::Portrait},
        {PageSetup(P::HalfLetter), 215.9, 139.7, QPageLayout::Landscape}, // wider than long
        {PageSetup(P::A4, QPageLayout::Landscape), 297, 210, QPageLayout::Landscape},
        {PageSetup::custom(160, 220), 160, 220, QPageLayout::Portrait},
        {PageSetup::custom(225.30, 98.55), 225.30, 98.55, QPageLayout::Landscape}, // the cheque form
        {PageSetup(P::Envelope9, QPageLayout::Landscape), 225.425, 98.425, QPageLayout::Landscape},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(c.page.pageSize().width(), c.width, 1e-9);
        EXPECT_NEAR(c.page.pageSize().height(), c.height, 1e-9);
        const QPageLayout layout = c.page.pageLayout();
        EXPECT_EQ(layout.orientation(), c.qt);
        // Qt keeps page sizes in whole points (and then names the cheque form
        // envelope No. 9): within 0.36 mm of the paper.
        const QRectF full = layout.fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(full.width(), c.width, 0.36);
        EXPECT_NEAR(full.height(), c.height, 0.36);
    }

    // A bottom margin of 12.5 - 15 counts as none.
    PageSetup letter(P::Letter);
    letter.setMargins(15, 5, 12.5 - 15, 5.08);
    EXPECT_EQ(letter.printableRect(), QRectF(5, 15, 215.9 - 5 - 5.08, 279.4 - 15));
    EXPECT_NEAR(Units::fromPixels(20), 5.29, 0.01);
    EXPECT_NEAR(Units::fromPixels(64), 16.93, 0.01);
    EXPECT_NEAR(Units::fromInches(5.5), 139.7, 1e-9);
}

TEST(FontMapTable, LayoutFontsMapToInstalledTlwgFaces)
{
    for (const FontMap::Entry &e : FontMap::entries()) {
        const QFont f = FontMap::qfont(ReportFont(QString::fromLatin1(e.layoutName), 14, ReportFont::Bold));
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(e.family)) << e.layoutName;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 14 * e.scale) << e.layoutName;
        EXPECT_TRUE(f.bold());
    }
    // Names are matched without regard to case and blanks.
    EXPECT_EQ(FontMap::qfont(ReportFont("eucrosia upc", 10)).family(), "Kinnari");
    // An installed face not in the table is used as it is; an unknown one falls back.
    EXPECT_EQ(FontMap::qfont(ReportFont("Garuda", 10)).family(), "Garuda");
    EXPECT_EQ(FontMap::qfont(ReportFont("No Such Face", 10)).family(), "Loma");
}

TEST(FontMapTable, CaptionsSetAsWideAsTheBoxesTheyWereDrawnFor)
{
    // Captions of the billing and card layouts, whose boxes were sized to
    // their text in the Windows faces. The mapped faces must set them close
    // to that width: much wider and they run into their neighbours, much
    // narrower and right-aligned columns no longer line up.
    struct Case
    {
        const char *text, *face;
        double points;
        bool bold;
        double boxMm;
    };
    const Case cases[] = {
        {"ใบวางบิล", "EucrosiaUPC", 18, true, 16.9},
        {"ใบเสร็จรับเงิน", "EucrosiaUPC", 18, true, 25.4},
        {"รายงานการ วางบิล", "EucrosiaUPC", 18, true, 34.4},
        {"เลขที่ใบส่งของ", "EucrosiaUPC", 14, true, 21.7},
        {"วันที่สั่งซื้อ", "EucrosiaUPC", 14, true, 14.6},
        {"รวมเป็นเงิน", "EucrosiaUPC", 14, true, 17.2},
        {"ได้รับบิลจาก", "EucrosiaUPC", 14, false, 17.5},
        {"บริษัท/ห้าง/ร้าน", "EucrosiaUPC", 14, false, 23.3},
        {"บัตรเครดิต", "EucrosiaUPC", 14, false, 15.3},
        {"ผู้จัดการ", "EucrosiaUPC", 14, false, 11.6},
        {"ตามใบส่งของ / ใบกำกับภาษี  ดังนี้", "EucrosiaUPC", 12, false, 41.3},
        {"เลขประชาชน", "EucrosiaUPC", 12, false, 15.1},
        {"รวมเงิน", "CordiaUPC", 14, false, 10.6},
    };
    std::vector<ReportFont> fonts;
    for (const Case &c : cases)
        fonts.emplace_back(QString::fromLatin1(c.face), c.points,
                           c.bold ? ReportFont::Bold : ReportFont::Plain);
    TextLayouter layouter(fonts);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        const double ratio = layouter.width(i, QString::fromUtf8(c.text)) / c.boxMm;
        EXPECT_GT(ratio, 0.85) << c.text;
        EXPECT_LT(ratio, 1.10) << c.text;
    }
}

TEST(ReportMaskFormats, EditMasksFillTheirSlotsInOrder)
{
    struct Case
    {
        const char *text, *mask, *want;
    };
    const Case cases[] = {
        {"IV652000123", "####-#-######", "IV65-2-000123"}, // document number: prefix, kind, running number
        {"ABCD1", "####-#-######", "ABCD-1"},              // short: no dangling separators
        {"", "####-#-######", ""},
        {"IV6520001234", "####-#-######", "IV65-2-0001234"}, // nothing lost
        {"0812345678", "000-000-0000;0;_", "081-234-5678"},  // storage options ignored
        {"12", "\\###", "#12"},                              // an escaped literal
        {"text", "", "text"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportMasks::applyEditMask(QString::fromUtf8(c.text), QString::fromUtf8(c.mask)),
                  QString::fromUtf8(c.want))
            << c.text << " " << c.mask;
}

TEST(ReportMaskFormats, DisplayMasksGoThroughTheMoneyFormatter)
{
    struct Case
    {
        QVariant value;
        const char *mask, *want;
    };
    const Case cases[] = {
        {1234.5, "##,###,##0.00", "1,234.50"},
        {0.0, "##,###,##0.00", "0.00"},
        {-98765.444, "###,###,##0.00", "-98,765.44"},
        {1500, "***###,###,##0.00***", "***1,500.00***"},
        {12345.0, "###,###,###", "12,345"},
        {7, "0", "7"},
        {QStringLiteral("21.507"), "##,###,##0.00", "21.51"}, // numbers stored as text
        {QStringLiteral("ABC"), "##,###,##0.00", "ABC"},
        {1.5, "", "1.5"},
        {100.0, "", "100"},
        {QStringLiteral("ชื่อ"), "", "ชื่อ"},
        {QVariant(), "##,###,##0.00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportMasks::formatValue(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.want))
            << c.value.toString().toStdString() << " " << c.mask;
}

} // namespace
