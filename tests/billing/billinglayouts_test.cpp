/*
 * Checks the printed billing forms and lists from their texts up to the finished pages. The first
 * tests compare the text helpers alone; the others process the fixture's documents with
 * BillingLists, hand the result to a layout as a request and search the prepared pages for texts,
 * places and fonts. The lists must be processed, and for a form moved to a group, before the
 * request is built. A request points into its BillingLists, so that object has to live until the
 * pages are prepared.
 */
#include "billingfixture.h"

#include "billing/billingforms.h"
#include "billing/billinglistlayout.h"
#include "billing/billingtexts.h"
#include "core/bahttext.h"
#include "layouts/layouttestutil.h"
#include "platform/report/reporttestutil.h"

#include <gtest/gtest.h>

namespace {

SystemSettings office(const QString &tel, const QString &fax, const QString &email)
{
    SystemSettings s;
    s.OF_NAME = QStringLiteral("  โรงเรียนกวดวิชา ก  ");
    s.OF_ADD1 = QStringLiteral(" 12 ถนนสุขุมวิท ");
    s.OF_ADD2 = QString();
    s.OF_ADD4 = QStringLiteral("กรุงเทพฯ");
    s.OF_ZIP = QStringLiteral("10110 ");
    s.OF_TEL = tel;
    s.OF_FAX = fax;
    s.OF_EMAIL = email;
    return s;
}

TEST(BillingTexts, OfficeLinesLeaveOutWhatTheOfficeHasNot)
{
    struct Case
    {
        const char *name;
        QString tel, fax, email, contact;
    };
    // Each part of the contact line brings its own leading blank, and a number made of blanks
    // only, as in "phone-only", counts as missing.
    const Case cases[] = {
        {"all", " 02-111 ", "02-222", "a@b.th", " Tel. 02-111 Fax. 02-222 Email : a@b.th"},
        {"no-phone", "", "02-222", "", " Fax. 02-222"},
        {"phone-only", "02-111", " ", "", " Tel. 02-111"},
        {"nothing", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BillingOfficeLines lines = billingOfficeLines(office(c.tel, c.fax, c.email));
        // The name is trimmed and then given one blank at its end. The address parts are trimmed,
        // the missing one is skipped and the rest are joined by single blanks.
        EXPECT_EQ(lines.name, "โรงเรียนกวดวิชา ก ");
        EXPECT_EQ(lines.address, "12 ถนนสุขุมวิท กรุงเทพฯ 10110");
        EXPECT_EQ(lines.contact, c.contact);
    }
    // Unlike the office's, the customer's parts keep their blanks: the one after the street and
    // the joining one make two here. Empty parts add no blank of their own.
    EXPECT_EQ(billingCustomerAddress("1 ถนนหนึ่ง ", "", "กรุงเทพฯ", "10110"), "1 ถนนหนึ่ง  กรุงเทพฯ 10110");
    EXPECT_EQ(billingCustomerAddress("", "", "", ""), "");
}

TEST(BillingTexts, AmountWordsAndMonthLines)
{
    const Money total = *Money::fromText("1500.25");
    EXPECT_EQ(billingAmountWords(total, false), "<" + BahtTextThai(QStringLiteral("1500.25")) + ">");
    EXPECT_EQ(billingAmountWords(total, true), "<" + BahtTextEnglish(QStringLiteral("1500.25")) + ">");
    // 300.009 is rounded to 300.01 before it is put into words, hence one satang. Zero and
    // negative totals give no words at all, not even the angle brackets.
    EXPECT_EQ(billingAmountWords(*Money::fromText("300.009"), false), "< สามร้อยบาท หนึ่งสตางค์ >");
    EXPECT_EQ(billingAmountWords(Money(), false), "");
    EXPECT_EQ(billingAmountWords(-total, true), "");

    struct Case
    {
        const char *key;
        bool english, creditors;
        const char *line;
    };
    // The key holds the year in its second and third characters and the month in the next two:
    // "066112C1" gives 66 and 11, so November 2566. A month that is no number, as in "0661X2C1",
    // comes out as December, and the English line is empty for debtors.
    const Case cases[] = {
        {"067012C1", false, false, "เดือน มกราคม พ.ศ. 2567"},
        {"066112C1", false, true, "เดือน พฤศจิกายน พ.ศ. 2566"},
        {"066122C1", false, false, "เดือน ธันวาคม พ.ศ. 2566"},
        {"0661X2C1", false, false, "เดือน ธันวาคม พ.ศ. 2566"},
        {"067012C1", true, false, ""},
        {"067024S2", true, true, "Month 02 Year 2567"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(billingListMonthLine(c.key, c.english, c.creditors), QString::fromUtf8(c.line)) << c.key;
}

class BillingLayouts : public BillingTest
{
protected:
    // The debtors of January at status 0, at group `recNo`.
    BillingFormRequest formOf(BillingLists &lists, int recNo, bool english)
    {
        const BillingFilter filter = range(0, "01/01/2567", "31/01/2567");
        // EXPECT and not ASSERT, because fatal assertions cannot be used in a function that
        // returns a value. process() builds the groups, and showGroup() then selects the one that
        // the calls below read.
        EXPECT_EQ(lists.process(filter), BillingLists::Outcome::Groups);
        EXPECT_TRUE(lists.showGroup(recNo, filter));
        BillingFormRequest r;
        // The request keeps only the address of the set inside `lists`, so do not move `lists` to
        // another group before the form is printed.
        r.documents = &lists.documents();
        r.billingKey = lists.currentKey();
        r.groupTotal = lists.currentGroupTotal();
        BillingLists::Party party;
        // Expected to succeed for group 3 as well, although its customer C9 has no row in the
        // customer table.
        EXPECT_TRUE(lists.readCurrentParty(party));
        r.customerName = party.name;
        r.customerAddress = party.address;
        r.office = office("", "02-222", "");
        r.english = english;
        return r;
    }
};

// Page places are the band's plus the 5.08 mm left margin and the 9.906 mm
// top margin.
constexpr double left = 5.08;
constexpr double top = 9.906;

TEST_P(BillingLayouts, BillingNoteListsTheGroupWithItsTotalInWords)
{
    BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
    const BillingFormRequest request = formOf(lists, 1, false);
    const PreparedReport r = TprnBill1(request).preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.page.pageSize(), QSizeF(215.9, 279.4));
    const QStringList texts = r.texts(0);
    // The note puts a dash after the third and the fifth character of a document number, so
    // VAT-2000001 prints as VAT--2-000001; the receipt prints it unchanged. The total is 100.005 +
    // 200.004 = 300.009, shown as 300.01.
    for (const char *t : {"ใบวางบิล", "067012C1", "โรงเรียนกวดวิชา ก ", "12 ถนนสุขุมวิท กรุงเทพฯ 10110",
                          " Fax. 02-222", "บริษัท หนึ่ง จำกัด", "VAT--2-000001", "VAT--2-000002", "15/01/2567",
                          "100.01", "200.00", "300.01", "< สามร้อยบาท หนึ่งสตางค์ >"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // The office name twice: its own line and "received from".
    EXPECT_EQ(texts.count("โรงเรียนกวดวิชา ก "), 2);
    const PageElement *key = findText(r, 0, "067012C1");
    ASSERT_TRUE(key);
    EXPECT_NEAR(key->box.left(), left + 164.6, 1e-6);
    EXPECT_NEAR(key->box.top(), top + 9.0, 1e-6);
    const PageElement *words = findText(r, 0, "< สามร้อยบาท หนึ่งสตางค์ >");
    ASSERT_TRUE(words);
    EXPECT_NEAR(words->box.left(), left + 3.4, 1e-6);
    EXPECT_DOUBLE_EQ(r.font(*words).size, 12);
    // Two detail rows, numbered.
    EXPECT_TRUE(texts.contains("1"));
    EXPECT_TRUE(texts.contains("2"));
    EXPECT_FALSE(texts.contains("3"));
}

// A group whose documents are all fg_bill 1: total 0.00, no words, no
// documents, and the form still prints its header and footer.
TEST_P(BillingLayouts, FormsOfAGroupWithoutDocumentsPrintZeroAndNoWords)
{
    for (const bool receipt : {false, true}) {
        SCOPED_TRACE(receipt ? "receipt" : "billing note");
        BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
        const BillingFormRequest request = formOf(lists, 3, false);
        // Stops the test if the order of the groups ever changes, since group 3 is taken by number
        // only.
        ASSERT_EQ(request.billingKey, "067012C9");
        const PreparedReport r =
            receipt ? TReceipt(request).preparePages() : TprnBill1(request).preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        const QStringList texts = r.texts(0);
        EXPECT_TRUE(texts.contains("0.00"));
        EXPECT_TRUE(texts.contains("067012C9"));
        EXPECT_TRUE(texts.contains(receipt ? "ผู้รับเงิน" : "ผู้วางบิล"));
        EXPECT_TRUE(textsStartingWith(r, 0, "<").isEmpty());
        EXPECT_TRUE(textsStartingWith(r, 0, "VAT").isEmpty());
    }
}

TEST_P(BillingLayouts, ReceiptKeepsTheNumbersAndDropsTheChequeNoteInEnglish)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "english" : "thai");
        BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
        // Group 2 is 067012C2. The 1000 of VAT-2000005 is left out, so the total is 50.005,
        // rounded to 50.01.
        const BillingFormRequest request = formOf(lists, 2, english);
        const PreparedReport r = TReceipt(request).preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        const QStringList texts = r.texts(0);
        EXPECT_TRUE(texts.contains("VAT-2000004"));
        EXPECT_FALSE(texts.contains("VAT-2000005")); // fg_bill 1
        EXPECT_TRUE(texts.contains("50.01"));
        EXPECT_TRUE(texts.contains("ร้านสอง"));
        EXPECT_TRUE(texts.contains("2 ซอยสอง"));
        const QString words =
            english ? BahtTextEnglish(QStringLiteral("50.01")) : BahtTextThai(QStringLiteral("50.01"));
        EXPECT_TRUE(texts.contains("<" + words + ">"));
        // Comparing with `english` checks both ways at once: the text must be there in one
        // language and missing in the other.
        EXPECT_EQ(texts.contains("RECEIPT"), english);
        EXPECT_EQ(texts.contains("ใบเสร็จรับเงิน"), !english);
        EXPECT_EQ(textsStartingWith(r, 0, "หมายเหตุ").isEmpty(), english);
        EXPECT_EQ(texts.contains("Collecter"), english);
    }
}

TEST_P(BillingLayouts, ListsOfGroupsWithMonthLineAndGrandTotal)
{
    struct Case
    {
        const char *name;
        BillingSide side;
        bool english;
        QStringList rows;
        const char *monthLine, *grandTotal;
    };
    // Debtors: the grand total adds rounded amounts, 300.01 + 50.01 + 0.00 = 350.02, where the raw
    // ones would give 350.01. Creditors: the fg_bill 1 document counts here, and 100.005 + 50.005
    // + 10 = 160.01; rounding each document first would give 160.02. A null month line means that
    // none may be printed.
    const Case cases[] = {
        {"debtors",
         BillingSide::Debtors,
         false,
         {"067012C1", "บริษัท หนึ่ง จำกัด", "300.01", "067012C2", "50.01", "067012C9", "0.00"},
         "เดือน มกราคม พ.ศ. 2567",
         "350.02"},
        {"debtors-english",
         BillingSide::Debtors,
         true,
         {"067012C1", "Report Billing Note", "Grand Total"},
         nullptr,
         "350.02"},
        {"creditors",
         BillingSide::Creditors,
         false,
         {"067014S1", "ผู้ขาย หนึ่ง", "160.01", "รายงานรับ วางบิล"},
         "เดือน มกราคม พ.ศ. 2567",
         "160.01"},
        {"creditors-english",
         BillingSide::Creditors,
         true,
         {"Report Planning Bill", "Supply"},
         "Month 01 Year 2567",
         "160.01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool debtors = c.side == BillingSide::Debtors;
        BillingLists lists(*conn, c.side, provider(), "1");
        // Debtors are chosen by due date, creditors by the month in the billing key. That is why
        // ORV-4000002, due in March but with a key of January, is part of the creditors' 160.01.
        ASSERT_EQ(lists.process(debtors ? range(0, "01/01/2567", "31/01/2567") : month(0, "6701")),
                  BillingLists::Outcome::Groups);
        // currentKey() is read without a showGroup(): after process() it already names a group,
        // and the month line is made from it.
        BillingListRequest request{&lists.groups(), lists.totalField(), lists.currentKey(),
                                   lists.grandTotal(), c.english};
        const PreparedReport r =
            debtors ? TrBillRE(request).preparePages() : TrPbill1(request).preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        const QStringList texts = r.texts(0);
        for (const QString &t : c.rows)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();
        EXPECT_TRUE(texts.contains(c.grandTotal));
        EXPECT_TRUE(texts.contains(c.english ? "Page" : "หน้า"));
        if (c.monthLine)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.monthLine)));
        else
            EXPECT_TRUE(textsStartingWith(r, 0, "เดือน").isEmpty());
    }
}

// Where the four layouts put their key texts: band places plus the margins
// and the heights of the bands above (the footers stand at the bottom).
TEST_P(BillingLayouts, KeyTextsAtTheirPlaces)
{
    enum Layout
    {
        Note,
        Receipt,
        DebtorList,
        CreditorList
    };
    const QString eucrosia = QStringLiteral("EucrosiaUPC");
    const QString cordia = QStringLiteral("CordiaUPC");
    // A footer's top is the page height less the bottom margin, which equals the top one, and the
    // footer's own height: 279.4 - 9.906 - 53.2 = 216.294 for the note and 204.894 for the
    // receipt.
    const double noteFooter = 279.4 - top - 53.2;
    const double receiptFooter = 279.4 - top - 64.6;
    struct Case
    {
        Layout layout;
        const char *text;
        // These members share the names of the margin constants; in the list below plain left and
        // top are the constants, and the members are reached through the case.
        double left, top, points;
        bool bold;
        QString family;
    };
    // Tops add up the bands above: on the note 86.8 of page header, 12.2 of column titles and 7.7
    // for each row before. The debtors' list has margins of 10 instead of the two constants, and
    // its grand total stands below three group rows: 10 + 28.6 + 11.9 + 3 * 7.9 + 2.1 = 76.3.
    // Another group in the fixture would move it down.
    const Case cases[] = {
        {Note, "ใบวางบิล", left + 92.3, top + 4.5, 18, true, eucrosia},
        {Note, "067012C1", left + 164.6, top + 9.0, 14, false, eucrosia},
        {Note, "บริษัท หนึ่ง จำกัด", left + 30.7, top + 67.2, 14, true, eucrosia},
        {Note, "เลขที่ใบส่งของ", left + 39.4, top + 86.8 + 3.4, 14, true, eucrosia},
        {Note, "VAT--2-000001", left + 39.2, top + 86.8 + 12.2 + 1.6, 14, false, eucrosia},
        {Note, "VAT--2-000002", left + 39.2, top + 86.8 + 12.2 + 7.7 + 1.6, 14, false, eucrosia},
        {Note, "< สามร้อยบาท หนึ่งสตางค์ >", left + 3.4, noteFooter + 7.4, 12, false, eucrosia},
        {Note, "300.01", left + 172.0, noteFooter + 6.9, 14, false, cordia},
        {Receipt, "ใบเสร็จรับเงิน", left + 88.9, top + 3.4, 18, true, eucrosia},
        {Receipt, "067012C1", left + 165.4, top + 4.5, 14, false, cordia},
        {Receipt, "1 ถนนหนึ่ง กรุงเทพฯ 10110", left + 13.5, top + 63.8, 12, false, eucrosia},
        {Receipt, "VAT-2000001", left + 32.8, top + 89.7 + 12.7 + 1.3, 12, false, cordia},
        {Receipt, "< สามร้อยบาท หนึ่งสตางค์ >", left + 2.4, receiptFooter + 7.4, 12, false, eucrosia},
        {Receipt, "300.01", left + 173.3, receiptFooter + 6.6, 14, false, cordia},
        {DebtorList, "รายงานการ วางบิล", 10 + 80.4, 10 + 4.2, 18, true, eucrosia},
        {DebtorList, "เดือน มกราคม พ.ศ. 2567", 10 + 68.5, 10 + 14.8, 14, false, eucrosia},
        {DebtorList, "067012C1", 10 + 33.1, 10 + 28.6 + 11.9 + 0.8, 14, false, eucrosia},
        {DebtorList, "350.02", 10 + 156.6, 10 + 28.6 + 11.9 + 3 * 7.9 + 2.1, 14, false, eucrosia},
        {CreditorList, "รายงานรับ วางบิล", left + 87.3, top + 5.0, 18, true, eucrosia},
        {CreditorList, "เดือน มกราคม พ.ศ. 2567", left + 74.3, top + 15.1, 16, false, eucrosia},
        {CreditorList, "067014S1", left + 34.7, top + 28.6 + 11.9 + 0.8, 14, false, eucrosia},
    };
    BillingLists debtors(*conn, BillingSide::Debtors, provider(), "1");
    const BillingFormRequest form = formOf(debtors, 1, false);
    const PreparedReport note = TprnBill1(form).preparePages();
    const PreparedReport receipt = TReceipt(form).preparePages();
    const PreparedReport debtorList =
        TrBillRE({&debtors.groups(), debtors.totalField(), "067012C1", debtors.grandTotal(), false})
            .preparePages();
    BillingLists creditors(*conn, BillingSide::Creditors, provider(), "1");
    ASSERT_EQ(creditors.process(month(0, "6701")), BillingLists::Outcome::Groups);
    const PreparedReport creditorList = TrPbill1({&creditors.groups(), creditors.totalField(),
                                                  creditors.currentKey(), creditors.grandTotal(), false})
                                            .preparePages();
    // Indexed by Layout, so the order here must match the enum.
    const PreparedReport *reports[] = {&note, &receipt, &debtorList, &creditorList};
    for (const Case &c : cases)
        expectTextAt(*reports[c.layout], QString::fromUtf8(c.text), c.left, c.top, c.points, c.bold,
                     c.family);
}

// A long group runs over pages: the page header and footer on each, the
// note's column titles once at the start, the receipt's on every page, and
// the row numbers running on.
TEST_P(BillingLayouts, LongGroupRunsOverPages)
{
    // Written before the lists are processed, so that group 2 takes them in. The numbers run from
    // VAT-2100001 to VAT-2100040 and do not meet those of the fixture. With VAT-2000004 the total
    // is 40 * 10 + 50.005 = 450.005, shown as 450.01.
    for (int n = 1; n <= 40; ++n)
        addDocument("invoice", QStringLiteral("VAT-21%1").arg(n, 5, 10, QLatin1Char('0')), "067012C2",
                    "15/01/2567", 10, 0);
    for (const bool receipt : {false, true}) {
        SCOPED_TRACE(receipt ? "receipt" : "billing note");
        BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
        const BillingFormRequest request = formOf(lists, 2, false);
        const PreparedReport r =
            receipt ? TReceipt(request).preparePages() : TprnBill1(request).preparePages();
        ASSERT_GE(r.pageCount(), 3);
        const QString columnTitle = receipt ? "เลขที่ใบส่งของ/ใบกำกับภาษี" : "เลขที่ใบส่งของ";
        const QString words = "<" + BahtTextThai(QStringLiteral("450.01")) + ">";
        for (int page = 0; page < r.pageCount(); ++page) {
            SCOPED_TRACE(page);
            const QStringList texts = r.texts(page);
            EXPECT_TRUE(texts.contains(receipt ? "ใบเสร็จรับเงิน" : "ใบวางบิล"));
            EXPECT_TRUE(texts.contains(words));
            EXPECT_EQ(texts.contains(columnTitle), receipt || page == 0);
        }
        // The 40 new documents and VAT-2000004 make 41 rows; a row 42 would mean that the fg_bill
        // 1 document VAT-2000005 had slipped in.
        EXPECT_TRUE(r.texts(r.pageCount() - 1).contains("41"));
        EXPECT_FALSE(r.texts(r.pageCount() - 1).contains("42"));
    }
}

KADRILO_ON_BOTH_BACKENDS(BillingLayouts);

} // namespace
