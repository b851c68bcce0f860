/*
 * Keeps one Design record per layout variant and picks the wording that orders and quotations
 * print. The table starts from the defaults of Design, and each block changes only the fields in
 * which its layout differs. It is built once, on the first call to designOf, and read by reference
 * after that, so the set-up code can look a design up again whenever it needs one. The order texts
 * are worked out afresh on each call from variant, kind and language.
 */
#include "layouts/letterdesigns.h"

#include "platform/report/units.h"

#include <tuple>

namespace LetterDesigns {

namespace {

// The variants as differences from the standard Letter layout.
std::vector<Design> allDesigns()
{
    // Indexed by the enumerator's value, so ReportCodes has to be the highest Variant; one added
    // after it would index past the end.
    std::vector<Design> all(size_t(Variant::ReportCodes) + 1);
    const auto at = [&](Variant v, const char *name) -> Design & {
        // The references handed out stay valid because the vector is never resized after this
        // point.
        Design &d = all[size_t(v)];
        d.className = name;
        return d;
    };
    // The party of the document's own row: a customer or a supplier.
    const auto ofRow = [](Design &d, Caption code, Caption name, Caption staff) {
        // Leaves partyFromRow alone: a caller that does not set it takes the address from the row
        // but name, branch and tax id from the request's customer.
        d.custCode = code;
        d.custName = name;
        d.staff = staff;
        d.addressFromRow = d.phoneLeadingBlank = true;
    };
    const Caption customerCode{"รหัสลูกค้า", "Cust No"}, customerName{"ชื่อลูกค้า", "Cust Name"};
    const Caption salesman{"พนักงานขาย", "Sale"};

    Design &standard = at(Variant::Standard, "TfPrnDO8");
    // Row heights and captions stay at the defaults, 11.1 and 5.3.
    standard.rowNumbers = standard.points = true;

    Design &big = at(Variant::BigFont, "TfPrnDO8b");
    big.dataPoints = big.detailPoints = big.figurePoints = big.amountPoints = 14;
    big.rowHigh = 17.7;
    big.rowLow = 5.8;
    ofRow(big, customerCode, customerName, salesman);
    big.partyFromRow = true;

    Design &extra = at(Variant::ExtraBigFont, "TfPrnDO8x");
    extra.dataPoints = 14;
    extra.captionPoints = extra.detailPoints = 16;
    extra.figurePoints = extra.amountPoints = 18;
    extra.rowHigh = 16.1;
    extra.rowLow = 8.5;
    ofRow(extra, customerCode, customerName, salesman);
    // The tax-id caption then stays out of the caption set and keeps its Thai text in English
    // prints.
    extra.englishTaxIdCaption = false;

    Design &deposit = at(Variant::Deposit, "TfPrnEARN8");
    deposit.rowHigh = Units::fromPixels(64);
    deposit.rowLow = Units::fromPixels(20);
    ofRow(deposit, customerCode, customerName, salesman);
    deposit.receipt = true;

    Design &booking = at(Variant::Booking, "TfPrnBOOK8");
    // No ofRow here: a booking takes its address from the request's customer, and its office phone
    // line has no leading blank.
    booking.rowHigh = Units::fromPixels(42);
    booking.rowLow = Units::fromPixels(20);
    booking.custCode = {"รหัสนักเรียน", "Student No"};
    booking.custName = {"ชื่อนักเรียน", "Student Name"};
    booking.staff = {"ครู/พนักงาน", "Staff"};
    booking.rowNumbers = booking.receipt = true;

    Design &requisition = at(Variant::Requisition, "TfPrnSTORE8");
    requisition.rowHigh = 16.9;
    ofRow(requisition, customerCode, {"ชื่อลูกค้า", "Name"}, salesman);

    Design &order = at(Variant::PurchaseOrder, "TfPrnORD3");
    // Equal heights keep every row the same size; the detail handler prints no attribute lines for
    // this layout or the quotation.
    order.rowHigh = order.rowLow = Units::fromPixels(23);
    ofRow(order, {"รหัสผู้ขาย", "Vendor No"}, {"ชื่อผู้ขาย", "Vendor Name"}, salesman);
    order.partyFromRow = true;

    Design &quotation = at(Variant::Quotation, "TfPrnQUO3");
    quotation.rowHigh = quotation.rowLow = 6.35;
    ofRow(quotation, customerCode, customerName, salesman);
    quotation.partyFromRow = true;

    // The Thai-only layouts: their English captions are their Thai ones.
    const Caption thaiCode{"รหัสลูกค้า", "รหัสลูกค้า"}, thaiName{"ชื่อลูกค้า", "ชื่อลูกค้า"};
    const Caption thaiStaff{"พนักงานขาย", "พนักงานขาย"};
    // The braced list compiles only if all tuples deduce to one type, so heights must be doubles:
    // 18.3 fits, a plain 18 would not.
    for (const auto &[v, name, high, low] :
         {std::tuple{Variant::PurchaseOrderReport, "TPrnORD3", Units::fromPixels(69), Units::fromPixels(25)},
          std::tuple{Variant::QuotationReport, "TPrnQUO3", Units::fromPixels(69), Units::fromPixels(25)},
          std::tuple{Variant::ReportRowNumbers, "TPrnDO9", 18.3, 6.6},
          std::tuple{Variant::ReportCodes, "TPrnDO8", 18.3, 6.6}}) {
        Design &d = at(v, name);
        d.rowHigh = high;
        d.rowLow = low;
        ofRow(d, thaiCode, thaiName, thaiStaff);
        d.partyFromRow = true;
    }
    return all;
}

} // namespace

const Design &designOf(Variant v)
{
    // A function-local static is initialised once, even with several threads calling. The index
    // below is unchecked.
    static const std::vector<Design> designs = allDesigns();
    return designs[size_t(v)];
}

OrderTexts orderTexts(Variant v, int kind, bool english)
{
    const auto tr = [&](const char *th, const char *en) { return QString::fromUtf8(english ? en : th); };
    // The kinds for which fillAmounts prints tax on orders: 6 for a purchase order, 8 for a
    // quotation.
    const bool vat = kind == 6 || kind == 8;
    OrderTexts t;
    t.reference = tr("อ้างถึง", "Ref.");
    switch (v) {
    case Variant::PurchaseOrder:
        t.title = tr("ใบสั่งซื้อ", "Purchase Order");
        if (!vat)
            t.reference = QStringLiteral("Ref.");
        t.tax = vat ? tr("ภาษี [VAT]", "VAT") : QString();
        // VAT and note exclude each other: kind 6 gives a tax caption and no note, kind 5 the
        // asterisks and an empty tax caption.
        t.note = vat ? QString() : QStringLiteral("*** ");
        t.first = tr("ผู้สั่งซื้อ", "Order by");
        t.fourth = tr("ผู้จัดการ", "Manager");
        break;
    case Variant::PurchaseOrderReport:
    case Variant::QuotationReport:
        t.title = v == Variant::PurchaseOrderReport ? QStringLiteral("ใบสั่งซื้อ") : QStringLiteral("ใบเสนอราคา");
        t.tax = vat ? QStringLiteral("ภาษี [VAT]") : QString();
        t.note =
            v == Variant::PurchaseOrderReport ? QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้") : QString();
        t.first = v == Variant::PurchaseOrderReport ? QStringLiteral("ผู้สั่งซื้อ") : QStringLiteral("ผู้เสนอราคา");
        t.fourth = QStringLiteral("ผู้จัดการ");
        break;
    case Variant::Quotation:
        t.title = kind == 8 ? tr("ใบเสนอราคา", "Quotation") : tr("ใบเข้าเรียน", "Attend Class");
        t.reference = QStringLiteral("Ref.");
        t.tax = vat ? tr("ภาษี", "Vat") : QString();
        // In English the two lines print without captions.
        t.first = tr("นักเรียน", "");
        t.fourth = tr("ผู้สอน", "");
        break;
    // Other variants get the reference caption alone; the remaining texts stay empty.
    default:
        break;
    }
    return t;
}

} // namespace LetterDesigns
