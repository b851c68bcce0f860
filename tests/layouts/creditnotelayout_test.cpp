/*
 * Prints a stored credit note through TfprnNOTE8_1_1 and compares the texts and totals with
 * figures worked out by hand. The fixture stores the lines of two credited invoices, the note
 * itself and its customer. A test then changes the settings or the customer row and calls print(),
 * which builds a new layout for that state. Changes have to be made before print(), because the
 * returned pages are already prepared.
 */
#include "core/bahttext.h"
#include "layoutfixture.h"
#include "layouts/creditnotelayout.h"

#include <gtest/gtest.h>

namespace {

// A credit note crediting two lines of invoice A (whose lines amount to
// 1,000.00) and one of invoice B (500.00), stored in the order A, B, A.
class CreditNoteLayoutTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        // The base setup can end without a connection. No rows are stored then, and the tests
        // check conn again before they print.
        if (!conn)
            return;
        // Invoice A amounts to 600 + 400 = 1,000 and invoice B to 500, which gives the old value
        // of 1,500 expected in the footer.
        run("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, price, tax_rate, "
            "stk_post) values ('TAXA2000001', 'P1', 'ปากกา', 6, 100, 0, 600, 7, 1), "
            "('TAXA2000001', 'P2', 'สมุด', 4, 100, 0, 400, 7, 1), "
            "('TAXB2000002', 'P2', 'สมุด', 10, 50, 0, 500, 7, 1)");
        // The header comes first because its number goes into the update and into the three lines
        // below.
        note = addHeader(2);
        run(QStringLiteral("update invoice set inv_type = '0', cust_no = 'C9', tax_rate = 7, "
                           "ref_order = 'สินค้าชำรุด' where inv_no = '%1'")
                .arg(note));
        // Credits are stored as negative quantities and prices: -100 - 50 - 20 = -170. That leaves
        // 1,500 - 170 = 1,330 as the correct value. The line of invoice B sits between the two of
        // invoice A, so printing in stored order would be noticed.
        run(QStringLiteral(
                "insert into invoice1 (inv_no, inv_ref, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                "discount, price, tax_rate, stk_post) values "
                "('%1', 'TAXA2000001', 'P1', 'ปากกา', -1, 'ด้าม', 100, 0, -100, 7, 1), "
                "('%1', 'TAXB2000002', 'P2', 'สมุด', -1, 'เล่ม', 50, 0, -50, 7, 1), "
                "('%1', 'TAXA2000001', 'P2', 'สมุด', -2, 'เล่ม', 10, 0, -20, 7, 1)")
                .arg(note));
        setCustomer("สำนักงานใหญ่", "1234567890123");
    }
    void setCustomer(const char *attn, const char *card)
    {
        // Deleting first lets a test call this again for the same customer number; SetUp has
        // already stored a row.
        run("delete from customer where cust_no = 'C9'");
        run(QStringLiteral(
                "insert into customer (cust_no, cust_name, cust_attn, cust_card, cust_add1, cust_add2, "
                "cust_add4, cust_zip, cust_tel) values ('C9', 'ร้านลูกค้า', '%1', '%2', "
                "'1 ถนนสีลม', 'แขวงสุริยวงศ์', 'กรุงเทพฯ', '10500', '02-000-1111')")
                .arg(QString::fromUtf8(attn), QString::fromUtf8(card)));
    }
    // Prepares the note and, when asked, copies the totals out. They are read after prepare() and
    // before the layout, a local object, is destroyed.
    PreparedReport print(CreditNote::Totals *totals = nullptr)
    {
        DocumentPrintRequest r;
        r.docNo = note;
        r.docKind = 0;
        r.docType = 1;
        r.connection = conn.get();
        TfprnNOTE8_1_1 layout(r);
        PreparedReport pages = prepare(layout);
        if (totals)
            *totals = layout.creditTotals();
        return pages;
    }

    // Number of the note's header, set in SetUp and used for its lines and for printing.
    QString note;
};

TEST_P(CreditNoteLayoutTest, FooterRowsCountEachCreditedInvoiceOnceAndWordsStateThePositiveTotal)
{
    if (!conn)
        return;
    struct Case
    {
        const char *typeVat;
        std::vector<const char *> rows; // old, true, credit, tax, grand
        const char *words;
    } cases[] = {
        {"0", {"1,500.00", "1,330.00", "-170.00", "-11.90", "-181.90"}, "181.90"},
        // The correct value is taken before the VAT leaves the credit.
        {"1", {"1,500.00", "1,330.00", "-158.88", "-11.12", "-170.00"}, "170.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeVat);
        setSettings(QStringLiteral("TYPE_VAT = '%1'").arg(QLatin1String(c.typeVat)));
        CreditNote::Totals t;
        const PreparedReport r = print(&t);
        ASSERT_EQ(r.pageCount(), 1);
        expectPrinted(r, c.rows);
        expectPrinted(r, {"มูลค่าสินค้าตามใบกำกับภาษีเดิม", "มูลค่าที่ถูกต้อง", "มูลค่าใบลดหนี้", "ภาษี", "7", "%",
                          "รวมเงินทั้งสิ้น", "** เหตุผลในการลดหนี้", "สินค้าชำรุด"});
        // The words are made from the amount without its sign, although the grand total row prints
        // it as negative.
        const QString words = QLatin1Char('<') + BahtTextThai(QLatin1String(c.words)) + QLatin1Char('>');
        EXPECT_TRUE(r.texts(0).contains(words)) << r.texts(0).join(QLatin1Char('|')).toStdString();
        // Two note lines refer to invoice A. Adding the invoice once per line would give 1,000 +
        // 500 + 1,000 = 2,500 instead of 1,500.
        EXPECT_EQ(t.oldValue, Money::whole(1500));
        EXPECT_EQ(t.trueValue, Money::whole(1330));
    }
}

TEST_P(CreditNoteLayoutTest, LinesFollowTheCreditedInvoicesWithTheirNumberWritten)
{
    if (!conn)
        return;
    const PreparedReport r = print();
    const QStringList texts = r.texts(0);
    const qsizetype firstA = texts.indexOf(QStringLiteral("TAXA-2-000001"));
    // The search goes on behind the first hit. If there is no second one, indexOf() gives -1 and
    // the comparison with firstA fails.
    const qsizetype secondA = texts.indexOf(QStringLiteral("TAXA-2-000001"), firstA + 1);
    const qsizetype b = texts.indexOf(QStringLiteral("TAXB-2-000002"));
    ASSERT_GE(firstA, 0) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(secondA, firstA);
    // B was stored second but has to print after both lines of A, so the lines are grouped by
    // credited invoice.
    EXPECT_GT(b, secondA);
    expectPrinted(r, {"-100.00", "-50.00", "-20.00", "ด้าม", "เล่ม", "ร้านลูกค้า", "C9", "1 ถนนสีลม แขวงสุริยวงศ์",
                      " กรุงเทพฯ 10500 Tel. 02-000-1111"});
}

TEST_P(CreditNoteLayoutTest, TitleFollowsTheCustomersBranchAndTaxIdAndCaptionsTheLanguage)
{
    if (!conn)
        return;
    // The full Thai title needs both a branch text and a tax number; if either is empty the title
    // gets the longer, abbreviated-invoice wording. The English title is the same with and without
    // them.
    struct Case
    {
        const char *attn, *card, *langque;
        std::vector<const char *> texts, absent;
    } cases[] = {
        {"สำนักงานใหญ่",
         "1234567890123",
         "0",
         {"ใบลดหนี้ / ใบกำกับภาษี", "ผู้รับของ", "ผู้คืนของ", "ผู้จัดการ"},
         {"ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ"}},
        {"", "1234567890123", "0", {"ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ"}, {"ใบลดหนี้ / ใบกำกับภาษี"}},
        {"สำนักงานใหญ่", "", "0", {"ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ"}, {}},
        {"",
         "",
         "1",
         {"Credit Note / Tax Invoice",
          "Cust No.",
          "Name",
          "Address",
          "Date",
          "No",
          "Sales",
          "Reference",
          "Product No.",
          "Product Name",
          "Qty",
          "Unit",
          "Unit Price",
          "Disc %",
          "Amount",
          "Old Value",
          "True Value",
          "Value credit",
          "Tax",
          "Grand Total",
          "** Reference",
          "Receiver",
          "Delivered",
          "Manager",
          "เลขประจำตัวผู้เสียภาษี"},
         {"ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ", "รหัสลูกค้า", "มูลค่าที่ถูกต้อง"}},
        {"สำนักงานใหญ่", "1234567890123", "1", {"Credit Note / Tax Invoice"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.attn << "/" << c.card << " lang " << c.langque);
        setCustomer(c.attn, c.card);
        setSettings(QStringLiteral("LANGQUE = '%1'").arg(QLatin1String(c.langque)));
        const PreparedReport r = print();
        expectPrinted(r, c.texts);
        // The full title is the beginning of the abbreviated one, so these checks only work on
        // whole texts and not on parts of them.
        expectAbsent(r, c.absent);
    }
}

TEST_P(CreditNoteLayoutTest, PreprintedPaperKeepsDataAndSignatureCaptionsOnly)
{
    if (!conn)
        return;
    // With LINE1 at 0 the form's captions are left out, even the percent sign, while the title,
    // the office, the amounts, the reason and the signature captions still print.
    setSettings("LINE1 = '0'");
    const PreparedReport r = print();
    expectPrinted(r, {"ใบลดหนี้ / ใบกำกับภาษี", "สถาบันกวดวิชา", "-181.90", "ผู้รับของ", "ผู้จัดการ", "สินค้าชำรุด"});
    expectAbsent(r, {"รหัสลูกค้า", "มูลค่าที่ถูกต้อง", "** เหตุผลในการลดหนี้", "อ้างถึงใบสำคัญ", "%"});
}

KADRILO_ON_BOTH_BACKENDS(CreditNoteLayoutTest);

} // namespace
