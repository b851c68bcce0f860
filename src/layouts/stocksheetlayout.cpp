/*
 * Builds and fills a stock requisition and two parcel covers from one set of code. The constructor
 * sets paper and font and calls build(), which places the header, row and footer items and keeps
 * pointers to those that change in Parts. fill() then writes a document's texts into them and
 * decides what is visible from the variant, the document's kind and type and the office's
 * settings. Rows take their values from the data set as they print, so fill() does not touch them.
 */
#include "layouts/stocksheetlayout.h"

#include "layouts/layoutblocks.h"
#include "layouts/layoutcaptions.h"
#include "platform/sql/dataset.h"

namespace {

using Variant = StockSheetLayout::Variant;

constexpr double kWidth = 200;

// What a requisition and a cover print differently.
struct Design
{
    const char *className;
    double header, footer;
    Caption number, name, code, description;
    double nameFontPoints;
};

// Takes the variant as an argument because the constructor needs the class name for its base,
// before mVariant is set. The records are static, so the returned reference stays valid.
const Design &designOf(Variant v)
{
    static const Design requisition{"TfPrnSTORE9s",
                                    42.6,
                                    23.5,
                                    {"เลขที่", "No."},
                                    {"ผู้เบิก", "Name"},
                                    {"รหัส", "Code"},
                                    LayoutCaptions::description,
                                    14};
    static const Design shortCover{"Tfprncover4s",
                                   57.9,
                                   31.5,
                                   {"เลขที่ INV", "No."},
                                   {"ชื่อผู้รับ", "Cust Name"},
                                   {"รหัสสินค้า", "No"},
                                   {"ชื่อสินค้า", "Description"},
                                   16};
    // The header is 5.3 higher than the short cover's (63.2 against 57.9). build() moves its lower
    // items down by the same difference, written there as numbers, so a change of either height
    // has to be made in both places.
    static const Design longCover{"Tfprncover8",
                                  63.2,
                                  33.9,
                                  {"เลขที่ INV", "No."},
                                  {"ชื่อผู้รับ", "Cust Name"},
                                  {"รหัสสินค้า", "No"},
                                  {"ชื่อสินค้า", "Description"},
                                  16};
    return v == Variant::Requisition ? requisition : v == Variant::ShortCover ? shortCover : longCover;
}

// The handling notices of the covers, Thai in both languages.
const char *const kNotices[] = {"อย่ารับสินค้า ถ้าภาชนะบรรจุฉีกขาดหรือไม่มีใบแสดงสินค้าปะหน้ากล่อง",
                                "โปรดแจ้งบริษัท ฯ ทราบภายใน 7 วัน มิฉะนั้นจะถือว่าได้รับสินค้าถูกต้อง",
                                "สินค้ามีปัญหา กรุณาแจ้งกลับบริษัท ฯ ด่วน"};

} // namespace

// Pointers to items that build() adds to the bands; Parts does not delete them. `reference` stays
// null on a requisition, which has no such label, so test it before use.
struct StockSheetLayout::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *number = nullptr, *date = nullptr, *reference = nullptr;
    Label *nameCaption = nullptr, *name = nullptr, *address = nullptr;
    CaptionSet captions;
    std::vector<Shape *> rules;
    Label *description = nullptr;
    SignatureBoxes signatures; // officer and requisitioner, or packer and checker
};

// mParts must exist before build() runs, since build() stores its items there. The base is
// initialised first, which is why the parameter and not mVariant picks the design.
StockSheetLayout::StockSheetLayout(const DocumentPrintRequest &request, Variant variant)
    : DocumentLayout(request, QString::fromLatin1(designOf(variant).className), true), mVariant(variant),
      mParts(std::make_unique<Parts>())
{
    if (variant == Variant::LongCover)
        page().setPaper(PageSetup::Paper::Letter);
    else
        page().setPaper(PageSetup::Paper::HalfLetter);
    page().setMargins(0, 0, 22, 5.08);
    setFont(thaiFont(12));
    if (variant == Variant::ShortCover)
        readOnlyLine(request.coverAuto);
    build();
}

// Defined here and not in the header, because unique_ptr can delete Parts only where the struct is
// complete.
StockSheetLayout::~StockSheetLayout() = default;

void StockSheetLayout::build()
{
    const Design &d = designOf(mVariant);
    Parts &p = *mParts;
    CaptionSet &cs = p.captions;
    const bool cover = mVariant != Variant::Requisition;
    const ReportFont data = thaiFont(12);
    const ReportFont caption = thaiFont(12, ReportFont::Bold);
    // The long cover moves everything of the header down.
    const double down = mVariant == Variant::LongCover ? 63.2 - 57.9 : 0;

    Band &h = *addBand(BandKind::PageHeader, d.header);
    p.logo = h.addImage({3.2, 2.6, 11.6, 11.6});
    p.office = addOfficeBlock(h, 16.7, cover ? 1.3 : 0.5, 110, cover ? 6 : 4.7,
                              thaiFont(d.nameFontPoints, ReportFont::Bold), data);
    p.title = h.addLabel(textLine(120, 0.5, 81.6, 14), {},
                         thaiFont(14, ReportFont::Bold | ReportFont::Italic), Qt::AlignRight);
    const double numberTop = cover ? 8.7 : 7.9, dateTop = cover ? 15.9 : 14.0;
    // Captions added through the set get their language and visibility together in fill(). Labels
    // added straight to the band are left out of that and need their own handling.
    cs.add(h, textLine(140, numberTop, 22), d.number, caption);
    p.number = h.addLabel(textLine(163, numberTop, 39), {}, data, Qt::AlignRight);
    cs.add(h, textLine(140, dateTop, 22), LayoutCaptions::date, caption);
    p.date = h.addLabel(textLine(163, dateTop, 39), {}, data, Qt::AlignRight);
    if (cover) {
        // A plain label outside the caption set, so neither the language nor the paper style
        // changes it.
        h.addLabel(textLine(140, 23.0, 22), QStringLiteral("อ้างถึง PO"), caption);
        p.reference = h.addLabel(textLine(163, 23.0, 39), {}, data, Qt::AlignRight);
    }
    // Tops are chosen by design and then shifted by `down`. On the long cover the first rule lands
    // at 28.8 + 5.3 = 34.1 and the column captions at 48.7 + 5.3 = 54.0; for the other two
    // variants `down` is 0.
    const double ruleTop = (cover ? 28.8 : 18.8) + down;
    const double nameTop = (cover ? 32.3 : 21.2) + down, addressTop = (cover ? 38.9 : 27.3) + down;
    const double secondRule = (cover ? 45.8 : 33.6) + down, columnTop = (cover ? 48.7 : 35.5) + down;
    p.rules.push_back(h.addHorizontalLine(0, ruleTop, kWidth));
    // Left empty here, because the wording depends on the document's kind and type, which fill()
    // looks at.
    p.nameCaption = h.addLabel(textLine(2.6, nameTop, 11), {}, caption);
    p.name = h.addLabel(textLine(14.6, nameTop, 120), {}, data);
    cs.add(h, textLine(2.9, addressTop, 11), cover ? LayoutCaptions::address : Caption{"สังกัด", "Address"},
           caption);
    p.address = h.addLabel(textLine(14.6, addressTop, 180), {}, data);
    p.rules.push_back(h.addHorizontalLine(0, secondRule, kWidth));
    if (cover) {
        cs.add(h, textLine(13.2, columnTop, 20), d.code, caption);
        cs.add(h, textLine(34.7, columnTop, 60), d.description, caption);
        cs.add(h, textLine(134.8, columnTop, 20), LayoutCaptions::qty, caption, Qt::AlignRight);
        cs.add(h, textLine(167.8, columnTop, 20), LayoutCaptions::unit, caption, Qt::AlignRight);
    } else {
        cs.add(h, textLine(5.6, columnTop, 40), d.code, caption);
        cs.add(h, textLine(49.5, columnTop, 60), d.description, caption);
        cs.add(h, textLine(130.5, columnTop, 20), LayoutCaptions::qty, caption, Qt::AlignHCenter);
        cs.add(h, textLine(180.4, columnTop, 18), LayoutCaptions::unit, caption);
    }
    // Placed from the band's height, not from `down`, so it closes the header in each design: at
    // 57.3 on the short cover and 62.6 on the long one.
    p.rules.push_back(h.addHorizontalLine(0, d.header - 0.6, kWidth));

    // A row per line: the name with its detail text, no money.
    Band &r = *addBand(BandKind::Detail, 5.3);
    DataSet *set = lines();
    const ReportFont figure = figureFont(12);
    const QString mask = QStringLiteral("###,###,##0.00");
    if (cover) {
        r.addField(textLine(13.5, 0, 27), set, QStringLiteral("pro_no"), figure);
        p.description = r.addLabel(textLine(41.0, 0, 90.5), {}, figure);
        r.addField(textLine(132.5, 0, 22), set, QStringLiteral("pro_qty"), figure, Qt::AlignRight, mask);
        r.addField(textLine(166.1, 0, 22), set, QStringLiteral("pro_unit"), figure, Qt::AlignRight);
    } else {
        r.addField(textLine(5.3, 0, 43), set, QStringLiteral("pro_no"), figure);
        p.description = r.addLabel(textLine(49.7, 0, 82.0), {}, figure);
        r.addField(textLine(136.5, 0, 22), set, QStringLiteral("pro_qty"), figure, Qt::AlignHCenter, mask);
        r.addField(textLine(180.4, 0, 18), set, QStringLiteral("pro_unit"), figure);
    }
    // The description joins two columns, so it is a label set for the row about to print and not a
    // bound field. The handler keeps `this` and reads the data set's current row, so the layout
    // must still exist while its rows print.
    r.onBeforePrint([this](Band &, bool &) {
        mParts->description->setText(lines()->text(QStringLiteral("pro_name")) + QLatin1Char(' ') +
                                     lines()->text(QStringLiteral("attrib2")));
    });

    // Page footer: the notices of a cover and two signature places.
    Band &f = *addBand(BandKind::PageFooter, d.footer);
    p.rules.push_back(f.addHorizontalLine(0, cover ? 0.8 : 0, kWidth));
    if (cover) {
        f.addLabel(textLine(2.6, 4.2, 120), QString::fromUtf8(kNotices[0]), caption);
        f.addLabel(textLine(2.6, 10.6, 120), QString::fromUtf8(kNotices[1]), caption);
        ReportFont notice = figureFont(14);
        notice.style = ReportFont::Bold;
        // Stands to the right of the other two notices, which end at 2.6 + 120 = 122.6. Its box is
        // narrow and 14 high, so the text has to wrap.
        Label *right =
            f.addLabel({125.7, 4.5, 65.1, 14}, QString::fromUtf8(kNotices[2]), notice, Qt::AlignHCenter);
        right->setWordWrap(true);
    }
    const double signTop = cover ? 24.3 : 18.7;
    // fill() writes the captions of the two places by index, 0 and 1, so the count here must cover
    // both.
    p.signatures =
        addSignatureBoxes(f, 2, cover ? 96.7 : 73.3, cover ? 56.1 : 60.8, 25, signTop - 2, 0, data);
}

// Relies on build() having made the items. It reports success in every case; missing texts simply
// print empty.
bool StockSheetLayout::fill(const PrintedDocument &doc)
{
    Parts &p = *mParts;
    const DocumentPrintRequest &rq = request();
    const SettingsRow &s = doc.settings;
    const bool english = doc.english();
    const bool cover = mVariant != Variant::Requisition;
    const int kind = rq.docKind, type = rq.docType;

    setOffsetMargins(page(), s, 22);
    p.captions.apply(english);

    // Titles: the covers by language; the requisition by kind and type.
    QString title = QStringLiteral("ใบส่งของชั่วคราว");
    // These defaults stand for a requisition that matches no branch below, such as kind 1 with
    // type 3: Thai in either language, with empty signature captions.
    QString nameCaption = QStringLiteral("ผู้เบิก");
    std::pair<QString, QString> signatures;
    // Picks one of two literals by the document's language. Inside fill() it hides QObject::tr, so
    // no translation files are involved.
    const auto tr = [&](const char *th, const char *en) { return QString::fromUtf8(english ? en : th); };
    if (cover) {
        // Covers are tested first, so their wording does not depend on kind or type.
        title = tr("ใบปะหน้ากล่อง", "DELIVERY ORDER");
        nameCaption = tr("ชื่อผู้รับ", "Cust Name");
        signatures = {tr("ผู้บรรจุ", "Delivered By"), tr("ผู้ตรวจสอบ", "Receiver")};
    } else if ((kind == 1 && (type == 1 || type == 2)) || (kind == 2 && (type == 1 || type == 2))) {
        // Of the four pairs that reach this branch, only kind 1 with type 1 is worded as a
        // delivery to a customer; 1/2, 2/1 and 2/2 are requisitions.
        title = kind == 1 && type == 1 ? tr("ใบส่งของชั่วคราว", "REQUISITION") : tr("ใบเบิกสินค้า", "REQUISITION");
        nameCaption = kind == 1 && type == 1 ? tr("ชื่อลูกค้า", "Name") : tr("ผู้เบิก", "Name");
        signatures = {tr("เจ้าหน้าที่", "Officer"), tr("ผู้เบิก", "Predecessor")};
    } else if (kind == 2 && type == 0) {
        title.clear();
        nameCaption = tr("ชื่อลูกค้า", "Name");
    } else if (kind == 3 || kind == 4) {
        title = QStringLiteral("ใบสั่งซื้อ");
        nameCaption = QStringLiteral("ผู้ขาย");
    }
    p.title->setText(title);
    p.nameCaption->setText(nameCaption);

    // Paper style, then the document set.
    const bool documentSet = !cover && type == 0;
    // Rules and captions print only on blank paper. With LINE1 "0" they are hidden but the title
    // still prints; a requisition of type 0 hides the title as well, whatever LINE1 holds. Any
    // LINE1 other than "0", an unset one included, counts as blank.
    const bool blankPaper = s.LINE1 != QLatin1String("0") && !documentSet;
    for (Shape *r : p.rules)
        r->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    p.nameCaption->setVisible(blankPaper);
    p.title->setVisible(!documentSet);
    // The two flags differ in one case: LINE1 "0" on a document outside the set passes true, then
    // false.
    p.signatures.set(0, signatures.first, !documentSet, blankPaper);
    p.signatures.set(1, signatures.second, !documentSet, blankPaper);

    p.office.set(officeLines(s, english, {false, false}));
    // With a logo the office lines start at 16.7, clear of the image that ends at 3.2 + 11.6 =
    // 14.8. Without one they move left to 2.9 to close the gap.
    p.office.moveLeft(placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), rq.appPath) ? 16.7 : 2.9, false);

    p.name->setText(rq.customer.CUST_NAME);
    p.address->setText(partyAddress(doc.party).trimmed());
    p.number->setText(printedNumber(rq.docNo));
    p.date->setText(doc.text("inv_date"));
    // The date is hidden when HIDE_DATE is "0" and shown for any other value.
    p.date->setVisible(s.HIDE_DATE != QLatin1String("0"));
    if (p.reference)
        p.reference->setText(doc.text("ref_order"));
    return true;
}
