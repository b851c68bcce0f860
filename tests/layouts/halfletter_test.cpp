/*
 * Prints sales documents on half-letter paper in the standard, big font and temporary receipt
 * variants, and checks captions, amounts, party lines and page breaks. A test stores a sale, sets
 * the options it needs, builds a request from the number, kind and type, and prints it through
 * print(). Settings and rows have to be in place before that call. Expected amounts are worked out
 * by hand, and the amount in words is built from the expected figure.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/halflettersaleslayout.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

using Variant = HalfLetterSalesLayout::Variant;

// The half-letter sales layouts and the temporary receipt.
class HalfLetterTest : public LayoutTest
{
protected:
    PreparedReport print(Variant v, const DocumentPrintRequest &r)
    {
        return printAs<HalfLetterSalesLayout>(v, r);
    }
};

TEST_P(HalfLetterTest, TitlesAndCaptionsPerVariantKindAndLanguage)
{
    // The two numbers of a case are the document kind and the print type, followed by the language
    // setting, the texts that must print and those that must not. Type 1 gives the delivery
    // titles, type 2 the receipt titles and type 0 a set without a title.
    const std::vector<CaptionCase<Variant>> cases = {
        {Variant::Standard,
         2,
         2,
         "0",
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "ชื่อนักเรียน", "เลขประชาชน", "ภาษี [VAT]", "%", "ผู้รับเงิน", "นักเรียน", "รวม",
          "รวมทั้งสิ้น", "รหัส", "สถาบันกวดวิชา"},
         {"ราคาสุทธิ", "สถาบันกวดวิชา "}},
        {Variant::Standard,
         1,
         1,
         "1",
         {"DELIVERY ORDER", "Student Name", "Tax ID.", "Delivered By", "Receiver", "Sub Total", "ID."},
         {"VAT"}},
        // The big font tests the customer row, which has no branch.
        {Variant::BigFont,
         2,
         1,
         "0",
         {"ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ", "ชื่อลูกค้า", "เลขประจำตัวผู้เสียภาษี", "ลำดับ", "Ref. "},
         {"แต้มสะสม : 1,250"}},
        {Variant::BigFont,
         2,
         2,
         "1",
         {"RECEIPT/TAX INVOICE", "Cust Name", "Tax ID.", "No", "VAT", "Payee"},
         {}},
        {Variant::TemporaryPaid,
         9,
         3,
         "0",
         {"ใบรับเงินชั่วคราว", "ชำระแล้ว", "ค้างชำระ", "ชื่อนักเรียน", "Id. Card", "ลด %", "ผู้รับเงิน"},
         {}},
        {Variant::TemporaryPaid, 9, 3, "1", {"Temp Reciept", "Paid", "Payable", "Payee", "Student"}, {}},
        // A document set: no title, no captions, no signatures.
        {Variant::Standard,
         2,
         0,
         "0",
         {"สถาบันกวดวิชา", "เลขประจำตัวผู้เสียภาษี  0105551234567"},
         {"ชื่อนักเรียน", "รวม", "ผู้รับเงิน", "ใบเสร็จรับเงิน/ใบกำกับภาษี"}},
    };
    expectCaptions(cases, [&](Variant v, const DocumentPrintRequest &r) { return print(v, r); });
}

TEST_P(HalfLetterTest, AmountsWordsAndTheDiscountThatAgreesWithTheTotals)
{
    struct Case
    {
        int kind;
        const char *typeVat, *haveVat, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> amounts, absent;
        const char *grand;
    };
    // With TYPE_VAT 1 the prices contain the tax: 107 + 53.5 = 160.50, which is 150.00 plus 10.50.
    // With 0 it is added to 100 + 50 and reaches the same total. A discount of zero must not print
    // as 0.00, which is why that text is listed as absent.
    const Case cases[] = {
        {2, "1", "1", "0", {{"1", "107"}, {"1", "53.5"}}, {"150.00", "10.50"}, {"0.00"}, "160.50"},
        {2, "0", "1", "0", {{"1", "100"}, {"1", "50"}}, {"150.00", "10.50"}, {"0.00"}, "160.50"},
        // The header discount of a kind without VAT prints beside the totals
        // it was taken from, whatever the VAT system.
        {1, "0", "1", "10", {{"1", "100"}}, {"100.00", "10.00"}, {}, "90.00"},
        {1, "0", "0", "10", {{"1", "100"}}, {"100.00", "10.00"}, {}, "90.00"},
        {1, "0", "0", "0", {{"1", "100"}}, {"100.00"}, {"0.00"}, "100.00"},
    };
    for (Variant v : {Variant::Standard, Variant::BigFont}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << int(v) << " kind " << c.kind << " vat " << c.typeVat
                                            << c.haveVat << " discount " << c.headerDiscount);
            // Both variants run all five cases on one database, so the sales of the case before
            // are cleared before the next is stored.
            clearSales();
            setSettings(QStringLiteral("TYPE_VAT = '%1', HAVE_VAT = '%2'").arg(c.typeVat, c.haveVat));
            const QString no = sale(c.kind, c.lines, c.headerDiscount);
            const PreparedReport r = print(v, request(no, c.kind, 2));
            expectTextsInsideTheirBoxes(r);
            expectPrinted(r, c.amounts);
            expectPrinted(r, {c.grand});
            expectAbsent(r, c.absent);
            // The amount in words stands in angle brackets and has to agree with the grand total
            // of the case.
            EXPECT_TRUE(printed(r, "<" + BahtTextThai(QString::fromLatin1(c.grand)) + ">"));
        }
    }
}

TEST_P(HalfLetterTest, TheTemporaryReceiptPrintsTheWindowsTotalsAndTheStoredPayment)
{
    const QString no = sale(9, {{"2", "100"}}, QStringLiteral("10"));
    // The stored payment, 100 paid and 114 open, differs from the 150 and 64 in the window's
    // totals below. Both pairs add up to 214, so only the single amounts show which source was
    // printed.
    run(QStringLiteral("update invoice set earn = 100, payable = 114 where inv_no = '%1'").arg(no));
    DocumentPrintRequest r = request(no, 9, 3);
    r.windowTotals = {Money::whole(200), Money::whole(10),  Money::whole(190), Money::whole(14),
                      Money::whole(214), Money::whole(150), Money::whole(64)};
    struct Case
    {
        const char *haveVat;
        std::vector<const char *> texts, absent;
    };
    // The VAT setting decides which amount is shown: with 1 the tax of 14.00 prints and the
    // discount of 10.00 doesn't, with 0 it is the other way round. The total of 214.00 is the
    // window's in both cases.
    const Case cases[] = {
        {"1", {"200.00", "14.00", "214.00", "100.00", "114.00"}, {"10.00", "150.00", "64.00"}},
        {"0", {"200.00", "10.00", "214.00", "100.00", "114.00"}, {"14.00", "150.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.haveVat);
        setSettings(QStringLiteral("HAVE_VAT = '%1'").arg(c.haveVat));
        const PreparedReport pages = print(Variant::TemporaryPaid, r);
        expectTextsInsideTheirBoxes(pages);
        expectPrinted(pages, c.texts);
        expectAbsent(pages, c.absent);
        // The words are those of what was paid.
        EXPECT_TRUE(printed(pages, "<" + BahtTextThai(QStringLiteral("100.00")) + ">"));
    }
}

TEST_P(HalfLetterTest, DescriptionsPartyLinesAndGeometry)
{
    // The customer row gets another branch, street and postal code, so the output shows who reads
    // it. The big font prints these new values, while the standard layout keeps the head office
    // and the old address.
    run("update customer set cust_attn = 'สาขา 2', cust_add1 = 'ถนนสาทร', cust_zip = '10120' where cust_no = "
        "'C0000001'");
    const QString no = sale(2, {Line{"1", "10", "L1", "SN-9"}});
    setSettings("PRN_TOP = 5, PRN_LEFT = 3");
    struct Case
    {
        Variant variant;
        const char *rowNo, *attribLine;
        std::vector<const char *> texts, absent;
    };
    // In the standard layout the row option 1 puts SN-9 behind the description, and 0 prints the
    // description alone along with P2. The big font adds SN-9 even with 0 and leaves P2 out.
    const Case cases[] = {
        {Variant::Standard,
         "1",
         "1",
         {"คอร์สเรียน SN-9", "นักเรียน หนึ่ง (สำนักงานใหญ่)", "99 ถนนพระราม 4 10500"},
         {}},
        {Variant::Standard, "0", "1", {"คอร์สเรียน", "P2"}, {"คอร์สเรียน SN-9"}},
        {Variant::BigFont, "0", "0", {"คอร์สเรียน SN-9", "นักเรียน หนึ่ง", "ถนนสาทร 10120  (สาขา 2)"}, {"P2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << c.rowNo << c.attribLine);
        DocumentPrintRequest r = request(no, 2, 1);
        r.rowNo = QString::fromLatin1(c.rowNo);
        r.attribLine = QString::fromLatin1(c.attribLine);
        const PreparedReport pages = print(c.variant, r);
        expectTextsInsideTheirBoxes(pages);
        expectPrinted(pages, c.texts);
        expectAbsent(pages, c.absent);
        // The top and left margins come straight from PRN_TOP and PRN_LEFT.
        EXPECT_DOUBLE_EQ(pages.page.topMargin(), 5);
        EXPECT_DOUBLE_EQ(pages.page.bottomMargin(), 17);
        EXPECT_DOUBLE_EQ(pages.page.leftMargin(), 3);
        // Half of an 11 inch letter page: 5.5 * 25.4 = 139.7 mm.
        EXPECT_NEAR(pages.page.pageSize().height(), 139.7, 0.01);
    }
}

TEST_P(HalfLetterTest, LongDocumentsRepeatHeaderAndTotalsOnEveryPage)
{
    // Forty lines of 10 make 400, and with 7% VAT the total is 428.00. Each page has to show this
    // total of the whole document, not a sum of its own lines.
    const QString no = sale(2, std::vector<Line>(40, Line{"1", "10"}));
    for (Variant v : {Variant::Standard, Variant::BigFont}) {
        SCOPED_TRACE(int(v));
        DocumentPrintRequest r = request(no, 2, 2);
        // Turns on the running numbers that the last two checks look for.
        r.rowNo = QStringLiteral("1");
        const PreparedReport pages = print(v, r);
        // With a single page the first and the last would be the same, and the two checks for
        // number 40 would contradict each other.
        ASSERT_GE(pages.pageCount(), 2);
        // The big font tests the customer row, which has no branch.
        const char *title = v == Variant::BigFont ? "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ" : "ใบเสร็จรับเงิน/ใบกำกับภาษี";
        for (int page = 0; page < pages.pageCount(); ++page)
            expectPrinted(pages, {"428.00", title}, page);
        // The running numbers go on across the pages.
        EXPECT_TRUE(printed(pages, QStringLiteral("40"), pages.pageCount() - 1));
        EXPECT_FALSE(printed(pages, QStringLiteral("40"), 0));
    }
}

KADRILO_ON_BOTH_BACKENDS(HalfLetterTest);

} // namespace
