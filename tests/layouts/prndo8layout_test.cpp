/*
 * Writes sales to the test's database, prints them through TfPrnDO8 and looks for the expected
 * titles, captions and amounts on the pages. A test first sets the language or VAT form in
 * tarnsys, then creates the sale with sale(), whose number it hands to print(). Settings must be
 * in place before print() runs, as the layout is built and prepared inside that call. The expected
 * amounts follow from a VAT of 7 percent.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/prndo8layout.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

// Sales written through the document engine, then printed on the Letter
// sales layout from a plain request on the test's connection.
class PrnDO8Test : public LayoutTest
{
protected:
    // rowNo goes into the request before the layout is built from it. The default is "0"; the
    // page-break test passes "1" and then looks for the running line numbers.
    PreparedReport print(const QString &no, int kind, int type, const QString &rowNo = QStringLiteral("0"))
    {
        DocumentPrintRequest r = request(no, kind, type);
        r.rowNo = rowNo;
        TfPrnDO8 layout(r);
        return prepare(layout);
    }
};

TEST_P(PrnDO8Test, ReceiptTaxInvoiceInBothLanguages)
{
    // Two at 10 and one at 100 make 120.00; 7 percent of that is 8.40, and the total is 128.40.
    const QString no = sale(2, {{"2", "10"}, {"1", "100"}});
    struct Case
    {
        const char *flag, *title, *grandCaption, *number;
    };
    for (const Case c : {Case{"0", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "รวมเงินทั้งสิ้น", "เลขที่"},
                         Case{"1", "RECEIPT/TAX INVOICE", "Grand Total", "No."}}) {
        SCOPED_TRACE(c.flag);
        run(QStringLiteral("update tarnsys set LANGQUE = '%1' where OF_ID = 1").arg(c.flag));
        const PreparedReport r = print(no, 2, 2);
        ASSERT_EQ(r.pageCount(), 1);
        expectTextsInsideTheirBoxes(r);
        EXPECT_TRUE(printed(r, QString::fromUtf8(c.title)));
        EXPECT_TRUE(printed(r, QString::fromUtf8(c.grandCaption)));
        EXPECT_TRUE(printed(r, QString::fromUtf8(c.number)));
        // The printed number has "-2-" where the stored one has its fifth character; the rest is
        // unchanged.
        EXPECT_TRUE(printed(r, no.mid(0, 4) + "-2-" + no.mid(5)));
        for (const char *amount : {"120.00", "8.40", "128.40"})
            EXPECT_TRUE(printed(r, amount)) << amount;
        const QString words = c.flag[0] == '1' ? BahtTextEnglish(QStringLiteral("128.40"))
                                               : BahtTextThai(QStringLiteral("128.40"));
        EXPECT_TRUE(printed(r, "<" + words + ">")) << words.toStdString();
    }
}

TEST_P(PrnDO8Test, TotalsRecomputedPerKindAndVatForm)
{
    // typeVat "1" means that the line prices include VAT, "0" that it is added on top. That is why
    // 107 + 53.5 and 100 + 50 give the same three amounts.
    struct Case
    {
        int kind;
        const char *typeVat;
        std::vector<Line> lines;
        const char *headerDiscount;
        std::vector<const char *> texts; // printed amounts
        const char *absent;              // an amount that must not print
    };
    // In the third case each line bears 10.05 × 0.07 = 0.7035 of VAT. The sum, 1.4070, rounds to
    // 1.41, while rounding each line first would give 1.40, the amount that must not print. The
    // last case takes 10.00 off 100.00 and adds no VAT.
    const Case cases[] = {
        // VAT included: 107.00 + 53.50 hold 10.50 of VAT.
        {2, "1", {{"1", "107"}, {"1", "53.5"}}, "0", {"150.00", "10.50", "160.50"}, nullptr},
        {2, "0", {{"1", "100"}, {"1", "50"}}, "0", {"150.00", "10.50", "160.50"}, nullptr},
        // The VAT adds up on four decimals: 1.4070, not 0.70 + 0.70.
        {2, "0", {{"1", "10.05"}, {"1", "10.05"}}, "0", {"20.10", "1.41", "21.51"}, "1.40"},
        // Kinds without VAT take the header discount.
        {1, "0", {{"1", "100"}}, "10", {"100.00", "10.00", "90.00"}, nullptr},
    };
    for (const Case &c : cases) {
        // The trace packs the case into one number: kind 2, VAT form 1 and two lines read as 212.
        SCOPED_TRACE(c.kind * 100 + QString(c.typeVat).toInt() * 10 + int(c.lines.size()));
        run(QStringLiteral("update tarnsys set TYPE_VAT = '%1' where OF_ID = 1").arg(c.typeVat));
        clearSales();
        const QString no = sale(c.kind, c.lines, c.headerDiscount);
        const PreparedReport r = print(no, c.kind, 2);
        expectTextsInsideTheirBoxes(r);
        for (const char *t : c.texts)
            EXPECT_TRUE(printed(r, t)) << t;
        if (c.absent)
            EXPECT_FALSE(printed(r, c.absent));
    }
}

TEST_P(PrnDO8Test, ManyLinesBreakThePageAndKeepNumbering)
{
    // Sixty lines at 10 make 600.00, and with 42.00 of VAT the total is 642.00, which must stand
    // on every page and not just the last.
    std::vector<Line> lines(60, Line{"1", "10"});
    const QString no = sale(2, lines);
    const PreparedReport r = print(no, 2, 1, QStringLiteral("1"));
    ASSERT_GE(r.pageCount(), 2);
    expectTextsInsideTheirBoxes(r);
    // Every page repeats the header and the totals; numbering runs on.
    for (int page = 0; page < r.pageCount(); ++page) {
        EXPECT_TRUE(printed(r, QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี"), page));
        EXPECT_TRUE(printed(r, QStringLiteral("642.00"), page));
    }
    EXPECT_TRUE(printed(r, QStringLiteral("60"), r.pageCount() - 1));
    EXPECT_FALSE(printed(r, QStringLiteral("60"), 0));
}

TEST_P(PrnDO8Test, DocumentSetOnBlankPaperHidesFramesCaptionsAndTitle)
{
    const QString no = sale(2, {{"1", "100"}});
    // Type 0 leaves out what the other types draw around the data. The office's name, its tax
    // number and the amounts still have to print, here 100 plus 7.00 of VAT.
    const PreparedReport r = print(no, 2, 0);
    expectTextsInsideTheirBoxes(r);
    EXPECT_FALSE(printed(r, QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")));
    EXPECT_FALSE(printed(r, QStringLiteral("เลขที่")));
    EXPECT_FALSE(printed(r, QStringLiteral("รวมเงินทั้งสิ้น")));
    EXPECT_TRUE(printed(r, QStringLiteral("สถาบันกวดวิชา ")));
    EXPECT_TRUE(printed(r, QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567")));
    EXPECT_TRUE(printed(r, QStringLiteral("107.00")));
    EXPECT_TRUE(elementsOf(r, 0, PageElement::Kind::Rectangle).empty());
}

TEST_P(PrnDO8Test, UnknownNumberPrintsZeroTotals)
{
    // No sale is written in this test, so the lookup finds nothing. The layout must still give one
    // page, with zero in figures and in words.
    const PreparedReport r = print(QStringLiteral("VAT-2999999"), 2, 2);
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_TRUE(printed(r, QStringLiteral("0.00")));
    EXPECT_TRUE(printed(r, "<" + BahtTextThai(QStringLiteral("0.00")) + ">"));
}

KADRILO_ON_BOTH_BACKENDS(PrnDO8Test);

} // namespace
