/*
 * Prints saved documents through report layouts chosen by LayoutId and checks the titles,
 * captions, amounts and paging of each form. Every print goes through printStep with a document
 * number, a kind and a type; the type picks the title and signatures, and type 0 leaves captions
 * out. The half-page and bilingual tests share printCase, which saves one fixed document per case
 * and leaves its number in documentNo for further checks. The long documents have line counts that
 * force several pages, so that totals on the wrong page show up.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/documentlayout.h"
#include "layouts/layoutfactory.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

// The purchase window's report-class sales layouts, built as its buttons
// build them: a first preparation counts the pages, the totals print on
// the last page only.
class ReportClassTest : public LayoutTest
{
protected:
    // Takes the document number rather than a request, because the layout is built from its id
    // inside printStep.
    PreparedReport print(LayoutId id, const QString &no, int kind, int type)
    {
        return printStep(id, no, kind, type);
    }

    // A one-page document of two units at 100.00 with a detail text.
    struct FormCase
    {
        // With two units at 100.00 the VAT kind must give 200.00, 14.00 and 214.00, and a kind
        // without VAT 200.00 less headerDiscount.
        LayoutId id;
        int kind, type;
        const char *headerDiscount;
        std::vector<const char *> texts, absent;
    };
    // Clears the sales, saves the case's document, prints it and makes the checks common to the
    // forms. The report is returned so that the caller can go on to test the page geometry.
    PreparedReport printCase(const FormCase &c)
    {
        clearSales();
        const QString no =
            sale(c.kind, {Line{"2", "100", "", "SN-1"}}, QString::fromLatin1(c.headerDiscount));
        PreparedReport r = print(c.id, no, c.kind, c.type);
        // An EXPECT, as GoogleTest's ASSERT macros return without a value and so do not compile in
        // a function that returns a report.
        EXPECT_EQ(r.pageCount(), 1);
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
        documentNo = no;
        return r;
    }
    // Number of the document last printed by printCase; it is empty until the first call and
    // replaced by each further one.
    QString documentNo;
};

TEST_P(ReportClassTest, TitlesEnglishLinesAndThaiCaptions)
{
    setSettings("LANGQUE = '1'"); // the report-class layouts print Thai whatever the flag
    struct Case
    {
        LayoutId id;
        int kind, type;
        std::vector<const char *> texts, absent;
    };
    // Type 2 gives the receipt with collector and payment lines, type 1 the delivery note with
    // receiver and sender. Type 0 must still print the office and the amount, 107.00, but neither
    // title nor customer captions.
    const Case cases[] = {
        {LayoutId::PrnDO9Report,
         2,
         2,
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "ลำดับที่", "ผู้รับเงิน", "ชำระเงินโดย", "ภาษี [VAT]",
          "รวมจำนวน  1.00  หน่วย", "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"},
         {"ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ", "Grand Total"}},
        {LayoutId::PrnDO8Report,
         1,
         1,
         {"ใบส่งของ", "DELIVERY ORDER", "รหัสสินค้า", "ผู้รับของ", "ผู้ส่งของ", "ผู้จัดการ", "P2"},
         {"ผู้รับเงิน", "ชำระเงินโดย", "รวมจำนวน  1.00  หน่วย"}},
        // Kind 3 lives in the purchase tables: the layout reads them.
        {LayoutId::PrnDO8Report,
         3,
         2,
         {"ใบส่งของชั่วคราว", "** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว", "คอร์สเรียน"},
         {}},
        {LayoutId::PrnDO9Report,
         2,
         0,
         {"สถาบันกวดวิชา", "107.00"},
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "ผู้รับของ", "รหัสลูกค้า"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << layoutClassName(c.id).toStdString() << " kind " << c.kind << " type " << c.type);
        clearSales();
        const QString no = sale(c.kind, {{"1", "100"}});
        const PreparedReport r = print(c.id, no, c.kind, c.type);
        ASSERT_EQ(r.pageCount(), 1);
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
        // These forms break the number with hyphens after its fourth and fifth characters, unlike
        // the bilingual form, which prints it as saved.
        EXPECT_TRUE(printed(r, no.left(4) + '-' + no.mid(4, 1) + '-' + no.mid(5)));
    }
}

TEST_P(ReportClassTest, DoubleTotalsOnTheLastPageOnly)
{
    struct Case
    {
        int kind;
        const char *typeVat, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> amounts;
    };
    // VAT is rounded once, on the sum: 20.10 x 7 % = 1.407 prints as 1.41, where rounding each
    // line would give 1.40. With VAT included, 107 + 53.5 = 160.50 holds 160.50 x 7 / 107 = 10.50,
    // leaving 150.00. Kind 1 has no VAT, so 100 less 10 is 90.00.
    const Case cases[] = {
        {2, "0", "0", {{"1", "10.05"}, {"1", "10.05"}}, {"20.10", "1.41", "21.51"}},
        {2, "1", "0", {{"1", "107"}, {"1", "53.5"}}, {"150.00", "10.50", "160.50"}},
        {1, "0", "10", {{"1", "100"}}, {"100.00", "10.00", "90.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.typeVat);
        clearSales();
        setSettings(QStringLiteral("TYPE_VAT = '%1'").arg(c.typeVat));
        const QString no = sale(c.kind, c.lines, c.headerDiscount);
        const PreparedReport r = print(LayoutId::PrnDO9Report, no, c.kind, 2);
        expectPrinted(r, c.amounts);
    }
    // A long document: the header on every page, the totals once.
    clearSales();
    // Written again so that the long document does not depend on the last case of the loop: 60 x
    // 10 = 600 plus 42 VAT gives 642.00, but VAT included would print 600.00.
    setSettings("TYPE_VAT = '0'");
    const QString no = sale(2, std::vector<Line>(60, Line{"1", "10"}));
    for (LayoutId id : {LayoutId::PrnDO9Report, LayoutId::PrnDO8Report}) {
        SCOPED_TRACE(layoutClassName(id).toStdString());
        const PreparedReport r = print(id, no, 2, 2);
        const int n = r.pageCount();
        // With a single page the loop below would prove nothing, as its first page would also be
        // its last.
        ASSERT_GE(n, 2);
        expectTextsInsideTheirBoxes(r);
        for (int page = 0; page < n; ++page) {
            expectPrinted(r, {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "สถาบันกวดวิชา"}, page);
            // Comparing the two booleans checks both directions at once: the total must be on the
            // last page and must be missing from every page before it.
            EXPECT_EQ(printed(r, QStringLiteral("642.00"), page), page == n - 1) << page;
            EXPECT_EQ(printed(r, QStringLiteral("ผู้จัดการ"), page), page == n - 1) << page;
        }
        EXPECT_TRUE(printed(r, "<" + BahtTextThai(QStringLiteral("642.00")) + ">", n - 1));
    }
}

TEST_P(ReportClassTest, TheOfficeOfTheDocumentAndThePartyRow)
{
    run("update customer set cust_add1 = 'ถนนสาทร', cust_add4 = 'กรุงเทพฯ', cust_fax = '02-1' where cust_no = "
        "'C0000001'");
    // The second line has a third field but no fourth, and its LOT-2 must not print. On this
    // layout the third field shows only beside a fourth, unlike on the report-class purchase
    // order, which prints LOT-7 alone.
    const QString no = sale(2, {Line{"1", "10", "LOT-1", "SN-1"}, Line{"1", "10", "LOT-2", ""}});
    const PreparedReport r = print(LayoutId::PrnDO8Report, no, 2, 1);
    expectPrinted(r, {"นักเรียน หนึ่ง", "ถนนสาทร", " กรุงเทพฯ Fax. 02-1", "LOT-1", "SN-1",
                      "เลขประจำตัวผู้เสียภาษี  0105551234567"});
    expectAbsent(r, {"LOT-2"});
    // An office without a settings row prints no office lines.
    run(QStringLiteral("update invoice set of_no = '999' where inv_no = '%1'").arg(no));
    // Kind 2 headers are in invoice, so the changed of_no reaches the layout on the next print.
    // The title must still appear, which shows that a missing office does not stop the document.
    const PreparedReport other = print(LayoutId::PrnDO8Report, no, 2, 1);
    expectAbsent(other, {"สถาบันกวดวิชา"});
    expectPrinted(other, {"ใบส่งสินค้า/ใบกำกับภาษี"});
}

TEST_P(ReportClassTest, TheHalfPageForms)
{
    // The kind 1 case works out to 200.00 - 20.00 = 180.00. Type 0 keeps only the office and the
    // amounts, so even the percent sign of the VAT line has to be gone.
    const FormCase cases[] = {
        {LayoutId::PrnDO9sReport,
         2,
         2,
         "0",
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "ชื่อลูกค้า", "ผู้รับเงิน", "ผู้รับของ", "ภาษี [VAT]", "%", "รหัส", "P2",
          "คอร์สเรียน SN-1", "200.00", "14.00", "214.00"},
         {"Ref. ", "เลขประชาชน"}},
        // A header discount of a kind without VAT beside the totals it took.
        {LayoutId::PrnDO4sReport,
         1,
         1,
         "20",
         {"ใบส่งของชั่วคราว", "ผู้ส่งของ", "ลำดับ", "200.00", "20.00", "180.00"},
         {"P2"}},
        {LayoutId::PrnDO9sReport, 4, 2, "0", {"ใบสั่งซื้อ", "ผู้ขาย", "ภาษี [VAT]", "%", "14.00"}, {}},
        {LayoutId::PrnDO9sReport, 2, 0, "0", {"สถาบันกวดวิชา", "214.00"}, {"ผู้รับของ", "ชื่อลูกค้า", "%"}},
    };
    run("insert into supply (cust_no, cust_name) values ('C0000001', 'ร้านขายส่ง')");
    // LANGQUE 1 is set on purpose although the expected captions are Thai: the half-page forms
    // must ignore it.
    setSettings("PRN_TOP = 5, LANGQUE = '1'");
    for (const FormCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << layoutClassName(c.id).toStdString() << " kind " << c.kind << " type " << c.type);
        const PreparedReport r = printCase(c);
        EXPECT_DOUBLE_EQ(r.page.bottomMargin(), 17);
        // 139.7 mm is 5.5 inches, half the height of a Letter sheet; the tolerance allows for unit
        // conversion in the page size.
        EXPECT_NEAR(r.page.pageSize().height(), 139.7, 0.01);
    }
    // Over several pages the totals print once, on the last.
    clearSales();
    // 40 lines of 10 make 400, and 28 VAT brings the total to 428.00, the amount looked for on
    // each page.
    const QString no = sale(2, std::vector<Line>(40, Line{"1", "10"}));
    const PreparedReport r = print(LayoutId::PrnDO4sReport, no, 2, 2);
    ASSERT_GE(r.pageCount(), 2);
    for (int page = 0; page < r.pageCount(); ++page)
        EXPECT_EQ(printed(r, QStringLiteral("428.00"), page), page == r.pageCount() - 1) << page;
    EXPECT_TRUE(printed(r, QStringLiteral("40"), r.pageCount() - 1));
}

TEST_P(ReportClassTest, TheBilingualForm)
{
    run("update customer set cust_add1 = 'ถนนสาทร', cust_tel = '02-9' where cust_no = 'C0000001'");
    // The VAT case expects a 0.00 although no header discount was given, so this form prints its
    // discount line even when it is zero. The kind 1 case must lose the tax rate as well as the
    // VAT caption, and its total is 200 - 20 = 180.00.
    const FormCase cases[] = {
        {LayoutId::PrnDO1Report,
         2,
         1,
         "0",
         {"ใบส่งสินค้าและใบกำกับภาษี",
          "TAX INVOICE",
          "CUSTOMER  NAME",
          "PURCHASE ORDER NO.",
          "อัตราภาษี",
          "TAX RATE",
          "ภาษี  [ VAT ]",
          "ผู้ส่งของ",
          "SENDER",
          "ผู้รับของ",
          "RECEIVER",
          "ที่",
          "NO.",
          "คอร์สเรียน SN-1",
          "200.00",
          "14.00",
          "214.00",
          "0.00",
          "ถนนสาทร Tel. 02-9",
          "นักเรียน หนึ่ง"},
         {"ผู้รับเงิน", "COLLECTION", "ชำระเงินโดย", "P2"}},
        {LayoutId::PrnDO2Report,
         1,
         2,
         "20",
         {"ใบเสร็จรับเงิน", "RECEIPT", "รหัสสินค้า", "PRODUCT_CODE", "P2", "ผู้รับเงิน", "COLLECTION", "ชำระเงินโดย",
          "20.00", "180.00"},
         {"อัตราภาษี", "TAX RATE", "ภาษี  [ VAT ]"}},
        {LayoutId::PrnDO1Report, 2, 0, "0", {"สถาบันกวดวิชา", "214.00"}, {"ลูกค้า", "ผู้รับของ", "TAX INVOICE"}},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << layoutClassName(c.id).toStdString() << " kind " << c.kind << " type " << c.type);
        const PreparedReport r = printCase(c);
        // Relies on printCase having just stored the number of this very case.
        EXPECT_TRUE(printed(r, documentNo)); // the header's own number
        EXPECT_DOUBLE_EQ(r.page.rightMargin(), 0);
    }
    // A pre-printed form keeps the receiver's place and the received line.
    setSettings("LINE1 = '0'");
    // LINE1 is switched off only after the table above has run, because the setting stays in force
    // and would take away the captions those cases expect.
    clearSales();
    const QString no = sale(1, {{"1", "100"}});
    const PreparedReport form = print(LayoutId::PrnDO1Report, no, 1, 2);
    expectPrinted(form, {"ผู้รับของ", "ข้าพเจ้าได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว", "100.00"});
    expectAbsent(form, {"ผู้ส่งของ", "CUSTOMER  NAME", "รวม  [ SUB TOTAL ]"});
    // On pre-printed paper the boxes are already there, so not one rectangle may be drawn, while
    // the amount 100.00 still prints.
    EXPECT_TRUE(elementsOf(form, 0, PageElement::Kind::Rectangle).empty());
}

KADRILO_ON_BOTH_BACKENDS(ReportClassTest);

} // namespace
