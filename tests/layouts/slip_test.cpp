/*
 * Prints sales on the narrow slip in its Sales and Purchase variants and checks title, language,
 * totals, customer block, paging and logo. The tests steer the output through three places: the
 * settings, the customer row and the saved document, and these are written before each print.
 * Purchase keeps to Thai and has no points line, whereas Sales follows LANGQUE. Positions are
 * compared in millimetres, so a change in the height of the customer block shows as a moved column
 * header.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/sliplayout.h"
#include "platform/sql/sqlconnection.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Variant = SlipLayout::Variant;

// The two 3-inch slips of the sales and the purchase window.
class SlipTest : public LayoutTest
{
protected:
    // Wraps printAs so that the tests name only the variant and the request.
    PreparedReport print(Variant v, const DocumentPrintRequest &r) { return printAs<SlipLayout>(v, r); }
    // Takes the SET part of an update as raw SQL, so quotes belong in the argument and the values
    // must not contain any. The row keeps its values between cases; a case has to write every
    // column it depends on.
    void setCustomer(const QString &assignments)
    {
        run(QStringLiteral("update customer set %1 where cust_no = 'C0000001'").arg(assignments));
    }
};

TEST_P(SlipTest, TitlesByKindTypeLanguageAndCustomerRow)
{
    struct Case
    {
        Variant variant;
        int kind, type;
        const char *langque, *attn, *card, *title;
    };
    // On Sales, an empty cust_card shortens the Thai title from ใบเสร็จรับเงิน to ใบเสร็จ. LANGQUE
    // 1 and 2 both lead to English titles here. Purchase ignores the language, and for kind 1 with
    // type 2 it prints a row of dashes as its title.
    const Case cases[] = {
        {Variant::Sales, 2, 2, "0", "สำนักงานใหญ่", "1234567890123", "ใบเสร็จรับเงิน / ใบกำกับภาษีอย่างย่อ"},
        {Variant::Sales, 2, 2, "0", "สำนักงานใหญ่", "", "ใบเสร็จ / ใบกำกับภาษีอย่างย่อ"},
        {Variant::Sales, 2, 2, "1", "สำนักงานใหญ่", "1234567890123", "RECEIPT/TAX INVOICE"},
        {Variant::Sales, 2, 1, "0", "สำนักงานใหญ่", "1234567890123", "ใบส่งสินค้า"},
        {Variant::Sales, 1, 1, "2", "", "", "Invoice"},
        {Variant::Sales, 1, 2, "0", "", "", "ใบเสร็จ"},
        {Variant::Sales, 9, 2, "0", "", "", "ใบเสร็จรับเงิน Vat"},
        {Variant::Purchase, 2, 2, "1", "", "", "ใบกำกับภาษี/ใบเสร็จรับเงิน"},
        {Variant::Purchase, 2, 1, "0", "", "", "ใบส่งสินค้า/ใบกำกับภาษี"},
        {Variant::Purchase, 1, 2, "0", "", "", "-----"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " kind " << c.kind << " type " << c.type
                                        << " lang " << c.langque << " card " << c.card);
        clearSales();
        setSettings(QStringLiteral("LANGQUE = '%1'").arg(c.langque));
        setCustomer(QStringLiteral("cust_attn = '%1', cust_card = '%2'").arg(c.attn, c.card));
        const QString no = sale(c.kind, {{"1", "100"}});
        const PreparedReport r = print(c.variant, request(no, c.kind, c.type));
        ASSERT_EQ(r.pageCount(), 1);
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, {c.title, "นักเรียน หนึ่ง"});
        // The slip shows the number exactly as saved, with no hyphens added.
        EXPECT_TRUE(printed(r, no));
    }
}

TEST_P(SlipTest, CaptionsAndWordsByLanguage)
{
    setSettings("LANGQUE = '1'");
    const QString no = sale(2, {{"1", "100"}});
    // Both variants print the same document under the same LANGQUE 1, so any difference in
    // language comes from the variant alone. The amount is 100 plus 7 % VAT, 107.00.
    const PreparedReport sales = print(Variant::Sales, request(no, 2, 2));
    expectPrinted(sales, {"Cust.", "Qty", "Descript", "Amount", "Total", "Vat 7 %", "Grand Total", "แต้มสะสม",
                          "Tax Id.  0105551234567"});
    EXPECT_TRUE(printed(sales, "<" + BahtTextEnglish(QStringLiteral("107.00")) + ">"));
    // The purchase window's slip stays Thai.
    const PreparedReport purchase = print(Variant::Purchase, request(no, 2, 2));
    expectPrinted(purchase, {"ลูกค้า", "จำนวน", "รายการ", "จำนวนเงิน", "รวมเงิน", "ภาษี 7 %", "เป็นเงิน",
                             "เลขประจำตัวผู้เสียภาษี 0105551234567"});
    expectAbsent(purchase, {"แต้มสะสม"});
    EXPECT_TRUE(printed(purchase, "<" + BahtTextThai(QStringLiteral("107.00")) + ">"));
}

TEST_P(SlipTest, TotalsOfEachArithmetic)
{
    struct Case
    {
        int kind;
        const char *typeVat, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> texts, absent;
        const char *grand;
    };
    // With VAT included, 107 x 7 / 107 = 7.00 is taken out and 100.00 is left. In the kind 1 case
    // 100 - 10 = 90.00 is printed, yet neither 10.00 nor 0.00 may stand as a text of its own.
    const Case cases[] = {
        // Four decimals and double agree here: 1.4070 or 1.407 print 1.41.
        {2, "0", "0", {{"1", "10.05"}, {"1", "10.05"}}, {"20.10", "1.41"}, {"1.40"}, "21.51"},
        {2, "1", "0", {{"1", "107"}}, {"100.00", "7.00"}, {}, "107.00"},
        // No discount line, but the grand total is less the header discount.
        {1, "0", "10", {{"1", "100"}}, {"100.00"}, {"0.00", "10.00"}, "90.00"},
    };
    // Both variants must meet the same expectations, so the table names no variant and is run once
    // for each.
    for (Variant v : {Variant::Sales, Variant::Purchase}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << int(v) << " kind " << c.kind << " vat " << c.typeVat);
            clearSales();
            setSettings(QStringLiteral("TYPE_VAT = '%1'").arg(c.typeVat));
            const QString no = sale(c.kind, c.lines, c.headerDiscount);
            const PreparedReport r = print(v, request(no, c.kind, 2));
            expectTextsInsideTheirBoxes(r);
            expectPrinted(r, c.texts);
            expectPrinted(r, {c.grand});
            expectAbsent(r, c.absent);
            EXPECT_TRUE(printed(r, "<" + BahtTextThai(QString::fromLatin1(c.grand)) + ">"));
        }
    }
}

TEST_P(SlipTest, TheCustomerBlockClosesUpWhenEmpty)
{
    // One document serves all cases: only the customer row changes, and the slip takes the address
    // from that row at print time.
    const QString no = sale(2, {{"1", "100"}});
    struct Case
    {
        Variant variant;
        const char *attn, *add1, *block;
        double columnTop; // the column header band below the page header
    };
    // An empty block puts the column header at 54.8 mm. Sales with address and cust_attn pushes it
    // down by 25.1 mm to 79.9, Purchase with an address by 15.6 mm to 70.4. Purchase does not
    // react to cust_attn, so that value alone leaves the block closed. Sales joins the two texts
    // with four spaces.
    const Case cases[] = {
        {Variant::Sales, "", "", nullptr, 54.8},
        {Variant::Sales, "สาขา 2", "ถนนสาทร", "ถนนสาทร    สาขา 2", 79.9},
        {Variant::Purchase, "สาขา 2", "", nullptr, 54.8},
        {Variant::Purchase, "", "ถนนสาทร", "ถนนสาทร", 70.4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " " << c.add1 << c.attn);
        setCustomer(QStringLiteral("cust_attn = '%1', cust_add1 = '%2', cust_card = ''").arg(c.attn, c.add1));
        const PreparedReport r = print(c.variant, request(no, 2, 2));
        if (c.block)
            expectPrinted(r, {c.block});
        const PageElement *qty = findText(r, 0, QStringLiteral("จำนวน"));
        // Stops before the pointer is used, as findText may not have found the caption.
        ASSERT_TRUE(qty);
        // The caption sits 1 mm below the top of its band, hence the added 1.
        EXPECT_NEAR(qty->box.top(), c.columnTop + 1, 1e-6);
    }
}

TEST_P(SlipTest, EverythingPrintsInOneNarrowColumnOverPages)
{
    setSettings("PRN_LEFT = 4");
    // 80 lines of 10 are 800, plus 56 VAT 856.00, which is the total expected on the last page
    // only.
    const QString no = sale(2, std::vector<Line>(80, Line{"1", "10"}));
    for (Variant v : {Variant::Sales, Variant::Purchase}) {
        SCOPED_TRACE(int(v));
        const PreparedReport r = print(v, request(no, 2, 2));
        ASSERT_GE(r.pageCount(), 2);
        expectTextsInsideTheirBoxes(r);
        for (int page = 0; page < r.pageCount(); ++page) {
            // The column is 59 mm wide and starts at PRN_LEFT, so nothing may reach beyond 4 + 59
            // = 63 mm. The check covers every kind of element, and the tiny slack absorbs
            // floating-point error.
            for (const PageElement &e : r.pages[size_t(page)].elements)
                EXPECT_LE(e.rect.right(), 4 + 59.0 + 1e-6) << e.text.toStdString();
            // Title, office and the column row on every page; the totals once.
            expectPrinted(r, {"สถาบันกวดวิชา", "จำนวน"}, page);
            EXPECT_EQ(printed(r, QStringLiteral("856.00"), page), page == r.pageCount() - 1);
        }
    }
}

TEST_P(SlipTest, PointsAndTheLogoBySettings)
{
    const QString no = sale(2, {{"1", "100"}});
    // The directory and the logo in it are deleted when dir goes out of scope, so it has to
    // outlive the prints below.
    QTemporaryDir dir;
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath("logo.bmp"), "BMP"));
    struct Case
    {
        const char *line4, *hidePoint;
        bool image, points;
    };
    // HIDE_POINT works the other way round from its name: 1 prints the points and 0 leaves them
    // out. Of the LINE4 values tried, only 1 brings the logo; 0 and 2 do not.
    for (const Case c :
         {Case{"1", "1", true, true}, Case{"2", "0", false, false}, Case{"0", "1", false, true}}) {
        SCOPED_TRACE(testing::Message() << c.line4 << c.hidePoint);
        setSettings(QStringLiteral("LINE4 = '%1', HIDE_POINT = '%2'").arg(c.line4, c.hidePoint));
        DocumentPrintRequest r = request(no, 2, 2);
        // The slash is added by hand because QTemporaryDir::path() returns the directory without
        // one.
        r.appPath = dir.path() + '/';
        const PreparedReport pages = print(Variant::Sales, r);
        EXPECT_EQ(elementsOf(pages, 0, PageElement::Kind::Image).size(), c.image ? 1u : 0u);
        EXPECT_EQ(printed(pages, QStringLiteral("1,250")), c.points);
        EXPECT_EQ(printed(pages, QStringLiteral("แต้มสะสม")), c.points);
    }
}

KADRILO_ON_BOTH_BACKENDS(SlipTest);

} // namespace
