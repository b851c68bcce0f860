/*
 * Lays out and fills the Letter-size sales documents, receipts, orders and quotations. The
 * constructor sets up the page and calls build(), which creates the bands and printables once and
 * keeps pointers to them in Parts. fill() then gives those parts their texts and visibility for
 * one document, with fillAmounts() working out the totals and keeping them in mTotals. Two
 * handlers registered in build() act later, while pages print: one sizes each detail row, the
 * other decides on the footer. In fill() the common settings come first and the variant-specific
 * fillers last, so that the latter have the final say.
 */
#include "layouts/lettersaleslayout.h"

#include "layouts/layoutcaptions.h"
#include "layouts/letterdesigns.h"
#include "layouts/salestitles.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"

using namespace LetterDesigns;

namespace {

// The band heights shared by every Letter layout and the usable width of
// the band (Letter less both margins at the largest left offset).
constexpr double kHeaderHeight = 91.0;
constexpr double kFooterHeight = 81.8;
constexpr double kWidth = 200;

const Caption kTaxId{"เลขประจำตัวผู้เสียภาษี", "Tax ID."};
const Caption kDiscPercent{"ลด%", "Disc %."};
const Caption kTotal{"รวมเงิน ", "Total"};
const Caption kAfter{"ราคาหลังหักส่วนลด", "After discount"};
const Caption kTax{"ภาษี", "Tax"};
const Caption kGrand{"รวมเงินทั้งสิ้น", "Grand Total"};
// The position is the signature box's index: fill() treats entry 2 as the collector's and may
// leave it out, so the order matters.
const Caption kSignatures[] = {
    {"ผู้รับของ", "Receiver"}, {"ผู้ส่งของ", "Delivered By"}, {"ผู้รับเงิน", "Collector"}, {"ผู้จัดการ", "Manager"}};
const Caption kReceiptTitle{"ใบรับเงินชั่วคราว", "Temp Reciepts"};
const Caption kDepositPaid{"ได้ชำระมัดจำไว้เป็นจำนวนเงิน", "Paid"};
const Caption kBookingPaid{"ได้ชำระไว้เป็นจำนวนเงิน", "Paid"};
const Caption kOutstanding{"คงค้างชำระอีก", "Payable"};
const Caption kBaht{"บาท", "Bath"};

// Both languages return five entries, one for each payment label; the English list ends in an
// empty one, whose label fill() hides.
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
    // The second street part is tested after trimming, so one made of blanks adds no trailing
    // blank to the first.
    QString first = c.CUST_ADD1.trimmed();
    if (!c.CUST_ADD2.trimmed().isEmpty())
        first += QLatin1Char(' ') + c.CUST_ADD2.trimmed();
    // blankJoined puts a blank before each part, so "Bangkok" and "10200" give " Bangkok 10200".
    // partyPhone brings its own leading blanks too, and needs no separator here.
    QString second = blankJoined({c.CUST_ADD4, c.CUST_ZIP});
    second += partyPhone(c);
    return {first, second};
}

} // namespace

// The base is constructed before mVariant is set, so its arguments use the parameter. The flag is
// true for designs that take the name or the address from doc.party.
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
    // Must come last: build() reads mVariant and dereferences mParts, and the detail row takes its
    // fields from lines().
    build();
}

// Defined here, where Parts is a complete type; the owning pointer could not delete it from the
// class header, which only declares it.
LetterSalesLayout::~LetterSalesLayout() = default;

// Creates every part that any variant may need, even those it will hide, so fill() can set them
// without testing pointers. Captions go into the caption set for language and paper style; parts a
// requisition drops also go into money.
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
    // Six rows fit the box: they start at 44.5 and step by 6.2, so the last starts at 75.5 and its
    // step ends at 81.7, just inside the bottom edge at 82.
    const double rowStep = 6.2;
    p.frames.push_back(h.addRectangle({0, boxTop, kWidth, boxHeight}));
    p.frames.push_back(h.addVerticalLine(divider, boxTop, boxHeight));
    const double cp = d.captionPoints, dp = d.dataPoints;
    const double r0 = boxTop + 0.5;
    cs.add(h, textLine(2, r0, 30, cp), d.custCode, caption);
    p.custNo = h.addLabel(textLine(33, r0, 30, dp), {}, data);
    p.attnCaption = h.addLabel(textLine(64, r0, 10, cp), QStringLiteral("Ref."), caption);
    p.custAttn = h.addLabel(textLine(75, r0, 57, dp), {}, data);
    // Created with its Thai text and not through the set, because a design without the English
    // caption never gets its text from there.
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

    // Values start at 164 and are 35 wide, ending 1 short of the frame at 200.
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
    // Each column starts past the end of the one before: quantity covers 105 to 127, unit 129 to
    // 144, unit price 145 to 167. Amount is 18 wide and ends at 199. Header and detail share these
    // values, so moving a column here moves both.
    const Column code{1, 22, Qt::AlignLeft}, desc{24, 80, Qt::AlignLeft}, qty{105, 22, Qt::AlignRight},
        unit{129, 15, Qt::AlignLeft}, unitPrice{145, 22, Qt::AlignRight}, disc{168, 12, Qt::AlignRight},
        amount{181, kWidth - 182, Qt::AlignRight};
    // The frame ends at 90.5, within the header's height of 91; raising either value means
    // checking the other.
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
    // Only the extra-big layout has figures of another size, 18 against 16 points. In the other
    // designs figurePoints equals detailPoints, so the boxes sized by figurePoints below also suit
    // the text font.
    const ReportFont figure = mVariant == Variant::ExtraBigFont ? figureFont(d.figurePoints) : text;
    // One text line plus a fifth for spacing: 12 points give a step of 14.4 points. The attribute
    // lines sit one and two steps below the name.
    const double rowLine = Units::fromPoints(d.detailPoints) * 1.2;
    // Code and row number occupy the same place; fill() shows exactly one of them.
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
    // Runs before each detail row and reads the data set's current line. It captures only this and
    // looks up design and parts again, because build() has long returned by then.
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
            // With attrib "A" and no attrib2 the text is built but the row stays low and the label
            // hidden; attrib2 is what opens the line.
            first = attrib.isEmpty() ? attrib2 : attrib + QStringLiteral("  ") + attrib2;
            break;
        case Variant::BigFont:
        case Variant::Deposit:
        case Variant::Requisition:
        case Variant::ReportRowNumbers:
        case Variant::ReportCodes:
            // Here too attrib2 alone decides the height, but the attribute option is not
            // consulted.
            high = !attrib2.isEmpty();
            first = attrib;
            second = attrib2;
            break;
        case Variant::ExtraBigFont:
            high = !attrib2.isEmpty();
            first = attrib;
            break;
        case Variant::PurchaseOrder:
        // Nothing is set: the row stays low, which for these two equals the high size, and both
        // attribute lines are hidden.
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
        // Gives the two report layouts a third height: 69 pixels with attrib2, 51 with attrib
        // alone, 25 with neither.
        if ((mVariant == Variant::PurchaseOrderReport || mVariant == Variant::QuotationReport) &&
            attrib2.isEmpty() && high)
            height = Units::fromPixels(51);
        band.setHeight(height);
        // Set on every row, empty texts included, since the labels are shared by all rows and
        // would otherwise repeat the last row's attributes.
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
        // While pageTotal is 0 the count is not known and print is left as it came in. With a
        // total of 3, pages 1 and 2 go without the footer and page 3 prints it.
        if (reportClass(mVariant) && request().pageTotal > 0)
            print = pageNumber() >= request().pageTotal;
    });
    f.addHorizontalLine(0, 0, kWidth);
    p.received = f.addLabel(textLine(1, 1, 125), {}, thaiFont(12));
    for (int i = 0; i < 5; ++i)
        p.payment.push_back(f.addLabel(textLine(1, 7 + i * 4.8, 127, 11), {}, thaiFont(11)));
    // These lines lie over the received line and the payment block. That works because fill()
    // empties the one and hides the other for receipts, and fillAmounts() shows these for receipts
    // alone. Index 0 is the caption, 1 the right-aligned amount, 2 the currency after it.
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
    // Row n starts at 1 + 7.5n, so the grand total in row 4 starts at 31, level with the words
    // box.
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
    // The caption is cut to 14 to leave room for the rate from 144 to 158 and the percent sign
    // from 159 to 165, where the figures begin.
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
    // The list type is spelled out because the pointers have different classes, from which no
    // common type would be deduced.
    for (Printable *part : std::initializer_list<Printable *>{p.taxRate, p.percent, p.words.frame,
                                                              p.words.words, p.points, p.term, p.dueDate})
        p.money.push_back(part);
    p.signatures = addSignatureBoxes(f, 4, 2, 50, 46, 46, 22, thaiFont(12));
    // Shares the height of 31 with the words box, so it starts hidden.
    p.quantityTotal = f.addLabel(textLine(1, 31, 120), {}, thaiFont(12));
    p.quantityTotal->setVisible(false);
}

// Combines three independent choices: the design of the variant, the titles found for kind and
// type, and the paper style from the settings. Many parts are visible only when several of these
// agree.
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
    // Any option value but "0", an empty one included, turns row numbers on where the design
    // allows them.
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
    // The tax-invoice test reads the party chosen by addressFromRow, whereas the printed name,
    // branch and tax id follow partyFromRow. The two differ for the extra-big, deposit and
    // requisition layouts.
    const LetterTitles t =
        letterTitles(kind, type, english, fullTaxInvoice(party.CUST_ATTN, party.CUST_CARD));
    const bool documentSet = !d.receipt && kind == 2 && type == 0;
    // The signature row and the received line need a known title. A document set has neither, and
    // receipts handle their signatures separately below.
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
    // The fifth line is hidden in English, where its text is empty.
    for (int i = 0; i < int(p.payment.size()); ++i) {
        p.payment[size_t(i)]->setText(pay.value(i));
        p.payment[size_t(i)]->setVisible(!d.receipt && t.payment && !(english && i == 4));
    }

    // Paper style: a pre-printed form carries frames and captions; a
    // document set prints neither, nor its title.
    const bool blankPaper = s.LINE1 == QLatin1String("1") && !documentSet;
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    // Shows or hides the whole set at once, so it has to run before the lines below that hide
    // single captions again, such as the tax caption.
    p.captions.setVisible(blankPaper);
    p.firstColumnCaption->setVisible(blankPaper);
    // Handled apart from the set because this caption is not in it for every design. The deposit
    // receipt hides it, as it prints no tax id.
    for (Label *l : p.taxIdCaption)
        l->setVisible(blankPaper && mVariant != Variant::Deposit);
    p.attnCaption->setVisible(blankPaper && mVariant == Variant::Booking);
    p.title->setVisible(!documentSet);
    p.subtitle->setVisible(!documentSet);

    for (size_t i = 0; i < 4; ++i) {
        // Receipts take the Thai captions in both languages and pass true for all four boxes,
        // whatever the titles say.
        if (d.receipt) {
            p.signatures.set(i, QString::fromUtf8(kSignatures[i].thai), true, blankPaper);
            continue;
        }
        Caption c = kSignatures[i];
        if (mVariant == Variant::ExtraBigFont && kind == 1 && type == 1 && (i == 0 || i == 2))
            c = i == 0 ? Caption{"ผู้รับของ", "Reciever"} : Caption{"ผู้รับเงิน", "Payee"};
        p.signatures.set(i, pick(c, english), signatureRow && (i != 2 || t.collector), blankPaper);
    }
    // A document set gets its tax rate and amount even if its titles ask for no tax lines; caption
    // and percent sign stay off, since blankPaper is false for it. Receipts are covered by the
    // d.receipt tests below.
    const bool taxAmount = d.receipt ? false : t.taxLines || (kind == 2 && documentSet);
    p.tax.caption->setVisible(blankPaper && (d.receipt || t.taxLines));
    p.percent->setVisible(blankPaper && !d.receipt && t.taxLines);
    p.taxRate->setVisible(d.receipt || taxAmount);
    p.tax.value->setVisible(d.receipt || taxAmount);

    // Office lines and the logo.
    OfficeStyle officeStyle{mVariant != Variant::Requisition, d.phoneLeadingBlank};
    // The fields set here replace the defaults; the two given at construction, trailing blank and
    // phone blank, still hold.
    if (orderLayout(mVariant) || reportClass(mVariant)) {
        officeStyle.nameAsStored = true;
        officeStyle.englishTaxId = "Tax ID  ";
    }
    p.office.set(officeLines(s, english, officeStyle));
    // The office lines start at 22.2, clear of the 15.9 wide logo, when placeLogo returns true,
    // and at 2.6 otherwise. A LINE4 of "0" asks for no logo.
    p.office.moveLeft(placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), rq.appPath) ? 22.2 : 2.6, true);

    // Party lines: the customer handed over, or the party row.
    const PrintCustomer &named = d.partyFromRow ? doc.party : rq.customer;
    p.custName->setText(named.CUST_NAME);
    // The deposit receipt prints the party's name without branch or tax id; the address still
    // follows below.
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

    // Sets texts and the receipt lines' visibility; whether the tax figures show was settled above
    // and is not touched there.
    fillAmounts(doc, english);

    // Dates and points.
    const bool dates = s.HIDE_DATE != QLatin1String("0");
    // Despite the setting's name, "0" is the value that hides the dates; anything else shows them.
    // HIDE_POINT works the same way, for designs with points.
    p.date->setVisible(dates);
    p.dueDate->setVisible(dates);
    p.points->setVisible(d.points && s.HIDE_POINT != QLatin1String("0"));
    p.points->setText(pointsText(rq.points, english));
    // The two flags are never both true: the first needs a type other than 0, the second type 0.
    // Unlike documentSet, this does not look at the kind.
    if (mVariant == Variant::Requisition)
        fillRequisition(english, s.LINE1 == QLatin1String("1") && type != 0, type == 0);
    // Tests for "not 0", whereas blankPaper needs exactly "1": an empty LINE1 gives true here and
    // false there.
    if (orderLayout(mVariant))
        fillPurchaseOrder(english, s.LINE1 != QLatin1String("0"));
    if (reportClass(mVariant))
        fillReportClass(blankPaper);
    return true;
}

// Chooses the way of adding up by variant, keeps the result in mTotals and prints everything from
// there, so figures and words come from the same amounts.
void LetterSalesLayout::fillAmounts(const PrintedDocument &doc, bool english)
{
    const Design &d = designOf(mVariant);
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const int kind = rq.docKind;
    // Kinds that print a tax rate and amount; for others both texts are left empty even if their
    // labels are visible. The branches below adjust this where their kinds differ.
    bool taxKind = kind == 2 || kind == 4 || kind == 0;
    if (mVariant == Variant::Booking) {
        // The booking receipt adds up in double precision, kinds 2, 4, 6
        // and 0 with VAT, 1, 3, 5 and 9 with the header discount.
        const PlainTotals t = computePlainTotals(*lines(), kind, doc.settings.TYPE_VAT,
                                                 doc.header.value(QStringLiteral("discount")).toDouble(),
                                                 {{2, 4, 6, 0}, {1, 3, 5, 9}});
        // Turns the double results into Money amounts, so the printing code below is the same for
        // every branch.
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
        // Replaces the general rule, under which kind 6 and kind 8 would print no tax.
        taxKind = kind == 6 || kind == 8;
    } else {
        mTotals = computePrintedTotals(*lines(), kind, doc.settings.TYPE_VAT, doc.money("discount"));
    }
    p.total.set(amountText(mTotals.total));
    // A discount of zero or less leaves the field blank, while the other totals print even when
    // zero.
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
        // Both amounts come from the stored header: a sum_total of 10,000 with earn at 3,000
        // leaves 7,000 owing. The paid line above takes its amount from the window instead.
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
    // Texts are filled in for every variant, but only receipts show them.
    for (size_t i = 0; i < 3; ++i) {
        p.paid[i]->setText(paidTexts[i]);
        p.outstanding[i]->setText(owedTexts[i]);
        p.paid[i]->setVisible(receipt);
        p.outstanding[i]->setVisible(receipt);
    }
}
