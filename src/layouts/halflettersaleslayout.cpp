/*
 * Prints sales documents, temporary receipts, stock papers and two report forms on half letter
 * from one set of bands, with the variant choosing what differs. build() runs once, from the
 * constructor, and keeps in Parts the items that change later. Each preparation then runs fill(),
 * which sets texts and visibility, calls fillFooter() for the totals and, for the report forms,
 * lets fillReportClass() override part of the result. While pages print, the band handlers compose
 * the descriptions and decide what the footer shows on each page, using the request's page total.
 */
#include "layouts/halflettersaleslayout.h"

#include "layouts/layoutblocks.h"
#include "layouts/layoutcaptions.h"
#include "layouts/salestitles.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"

namespace {

constexpr double kHeaderHeight = 42.6;
constexpr double kDetailHeight = 5.6;
constexpr double kFooterHeight = 21.4;
constexpr double kWidth = 200;

using Variant = HalfLetterSalesLayout::Variant;

const Caption kTotal{"รวม", "Sub Total"};
const Caption kNet{"ราคาสุทธิ", "Sub Total"};
const Caption kGrand{"รวมทั้งสิ้น", "Grand Total"};
const Caption kPaid{"ชำระแล้ว", "Paid"};
const Caption kOutstanding{"ค้างชำระ", "Payable"};

// A column of the column row and the detail rows.
struct Column
{
    double left, width;
    Qt::Alignment align = Qt::AlignLeft;
};

// The base class takes this name as the report title. The switch has no default, so a compiler can
// warn about a variant without a case; such a variant would get the last name, that of StockInOut.
QString classNameOf(Variant v)
{
    switch (v) {
    case Variant::Standard:
        return QStringLiteral("TfprnDO9s");
    case Variant::BigFont:
        return QStringLiteral("TfprnDO4sf");
    case Variant::TemporaryPaid:
        return QStringLiteral("Tfprn_paid9s");
    case Variant::ReportCodes:
        return QStringLiteral("TPrnDO9s");
    case Variant::ReportRowNumbers:
        return QStringLiteral("TPrnDO4s");
    case Variant::StockInOut:
        break;
    }
    return QStringLiteral("TfprnIN4sf_page");
}

// These two variants go together: they read the office's settings row, print Thai only, compute
// their totals with computePlainTotals() and can hold the footer back to the last page.
bool reportClass(Variant v)
{
    return v == Variant::ReportCodes || v == Variant::ReportRowNumbers;
}

} // namespace

// The pointers are null until build() has run. The constructor calls it last, so fill() and the
// band handlers use them unchecked.
struct HalfLetterSalesLayout::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *number = nullptr, *date = nullptr, *reference = nullptr;
    Label *nameCaption = nullptr, *cardCaption = nullptr;
    Label *custName = nullptr, *custCard = nullptr, *custAddress = nullptr;
    Label *term = nullptr, *dueDate = nullptr;
    Label *firstColumnCaption = nullptr;
    std::vector<Shape *> frames; // the rules of the column row, the words box
    // Captions whose text depends on the language alone; those that also vary with kind, type or
    // variant are labels of their own above.
    CaptionSet captions;
    // The code and the running number lie on the same place, and fill() shows exactly one of them.
    DataField *lineCode = nullptr;
    SystemData *lineNumber = nullptr;
    Label *description = nullptr;
    TotalRow total, discount, net, tax, grandTotal;
    Label *taxRate = nullptr, *percent = nullptr;
    WordsBox words;
    Label *points = nullptr;
    TotalRow paid, outstanding;
    SignatureBoxes signatures;
    // The page label, and the amounts only the last page shows with the
    // visibility the set-up gave them.
    Label *pageLabel = nullptr;
    // The flag keeps a part that is switched off hidden on the last page as well: a stock document
    // whose HAVE_VAT is not "1" shows no tax amount there either.
    std::vector<std::pair<Printable *, bool>> lastPageOnly;
};

// The party is read for the variants that print from it. Standard and TemporaryPaid print the
// customer handed over in the request instead.
HalfLetterSalesLayout::HalfLetterSalesLayout(const DocumentPrintRequest &request, Variant variant)
    : DocumentLayout(request, classNameOf(variant),
                     variant == Variant::BigFont || variant == Variant::StockInOut || reportClass(variant)),
      mVariant(variant), mParts(std::make_unique<Parts>())
{
    page().setPaper(PageSetup::Paper::HalfLetter);
    // These margins hold only until fill() replaces them with the offsets from the settings.
    page().setMargins(Units::fromInches(0.2), Units::fromInches(0.2), 22, 5.08);
    setFont(thaiFont(12));
    // The option has to be set before the first preparation, because setUp() passes the options on
    // when it loads the document.
    if (reportClass(variant))
        readOfficeSettings();
    build();
}

HalfLetterSalesLayout::~HalfLetterSalesLayout() = default;

void HalfLetterSalesLayout::build()
{
    Parts &p = *mParts;
    CaptionSet &cs = p.captions;
    const bool big = mVariant == Variant::BigFont;
    // fill() works out the same flag again and the two must agree: a numbered variant gets its
    // narrow first column here, and fill() leaves its description where it is.
    const bool numbered = big || mVariant == Variant::StockInOut;
    const ReportFont data = thaiFont(12);
    const ReportFont caption = thaiFont(12, ReportFont::Bold);

    // Page header: office block left, title, number and date right, the
    // party lines, term and due date, the column row between two rules.
    Band &h = *addBand(BandKind::PageHeader, kHeaderHeight);
    p.logo = h.addImage({0, 0, 11.6, 11.6});
    p.office = addOfficeBlock(h, 16.7, 0, 110, 5, thaiFont(14, ReportFont::Bold), data);
    p.title = h.addLabel(textLine(128, 0, kWidth - 129, 14), {},
                         thaiFont(14, ReportFont::Bold | ReportFont::Italic), Qt::AlignRight);
    // Captions stand at 140 and values at 163. The values are 36 mm wide, so they end at 199, in
    // line with the right edge of the title.
    const double rc = 140, rv = 163, rw = kWidth - rv - 1;
    cs.add(h, textLine(rc, 7.5, 22), LayoutCaptions::number, caption);
    p.number = h.addLabel(textLine(rv, 7.5, rw), {}, data);
    cs.add(h, textLine(rc, 12.5, 22), LayoutCaptions::date, caption);
    p.date = h.addLabel(textLine(rv, 12.5, rw), {}, data);
    p.reference = h.addLabel(textLine(rc, 17.5, kWidth - rc - 1), {}, data);
    // The party rows stand at 21.5, 26.5 and 31.5 mm, which leaves the last one 5.1 mm before the
    // column rule at 36.6.
    constexpr double partyTop = 21.5, step = 5;
    // This caption and the next are not in the caption set, since their text depends on kind and
    // variant. fill() therefore has to set and hide them one by one.
    p.nameCaption = h.addLabel(textLine(0, partyTop, 26), {}, caption);
    p.custName = h.addLabel(textLine(27, partyTop, 110), {}, data);
    p.cardCaption = h.addLabel(textLine(0, partyTop + step, 26), {}, caption);
    p.custCard = h.addLabel(textLine(27, partyTop + step, 110), {}, data);
    cs.add(h, textLine(0, partyTop + 2 * step, 26), LayoutCaptions::address, caption);
    p.custAddress = h.addLabel(textLine(27, partyTop + 2 * step, 110), {}, data);
    cs.add(h, textLine(rc, partyTop + step, 22), LayoutCaptions::term, caption);
    p.term = h.addLabel(textLine(rv, partyTop + step, rw), {}, data);
    cs.add(h, textLine(rc, partyTop + 2 * step, 22), LayoutCaptions::due, caption);
    p.dueDate = h.addLabel(textLine(rv, partyTop + 2 * step, rw), {}, data);

    // Columns: the description moves with the first column.
    const Column desc = numbered ? Column{16.1, 87.0} : Column{31.8, 70.1};
    // The first column ends 1 mm before the description: 1 to 15.1 against 16.1 when numbered, 1
    // to 30.8 against 31.8 otherwise. The description ends at 103.1 or 101.9, short of the
    // quantity at 104.
    const Column code{1, desc.left - 2}, qty{104, 19, Qt::AlignRight}, unit{125, 14},
        unitPrice{140, 22, Qt::AlignRight}, disc{163, 12, Qt::AlignRight}, amount{176, 23, Qt::AlignRight};
    constexpr double rowTop = 36.6;
    p.frames.push_back(h.addHorizontalLine(0, rowTop, kWidth));
    // Drawn 0.2 mm above the lower edge to stay inside the band, which makes the column row 5.8 mm
    // high.
    p.frames.push_back(h.addHorizontalLine(0, kHeaderHeight - 0.2, kWidth));
    const auto columnCaption = [&](const Column &c, const Caption &text) {
        return cs.add(h, textLine(c.left, rowTop + 0.3, c.width), text, caption, c.align);
    };
    p.firstColumnCaption = h.addLabel(textLine(code.left, rowTop + 0.3, code.width), {}, caption);
    columnCaption(desc, LayoutCaptions::description);
    columnCaption(qty, LayoutCaptions::qty);
    columnCaption(unit, LayoutCaptions::unit);
    columnCaption(unitPrice, LayoutCaptions::unitPrice);
    columnCaption(disc, mVariant == Variant::TemporaryPaid || mVariant == Variant::StockInOut
                            ? Caption{"ลด %", "Disc %."}
                            : Caption{"ลด%", "Disc %."});
    columnCaption(amount, LayoutCaptions::amount);

    // Detail rows of a fixed height.
    Band &r = *addBand(BandKind::Detail, kDetailHeight);
    DataSet *set = lines();
    // BigFont enlarges the row figures and the footer amounts only; captions and party lines stay
    // at 12 points.
    const double points = big ? 14 : 12;
    const ReportFont figure = figureFont(points);
    p.lineCode =
        r.addField(textLine(code.left, 0, code.width, points), set, QStringLiteral("pro_no"), figure);
    p.lineNumber = r.addSystemData(textLine(code.left, 0, code.width, points), SystemData::Kind::DetailNumber,
                                   {}, figure);
    // A label and not a field, because its text is put together from two columns by the handler
    // below.
    p.description = r.addLabel(textLine(desc.left, 0, desc.width, points), {}, figure);
    r.addField(textLine(qty.left, 0, qty.width, points), set, QStringLiteral("pro_qty"), figure, qty.align,
               QStringLiteral("###,###,##0.00"));
    r.addField(textLine(unit.left, 0, unit.width, points), set, QStringLiteral("pro_unit"), figure);
    r.addField(textLine(unitPrice.left, 0, unitPrice.width, points), set, QStringLiteral("unit_price"),
               figure, unitPrice.align, QStringLiteral("##,###,##0.00"));
    r.addField(textLine(disc.left, 0, disc.width, points), set, QStringLiteral("discount"), figure,
               disc.align);
    r.addField(textLine(amount.left, 0, amount.width, points), set, QStringLiteral("price"), figure,
               amount.align, QStringLiteral("###,###,##0.00"));
    // Runs for each row and reads the current record of the line set. Standard and TemporaryPaid
    // add attrib2 only when both request flags are "1"; the other variants do so whatever the
    // flags say. A name "A" with attrib2 "B" prints "A B".
    r.onBeforePrint([this](Band &, bool &) {
        const QString name = lines()->text(QStringLiteral("pro_name"));
        const QString attrib2 = lines()->text(QStringLiteral("attrib2"));
        const DocumentPrintRequest &rq = request();
        const bool appended = mVariant == Variant::BigFont || mVariant == Variant::StockInOut ||
                              reportClass(mVariant) ||
                              (rq.attribLine == QLatin1String("1") && rq.rowNo == QLatin1String("1"));
        mParts->description->setText(appended ? name + QLatin1Char(' ') + attrib2 : name);
    });

    // Page footer: the totals in one row, the words and the points under
    // it, the paid and outstanding lines of the receipt, two signatures.
    Band &f = *addBand(BandKind::PageFooter, reportClass(mVariant) ? 23.5 : kFooterHeight);
    // This rule is not added to the frames, so it prints even when fill() hides the others.
    f.addHorizontalLine(0, 0, kWidth);
    const ReportFont amountFont = figureFont(points);
    // Puts the value directly behind its caption: the total has its caption from 0 to 12 mm and
    // its value from 12 to 38.
    const auto pair = [&](double left, double captionWidth, double valueWidth, const Caption &c,
                          double top = 0.8) {
        return addTotalRow(f, textLine(left, top, captionWidth),
                           textLine(left + captionWidth, top, valueWidth, points), c, caption, amountFont,
                           cs);
    };
    p.total = pair(0, 12, 26, kTotal);
    p.discount = pair(40, 12, 22, LayoutCaptions::discount);
    p.net = pair(40, 12, 22, kNet);
    // The tax line is built by hand because the rate and "%" stand between caption and value. The
    // four labels join without gaps from 76 to 132 mm, ahead of the grand total at 136.
    p.tax.caption = f.addLabel(textLine(76, 0.8, 18), {}, caption);
    p.taxRate = f.addLabel(textLine(94, 0.8, 8, points), {}, amountFont, Qt::AlignRight);
    p.percent = f.addLabel(textLine(102, 0.8, 4, points), QStringLiteral("%"), amountFont);
    p.tax.value = f.addLabel(textLine(106, 0.8, 26, points), {}, amountFont, Qt::AlignRight);
    p.grandTotal = pair(136, 24, kWidth - 161, kGrand);
    p.words = addWordsBox(f, {0, 7.4, 110, 6.4}, thaiFont(12, ReportFont::Italic));
    // The frame of the words box joins the column rules, so it is shown and hidden with them.
    p.frames.push_back(p.words.frame);
    p.points = f.addLabel(textLine(112, 7.4, 60), {}, data);
    // The receipt's row starts at 14.4 mm, below the words box, which ends at 13.8.
    p.paid = pair(0, 16, 30, kPaid, 14.4);
    p.outstanding = pair(50, 16, 30, kOutstanding, 14.4);
    p.signatures = addSignatureBoxes(f, 2, 112, 44, 42, 13.6, 0, data);
    // Overlaps the points label between 150 and 172 mm. The two never show together, because
    // fill() shows the page label for StockInOut only and the points for unnumbered variants only.
    p.pageLabel = f.addLabel(textLine(150, 7.4, kWidth - 151), {}, data, Qt::AlignRight);
    // With a page total of 3, a report form drops its footer on pages 1 and 2 and prints it on
    // page 3. With 0, the default, the print flag is left as it came.
    f.onBeforePrint([this](Band &, bool &print) {
        Parts &p = *mParts;
        // The report-class forms print their footer on the last page only.
        if (reportClass(mVariant) && request().pageTotal > 0)
            print = pageNumber() >= request().pageTotal;
        if (mVariant != Variant::StockInOut)
            return;
        // A page total of 0 makes every page count as the last, so the amounts show on all of
        // them.
        const int total = request().pageTotal;
        p.pageLabel->setText(QStringLiteral("Page %1/%2").arg(pageNumber()).arg(total));
        // Nothing here changes a height: the first pass counts the pages.
        const bool last = pageNumber() >= total;
        for (const auto &[part, shown] : p.lastPageOnly)
            part->setVisible(shown && last);
    });
}

// The order matters. fillFooter() must settle the amounts and their visibility before the
// last-page list records them, and fillReportClass() must come last because it overrides earlier
// settings and reads mTotals.
bool HalfLetterSalesLayout::fill(const PrintedDocument &doc)
{
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const SettingsRow &s = doc.settings;
    const int kind = rq.docKind;
    const int type = rq.docType;
    // The report-class forms print Thai whatever the flag.
    const bool english = doc.english() && !reportClass(mVariant);
    const bool big = mVariant == Variant::BigFont;
    const bool receipt = mVariant == Variant::TemporaryPaid;
    const bool stock = mVariant == Variant::StockInOut;
    const bool numbered = big || stock;

    setOffsetMargins(page(), s, 22);
    // Comes before the single captions are set, since some lines below write over a text of the
    // set, such as the total caption of StockInOut.
    p.captions.apply(english);

    // First column: running numbers or the product code.
    const bool rowNumbers = numbered || mVariant == Variant::ReportRowNumbers ||
                            (mVariant != Variant::ReportCodes && rq.rowNo != QLatin1String("0"));
    // For Standard and TemporaryPaid any rowNo other than "0", even an empty one, gives running
    // numbers. ReportCodes prints codes whatever rowNo says.
    p.firstColumnCaption->setText(numbered     ? pick({"ลำดับ", "No"}, english)
                                  : rowNumbers ? pick({"ลำดับ", "Item"}, english)
                                               : pick({"รหัส", "ID."}, english));
    p.lineCode->setVisible(!rowNumbers);
    p.lineNumber->setVisible(rowNumbers);
    // Either way the description ends at 101.9 mm (21.2 + 80.7 or 31.8 + 70.1), so only its left
    // edge moves. The size can be a plain 12 because BigFont, the one variant with larger rows, is
    // numbered and does not come here.
    if (!numbered) {
        const double left = rowNumbers ? 21.2 : 31.8, width = rowNumbers ? 80.7 : 70.1;
        p.description->setRect(textLine(left, 0, width, 12));
    }

    // Titles and captions by kind and type; the receipt has its own.
    const PrintCustomer &tested = big ? doc.party : rq.customer;
    // Gives the starting texts. The variant blocks below replace single fields, so they have to
    // follow it. BigFont tests the party read with the document, the others the customer of the
    // request.
    HalfLetterTitles t =
        halfLetterTitles(kind, type, english, fullTaxInvoice(tested.CUST_ATTN, tested.CUST_CARD));
    if (big) {
        t.nameCaption = pick({"ชื่อลูกค้า", "Cust Name"}, english);
        t.cardCaption = pick({"เลขประจำตัวผู้เสียภาษี", "Tax ID."}, english);
    }
    // A temporary receipt has one set of texts, whatever kind and type the request carries.
    if (receipt) {
        t.title = pick({"ใบรับเงินชั่วคราว", "Temp Reciept"}, english);
        t.nameCaption = pick({"ชื่อนักเรียน", "Student Name"}, english);
        t.cardCaption = pick({"Id. Card", "ID. Card"}, english);
        t.taxCaption = pick({"ภาษี", "Tax"}, english);
        t.leftSignature = pick({"ผู้รับเงิน", "Payee"}, english);
        t.rightSignature = pick({"นักเรียน", "Student"}, english);
        t.taxAmount = true;
    }
    if (stock) {
        // Purchases: the same Thai texts in both languages, but for the
        // supplier's tax-id caption of kind 4.
        t.title = kind == 4 ? QStringLiteral("ใบนำจ่าย") : QStringLiteral("ใบนำเข้า / ใบจ่าย");
        t.nameCaption = QStringLiteral("ผู้ขาย");
        t.cardCaption =
            kind == 4 ? pick({"เลขประจำตัวผู้เสียภาษี", "Tax ID."}, english) : QStringLiteral("เลขประจำตัวผู้เสียภาษี");
        t.taxCaption = kind == 4 ? QStringLiteral("ภาษี [VAT]") : QString();
        t.leftSignature = QStringLiteral("ผู้รับเงิน");
        t.rightSignature = QStringLiteral("พนักงาน");
        p.total.caption->setText(pick({"รวม", "Total"}, english));
    }
    p.title->setText(t.title);
    p.nameCaption->setText(t.nameCaption);
    p.cardCaption->setText(t.cardCaption);
    p.tax.caption->setText(t.taxCaption);

    // Paper style, then the document set.
    const bool documentSet = !receipt && !stock && type == 0;
    // A LINE1 of "0" switches off rules and captions while the values still print. A sales
    // document of type 0 has them off whatever LINE1 says; for the receipt and StockInOut, LINE1
    // alone decides.
    const bool blankPaper = s.LINE1 != QLatin1String("0") && !documentSet;
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    // These three stand outside the caption set and must follow the paper style by hand.
    for (Label *l : {p.nameCaption, p.cardCaption, p.firstColumnCaption})
        l->setVisible(blankPaper);
    // The title depends on the document set only, so a single document keeps it even when its
    // captions are off.
    p.title->setVisible(!documentSet);
    p.signatures.set(0, t.leftSignature, !documentSet, false);
    p.signatures.set(1, t.rightSignature, !documentSet, false);
    // The net row lies on the same place as the discount row, at 40 mm, so the two must not show
    // together.
    p.net.caption->setVisible(false);
    p.net.value->setVisible(false);

    // Office lines move with the logo.
    OfficeStyle office{false, false};
    office.nameAsStored = reportClass(mVariant);
    p.office.set(officeLines(s, english, office));
    // placeLogo() returns the setting and not whether the picture loaded. With a missing
    // "logo.bmp" the office lines still stand at 16.7 mm and leave its room empty.
    p.office.moveLeft(placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), rq.appPath) ? 16.7 : 2.9, false);

    // Party lines.
    const PrintCustomer &c = stock ? doc.party : rq.customer;
    // Numbered variants print the contact in brackets behind the address, the others behind the
    // name.
    if (numbered) {
        p.custName->setText(c.CUST_NAME);
        p.custCard->setText(c.CUST_CARD);
        p.custAddress->setText(partyAddress(doc.party).trimmed() + QStringLiteral("  (") +
                               doc.party.CUST_ATTN + QLatin1Char(')'));
    } else {
        p.custName->setText(c.CUST_NAME + QStringLiteral(" (") + c.CUST_ATTN + QLatin1Char(')'));
        p.custCard->setText(c.CUST_CARD);
        p.custAddress->setText(partyAddress(c).trimmed());
    }
    const QString ref = doc.text("ref_order");
    // Numbered variants print "Ref. " even without a reference; the others then leave the line
    // empty.
    p.reference->setText(numbered || !ref.isEmpty() ? QStringLiteral("Ref. ") + ref : QString());
    p.number->setText(printedNumber(rq.docNo));
    p.date->setText(doc.text("inv_date"));
    p.term->setText(doc.text("cust_cre"));
    p.dueDate->setText(doc.text("due_date"));
    // Read the value and not the name: "0" hides both dates and anything else shows them.
    // HIDE_POINT below works the same way.
    const bool dates = s.HIDE_DATE != QLatin1String("0");
    p.date->setVisible(dates);
    p.dueDate->setVisible(dates);
    p.points->setText(pointsText(rq.points, english));
    p.points->setVisible(!numbered && s.HIDE_POINT != QLatin1String("0"));
    p.pageLabel->setVisible(stock);

    fillFooter(doc, english, blankPaper, documentSet);
    // fill() runs again at each preparation, and without this the list would grow by a second set
    // of entries.
    p.lastPageOnly.clear();
    if (stock)
        for (Printable *part :
             std::initializer_list<Printable *>{p.total.value, p.discount.value, p.net.value, p.taxRate,
                                                p.tax.value, p.grandTotal.value, p.words.words})
            p.lastPageOnly.emplace_back(part, part->isVisible());
    if (reportClass(mVariant))
        fillReportClass(doc, blankPaper && type != 0);
    return true;
}

// Runs after fillFooter() and replaces the texts and visibility that differ on the report forms.
// The name and address come from the party read with the document, not from the request's
// customer.
void HalfLetterSalesLayout::fillReportClass(const PrintedDocument &doc, bool blankPaper)
{
    Parts &p = *mParts;
    const int kind = request().docKind, type = request().docType;
    // Titles, the party caption and the left signature; the right one is
    // always the receiver's.
    QString title = QStringLiteral("ใบส่งของชั่วคราว"), nameCaption = QStringLiteral("ชื่อลูกค้า");
    QString left = QStringLiteral("ผู้รับเงิน");
    const bool vatKind = kind == 2 || kind == 4;
    // Combinations not listed keep the defaults above. Kind 1 with type 1 changes only the left
    // signature, while kinds 3 and 4 get the purchase title and the supplier caption for every
    // type.
    if (kind == 1 && type == 1) {
        left = QStringLiteral("ผู้ส่งของ");
    } else if (kind == 1 && type == 2) {
        title = QStringLiteral("ใบเสร็จรับเงิน");
    } else if (kind == 2 && type == 0) {
        title.clear();
    } else if (kind == 2 && type == 1) {
        title = QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี");
        left = QStringLiteral("ผู้ส่งของ");
    } else if (kind == 2 && type == 2) {
        title = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี");
    } else if (kind == 3 || kind == 4) {
        title = QStringLiteral("ใบสั่งซื้อ");
        nameCaption = QStringLiteral("ผู้ขาย");
    }
    const bool documentSet = type == 0;
    p.title->setText(title);
    p.title->setVisible(!documentSet);
    p.nameCaption->setText(nameCaption);
    p.signatures.set(0, left, !documentSet, blankPaper);
    p.signatures.set(1, QStringLiteral("ผู้รับของ"), !documentSet, blankPaper);
    p.custName->setText(doc.party.CUST_NAME);
    p.custAddress->setText(partyAddress(doc.party).trimmed());
    // fill() has already set these labels, so the report forms have to switch them off again here.
    for (Label *l : {p.cardCaption, p.custCard, p.reference, p.points})
        l->setVisible(false);

    // Tax by the kind alone: the amount and the rate for the VAT kinds,
    // their caption and "%" for a single document on blank paper.
    p.tax.caption->setText(vatKind ? QStringLiteral("ภาษี [VAT]") : QString());
    // From here HAVE_VAT no longer counts, unlike in fillFooter(). Kind 2, type 1 with a LINE1 of
    // "0" prints the tax amount and the rate but neither caption nor "%".
    p.tax.value->setText(vatKind ? amountText(mTotals.tax) : QString());
    p.tax.value->setVisible(vatKind);
    p.taxRate->setVisible(vatKind);
    p.tax.caption->setVisible(vatKind && blankPaper);
    p.percent->setVisible(vatKind && blankPaper);
    p.lastPageOnly.clear();
}

// Sets mTotals first, because the amounts, the discount and the words below are taken from it.
void HalfLetterSalesLayout::fillFooter(const PrintedDocument &doc, bool english, bool blankPaper,
                                       bool documentSet)
{
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const SettingsRow &s = doc.settings;
    const int kind = rq.docKind;
    const bool receipt = mVariant == Variant::TemporaryPaid;
    const bool stock = mVariant == Variant::StockInOut;
    const bool vat = s.HAVE_VAT == QLatin1String("1");

    // The receipt prints the window's totals; the sales layouts their own.
    if (receipt) {
        const WindowTotals &w = rq.windowTotals;
        // The braces fill by position, so this order has to match the fields of PrintedTotals.
        mTotals = {w.total, w.discount, w.afterDiscount, w.tax, w.sumTotal};
    } else if (reportClass(mVariant)) {
        // Here the header discount goes in as a double and the result is turned into cents
        // afterwards; the branch below takes it as Money from the start.
        mTotals = printedCents(computePlainTotals(
            *lines(), kind, s.TYPE_VAT, doc.header.value(QStringLiteral("discount")).toDouble(), {}));
    } else {
        mTotals = computePrintedTotals(*lines(), kind, s.TYPE_VAT, doc.money("discount"));
    }
    p.total.set(amountText(mTotals.total));
    p.grandTotal.set(amountText(mTotals.grandTotal));

    // Tax line by the VAT system of the settings.
    const bool taxKind = receipt || halfLetterTitles(kind, rq.docType, english, false).taxAmount;
    p.tax.value->setText(amountText(mTotals.tax));
    // The receipt and StockInOut show the amount by HAVE_VAT, the sales layouts by kind and type.
    p.tax.value->setVisible(receipt || stock ? vat : taxKind);
    p.taxRate->setText(MoneyFormat::format(doc.money("tax_rate"), QStringLiteral("#0.##")));
    // A sales document of type 3 gets no tax caption, even with VAT on and LINE1 set.
    const bool taxCaptions = vat && blankPaper && (receipt || stock || rq.docType == 1 || rq.docType == 2);
    p.taxRate->setVisible(vat);
    p.tax.caption->setVisible(taxCaptions);
    p.percent->setVisible(taxCaptions);

    // Discount line: printed where the totals take the header discount
    // (the kinds without VAT), so the printed discount always agrees with
    // the printed totals; the VAT kinds print none.
    const bool indicator = doc.money("cust_disc") > Money() || doc.money("discount") > Money();
    bool discount = false;
    if (receipt)
        discount = indicator && !vat;
    else
        discount = indicator && (kind == 1 || kind == 3);
    // With a header discount of 50, kind 1 prints the line and kind 2 does not. On the receipt
    // HAVE_VAT decides in place of the kind.
    p.discount.set(amountText(mTotals.discount), discount);
    p.discount.caption->setVisible(discount && blankPaper && !documentSet);

    // Paid and outstanding of the receipt from the stored header; its
    // words are those of the paid amount.
    const Money paid = doc.money("earn");
    p.paid.set(amountText(paid), receipt);
    // Set after fill() has applied the paper style to the caption set. The receipt thus keeps this
    // caption with a LINE1 of "0", and the other variants lose it although the set was switched
    // on.
    p.paid.caption->setVisible(receipt);
    p.outstanding.set(amountText(doc.money("payable")), receipt);
    p.outstanding.caption->setVisible(receipt);
    // A receipt over 1,000 with 400 paid spells out 400.
    p.words.words->setText(amountInWords(receipt ? paid : mTotals.grandTotal, english));
}
