#include "layouts/lettersaleslayout.h"

#include "layouts/layoutblocks.h"
#include "layouts/layoutcaptions.h"
#include "layouts/salestitles.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"

#include <tuple>
#include <vector>

namespace {

// The band heights shared by every Letter layout and the usable width of
// the band (Letter less both margins at the largest left offset).
constexpr double kHeaderHeight = 91.0;
constexpr double kFooterHeight = 81.8;
constexpr double kWidth = 200;

using Variant = LetterSalesLayout::Variant;

// The orders and quotations: a party of their own, kinds 5 to 8.
bool orderLayout(Variant v)
{
    return v == Variant::PurchaseOrder || v == Variant::PurchaseOrderReport || v == Variant::Quotation ||
           v == Variant::QuotationReport;
}

// Thai only, whatever the language flag.
bool reportClass(Variant v)
{
    return v == Variant::ReportRowNumbers || v == Variant::ReportCodes;
}

bool thaiOnly(Variant v)
{
    return v == Variant::PurchaseOrderReport || v == Variant::QuotationReport || reportClass(v);
}

// The texts of an order or a quotation by layout, kind and language.
struct OrderTexts
{
    QString title, reference, tax, note, first, fourth;
};

OrderTexts orderTexts(Variant v, int kind, bool english)
{
    const auto tr = [&](const char *th, const char *en) { return QString::fromUtf8(english ? en : th); };
    const bool vat = kind == 6 || kind == 8;
    OrderTexts t;
    t.reference = tr("อ้างถึง", "Ref.");
    switch (v) {
    case Variant::PurchaseOrder:
        t.title = tr("ใบสั่งซื้อ", "Purchase Order");
        if (!vat)
            t.reference = QStringLiteral("Ref.");
        t.tax = vat ? tr("ภาษี [VAT]", "VAT") : QString();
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
    default:
        break;
    }
    return t;
}

// What the variants print differently.
struct Design
{
    const char *className = "";
    double dataPoints = 12, captionPoints = 14, detailPoints = 12, figurePoints = 12, amountPoints = 12;
    // Detail row heights with and without the attribute lines.
    double rowHigh = 11.1, rowLow = 5.3;
    // Captions the variant's form holds.
    Caption custCode{"รหัสนักเรียน", "Cust No"}, custName{"ชื่อนักเรียน", "Cust Name"}, staff{"พนักงาน", "Sale"};
    bool rowNumbers = false;        // the first column follows the row-number option
    bool partyFromRow = false;      // name, branch and tax id from the party row
    bool addressFromRow = false;    // the two address lines from the party row
    bool points = false;            // reward points label
    bool phoneLeadingBlank = false; // " Tel. " in the office phone line
    bool receipt = false;           // paid and outstanding lines, fixed Thai signatures
    bool englishTaxIdCaption = true;
};

// The variants as differences from the standard Letter layout.
std::vector<Design> allDesigns()
{
    std::vector<Design> all(size_t(Variant::ReportCodes) + 1);
    const auto at = [&](Variant v, const char *name) -> Design & {
        Design &d = all[size_t(v)];
        d.className = name;
        return d;
    };
    // The party of the document's own row: a customer or a supplier.
    const auto ofRow = [](Design &d, Caption code, Caption name, Caption staff) {
        d.custCode = code;
        d.custName = name;
        d.staff = staff;
        d.addressFromRow = d.phoneLeadingBlank = true;
    };
    const Caption customerCode{"รหัสลูกค้า", "Cust No"}, customerName{"ชื่อลูกค้า", "Cust Name"};
    const Caption salesman{"พนักงานขาย", "Sale"};

    Design &standard = at(Variant::Standard, "TfPrnDO8");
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
    extra.englishTaxIdCaption = false;

    Design &deposit = at(Variant::Deposit, "TfPrnEARN8");
    deposit.rowHigh = Units::fromPixels(64);
    deposit.rowLow = Units::fromPixels(20);
    ofRow(deposit, customerCode, customerName, salesman);
    deposit.receipt = true;

    Design &booking = at(Variant::Booking, "TfPrnBOOK8");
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

const Design &designOf(Variant v)
{
    static const std::vector<Design> designs = allDesigns();
    return designs[size_t(v)];
}

const Caption kTaxId{"เลขประจำตัวผู้เสียภาษี", "Tax ID."};
const Caption kReference{"อ้างถึง", "Ref."};
const Caption kDiscPercent{"ลด%", "Disc %."};
const Caption kTotal{"รวมเงิน ", "Total"};
const Caption kAfter{"ราคาหลังหักส่วนลด", "After discount"};
const Caption kTax{"ภาษี", "Tax"};
const Caption kGrand{"รวมเงินทั้งสิ้น", "Grand Total"};
const Caption kReceived{"** ได้รับสินค้าตามรายการข้างบนนี้แล้ว",
                        "** Received above goods in good order and condition"};
const Caption kSignatures[] = {
    {"ผู้รับของ", "Receiver"}, {"ผู้ส่งของ", "Delivered By"}, {"ผู้รับเงิน", "Collector"}, {"ผู้จัดการ", "Manager"}};
const Caption kReceiptTitle{"ใบรับเงินชั่วคราว", "Temp Reciepts"};
const Caption kDepositPaid{"ได้ชำระมัดจำไว้เป็นจำนวนเงิน", "Paid"};
const Caption kBookingPaid{"ได้ชำระไว้เป็นจำนวนเงิน", "Paid"};
const Caption kOutstanding{"คงค้างชำระอีก", "Payable"};
const Caption kBaht{"บาท", "Bath"};

QStringList paymentLines(bool english)
{
    if (english)
        return {QStringLiteral("Being paid for"), QStringLiteral("() Cash"), QStringLiteral("() Credit Card"),
                QStringLiteral("() Cashier Cheque ") + QString(104, QLatin1Char('.')), QString()};
    return {QStringLiteral("ชำระเงินโดย"), QStringLiteral("(  ) เงินสด"),
            QStringLiteral("(  ) บัตรเครดิต  ") + QString(111, QLatin1Char('.')),
            QStringLiteral("(  ) เช็คธนาคาร .................... สาขา .................... เลขที่ "
                           ".................... ลงวันที่ ...................."),
            QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )")};
}

// The two address lines of the big-font layouts and the deposit receipt:
// street lines, then province, postal code, phone and fax.
std::pair<QString, QString> twoAddressLines(const PrintCustomer &c)
{
    QString first = c.CUST_ADD1.trimmed();
    if (!c.CUST_ADD2.trimmed().isEmpty())
        first += QLatin1Char(' ') + c.CUST_ADD2.trimmed();
    QString second = blankJoined({c.CUST_ADD4, c.CUST_ZIP});
    second += partyPhone(c);
    return {first, second};
}

} // namespace

// The printables the set-up fills in.
struct LetterSalesLayout::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *subtitle = nullptr, *points = nullptr;
    std::vector<Shape *> frames; // party box, divider, column row, words box
    CaptionSet captions;         // every caption of the header and the totals
    std::vector<Label *> taxIdCaption;
    Label *firstColumnCaption = nullptr, *attnCaption = nullptr;
    Label *custNo = nullptr, *custAttn = nullptr, *custCard = nullptr, *custName = nullptr;
    Label *custAddress = nullptr, *custPhone = nullptr, *reference = nullptr;
    Label *date = nullptr, *number = nullptr, *staff = nullptr, *term = nullptr, *dueDate = nullptr;
    DataField *lineCode = nullptr;
    SystemData *lineNumber = nullptr;
    Label *attribLine = nullptr, *attribLine2 = nullptr;
    Label *received = nullptr;
    std::vector<Label *> payment;
    TotalRow total, discount, afterDiscount, tax, grandTotal;
    Label *taxRate = nullptr, *percent = nullptr;
    WordsBox words;
    // Paid and outstanding lines of the receipts: caption, amount, currency.
    std::array<Label *, 3> paid{}, outstanding{};
    // What a requisition leaves out: prices, amounts, totals, words, terms.
    std::vector<Printable *> money;
    Label *quantityTotal = nullptr; // TPrnDO9: the quantities added up
    SignatureBoxes signatures;
};

LetterSalesLayout::LetterSalesLayout(const DocumentPrintRequest &request, Variant variant)
    : DocumentLayout(request, QString::fromLatin1(designOf(variant).className),
                     designOf(variant).partyFromRow || designOf(variant).addressFromRow),
      mVariant(variant), mParts(std::make_unique<Parts>())
{
    page().setPaper(PageSetup::Paper::Letter);
    page().setMargins(0, 0, 12.5, 5.08);
    setFont(thaiFont(12));
    if (thaiOnly(variant))
        readOfficeSettings();
    build();
}

LetterSalesLayout::~LetterSalesLayout() = default;

void LetterSalesLayout::build()
{
    const Design &d = designOf(mVariant);
    Parts &p = *mParts;
    const ReportFont data = thaiFont(d.dataPoints);
    const ReportFont caption = thaiFont(d.captionPoints, ReportFont::Bold);
    CaptionSet &cs = p.captions;

    // Page header: logo, office lines, title, party box, right column, column row.
    Band &h = *addBand(BandKind::PageHeader, kHeaderHeight);
    p.logo = h.addImage({0, 0, 15.9, 15.9});
    p.office = addOfficeBlock(h, 22.2, 0, 120, 6, thaiFont(18, ReportFont::Bold), thaiFont(12));
    p.points = h.addLabel(textLine(kWidth - 55, 0, 55), {}, thaiFont(12), Qt::AlignRight);
    p.title = h.addLabel(textLine(40, 28, 120, 18), {}, thaiFont(18, ReportFont::Bold), Qt::AlignHCenter);
    p.subtitle = h.addLabel(textLine(40, 37, 120), {}, thaiFont(12), Qt::AlignHCenter);

    constexpr double boxTop = 44, boxHeight = 38, divider = 134;
    const double rowStep = 6.2;
    p.frames.push_back(h.addRectangle({0, boxTop, kWidth, boxHeight}));
    p.frames.push_back(h.addVerticalLine(divider, boxTop, boxHeight));
    const double cp = d.captionPoints, dp = d.dataPoints;
    const double r0 = boxTop + 0.5;
    cs.add(h, textLine(2, r0, 30, cp), d.custCode, caption);
    p.custNo = h.addLabel(textLine(33, r0, 30, dp), {}, data);
    p.attnCaption = h.addLabel(textLine(64, r0, 10, cp), QStringLiteral("Ref."), caption);
    p.custAttn = h.addLabel(textLine(75, r0, 57, dp), {}, data);
    Label *taxIdCaption =
        h.addLabel(textLine(2, r0 + rowStep, 40, cp), QString::fromUtf8(kTaxId.thai), caption);
    p.taxIdCaption.push_back(taxIdCaption);
    if (d.englishTaxIdCaption)
        cs.add(taxIdCaption, kTaxId);
    p.custCard = h.addLabel(textLine(43, r0 + rowStep, 89, dp), {}, data);
    cs.add(h, textLine(2, r0 + 2 * rowStep, 30, cp), d.custName, caption);
    p.custName = h.addLabel(textLine(33, r0 + 2 * rowStep, 99, dp), {}, data);
    cs.add(h, textLine(2, r0 + 3 * rowStep, 30, cp), LayoutCaptions::address, caption);
    p.custAddress = h.addLabel(textLine(33, r0 + 3 * rowStep, 99, dp), {}, data);
    p.custPhone = h.addLabel(textLine(33, r0 + 4 * rowStep, 99, dp), {}, data);
    cs.add(h, textLine(2, r0 + 5 * rowStep, 30, cp), kReference, caption);
    p.reference = h.addLabel(textLine(33, r0 + 5 * rowStep, 99, dp), {}, data);

    const double rc = divider + 2, rv = divider + 30, rw = kWidth - rv - 1;
    cs.add(h, textLine(rc, r0, 27, cp), LayoutCaptions::date, caption);
    p.date = h.addLabel(textLine(rv, r0, rw, dp), {}, data);
    cs.add(h, textLine(rc, r0 + rowStep, 27, cp), LayoutCaptions::number, caption);
    p.number = h.addLabel(textLine(rv, r0 + rowStep, rw, dp), {}, data);
    cs.add(h, textLine(rc, r0 + 2 * rowStep, 27, cp), d.staff, caption);
    p.staff = h.addLabel(textLine(rv, r0 + 2 * rowStep, rw, dp), {}, data);
    p.money.push_back(cs.add(h, textLine(rc, r0 + 3 * rowStep, 27, cp), LayoutCaptions::term, caption));
    p.term = h.addLabel(textLine(rv, r0 + 3 * rowStep, rw, dp), {}, data);
    p.money.push_back(cs.add(h, textLine(rc, r0 + 4 * rowStep, 27, cp), LayoutCaptions::due, caption));
    p.dueDate = h.addLabel(textLine(rv, r0 + 4 * rowStep, rw, dp), {}, data);

    // Column row; the same columns as the detail rows.
    struct Column
    {
        double left, width;
        Qt::Alignment align;
    };
    const Column code{1, 22, Qt::AlignLeft}, desc{24, 80, Qt::AlignLeft}, qty{105, 22, Qt::AlignRight},
        unit{129, 15, Qt::AlignLeft}, unitPrice{145, 22, Qt::AlignRight}, disc{168, 12, Qt::AlignRight},
        amount{181, kWidth - 182, Qt::AlignRight};
    constexpr double columnTop = 83;
    p.frames.push_back(h.addRectangle({0, columnTop, kWidth, 7.5}));
    auto columnCaption = [&](const Column &c, const Caption &text) {
        return cs.add(h, textLine(c.left, columnTop + 0.5, c.width, cp), text, caption, c.align);
    };
    // The first column's caption follows the row numbers; set at fill.
    p.firstColumnCaption = h.addLabel(textLine(code.left, columnTop + 0.5, code.width, cp), {}, caption);
    columnCaption(desc, LayoutCaptions::description);
    columnCaption(qty, LayoutCaptions::qty);
    columnCaption(unit, LayoutCaptions::unit);
    for (Label *l : {columnCaption(unitPrice, LayoutCaptions::unitPrice), columnCaption(disc, kDiscPercent),
                     columnCaption(amount, LayoutCaptions::amount)})
        p.money.push_back(l);

    // Detail rows: code and name in the detail font, figures in theirs.
    Band &r = *addBand(BandKind::Detail, d.rowHigh);
    DataSet *set = lines();
    const ReportFont text = thaiFont(d.detailPoints);
    const ReportFont figure = mVariant == Variant::ExtraBigFont ? figureFont(d.figurePoints) : text;
    const double rowLine = Units::fromPoints(d.detailPoints) * 1.2;
    p.lineCode =
        r.addField(textLine(code.left, 0, code.width, d.detailPoints), set, QStringLiteral("pro_no"), text);
    p.lineNumber = r.addSystemData(textLine(code.left, 0, code.width, d.detailPoints),
                                   SystemData::Kind::DetailNumber, {}, figureFont(d.detailPoints));
    r.addField(textLine(desc.left, 0, desc.width, d.detailPoints), set, QStringLiteral("pro_name"), text);
    p.attribLine = r.addLabel(textLine(desc.left, rowLine, desc.width, d.detailPoints), {}, text);
    p.attribLine2 = r.addLabel(textLine(desc.left, 2 * rowLine, desc.width, d.detailPoints), {}, text);
    r.addField(textLine(qty.left, 0, qty.width, d.figurePoints), set, QStringLiteral("pro_qty"), figure,
               qty.align, QStringLiteral("###,###,##0.00"));
    r.addField(textLine(unit.left, 0, unit.width, d.detailPoints), set, QStringLiteral("pro_unit"), text);
    p.money.push_back(r.addField(textLine(unitPrice.left, 0, unitPrice.width, d.figurePoints), set,
                                 QStringLiteral("unit_price"), figure, unitPrice.align,
                                 QStringLiteral("##,###,##0.00")));
    p.money.push_back(r.addField(textLine(disc.left, 0, disc.width, d.figurePoints), set,
                                 QStringLiteral("discount"), figure, disc.align));
    p.money.push_back(r.addField(textLine(amount.left, 0, amount.width, d.figurePoints), set,
                                 QStringLiteral("price"), figure, amount.align,
                                 QStringLiteral("###,###,##0.00")));
    r.onBeforePrint([this](Band &band, bool &) {
        const Design &d = designOf(mVariant);
        Parts &p = *mParts;
        const QString attrib = lines()->text(QStringLiteral("attrib"));
        const QString attrib2 = lines()->text(QStringLiteral("attrib2"));
        bool high = false;
        QString first, second;
        switch (mVariant) {
        case Variant::Standard:
        case Variant::Booking:
            // One line of both texts, by the attribute option.
            high = request().attribLine == QLatin1String("1") && !attrib2.isEmpty();
            first = attrib.isEmpty() ? attrib2 : attrib + QStringLiteral("  ") + attrib2;
            break;
        case Variant::BigFont:
        case Variant::Deposit:
        case Variant::Requisition:
        case Variant::ReportRowNumbers:
        case Variant::ReportCodes:
            high = !attrib2.isEmpty();
            first = attrib;
            second = attrib2;
            break;
        case Variant::ExtraBigFont:
            high = !attrib2.isEmpty();
            first = attrib;
            break;
        case Variant::PurchaseOrder:
        case Variant::Quotation:
            break;
        case Variant::PurchaseOrderReport:
        case Variant::QuotationReport:
            // Two lines under a detail text, one under a lot alone.
            high = !attrib.isEmpty() || !attrib2.isEmpty();
            first = attrib;
            second = attrib2;
            break;
        }
        double height = high ? d.rowHigh : d.rowLow;
        if ((mVariant == Variant::PurchaseOrderReport || mVariant == Variant::QuotationReport) &&
            attrib2.isEmpty() && high)
            height = Units::fromPixels(51);
        band.setHeight(height);
        p.attribLine->setText(first);
        p.attribLine->setVisible(high);
        p.attribLine2->setText(second);
        p.attribLine2->setVisible(high && !second.isEmpty());
    });

    // Page footer: received line or the receipts' paid and outstanding
    // lines, payment block, totals, words, signatures.
    Band &f = *addBand(BandKind::PageFooter, kFooterHeight);
    // The report-class layouts print their footer on the last page only,
    // counted by a first preparation (the footer's room stays on every page).
    f.onBeforePrint([this](Band &, bool &print) {
        if (reportClass(mVariant) && request().pageTotal > 0)
            print = pageNumber() >= request().pageTotal;
    });
    f.addHorizontalLine(0, 0, kWidth);
    p.received = f.addLabel(textLine(1, 1, 125), {}, thaiFont(12));
    for (int i = 0; i < 5; ++i)
        p.payment.push_back(f.addLabel(textLine(1, 7 + i * 4.8, 127, 11), {}, thaiFont(11)));
    for (int i = 0; i < 3; ++i) {
        const double lefts[] = {1, 62, 100}, widths[] = {60, 37, 20};
        p.paid[size_t(i)] = f.addLabel(textLine(lefts[i], 3, widths[i], 14), {}, thaiFont(14),
                                       i == 1 ? Qt::AlignRight : Qt::AlignLeft);
        p.outstanding[size_t(i)] = f.addLabel(textLine(lefts[i], 12, widths[i], 14), {}, thaiFont(14),
                                              i == 1 ? Qt::AlignRight : Qt::AlignLeft);
    }
    const ReportFont totalCaption = thaiFont(16, ReportFont::Bold);
    const ReportFont amountFont = figureFont(d.amountPoints);
    constexpr double capLeft = 130, figLeft = 165, rowH = 7.5;
    const auto captionBox = [&](int row, double width) {
        return textLine(capLeft, 1 + row * rowH, width, 16);
    };
    const auto valueBox = [&](int row) {
        return textLine(figLeft, 1 + row * rowH, kWidth - figLeft - 1, d.amountPoints);
    };
    p.total = addTotalRow(f, captionBox(0, 37), valueBox(0), kTotal, totalCaption, amountFont, cs);
    p.discount = addTotalRow(f, captionBox(1, 37), valueBox(1), LayoutCaptions::discount, totalCaption,
                             amountFont, cs);
    p.afterDiscount = addTotalRow(f, captionBox(2, 37), valueBox(2), kAfter, totalCaption, amountFont, cs);
    p.tax = addTotalRow(f, captionBox(3, 14), valueBox(3), kTax, totalCaption, amountFont, cs);
    p.taxRate =
        f.addLabel(textLine(capLeft + 14, 2 + 3 * rowH, 14, d.amountPoints), {}, amountFont, Qt::AlignRight);
    p.percent =
        f.addLabel(textLine(capLeft + 29, 2 + 3 * rowH, 6, d.amountPoints), QStringLiteral("%"), amountFont);
    p.grandTotal = addTotalRow(f, captionBox(4, 37), valueBox(4), kGrand, totalCaption, amountFont, cs);
    p.words = addWordsBox(f, {0, 1 + 4 * rowH, 128, 7.5}, thaiFont(12, ReportFont::Italic));
    p.frames.push_back(p.words.frame);
    for (const TotalRow *row : {&p.total, &p.discount, &p.afterDiscount, &p.tax, &p.grandTotal}) {
        p.money.push_back(row->caption);
        p.money.push_back(row->value);
    }
    for (Printable *part : std::initializer_list<Printable *>{p.taxRate, p.percent, p.words.frame,
                                                              p.words.words, p.points, p.term, p.dueDate})
        p.money.push_back(part);
    p.signatures = addSignatureBoxes(f, 4, 2, 50, 46, 46, 22, thaiFont(12));
    p.quantityTotal = f.addLabel(textLine(1, 31, 120), {}, thaiFont(12));
    p.quantityTotal->setVisible(false);
}

bool LetterSalesLayout::fill(const PrintedDocument &doc)
{
    const Design &d = designOf(mVariant);
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const SettingsRow &s = doc.settings;
    const int kind = rq.docKind;
    const int type = rq.docType;
    // The report-class order prints Thai whatever the flag.
    const bool english = doc.english() && !thaiOnly(mVariant);

    // Captions by language and the first column.
    p.captions.apply(english);
    const bool rowNumbers = d.rowNumbers && rq.rowNo != QLatin1String("0");
    if (d.rowNumbers)
        p.firstColumnCaption->setText(
            english && mVariant == Variant::Booking
                ? QStringLiteral("Code")
                : pick(rowNumbers ? Caption{"ลำดับ", "Item"} : Caption{"รหัส", "Code"}, english));
    else
        p.firstColumnCaption->setText(pick({"รหัสสินค้า", "Code"}, english));
    p.lineCode->setVisible(!rowNumbers);
    p.lineNumber->setVisible(rowNumbers);

    setOffsetMargins(page(), s, 12.5);

    // Titles and the parts they show. The receipts have no rule for the
    // kinds and types their buttons pass: their own title stands.
    const PrintCustomer &party = d.addressFromRow ? doc.party : rq.customer;
    const LetterTitles t =
        letterTitles(kind, type, english, fullTaxInvoice(party.CUST_ATTN, party.CUST_CARD));
    const bool documentSet = !d.receipt && kind == 2 && type == 0;
    const bool signatureRow = !d.receipt && t.known && !documentSet;
    if (d.receipt) {
        p.title->setText(pick(kReceiptTitle, english));
        p.subtitle->setText({});
    } else {
        p.title->setText(t.title);
        p.subtitle->setText(t.subtitle);
    }
    p.received->setText(signatureRow ? pick(kReceived, english) : QString());
    const QStringList pay = paymentLines(english);
    for (int i = 0; i < int(p.payment.size()); ++i) {
        p.payment[size_t(i)]->setText(pay.value(i));
        p.payment[size_t(i)]->setVisible(!d.receipt && t.payment && !(english && i == 4));
    }

    // Paper style: a pre-printed form carries frames and captions; a
    // document set prints neither, nor its title.
    const bool blankPaper = s.LINE1 == QLatin1String("1") && !documentSet;
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    p.firstColumnCaption->setVisible(blankPaper);
    for (Label *l : p.taxIdCaption)
        l->setVisible(blankPaper && mVariant != Variant::Deposit);
    p.attnCaption->setVisible(blankPaper && mVariant == Variant::Booking);
    p.title->setVisible(!documentSet);
    p.subtitle->setVisible(!documentSet);

    for (size_t i = 0; i < 4; ++i) {
        if (d.receipt) {
            p.signatures.set(i, QString::fromUtf8(kSignatures[i].thai), true, blankPaper);
            continue;
        }
        Caption c = kSignatures[i];
        if (mVariant == Variant::ExtraBigFont && kind == 1 && type == 1 && (i == 0 || i == 2))
            c = i == 0 ? Caption{"ผู้รับของ", "Reciever"} : Caption{"ผู้รับเงิน", "Payee"};
        p.signatures.set(i, pick(c, english), signatureRow && (i != 2 || t.collector), blankPaper);
    }
    const bool taxAmount = d.receipt ? false : t.taxLines || (kind == 2 && documentSet);
    p.tax.caption->setVisible(blankPaper && (d.receipt || t.taxLines));
    p.percent->setVisible(blankPaper && !d.receipt && t.taxLines);
    p.taxRate->setVisible(d.receipt || taxAmount);
    p.tax.value->setVisible(d.receipt || taxAmount);

    // Office lines and the logo.
    OfficeStyle officeStyle{mVariant != Variant::Requisition, d.phoneLeadingBlank};
    if (orderLayout(mVariant) || reportClass(mVariant)) {
        officeStyle.nameAsStored = true;
        officeStyle.englishTaxId = "Tax ID  ";
    }
    p.office.set(officeLines(s, english, officeStyle));
    p.office.moveLeft(placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), rq.appPath) ? 22.2 : 2.6, true);

    // Party lines: the customer handed over, or the party row.
    const PrintCustomer &named = d.partyFromRow ? doc.party : rq.customer;
    p.custName->setText(named.CUST_NAME);
    const bool nameOnly = mVariant == Variant::Deposit;
    p.custAttn->setText(nameOnly ? QString() : named.CUST_ATTN);
    p.custCard->setText(nameOnly ? QString() : named.CUST_CARD);
    if (d.addressFromRow) {
        const auto [first, second] = twoAddressLines(doc.party);
        p.custAddress->setText(first);
        p.custPhone->setText(second);
    } else {
        p.custAddress->setText(partyAddress(rq.customer));
        p.custPhone->setText(partyPhone(rq.customer));
    }
    p.custNo->setText(doc.text("cust_no"));
    p.reference->setText(doc.text("ref_order"));
    p.date->setText(doc.text("inv_date"));
    p.staff->setText(doc.text("sale_no"));
    p.term->setText(doc.text("cust_cre"));
    p.dueDate->setText(doc.text("due_date"));
    p.number->setText(printedNumber(rq.docNo));

    fillAmounts(doc, english);

    // Dates and points.
    const bool dates = s.HIDE_DATE != QLatin1String("0");
    p.date->setVisible(dates);
    p.dueDate->setVisible(dates);
    p.points->setVisible(d.points && s.HIDE_POINT != QLatin1String("0"));
    p.points->setText(pointsText(rq.points, english));
    if (mVariant == Variant::Requisition)
        fillRequisition(english, s.LINE1 == QLatin1String("1") && type != 0, type == 0);
    if (orderLayout(mVariant))
        fillPurchaseOrder(english, s.LINE1 != QLatin1String("0"));
    if (reportClass(mVariant))
        fillReportClass(blankPaper);
    return true;
}

void LetterSalesLayout::fillReportClass(bool blankPaper)
{
    Parts &p = *mParts;
    const int kind = request().docKind, type = request().docType;
    // Full titles over their English line; the received line and the
    // signatures of the design for the other kinds and types.
    struct Row
    {
        int kind, type;
        const char *title, *english;
        bool tax, collector, payment;
    };
    static const Row rows[] = {
        {1, 1, "ใบส่งของ", "DELIVERY ORDER", false, false, false},
        {1, 2, "ใบเสร็จรับเงิน", "RECEIPT", false, true, true},
        {2, 1, "ใบส่งสินค้า/ใบกำกับภาษี", "TAX INVOICE", true, false, false},
        {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", true, true, true},
    };
    const Row *row = nullptr;
    for (const Row &r : rows)
        if (r.kind == kind && r.type == type)
            row = &r;
    const bool documentSet = kind == 2 && type == 0;
    p.title->setText(row           ? QString::fromUtf8(row->title)
                     : documentSet ? QString()
                                   : QStringLiteral("ใบส่งของชั่วคราว"));
    p.subtitle->setText(row ? QString::fromLatin1(row->english) : QString());
    p.received->setText(row ? QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว")
                            : QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"));
    p.received->setVisible(!documentSet);
    const bool taxLines = row ? row->tax : !documentSet;
    p.tax.caption->setText(taxLines || documentSet ? QStringLiteral("ภาษี [VAT]") : QString());
    p.tax.caption->setVisible(blankPaper);
    p.percent->setVisible(taxLines && blankPaper);
    p.taxRate->setVisible(taxLines || documentSet);
    const QString names[] = {QStringLiteral("ผู้รับของ"), QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"),
                             QStringLiteral("ผู้จัดการ")};
    for (size_t i = 0; i < 4; ++i) {
        const bool shown = !documentSet && (i != 2 || !row || row->collector);
        p.signatures.set(i, names[i], shown, blankPaper);
    }
    const bool payment = row ? row->payment : !documentSet;
    for (size_t i = 0; i < p.payment.size(); ++i)
        p.payment[i]->setVisible(payment);
    for (Label *l : {p.custAttn, p.custCard, p.attnCaption, p.points})
        l->setVisible(false);
    for (Label *l : p.taxIdCaption)
        l->setVisible(false);

    // The first column is the class's own; TPrnDO9 adds up the quantities.
    const bool rows9 = mVariant == Variant::ReportRowNumbers;
    p.firstColumnCaption->setText(rows9 ? QStringLiteral("ลำดับที่") : QStringLiteral("รหัสสินค้า"));
    p.lineCode->setVisible(!rows9);
    p.lineNumber->setVisible(rows9);
    Money quantity;
    for (lines()->first(); !lines()->eof(); lines()->next())
        quantity += lines()->money(QStringLiteral("pro_qty"), RoundingMode::HalfEven);
    lines()->first();
    p.quantityTotal->setText(QStringLiteral("รวมจำนวน  ") +
                             MoneyFormat::format(quantity, QStringLiteral("###,###,##0.00")) +
                             QStringLiteral("  หน่วย"));
    p.quantityTotal->setVisible(rows9);
}

void LetterSalesLayout::fillPurchaseOrder(bool english, bool blankPaper)
{
    Parts &p = *mParts;
    const int kind = request().docKind;
    const bool vat = kind == 6 || kind == 8;
    const OrderTexts t = orderTexts(mVariant, kind, english);
    // Paper style: an order is never a document set.
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    p.firstColumnCaption->setVisible(blankPaper);
    p.title->setVisible(true);
    p.subtitle->setVisible(true);
    p.title->setText(t.title);
    p.subtitle->setText({});
    for (Label *l : p.captions.labelsOf(kReference))
        l->setText(t.reference);
    p.tax.caption->setText(t.tax);
    p.tax.caption->setVisible(blankPaper);
    p.tax.value->setVisible(vat);
    p.taxRate->setVisible(vat);
    p.percent->setVisible(vat && blankPaper);
    p.received->setText(t.note);
    for (Label *l : p.payment)
        l->setVisible(false);
    for (Label *l : {p.custAttn, p.custCard, p.attnCaption})
        l->setVisible(false);
    for (Label *l : p.taxIdCaption)
        l->setVisible(false);
    p.points->setVisible(false);
    // Only the first and the fourth place print a line.
    p.signatures.set(0, t.first, true, blankPaper);
    p.signatures.set(1, {}, false, false);
    p.signatures.set(2, {}, false, false);
    p.signatures.set(3, t.fourth, true, blankPaper);
}

void LetterSalesLayout::fillRequisition(bool english, bool blankPaper, bool documentSet)
{
    Parts &p = *mParts;
    // The same title whatever the kind; the set prints none.
    p.title->setText(pick({"ใบเบิกสินค้า", "REQUISITION"}, english));
    p.subtitle->setText({});
    p.title->setVisible(!documentSet);
    p.received->setText(pick(kReceived, english));
    p.signatures.set(0, {}, false, false);
    p.signatures.set(1, pick({"เจ้าหน้าที่", "Officer"}, english), true, blankPaper);
    p.signatures.set(2, {}, false, false);
    p.signatures.set(3, pick({"ผู้เบิก", "Predecessor"}, english), true, blankPaper);
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    p.firstColumnCaption->setVisible(blankPaper);
    for (Printable *part : p.money)
        part->setVisible(false);
    for (Label *l : {p.custAttn, p.custCard, p.attnCaption})
        l->setVisible(false);
    for (Label *l : p.taxIdCaption)
        l->setVisible(false);
    for (Label *l : p.payment)
        l->setVisible(false);
}

void LetterSalesLayout::fillAmounts(const PrintedDocument &doc, bool english)
{
    const Design &d = designOf(mVariant);
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const int kind = rq.docKind;
    bool taxKind = kind == 2 || kind == 4 || kind == 0;
    if (mVariant == Variant::Booking) {
        // The booking receipt adds up in double precision, kinds 2, 4, 6
        // and 0 with VAT, 1, 3, 5 and 9 with the header discount.
        const PlainTotals t = computePlainTotals(*lines(), kind, doc.settings.TYPE_VAT,
                                                 doc.header.value(QStringLiteral("discount")).toDouble(),
                                                 {{2, 4, 6, 0}, {1, 3, 5, 9}});
        mTotals = printedCents(t);
        taxKind = kind == 2 || kind == 4 || kind == 6 || kind == 0;
    } else if (reportClass(mVariant)) {
        mTotals =
            printedCents(computePlainTotals(*lines(), kind, doc.settings.TYPE_VAT,
                                            doc.header.value(QStringLiteral("discount")).toDouble(), {}));
    } else if (orderLayout(mVariant)) {
        // Purchase orders (5, 6) and quotations (7, 8): four decimals on the
        // form-hosted order, doubles on the others.
        const TotalsKinds kinds{{6, 8}, {5, 7}, mVariant == Variant::Quotation};
        if (mVariant == Variant::PurchaseOrder)
            mTotals =
                computePrintedTotals(*lines(), kind, doc.settings.TYPE_VAT, doc.money("discount"), kinds);
        else
            mTotals = printedCents(computePlainTotals(*lines(), kind, doc.settings.TYPE_VAT,
                                                      doc.header.value(QStringLiteral("discount")).toDouble(),
                                                      kinds));
        taxKind = kind == 6 || kind == 8;
    } else {
        mTotals = computePrintedTotals(*lines(), kind, doc.settings.TYPE_VAT, doc.money("discount"));
    }
    p.total.set(amountText(mTotals.total));
    p.discount.set(mTotals.discount > Money() ? amountText(mTotals.discount) : QString());
    p.afterDiscount.set(amountText(mTotals.afterDiscount));
    p.tax.value->setText(taxKind ? amountText(mTotals.tax) : QString());
    p.taxRate->setText(taxKind ? MoneyFormat::format(doc.money("tax_rate"), QStringLiteral("#0.##"))
                               : QString());
    p.grandTotal.set(amountText(mTotals.grandTotal));
    p.words.words->setText(amountInWords(mTotals.grandTotal, english));

    // The receipts' paid and outstanding lines: the deposit the window
    // holds beside what the stored header still owes, or both from the
    // window for the booking receipt.
    const bool receipt = d.receipt;
    Money paid, outstanding;
    if (mVariant == Variant::Deposit) {
        paid = rq.windowTotals.earn;
        outstanding = doc.money("sum_total") - doc.money("earn");
    } else {
        paid = rq.windowTotals.earn;
        outstanding = rq.windowTotals.payable;
    }
    const Caption &paidCaption = mVariant == Variant::Deposit ? kDepositPaid : kBookingPaid;
    const std::array<QString, 3> paidTexts{pick(paidCaption, english), amountText(paid),
                                           pick(kBaht, english)};
    const std::array<QString, 3> owedTexts{pick(kOutstanding, english), amountText(outstanding),
                                           pick(kBaht, english)};
    for (size_t i = 0; i < 3; ++i) {
        p.paid[i]->setText(paidTexts[i]);
        p.outstanding[i]->setText(owedTexts[i]);
        p.paid[i]->setVisible(receipt);
        p.outstanding[i]->setVisible(receipt);
    }
}
