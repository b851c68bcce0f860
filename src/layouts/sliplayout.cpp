/*
 * Prints a sale or a purchase as a narrow slip, one column 56.1 wide at the left of a Letter page.
 * The constructor builds the bands for its variant, and fill() then writes the document, sets
 * margins and captions, and shortens the header when there is no customer address. Some sizes
 * appear in both places and have to be changed together. The points labels exist on the sales slip
 * only, the rule under the customer on the purchase slip only.
 */
#include "layouts/sliplayout.h"

#include "layouts/layoutblocks.h"
#include "layouts/salestitles.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

namespace {

using Variant = SlipLayout::Variant;

constexpr double kColumn = 56.1;
// Header height once the customer block is gone; for the sales slip exactly 79.9 less the block's
// 25.1.
constexpr double kHeaderWithoutParty = 54.8;

// Each non-empty part after the first with its separator before it.
QString joined(const QString &first, const std::vector<std::pair<const char *, QString>> &parts)
{
    QString out = first;
    for (const auto &[separator, value] : parts)
        if (!value.isEmpty())
            out += QString::fromUtf8(separator) + value;
    return out;
}

} // namespace

// Picks the title from variant, kind and type; pairs not listed get the fallback. The purchase
// slip ignores language and `longName`.
QString slipTitle(Variant variant, int kind, int type, const QString &langque, bool longName)
{
    const QString fallback = QStringLiteral("ใบเสร็จรับเงิน Vat");
    if (variant == Variant::Purchase) {
        if (kind == 1 && (type == 1 || type == 2))
            return QStringLiteral("-----");
        if (kind == 2 && type == 0)
            return {};
        if (kind == 2 && type == 1)
            return QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี");
        if (kind == 2 && type == 2)
            return QStringLiteral("ใบกำกับภาษี/ใบเสร็จรับเงิน");
        return fallback;
    }
    // Kind 1 prints English for any flag but "0"; kind 2 only for "1".
    if (kind == 1 && type == 1)
        return langque != QLatin1String("0") ? QStringLiteral("Invoice") : QStringLiteral("ใบส่งของ");
    if (kind == 1 && type == 2)
        return langque != QLatin1String("0") ? QStringLiteral("Receipt") : QStringLiteral("ใบเสร็จ");
    const bool english = langque == QLatin1String("1");
    if (kind == 2 && type == 0)
        return {};
    if (kind == 2 && type == 1)
        return english ? QStringLiteral("TAX INVOICE") : QStringLiteral("ใบส่งสินค้า");
    if (kind == 2 && type == 2)
        return english ? QStringLiteral("RECEIPT/TAX INVOICE")
                       : (longName ? QStringLiteral("ใบเสร็จรับเงิน / ใบกำกับภาษีอย่างย่อ")
                                   : QStringLiteral("ใบเสร็จ / ใบกำกับภาษีอย่างย่อ"));
    return fallback;
}

// Labels and bands that fill() writes to, held as plain pointers and not deleted here. Those that
// only one variant builds stay null in the other.
struct SlipLayout::Parts
{
    Band *header = nullptr;
    Label *title = nullptr, *number = nullptr, *date = nullptr;
    ImageBox *logo = nullptr;
    Label *officeName = nullptr, *officeAddress = nullptr, *officeTaxId = nullptr;
    Label *custName = nullptr, *custBlock = nullptr;
    Shape *partyRule = nullptr;
    CaptionSet captions;
    Label *pointsCaption = nullptr, *points = nullptr;
    Label *total = nullptr, *tax = nullptr, *grandTotal = nullptr, *words = nullptr;
};

// The parts are made before build() stores into them. The margins set here are a start; fill()
// replaces top and left from the settings.
SlipLayout::SlipLayout(const DocumentPrintRequest &request, Variant variant)
    : DocumentLayout(request,
                     variant == Variant::Sales ? QStringLiteral("TfPos_Slip_Detail_Vat")
                                               : QStringLiteral("tPos_Slip_Detail_Vat"),
                     true),
      mVariant(variant), mParts(std::make_unique<Parts>())
{
    page().setPaper(PageSetup::Paper::Letter);
    page().setMargins(0, 0, 5.08, variant == Variant::Sales ? 9.906 : 0);
    setFont(thaiFont(12));
    build();
}

// Placed here because Parts is complete only in this file, and deleting it needs that.
SlipLayout::~SlipLayout() = default;

void SlipLayout::build()
{
    Parts &p = *mParts;
    // Texts added through this set are Thai and English pairs, and fill() switches them all at
    // once; labels made directly keep the text they are given.
    CaptionSet &cs = p.captions;
    const bool sales = mVariant == Variant::Sales;
    const ReportFont text = thaiFont(12);

    // Page header: title, logo, number and date, office block, customer.
    p.header = addBand(BandKind::PageHeader, sales ? 79.9 : 70.4);
    Band &h = *p.header;
    p.title = h.addLabel(textLine(2.6, 0.5, kColumn), {}, thaiFont(12, ReportFont::Bold), Qt::AlignHCenter);
    p.logo = h.addImage({3.2, 6.6, 13.2, 13.2});
    p.number = h.addLabel(textLine(33.3, 6.3, 25.7), {}, figureFont(12), Qt::AlignRight);
    p.date = h.addLabel(textLine(33.6, 11.4, 25.4), {}, figureFont(12), Qt::AlignRight);
    p.officeName =
        h.addLabel(textLine(2.4, 19.6, 55.0), {}, thaiFont(12, ReportFont::Bold), Qt::AlignHCenter);
    p.officeAddress = h.addLabel({2.4, 24.6, 55.6, 16.4}, {}, text, Qt::AlignHCenter);
    p.officeAddress->setWordWrap(true);
    p.officeTaxId = h.addLabel(textLine(2.4, 40.7, kColumn, 10), {}, thaiFont(10), Qt::AlignHCenter);
    h.addHorizontalLine(2.4, 45.5, kColumn);
    cs.add(h, textLine(3.2, 47.9, 7.5, 11), {"ลูกค้า", "Cust."}, thaiFont(11));
    p.custName = h.addLabel(textLine(10.8, 47.9, 47.4, 11), {}, thaiFont(11));
    p.custName->setGrowDown(true);
    // The sales block is 9 higher because it also takes the branch text and the tax id.
    p.custBlock = h.addLabel({2.6, 53.4, 55.6, sales ? 25.1 : 16.1}, {}, text);
    p.custBlock->setWordWrap(true);
    // Null on the sales slip, so it has to be tested before use.
    p.partyRule = sales ? nullptr : h.addHorizontalLine(2.4, 68.8, kColumn);

    // Column header on every page.
    Band &c = *addBand(BandKind::ColumnHeader, sales ? 7.7 : 6.3);
    const ReportFont columnFont =
        thaiFont(11, sales ? ReportFont::Bold : ReportFont::Bold | ReportFont::Underline);
    if (sales) {
        c.addHorizontalLine(2.4, 0.1, kColumn);
        c.addHorizontalLine(2.4, 7.5, kColumn);
    }
    cs.add(c, textLine(2.9, 1, 12, 11), {"จำนวน", "Qty"}, columnFont);
    cs.add(c, textLine(24.3, 1, 20, 11), {"รายการ", "Descript"}, columnFont);
    cs.add(c, textLine(46.3, 1, 12.5, 11), {"จำนวนเงิน", "Amount"}, columnFont);

    // A row per line: the stored amount of the line.
    Band &d = *addBand(BandKind::Detail, 5.0);
    DataSet *set = lines();
    d.addField(textLine(2.9, 0, 6.3), set, QStringLiteral("pro_qty"), figureFont(12));
    d.addField(textLine(10.3, 0, 34.7), set, QStringLiteral("pro_name"), figureFont(12));
    d.addField(textLine(45.0, 0, 13.5), set, QStringLiteral("price"), figureFont(12), Qt::AlignRight,
               QStringLiteral("###,###,##0.00"));

    // Totals and words once, after the last line.
    Band &s = *addBand(BandKind::Summary, sales ? 40.0 : 35.2);
    s.addHorizontalLine(2.4, 0.3, kColumn);
    // Tops of the three total lines. The grand total sits lower on the sales slip, where the rule
    // and the words below it move down as well.
    const double tops[] = {2.4, 8.2, sales ? 14.3 : 13.2};
    const Caption captions[] = {{"รวมเงิน", "Total"}, {"ภาษี 7 %", "Vat 7 %"}, {"เป็นเงิน", "Grand Total"}};
    // Addresses of the members, so that the loop can store each new value label in its own one.
    Label **values[] = {&p.total, &p.tax, &p.grandTotal};
    for (int i = 0; i < 3; ++i) {
        cs.add(s, textLine(20, tops[i], 18.3), captions[i], text, Qt::AlignRight);
        *values[i] = s.addLabel(textLine(38.9, tops[i], 20.1), {}, figureFont(12), Qt::AlignRight);
    }
    if (sales) {
        // The points share the first two total lines, at the left of the captions, which start at
        // 20. This caption is not in the caption set and stays Thai.
        p.pointsCaption = s.addLabel(textLine(3.2, 2.4, 16), QStringLiteral("แต้มสะสม"), text);
        p.points = s.addLabel(textLine(3.2, 8.2, 16), {}, text);
        s.addHorizontalLine(2.4, 19.3, kColumn);
        p.words = s.addLabel({3.2, 21.7, 55.3, 14.3}, {}, figureFont(10));
        // The sales slip lets the words wrap within 14.3; the other gives them one centred line.
        p.words->setWordWrap(true);
        s.addHorizontalLine(2.4, 35.7, kColumn);
    } else {
        s.addHorizontalLine(2.4, 18.8, kColumn);
        p.words = s.addLabel(textLine(2.9, 22.0, 55.8, 10), {}, thaiFont(10), Qt::AlignHCenter);
        s.addHorizontalLine(2.4, 26.7, kColumn);
    }
}

// Writes one document into the built slip. Sizes and positions are set for both cases, with and
// without a customer block, so a second fill starts from nothing left by the first.
bool SlipLayout::fill(const PrintedDocument &doc)
{
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const SettingsRow &s = doc.settings;
    const bool sales = mVariant == Variant::Sales;
    const int kind = rq.docKind;
    // The purchase window's slip keeps its Thai captions.
    const bool english = sales && doc.english();
    p.captions.apply(english);

    page().setTopMargin(s.PRN_TOP);
    page().setLeftMargin(s.PRN_LEFT);

    // Totals: four decimals on the sales slip, double on the other; the
    // grand total of the kinds without VAT less the header discount,
    // although no discount line prints.
    if (sales) {
        mTotals = computePrintedTotals(*lines(), kind, s.TYPE_VAT, doc.money("discount"));
    } else {
        const PlainTotals t = computePlainTotals(*lines(), kind, s.TYPE_VAT,
                                                 doc.header.value(QStringLiteral("discount")).toDouble(), {});
        mTotals = printedCents(t);
    }
    // The kinds that print a tax amount; for the others the value is left empty while its caption
    // stays.
    const bool vatRate = kind == 2 || kind == 4;

    // The logo is asked for only by "1"; an empty setting prints none.
    placeLogo(*p.logo, s.LINE4 == QLatin1String("1"), rq.appPath);
    const PrintCustomer &c = doc.party;
    // The title reads the language flag itself instead of `english`, since kind 1 treats the flag
    // differently. A customer with both branch text and tax id gets the long Thai name.
    p.title->setText(
        slipTitle(mVariant, kind, rq.docType, s.LANGQUE, fullTaxInvoice(c.CUST_ATTN, c.CUST_CARD)));
    p.number->setText(doc.text("inv_no"));
    p.date->setText(doc.text("inv_date"));

    // Office block: no postcode, fax or e-mail.
    p.officeName->setText(s.OF_NAME);
    p.officeAddress->setText(joined(s.OF_ADD1, {{"  ", s.OF_ADD2}, {"  ", s.OF_ADD4}, {" โทร. ", s.OF_TEL}}));
    // Without a tax id the sales slip leaves the line empty; the purchase slip prints the caption
    // regardless.
    if (sales)
        p.officeTaxId->setText(s.OF_TAXID.isEmpty() ? QString()
                                                    : (english ? QStringLiteral("Tax Id.  ")
                                                               : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) +
                                                          s.OF_TAXID);
    else
        p.officeTaxId->setText(QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + s.OF_TAXID);

    // Customer block; the header band closes up when it is empty.
    QString block = joined(c.CUST_ADD1, {{"  ", c.CUST_ADD2}, {"  ", c.CUST_ADD4}, {" โทร. ", c.CUST_TEL}});
    if (sales) {
        block += QStringLiteral("    ") + c.CUST_ATTN;
        if (!c.CUST_CARD.isEmpty())
            block += QStringLiteral("  Tax ID. ") + c.CUST_CARD;
    }
    // Trimming is needed because a sales block holds at least the four blanks added above, even
    // for a customer without any address.
    const bool party = !block.trimmed().isEmpty();
    p.custName->setText(c.CUST_NAME);
    p.custBlock->setText(party ? block : QString());
    // An empty block shrinks to height 0 and is hidden, and the header shrinks with it, so the
    // column header follows directly below the name.
    QRectF blockBox = p.custBlock->rect();
    blockBox.setHeight(party ? (sales ? 25.1 : 16.1) : 0);
    p.custBlock->setRect(blockBox);
    p.custBlock->setVisible(party);
    p.header->setHeight(party ? (sales ? 79.9 : 70.4) : kHeaderWithoutParty);
    if (p.partyRule) {
        QRectF rule = p.partyRule->rect();
        // The rule moves up by 16.9 with the block gone; at 68.8 it would lie below the shortened
        // band of 54.8.
        rule.moveTop(party ? 68.8 : 51.9);
        p.partyRule->setRect(rule);
    }

    // Amounts and words.
    p.total->setText(amountText(mTotals.total));
    p.tax->setText(vatRate ? amountText(mTotals.tax) : QString());
    p.grandTotal->setText(MoneyFormat::format(mTotals.grandTotal, QStringLiteral("###,###,##0.00")));
    // Words and printed grand total come from the same amount; the language follows the captions.
    p.words->setText(amountInWords(mTotals.grandTotal, english));
    // The purchase slip has no points labels, so they may be touched only here. As for the name of
    // the setting, "0" is the value that hides them.
    if (sales) {
        const bool points = s.HIDE_POINT != QLatin1String("0");
        p.points->setText(MoneyFormat::format(rq.points, QStringLiteral("###,###,###")));
        p.points->setVisible(points);
        p.pointsCaption->setVisible(points);
    }
    return true;
}
