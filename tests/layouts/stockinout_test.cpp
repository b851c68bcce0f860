/*
 * Prints purchases of kinds 3 and 4 on the numbered stock form and checks page numbers, captions,
 * supplier and amounts. Each test saves a document with sale() and hands its number to print(),
 * which runs the layout through printStep. The page total in "Page 1/2" is known only once the
 * whole document has been laid out, hence the two passes. Printing also leaves the computed sums
 * in totals, which one test reads afterwards.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/halflettersaleslayout.h"
#include "layouts/layoutfactory.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

// The stock in/out layout of purchases: a supplier, numbered pages and
// the amounts on the last page only.
class StockInOutTest : public LayoutTest
{
protected:
    // The supplier is inserted after the fixture's setup and only when there is a connection. Its
    // number equals the customer's, so the printed name tells which table was read.
    void SetUp() override
    {
        LayoutTest::SetUp();
        if (!conn)
            return;
        clearSales();
        run("insert into supply (cust_no, cust_name, cust_card, cust_attn, cust_add1, cust_zip) values "
            "('C0000001', 'ร้านขายส่ง', '0105559999999', 'สาขา 3', 'ถนนเจริญกรุง', '10100')");
    }

    // Both passes, as the purchase window's delivery button runs them.
    PreparedReport print(const QString &no, int kind)
    {
        // The type is fixed at 1; the kind alone decides title and VAT in these tests.
        return printStep(LayoutId::PrnIN4sfPage, no, kind, 1);
    }
};

TEST_P(StockInOutTest, PagesAreNumberedAndOnlyTheLastShowsTheAmounts)
{
    // 45 lines of 10 give 450.00, VAT of 31.50 and 481.50 in all, on enough rows to need a second
    // page.
    const QString no = sale(4, std::vector<Line>(45, Line{"1", "10"}));
    const PreparedReport r = print(no, 4);
    const int n = r.pageCount();
    ASSERT_GE(n, 2);
    expectTextsInsideTheirBoxes(r);
    for (int page = 0; page < n; ++page) {
        SCOPED_TRACE(page);
        // The caption of the total is on every page, while its amount waits for the last one.
        expectPrinted(r, {"ใบนำจ่าย", "ร้านขายส่ง", "รวมทั้งสิ้น"}, page);
        EXPECT_TRUE(printed(r, QStringLiteral("Page %1/%2").arg(page + 1).arg(n), page));
        const bool last = page == n - 1;
        EXPECT_EQ(printed(r, QStringLiteral("481.50"), page), last);
        EXPECT_EQ(printed(r, QStringLiteral("31.50"), page), last);
        EXPECT_EQ(printed(r, "<" + BahtTextThai(QStringLiteral("481.50")) + ">", page), last);
    }
    // Money counts in ten-thousandths: 481.50 x 10000 = 4815000 units. This checks the exact sum,
    // where the printed text shows just two decimals.
    EXPECT_EQ(totals.grandTotal, Money::fromUnits(4815000));
}

TEST_P(StockInOutTest, OnePageAndAnEmptyDocumentAreNumberedOneOfOne)
{
    const QString no = sale(3, {{"2", "50"}});
    const PreparedReport one = print(no, 3);
    ASSERT_EQ(one.pageCount(), 1);
    expectPrinted(one, {"Page 1/1", "100.00", "ใบนำเข้า / ใบจ่าย"});
    // No document with this number was saved, so the layout gets no header and no lines. It must
    // still give one numbered page with zero amounts, in words as well.
    const PreparedReport none = print(QStringLiteral("ORD-3999999"), 3);
    ASSERT_EQ(none.pageCount(), 1);
    expectPrinted(none, {"Page 1/1", "0.00"});
    EXPECT_TRUE(printed(none, "<" + BahtTextThai(QStringLiteral("0.00")) + ">"));
}

TEST_P(StockInOutTest, CaptionsSupplierAndSignaturesPerKindAndLanguage)
{
    struct Case
    {
        int kind;
        const char *langque;
        std::vector<const char *> texts, absent;
    };
    // LANGQUE 1 translates only part of the form: titles and signatures stay Thai for both kinds,
    // and the tax number caption turns English for kind 4 but not for kind 3.
    const Case cases[] = {
        {3,
         "0",
         {"ใบนำเข้า / ใบจ่าย", "ผู้ขาย", "เลขประจำตัวผู้เสียภาษี", "ลำดับ", "ลด %", "รวม", "ผู้รับเงิน", "พนักงาน"},
         {"ภาษี [VAT]"}},
        {4, "0", {"ใบนำจ่าย", "ภาษี [VAT]", "%"}, {}},
        {4, "1", {"ใบนำจ่าย", "ผู้ขาย", "Tax ID.", "No", "Total", "Grand Total", "ผู้รับเงิน", "พนักงาน"}, {}},
        {3, "1", {"ใบนำเข้า / ใบจ่าย", "เลขประจำตัวผู้เสียภาษี", "Description"}, {"Tax ID."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.langque);
        clearSales();
        setSettings(QStringLiteral("LANGQUE = '%1'").arg(c.langque));
        const QString no = sale(c.kind, {Line{"1", "100", "", "SN-1"}});
        const PreparedReport r = print(no, c.kind);
        expectTextsInsideTheirBoxes(r);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
        // The supplier of the document, not a student.
        expectPrinted(r,
                      {"ร้านขายส่ง", "0105559999999", "ถนนเจริญกรุง 10100  (สาขา 3)", "คอร์สเรียน SN-1", "Ref. "});
        expectAbsent(r, {"นักเรียน หนึ่ง"});
    }
}

TEST_P(StockInOutTest, VatAndDiscountLines)
{
    struct Case
    {
        int kind;
        const char *haveVat, *discount, *custDisc;
        std::vector<const char *> texts, absent;
    };
    // HAVE_VAT 0 only hides the VAT line of kind 4: the grand total is still 100 + 7 = 107.00.
    // Kind 3 has no VAT, so with either setting it prints 100 - 10 = 90.00.
    const Case cases[] = {
        {4, "1", "0", "0", {"100.00", "7.00", "107.00"}, {}},
        // Without the VAT system no VAT line prints.
        {4, "0", "0", "0", {"100.00", "107.00"}, {"7.00"}},
        // The header discount beside the totals that took it.
        {3, "0", "10", "0", {"100.00", "10.00", "90.00"}, {}},
        {3, "1", "10", "0", {"100.00", "10.00", "90.00"}, {}},
        // A customer discount alone shows the header discount, 0.00.
        {3, "0", "0", "5", {"100.00", "0.00"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.haveVat << c.discount << c.custDisc);
        clearSales();
        setSettings(QStringLiteral("HAVE_VAT = '%1'").arg(c.haveVat));
        const QString no = sale(c.kind, {{"1", "100"}}, QString::fromLatin1(c.discount));
        // Has to follow sale(), which creates the row. There is no where clause, so it changes
        // each row in order0 and relies on the clearing at the top of the loop.
        run(QStringLiteral("update order0 set cust_disc = %1").arg(c.custDisc));
        const PreparedReport r = print(no, c.kind);
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
    }
}

KADRILO_ON_BOTH_BACKENDS(StockInOutTest);

} // namespace
