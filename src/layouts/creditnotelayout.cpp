/*
 * Lays out and fills a credit note on a portrait Letter page. The constructor builds the bands
 * once, with fixed positions and mostly empty labels, and keeps the labels in Parts; fill then
 * puts one document into them. Most row fields are bound to the data set of lines(), which fill
 * opens, so they need no code of their own, while the credited invoice number is set by a callback
 * before each row. The totals come from CreditNote::storedTotals and are not added up from the
 * printed rows.
 */
#include "layouts/creditnotelayout.h"

#include "layouts/layoutblocks.h"
#include "layouts/layoutcaptions.h"
#include "layouts/salestitles.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqltext.h"

namespace {

// The column heading row ends at 72 + 7.5 = 79.5, so this height leaves 0.9 between it and the
// first detail row. Moving the heading row means changing this value too.
constexpr double kHeaderHeight = 80.4;
constexpr double kRowHeight = 6.35;
constexpr double kFooterHeight = 78.6;
constexpr double kWidth = 200;

// Each caption holds the Thai text first and the English one second; the language of the document
// decides in fill which one shows.
const Caption kCustNo{"รหัสลูกค้า", "Cust No."};
const Caption kName{"ชื่อลูกค้า", "Name"};
const Caption kNumber{"เลขที่", "No"};
const Caption kStaff{"พนักงาน", "Sales"};
const Caption kCredited{"อ้างถึงใบสำคัญ", "Reference"};
const Caption kProductNo{"รหัสสินค้า", "Product No."};
const Caption kProductName{"รายการ", "Product Name"};
const Caption kDiscPercent{"ลด%", "Disc %"};
const Caption kReason{"** เหตุผลในการลดหนี้", "** Reference"};
const Caption kOldValue{"มูลค่าสินค้าตามใบกำกับภาษีเดิม", "Old Value"};
const Caption kTrueValue{"มูลค่าที่ถูกต้อง", "True Value"};
const Caption kCreditValue{"มูลค่าใบลดหนี้", "Value credit"};
const Caption kTax{"ภาษี", "Tax"};
const Caption kGrand{"รวมเงินทั้งสิ้น", "Grand Total"};
const Caption kFullTitle{"ใบลดหนี้ / ใบกำกับภาษี", "Credit Note / Tax Invoice"};
const Caption kShortTitle{"ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ", "Credit Note / Tax Invoice"};
// The third place has no caption and no line.
const Caption kSignatures[] = {
    {"ผู้รับของ", "Receiver"}, {"ผู้คืนของ", "Delivered"}, {"", ""}, {"ผู้จัดการ", "Manager"}};

} // namespace

// Handles to the items that fill changes after build has placed them. The raw pointers come from
// the bands and Parts never deletes them. Items that get their text or visibility once for all,
// such as the bound row fields, are not kept here.
struct TfprnNOTE8_1_1::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *subtitle = nullptr;
    // The boxes and ruled lines that disappear together on a pre-printed form. A new frame has to
    // be pushed here, or it would print over the form.
    std::vector<Shape *> frames;
    CaptionSet captions;
    Label *taxIdCaption = nullptr;
    Label *custNo = nullptr, *custAttn = nullptr, *custCard = nullptr, *custName = nullptr;
    Label *address1 = nullptr, *address2 = nullptr;
    Label *date = nullptr, *number = nullptr, *staff = nullptr;
    Label *credited = nullptr;
    Label *reason = nullptr, *words = nullptr;
    TotalRow oldValue, trueValue, credit, tax, grandTotal;
    Label *taxRate = nullptr, *percent = nullptr;
    SignatureBoxes signatures;
};

// Only page, font and settings are fixed here, then build places the items. Nothing of the
// requested document is loaded until fill runs.
TfprnNOTE8_1_1::TfprnNOTE8_1_1(const DocumentPrintRequest &request)
    : DocumentLayout(request, QStringLiteral("TfprnNOTE8_1_1"), true), mParts(std::make_unique<Parts>())
{
    page().setPaper(PageSetup::Paper::Letter);
    page().setOrientation(QPageLayout::Portrait);
    page().setMargins(0, 0, 12.5, 5.08);
    setFont(thaiFont(12));
    readOfficeSettings();
    build();
}

// Defined in this file because Parts is a complete type only here, which its owning pointer needs
// in order to delete it.
TfprnNOTE8_1_1::~TfprnNOTE8_1_1() = default;

void TfprnNOTE8_1_1::build()
{
    Parts &p = *mParts;
    CaptionSet &cs = p.captions;
    const ReportFont data = thaiFont(12);
    const ReportFont caption = thaiFont(12, ReportFont::Bold);

    // Page header: logo, office lines, title, party box, document box, column row.
    Band &h = *addBand(BandKind::PageHeader, kHeaderHeight);
    p.logo = h.addImage({0, 0, Units::fromPixels(60), Units::fromPixels(60)});
    // The 84 pixels leave room for the 60 pixel logo. This is only a starting place: fill moves
    // the block once it knows whether a logo is shown.
    p.office = addOfficeBlock(h, Units::fromPixels(84), 0, 130, 5.5, thaiFont(18, ReportFont::Bold), data);
    p.title = h.addLabel(textLine(40, 24, 120, 18), {}, thaiFont(18, ReportFont::Bold), Qt::AlignHCenter);
    p.subtitle = h.addLabel(textLine(40, 32, 120), {}, data, Qt::AlignHCenter);

    // The five text rows of the party box start at 39.5, 45.5, 51.5, 57.5 and 63.5, and the box
    // ends at 39 + 31 = 70. A sixth row would start at 69.5 and run out of it.
    constexpr double boxTop = 39, boxHeight = 31, divider = 134, step = 6;
    const double r0 = boxTop + 0.5;
    p.frames.push_back(h.addRectangle({0, boxTop, kWidth, boxHeight}));
    p.frames.push_back(h.addVerticalLine(divider, boxTop, boxHeight));
    cs.add(h, textLine(2, r0, 30), kCustNo, caption);
    p.custNo = h.addLabel(textLine(33, r0, 30), {}, data);
    p.custAttn = h.addLabel(textLine(64, r0, 68), {}, data);
    // The customer's tax-id caption is Thai in both languages.
    p.taxIdCaption = h.addLabel(textLine(2, r0 + step, 40), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), caption);
    p.custCard = h.addLabel(textLine(43, r0 + step, 89), {}, data);
    cs.add(h, textLine(2, r0 + 2 * step, 30), kName, caption);
    p.custName = h.addLabel(textLine(33, r0 + 2 * step, 99), {}, data);
    cs.add(h, textLine(2, r0 + 3 * step, 30), LayoutCaptions::address, caption);
    p.address1 = h.addLabel(textLine(33, r0 + 3 * step, 99), {}, data);
    p.address2 = h.addLabel(textLine(33, r0 + 4 * step, 99), {}, data);

    // Captions of the document box start at 136 and values at 156. The values are 200 - 156 - 1 =
    // 43 wide, so they end 1 short of the right frame.
    const double rc = divider + 2, rv = divider + 22, rw = kWidth - rv - 1;
    cs.add(h, textLine(rc, r0, 19), LayoutCaptions::date, caption);
    p.date = h.addLabel(textLine(rv, r0, rw), {}, data);
    cs.add(h, textLine(rc, r0 + step, 19), kNumber, caption);
    p.number = h.addLabel(textLine(rv, r0 + step, rw), {}, data);
    cs.add(h, textLine(rc, r0 + 2 * step, 19), kStaff, caption);
    p.staff = h.addLabel(textLine(rv, r0 + 2 * step, rw), {}, data);

    // One place and alignment per column, used by both the headings and the row fields, so that a
    // changed column moves in both bands.
    struct Column
    {
        double left, width;
        Qt::Alignment align;
    };
    // Neighbouring columns are 1 apart: ref runs from 1 to 26 and date starts at 27. The last one
    // is 200 - 182 = 18 wide and ends at 199, inside the frame.
    const Column ref{1, 25, Qt::AlignLeft}, date{27, 16, Qt::AlignLeft}, code{44, 22, Qt::AlignLeft},
        desc{67, 52, Qt::AlignLeft}, qty{120, 18, Qt::AlignRight}, unit{139, 12, Qt::AlignLeft},
        unitPrice{152, 18, Qt::AlignRight}, disc{171, 9, Qt::AlignRight},
        amount{181, kWidth - 182, Qt::AlignRight};
    constexpr double columnTop = 72;
    p.frames.push_back(h.addRectangle({0, columnTop, kWidth, 7.5}));
    const std::pair<Column, Caption> columns[] = {{ref, kCredited},
                                                  {date, LayoutCaptions::date},
                                                  {code, kProductNo},
                                                  {desc, kProductName},
                                                  {qty, LayoutCaptions::qty},
                                                  {unit, LayoutCaptions::unit},
                                                  {unitPrice, LayoutCaptions::unitPrice},
                                                  {disc, kDiscPercent},
                                                  {amount, LayoutCaptions::amount}};
    for (const auto &[c, text] : columns)
        cs.add(h, textLine(c.left, columnTop + 0.5, c.width), text, caption, c.align);

    // One row per credit line; the date place stays empty, the lines
    // carry no date of the credited invoice.
    Band &r = *addBand(BandKind::Detail, kRowHeight);
    // The fields keep this data set and read its current row while printing, so fill must open the
    // same set and not another one.
    DataSet *set = lines();
    p.credited = r.addLabel(textLine(ref.left, 0, ref.width), {}, data);
    r.addField(textLine(code.left, 0, code.width), set, QStringLiteral("pro_no"), data);
    r.addField(textLine(desc.left, 0, desc.width), set, QStringLiteral("pro_name"), data);
    r.addField(textLine(qty.left, 0, qty.width), set, QStringLiteral("pro_qty"), data, qty.align,
               QStringLiteral("###,###,##0.00"));
    r.addField(textLine(unit.left, 0, unit.width), set, QStringLiteral("pro_unit"), data);
    r.addField(textLine(unitPrice.left, 0, unitPrice.width), set, QStringLiteral("unit_price"), data,
               unitPrice.align, QStringLiteral("##,###,##0.00"));
    r.addField(textLine(disc.left, 0, disc.width), set, QStringLiteral("discount"), data, disc.align);
    r.addField(textLine(amount.left, 0, amount.width), set, QStringLiteral("price"), data, amount.align,
               QStringLiteral("###,###,##0.00"));
    // A bound field would print inv_ref as stored. The callback sends it through printedNumber, as
    // fill does with the number of the note itself, so both numbers are written in the same way.
    r.onBeforePrint([this](Band &, bool &) {
        mParts->credited->setText(printedNumber(lines()->text(QStringLiteral("inv_ref"))));
    });

    // Page footer: reason and words at the left, the five rows at the right,
    // the signature places under them.
    Band &f = *addBand(BandKind::PageFooter, kFooterHeight);
    p.frames.push_back(f.addHorizontalLine(0, 0, kWidth));
    cs.add(f, textLine(1, 1, 110), kReason, caption);
    p.reason = f.addLabel(textLine(1, 7, 110), {}, data);
    p.words = f.addLabel(textLine(1, 30, 110), {}, thaiFont(12, ReportFont::Italic));
    const ReportFont totalCaption = thaiFont(14, ReportFont::Bold);
    const ReportFont amountFont = figureFont(14);
    constexpr double capLeft = 113, figLeft = 165, rowH = 7;
    // Total rows are 7 apart, starting at 1: the tax row, row 3, lies at 1 + 3 * 7 = 22. Captions
    // begin at 113 and figures run from 165 to 199.
    const auto captionBox = [&](int row, double width) {
        return textLine(capLeft, 1 + row * rowH, width, 14);
    };
    const auto valueBox = [&](int row) {
        return textLine(figLeft, 1 + row * rowH, kWidth - figLeft - 1, 14);
    };
    p.oldValue = addTotalRow(f, captionBox(0, 51), valueBox(0), kOldValue, totalCaption, amountFont, cs);
    p.trueValue = addTotalRow(f, captionBox(1, 51), valueBox(1), kTrueValue, totalCaption, amountFont, cs);
    p.credit = addTotalRow(f, captionBox(2, 51), valueBox(2), kCreditValue, totalCaption, amountFont, cs);
    // The tax caption is 20 wide and not 51, because the rate (143 to 155) and the percent sign
    // (156 to 162) share its row before the figure at 165.
    p.tax = addTotalRow(f, captionBox(3, 20), valueBox(3), kTax, totalCaption, amountFont, cs);
    p.taxRate = f.addLabel(textLine(capLeft + 30, 1 + 3 * rowH, 12, 14), {}, amountFont, Qt::AlignRight);
    p.percent = f.addLabel(textLine(capLeft + 43, 1 + 3 * rowH, 6, 14), QStringLiteral("%"), amountFont);
    p.grandTotal = addTotalRow(f, captionBox(4, 51), valueBox(4), kGrand, totalCaption, amountFont, cs);
    // The count of 4 has to match kSignatures, since fill sets one place for each entry of that
    // array.
    p.signatures = addSignatureBoxes(f, 4, 2, 50, 46, 48, 18, data);
}

// Sets every text and visibility afresh, even when it is empty or shown, so nothing of an earlier
// document stays behind. On a failed query it stores the database error and returns false; the
// lines are opened before any label is touched.
bool TfprnNOTE8_1_1::fill(const PrintedDocument &doc)
{
    Parts &p = *mParts;
    const SettingsRow &s = doc.settings;
    const bool english = doc.english();
    const QString &number = request().docNo;

    // The lines of one credited invoice follow each other.
    if (!lines()->open(SqlText(" select * from Invoice1 where Inv_No =:mInv_No order by inv_ref "),
                       {{QStringLiteral("mInv_No"), number}})) {
        setError(lines()->lastError());
        return false;
    }
    p.captions.apply(english);
    setOffsetMargins(page(), s, 12.5);

    // Each credited invoice counts once in the old value, however its lines lie.
    mCredit = {};
    // Without a header no totals are read and mCredit keeps its default values; the sheet is still
    // filled. An empty result from storedTotals means that the lookup failed, not that the note is
    // worth nothing.
    if (doc.headerFound) {
        const std::optional<CreditNote::Totals> t = CreditNote::storedTotals(db(), number, s.TYPE_VAT);
        if (!t) {
            setError(db().lastError());
            return false;
        }
        mCredit = *t;
    }
    p.number->setText(printedNumber(number));
    const PrintCustomer &c = doc.party;
    // The customer's CUST_ATTN and CUST_CARD decide between the full and the short title. The
    // difference shows only in Thai, as both titles have the same English text.
    p.title->setText(pick(fullTaxInvoice(c.CUST_ATTN, c.CUST_CARD) ? kFullTitle : kShortTitle, english));
    p.subtitle->setText({});

    // Paper style: "0" prints on a pre-printed form, without frames and
    // field captions; the signature captions stay.
    const bool framed = s.LINE1 != QLatin1String("0");
    // Any LINE1 other than "0", an empty one included, prints the frames. Column headings are in
    // the caption set and go with it, but the tax-id caption and the percent sign were added
    // outside it and need their own calls. The tax rate figure stays visible.
    for (Shape *f : p.frames)
        f->setVisible(framed);
    p.captions.setVisible(framed);
    p.taxIdCaption->setVisible(framed);
    p.percent->setVisible(framed);
    for (size_t i = 0; i < std::size(kSignatures); ++i)
        p.signatures.set(i, pick(kSignatures[i], english), true, framed && i != 2);

    OfficeStyle officeStyle;
    officeStyle.nameAsStored = true;
    officeStyle.englishTaxId = "Tax ID ";
    p.office.set(officeLines(s, english, officeStyle));
    // LINE4 "0" turns the logo off. The office lines then start at 10 pixels instead of 84, so no
    // gap is left where the logo would be.
    const bool logo = placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), request().appPath);
    p.office.moveLeft(Units::fromPixels(logo ? 84 : 10), true);

    p.custNo->setText(doc.text("cust_no"));
    p.custName->setText(c.CUST_NAME);
    p.custAttn->setText(c.CUST_ATTN);
    p.custCard->setText(c.CUST_CARD);
    p.address1->setText(c.CUST_ADD1.trimmed() + blankJoined({c.CUST_ADD2}));
    p.address2->setText(blankJoined({c.CUST_ADD4, c.CUST_ZIP}) + partyPhone(c));
    p.date->setText(doc.text("inv_date"));
    p.staff->setText(doc.text("sale_no"));
    // The text under the reason caption is the header's ref_order, not a field of the lines.
    p.reason->setText(doc.text("ref_order"));

    p.oldValue.set(amountText(mCredit.oldValue));
    p.trueValue.set(amountText(mCredit.trueValue));
    p.credit.set(amountText(mCredit.credit));
    p.tax.set(amountText(mCredit.vat));
    p.taxRate->setText(MoneyFormat::format(doc.money("tax_rate"), QStringLiteral("#0.##")));
    // The figure keeps its sign: a total of -107.00 is printed from -107.00, while the words below
    // are made from 107.00.
    p.grandTotal.set(amountText(mCredit.grandTotal));
    // A credit note's grand total is negative; the words state the amount.
    p.words->setText(amountInWords(-mCredit.grandTotal, english));
    return true;
}
