/*
 * Saves small documents to the test database, prints them through the LetterSalesLayout variants
 * and compares the texts on the finished pages. Each test writes settings and a sale, gets back
 * the document number, prints by that number and then looks for texts that must and must not
 * appear. The case tables hold hand-worked amounts, so they pin down where each variant rounds its
 * VAT. Supplier and customer share one number, which lets the tests see which of the two a layout
 * printed.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/lettersaleslayout.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

using Variant = LetterSalesLayout::Variant;

// Purchase orders of kinds 5 and 6 to a supplier, on four decimals in
// either language or on doubles in Thai.
class PurchaseOrderTest : public LayoutTest
{
protected:
    // The fixture's own setup has to run first because it provides the connection that run()
    // needs. Without a connection the insert is skipped.
    void SetUp() override
    {
        LayoutTest::SetUp();
        if (!conn)
            return;
        // C0000001 is also the number of the customer นักเรียน หนึ่ง. A layout that looked in the
        // wrong table would still find a row, so only the printed name shows which table it used.
        run("insert into supply (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel) "
            "values "
            "('C0000001', 'ร้านขายส่ง', 'ถนนเจริญกรุง', 'แขวงวัดพระยาไกร', 'กรุงเทพฯ', '10120', '02-555-0000')");
    }
    PreparedReport print(Variant v, const DocumentPrintRequest &r)
    {
        return printAs<LetterSalesLayout>(v, r);
    }
};

TEST_P(PurchaseOrderTest, TotalsOfEachArithmeticAndVatForm)
{
    struct Case
    {
        Variant variant;
        int kind;
        const char *typeVat, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> texts, absent;
        const char *grand;
    };
    // TYPE_VAT 0 adds 7 % on top: 2 x 100 = 200.00, VAT 14.00, grand total 214.00. TYPE_VAT 1
    // takes it out of the price: 100 x 7 / 107 = 6.5421 a line, 13.0842 for two, printed as 13.08
    // and leaving 186.92. Kind 5 carries no VAT, so 3 x 100 less the header discount of 20 gives
    // 280.00.
    const Case cases[] = {
        {Variant::PurchaseOrder,
         6,
         "0",
         "0",
         {{"1", "100"}, {"1", "100"}},
         {"200.00", "14.00"},
         {},
         "214.00"},
        // VAT included: 6.5421 a line on four decimals.
        {Variant::PurchaseOrder,
         6,
         "1",
         "0",
         {{"1", "100"}, {"1", "100"}},
         {"186.92", "13.08"},
         {},
         "200.00"},
        {Variant::PurchaseOrderReport,
         6,
         "1",
         "0",
         {{"1", "100"}, {"1", "100"}},
         {"186.92", "13.08"},
         {},
         "200.00"},
        {Variant::PurchaseOrder,
         5,
         "0",
         "20",
         {{"3", "100"}},
         {"300.00", "20.00", "280.00"},
         {"ภาษี [VAT]"},
         "280.00"},
        {Variant::PurchaseOrderReport,
         5,
         "0",
         "20",
         {{"3", "100"}},
         {"300.00", "20.00"},
         {"ภาษี [VAT]"},
         "280.00"},
        {Variant::PurchaseOrder, 5, "0", "0", {{"3", "100"}}, {"300.00"}, {"0.00"}, "300.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " kind " << c.kind << " vat " << c.typeVat);
        // Settings and documents outlive a loop pass, so each case starts by clearing the sales
        // and writing its own TYPE_VAT before it saves and prints.
        clearSales();
        setSettings(QStringLiteral("TYPE_VAT = '%1'").arg(c.typeVat));
        const QString no = sale(c.kind, c.lines, c.headerDiscount);
        const PreparedReport r = print(c.variant, request(no, c.kind, 1));
        // A failed ASSERT leaves the whole test, so later cases do not run once one document
        // spills over to a second page.
        ASSERT_EQ(r.pageCount(), 1);
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectPrinted(r, {c.grand, "ใบสั่งซื้อ", "ร้านขายส่ง", "ถนนเจริญกรุง แขวงวัดพระยาไกร",
                          " กรุงเทพฯ 10120 Tel. 02-555-0000"});
        // Texts are compared whole, not as substrings: the last case prints 300.00 and still
        // demands that 0.00 is absent, meaning no discount line of zero.
        expectAbsent(r, c.absent);
        EXPECT_TRUE(printed(r, "<" + BahtTextThai(QString::fromLatin1(c.grand)) + ">"));
        // The number prints with two hyphens put in, after the fourth and the fifth character:
        // ABCD1234 would appear as ABCD-1-234.
        EXPECT_TRUE(printed(r, no.left(4) + '-' + no.mid(4, 1) + '-' + no.mid(5)));
    }
}

TEST_P(PurchaseOrderTest, CaptionsByLayoutKindAndLanguage)
{
    setSettings("LANGQUE = '1'");
    struct Case
    {
        Variant variant;
        int kind;
        std::vector<const char *> texts, absent;
    };
    // LANGQUE 1 turns PurchaseOrder to English, and its kind 5 must drop the VAT caption. The
    // absent lists also hold captions of delivery notes and receipts, which must not leak into an
    // order.
    const Case cases[] = {
        {Variant::PurchaseOrder,
         6,
         {"Purchase Order", "Vendor No", "Vendor Name", "Order by", "Manager", "VAT", "Ref.", "Code",
          "Tax ID  0105551234567"},
         {"ใบสั่งซื้อ", "Delivered By", "Collector", "Being paid for",
          "** Received above goods in good order and condition"}},
        {Variant::PurchaseOrder, 5, {"Purchase Order", "Ref.", "*** "}, {"VAT", "อ้างถึง"}},
        // The report-class order stays Thai.
        {Variant::PurchaseOrderReport,
         6,
         {"ใบสั่งซื้อ", "รหัสลูกค้า", "ชื่อลูกค้า", "อ้างถึง", "ผู้สั่งซื้อ", "ผู้จัดการ", "ภาษี [VAT]",
          "*** จัดส่งสินค้าตามรายการข้างบนนี้", "เลขประจำตัวผู้เสียภาษี  0105551234567"},
         {"Purchase Order", "ผู้ส่งของ", "ผู้รับเงิน"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " kind " << c.kind);
        clearSales();
        const QString no = sale(c.kind, {{"1", "100"}});
        const PreparedReport r = print(c.variant, request(no, c.kind, 1));
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
        // The amount in words follows the same language choice as the captions. Kind 6 adds VAT,
        // 100 + 7 = 107.00, while kind 5 stays at 100.00. The Thai branch is fixed at 107.00
        // because the table has the report variant with kind 6 only; a kind 5 row for it would
        // need its own amount here.
        const QString words =
            c.variant == Variant::PurchaseOrder
                ? BahtTextEnglish(c.kind == 6 ? QStringLiteral("107.00") : QStringLiteral("100.00"))
                : BahtTextThai(QStringLiteral("107.00"));
        EXPECT_TRUE(printed(r, "<" + words + ">"));
    }
}

TEST_P(PurchaseOrderTest, TheReportClassOrderPrintsAttributeLinesAndItsOfficesSettings)
{
    // The four lines carry no attribute, the third field only, the fourth field only, and none
    // again. The last plain line is there so that the height of the third row can be measured.
    const QString no = sale(
        6, {Line{"1", "10"}, Line{"1", "10", "LOT-7", ""}, Line{"1", "10", "", "SN-8"}, Line{"1", "10"}});
    const PreparedReport r = print(Variant::PurchaseOrderReport, request(no, 6, 1));
    expectPrinted(r, {"LOT-7", "SN-8"});
    // Rows of 25, 51 and 69 screen pixels: none, one or two extra lines.
    std::vector<double> tops;
    // Each row prints the same course name, so the tops of those texts mark where the rows begin.
    // The differences below rely on the elements coming in row order.
    for (const PageElement *e : textElements(r, 0))
        if (e->text == QStringLiteral("คอร์สเรียน"))
            tops.push_back(e->box.top());
    // This has to be an ASSERT: with fewer than four rows the indexing below would read past the
    // end of the vector.
    ASSERT_EQ(tops.size(), 4u);
    // Pixels become millimetres at 96 to the inch: 25 px is about 6.61 mm, 51 px about 13.49 and
    // 69 px about 18.26. A fourth field alone already takes the tallest row.
    EXPECT_NEAR(tops[1] - tops[0], 25 * 25.4 / 96, 1e-6);
    EXPECT_NEAR(tops[2] - tops[1], 51 * 25.4 / 96, 1e-6);
    EXPECT_NEAR(tops[3] - tops[2], 69 * 25.4 / 96, 1e-6);
    // The form-hosted order prints one row a line, no attributes.
    const PreparedReport form = print(Variant::PurchaseOrder, request(no, 6, 1));
    expectAbsent(form, {"LOT-7", "SN-8"});

    // An office without a settings row: no office lines.
    run(QStringLiteral("update tmpord set of_no = '999' where inv_no = '%1'").arg(no));
    // Kind 6 headers are kept in tmpord, so changing of_no there and printing again is enough to
    // move the document to office 999. Title and lines must survive the lost office block.
    const PreparedReport other = print(Variant::PurchaseOrderReport, request(no, 6, 1));
    expectAbsent(other, {"สถาบันกวดวิชา", "เลขประจำตัวผู้เสียภาษี  0105551234567"});
    expectPrinted(other, {"ใบสั่งซื้อ", "LOT-7"});
}

TEST_P(PurchaseOrderTest, QuotationsAndAttendanceToACustomer)
{
    struct Case
    {
        Variant variant;
        int kind;
        const char *typeVat, *langque, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> texts, absent;
    };
    // With VAT included, Quotation rounds each line: 10 x 7 / 107 = 0.6542 becomes 0.65, twice
    // 1.30, leaving 18.70. QuotationReport rounds only the sum, 1.3084, to 1.31 and leaves 18.69.
    // Kind 7 has no VAT: 5 x 100 - 50 = 450.00. The two variants also title kind 7 differently,
    // and the report one stays Thai under LANGQUE 1.
    const Case cases[] = {
        // Each line's VAT to the cent: 0.70 twice, not 1.4070.
        {Variant::Quotation,
         8,
         "0",
         "0",
         "0",
         {{"1", "10.05"}, {"1", "10.05"}},
         {"1.40", "20.10", "21.50"},
         {"1.41"}},
        {Variant::Quotation, 8, "1", "0", "0", {{"1", "10"}, {"1", "10"}}, {"1.30", "18.70", "20.00"}, {}},
        {Variant::QuotationReport,
         8,
         "1",
         "0",
         "0",
         {{"1", "10"}, {"1", "10"}},
         {"1.31", "18.69", "20.00"},
         {}},
        {Variant::Quotation,
         7,
         "0",
         "0",
         "50",
         {{"5", "100"}},
         {"500.00", "50.00", "450.00", "ใบเข้าเรียน", "นักเรียน", "ผู้สอน", "Ref.", "รหัสลูกค้า", "ชื่อลูกค้า"},
         {"ภาษี"}},
        {Variant::QuotationReport,
         7,
         "0",
         "1",
         "50",
         {{"5", "100"}},
         {"450.00", "ใบเสนอราคา", "ผู้เสนอราคา", "ผู้จัดการ", "อ้างถึง"},
         {"Quotation", "ใบเข้าเรียน"}},
        {Variant::Quotation,
         8,
         "0",
         "1",
         "0",
         {{"1", "100"}},
         {"Quotation", "Vat", "Cust No", "Cust Name", "7.00"},
         {"นักเรียน", "ผู้สอน"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << " kind " << c.kind << " vat " << c.typeVat
                                        << " lang " << c.langque);
        clearSales();
        // Both settings are written on every pass, since a value left out would carry over from
        // the case before.
        setSettings(QStringLiteral("TYPE_VAT = '%1', LANGQUE = '%2'").arg(c.typeVat, c.langque));
        const QString no = sale(c.kind, c.lines, c.headerDiscount);
        const PreparedReport r = print(c.variant, request(no, c.kind, 1));
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
        // The customer of the header, never a supplier.
        expectPrinted(r, {"นักเรียน หนึ่ง"});
        // The supplier row with the same number is in the database here too, so this fails if a
        // quotation takes its party from supply.
        expectAbsent(r, {"ร้านขายส่ง"});
    }
}

// GoogleTest runs nothing of a TEST_P suite until it is instantiated with parameters, which is
// this macro's part.
KADRILO_ON_BOTH_BACKENDS(PurchaseOrderTest);

} // namespace
