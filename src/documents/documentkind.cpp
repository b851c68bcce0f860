/*
 * Holds the fixed facts of the ten document kinds and derives from them the tax default, the
 * captions and the visible parts of the sales window. Lookups go through documentKind(), which
 * brings the digit into 0-9 before it indexes the table. Table rows and the braced results are
 * filled by position, so a field added or moved in a struct means changing every such list here.
 */
#include "documents/documentkind.h"

#include "admin/counterrebuild.h"

namespace {

// By kind digit 0-9.
const DocumentKind kinds[10] = {
    {0, "invoice", "invoice1", 0, 3, true, true, false, false, false, false, false},
    {1, "invoice", "invoice1", 1, 1, false, true, false, false, false, true, false},
    {2, "invoice", "invoice1", 2, 1, true, true, false, true, false, false, false},
    {3, "order0", "order1", 3, 2, false, false, true, false, false, true, true},
    {4, "order0", "order1", 4, 2, true, false, true, false, true, false, true},
    {5, "tmpord", "tmpord1", 5, 3, false, false, false, false, false, true, true},
    {6, "tmpord", "tmpord1", 5, 3, true, false, false, false, false, false, true},
    {7, "quotation", "quotation1", 7, 4, false, false, false, false, false, true, false},
    {8, "quotation", "quotation1", 7, 4, true, false, false, false, false, false, false},
    {9, "invoice", "invoice1", 9, 3, false, true, false, false, false, true, false},
};

} // namespace

const DocumentKind &documentKind(int digit)
{
    // The second modulo handles negative digits, for which % gives a negative remainder: 13
    // becomes 3, and -3 becomes -3 + 10 = 7.
    return kinds[std::size_t(((digit % 10) + 10) % 10)];
}

QString counterColumnOf(int digit)
{
    return CounterRebuild::counterColumn(digit);
}

int defaultTaxRate(int digit)
{
    return isVatKind(digit) ? 7 : 0;
}

KindCaptions kindCaptions(int digit, bool english)
{
    // Picks one of two UTF-8 literals by the caller's flag, not by lang(), so the captions follow
    // the argument alone.
    const auto t = [english](const char *thai, const char *eng) {
        return english ? QString::fromUtf8(eng) : QString::fromUtf8(thai);
    };
    const QString none = QStringLiteral("------");
    KindCaptions c;
    switch (documentKind(digit).digit) {
    case 1:
        c = {t("ลงทะเบียนเรียน / ขายสินค้า ระบบเหมาจ่าย", "Registration/Sale (no vat) "), t("ใบส่งของ", "Delivery"),
             t("ใบเสร็จ", "Receive"), none};
        break;
    case 2:
        c = {t("ลงทะเบียนเรียน / ขายสินค้า ระบบภาษีมูลค่าเพิ่ม", "Registration/Sale (vat) "),
             t("ใบส่งสินค้า/กำกับ", "Tax Invoice"), t("ใบเสร็จ/กำกับ", "Receipt Tax"), t("เอกสารชุด", "Suite")};
        break;
    case 3:
        c = {t("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "Buy Products"), QStringLiteral("ใบนำเข้า"), none, none};
        break;
    case 4:
        c = {t("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "Buy Products by Tax"), QStringLiteral("ใบนำเข้า"), none, none};
        break;
    case 7:
        // The title is set first because the list on the next line reads it twice, for the title
        // and the first button; the list is complete before it replaces c.
        c.title = t("ใบเข้าเรียน", "Attend Class");
        c = {c.title, c.title, none, none};
        break;
    case 8:
        c.title = t("ใบเสนอราคา", "Quotation");
        c = {c.title, c.title, none, none};
        break;
    default: // 9 and 0
        c = {t("ลงทะเบียนบางส่วน", "Partial Registration"), QString(""), QString(""), QString("")};
        c.depositButton = t("ใบรับเงินชั่วคราว", "Temp Reciepts");
        break;
    }
    const bool vendor = documentKind(digit).digit == 3 || documentKind(digit).digit == 4;
    c.partyCode = vendor ? t("รหัสผู้ขาย", "Vendor Id.") : t("รหัสนักเรียน", "Student Id.");
    c.partyName = vendor ? t("ชื่อผู้ขาย", "Vendor name") : t("ชื่อนักเรียน", "Student name");
    // Kinds 9 and 0 show the amount paid and then the balance, so "Payable" moves from the first
    // label to the second, where the other kinds have the grand total.
    const bool partial = digit % 10 == 9 || digit % 10 == 0;
    c.paidLabel = partial ? t("ชำระแล้ว", "Paid") : t("คงค้าง", "Payable");
    c.dueLabel = partial ? t("คงค้าง", "Payable") : t("รวมสุทธิ", "Grand total");
    return c;
}

KindVisibility kindVisibility(int digit)
{
    // Values stand in the order print buttons, header discount, VAT labels, remark, deposit,
    // transfer. Kind 2 thus shows the buttons and the VAT labels but no header discount.
    switch (documentKind(digit).digit) {
    case 1:
        return {true, true, true, false, false, false};
    case 2:
        return {true, false, true, false, false, false};
    case 3:
    case 4:
        return {false, true, true, true, false, false};
    case 7:
    case 8:
        return {false, true, false, false, false, false};
    case 9:
        return {false, true, false, true, true, true};
    case 0:
        return {false, false, false, true, true, true};
    default: // 5, 6 belong to the purchase window
        return {};
    }
}
