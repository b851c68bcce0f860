/*
 * Lays out the bilingual Letter form in two stages. The constructor builds the bands once and
 * keeps pointers to the labels and frames that vary; fill() then writes one document into them and
 * decides what shows. Three things decide visibility: the document's kind and type, the paper
 * style in LINE1, and the document set (kind 2, type 0). Rows and the page footer are settled
 * later still, by handlers that run as each band prints.
 */
#include "layouts/reportformlayout.h"

#include "layouts/layoutblocks.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

namespace {

using Variant = ReportFormLayout::Variant;

constexpr double kWidth = 206.1;

// A Thai caption with its English line under it.
struct Bilingual
{
    // Plain pointers to labels of a band, so a copy of this struct acts on the same two labels.
    // Both are null until addBilingual() sets them, and the methods below don't check.
    Label *thai = nullptr, *english = nullptr;

    void setVisible(bool visible)
    {
        thai->setVisible(visible);
        english->setVisible(visible);
    }
    void set(const QString &th, const QString &en)
    {
        thai->setText(th);
        english->setText(en);
    }
};

// The English line starts 6 below the Thai one and shares its left edge, width and alignment. The
// Thai text is passed as UTF-8.
Bilingual addBilingual(Band &band, double left, double top, double width, const char *thai,
                       const char *english, Qt::Alignment align = Qt::AlignLeft)
{
    Bilingual b;
    b.thai = band.addLabel(textLine(left, top, width, 14), QString::fromUtf8(thai),
                           thaiFont(14, ReportFont::Bold), align);
    b.english =
        band.addLabel(textLine(left, top + 6, width, 8), QString::fromUtf8(english), thaiFont(8), align);
    return b;
}

// One label is made per entry, 5.5 apart from 2 down, so the fifth starts at 24. A sixth would
// start at 29.5, just above the grand total box at 31.
const QStringList &paymentLines()
{
    static const QStringList lines = {
        QStringLiteral("ชำระเงินโดย"),
        QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"),
        QStringLiteral("(  ) เงินสด"),
        QStringLiteral("(  ) บัตรเครดิต  ") + QString(123, QLatin1Char('.')),
        QStringLiteral("(  ) เช็คธนาคาร .................... สาขา .................... เลขที่ "
                       ".................... ลงวันที่ ...................."),
    };
    return lines;
}

} // namespace

// The pieces of the form that fill() changes, as plain pointers that this struct never deletes.
// They are grouped by how they are switched: frames, captions and plain captions follow the paper
// style together, while a caption whose text also changes has a member of its own.
struct ReportFormLayout::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *englishTitle = nullptr;
    Label *number = nullptr, *date = nullptr, *custName = nullptr, *custAddress = nullptr, *custNo = nullptr;
    Label *reference = nullptr, *term = nullptr, *dueDate = nullptr, *taxRate = nullptr, *custDisc = nullptr,
          *staff = nullptr;
    std::vector<Shape *> frames;
    std::vector<Bilingual> captions; // every caption of the header boxes and the column row
    // Kept out of the captions above because fill() empties its text on documents without tax.
    Bilingual rateCaption;
    std::vector<Label *> plainCaptions; // number, date and the total captions
    Label *vatCaption = nullptr;
    Label *description = nullptr;
    std::vector<Label *> payment;
    Label *total = nullptr, *discount = nullptr, *afterDiscount = nullptr, *tax = nullptr,
          *grandTotal = nullptr;
    Label *words = nullptr, *received = nullptr;
    SignatureBoxes signatures; // sender, collector, receiver
    std::vector<Label *> signatureLines;
};

// The parts have to exist before build() runs, since it stores every label it needs later through
// them. The variant is fixed here: the columns differ, so a layout can't change from one to the
// other afterwards.
ReportFormLayout::ReportFormLayout(const DocumentPrintRequest &request, Variant variant)
    : DocumentLayout(request,
                     variant == Variant::RowNumbers ? QStringLiteral("TPrnDO1") : QStringLiteral("TPrnDO2"),
                     true),
      mVariant(variant), mParts(std::make_unique<Parts>())
{
    page().setPaper(PageSetup::Paper::Letter);
    page().setMargins(0, 0, 12.5, 0);
    setFont(thaiFont(14));
    readOfficeSettings();
    build();
}

// Defined here and not in the header, because the unique_ptr needs the complete Parts to delete
// it.
ReportFormLayout::~ReportFormLayout() = default;

// Creates every band, label and frame once. Texts left empty here are the ones fill() or a print
// handler writes.
void ReportFormLayout::build()
{
    Parts &p = *mParts;
    const ReportFont data = thaiFont(14), small = thaiFont(12), figure = figureFont(14);
    const ReportFont caption16 = thaiFont(16, ReportFont::Bold);

    Band &h = *addBand(BandKind::PageHeader, 103.2);
    p.logo = h.addImage({10.6, 0, 15.9, 15.9});
    p.office = addOfficeBlock(h, 29.9, 0, 115, 5.5, thaiFont(18, ReportFont::Bold), small);
    p.title = h.addLabel(textLine(45, 24, 116, 18), {}, thaiFont(18, ReportFont::Bold), Qt::AlignHCenter);
    p.englishTitle = h.addLabel(textLine(45, 32, 116), {}, small, Qt::AlignHCenter);
    p.plainCaptions.push_back(h.addLabel(textLine(150, 0, 20, 16), QStringLiteral("เลขที่"), caption16));
    p.number = h.addLabel(textLine(170, 0.5, kWidth - 171), {}, data, Qt::AlignRight);
    p.plainCaptions.push_back(h.addLabel(textLine(150, 8, 20, 16), QStringLiteral("วันที่"), caption16));
    p.date = h.addLabel(textLine(170, 8.5, kWidth - 171), {}, data, Qt::AlignRight);

    // Party box.
    p.frames.push_back(h.addRectangle({0, 39, kWidth, 22}));
    p.captions.push_back(addBilingual(h, 2, 39.5, 30, "ลูกค้า", "CUSTOMER  NAME"));
    p.custName = h.addLabel(textLine(33, 39.5, 110), {}, data);
    p.captions.push_back(addBilingual(h, 2, 50, 30, "ที่อยู่", "ADDRESS"));
    p.custAddress = h.addLabel(textLine(33, 50, 170), {}, small);
    p.captions.push_back(addBilingual(h, 145, 39.5, 28, "รหัสลูกค้า", "CUSTOMER NO."));
    p.custNo = h.addLabel(textLine(174, 39.5, kWidth - 176), {}, data, Qt::AlignRight);

    // Terms box: six captioned columns.
    constexpr double termsTop = 62, column = kWidth / 6;
    p.frames.push_back(h.addRectangle({0, termsTop, kWidth, 17}));
    // Each entry carries the address of the member that is to receive its value label, so the loop
    // can fill six different members. The order is the order on the page.
    const struct
    {
        const char *thai, *english;
        Label **value;
    } terms[] = {{"เลขที่ใบสั่งลูกค้า", "PURCHASE ORDER NO.", &p.reference},
                 {"เงื่อนไขการชำระเงิน", "TERMS", &p.term},
                 {"วันครบกำหนด", "DUE DATE", &p.dueDate},
                 {"อัตราภาษี", "TAX RATE", &p.taxRate},
                 {"ส่วนลด", "Discount", &p.custDisc},
                 {"พนักงานขาย", "SALESMAN", &p.staff}};
    for (int i = 0; i < 6; ++i) {
        // A sixth of 206.1 is 34.35, so the fourth column, the tax rate, starts at 103.05.
        // Captions and values are inset by 1 on both sides to keep clear of the frame.
        const double left = i * column;
        Bilingual b = addBilingual(h, left + 1, termsTop + 0.3, column - 2, terms[i].thai, terms[i].english,
                                   Qt::AlignHCenter);
        // Index 3 is the tax rate; moving that entry in the table means changing this number too.
        if (i == 3)
            p.rateCaption = b;
        else
            p.captions.push_back(b);
        *terms[i].value =
            h.addLabel(textLine(left + 1, termsTop + 10, column - 2), {}, data, Qt::AlignHCenter);
    }

    // Column row; the same columns as the detail rows.
    struct Column
    {
        double left, width;
        const char *thai, *english;
        Qt::Alignment align;
    };
    // The product code needs 28.4 where a row number needs 9.0, so quantity, unit and description
    // move right with codes. The description takes the loss, 69.1 instead of 89.7, and ends at
    // 138.7 or 139.2; from the price at 139.7 on both variants are alike.
    const bool codes = mVariant == Variant::Codes;
    const Column first = codes ? Column{8.7, 28.4, "รหัสสินค้า", "PRODUCT_CODE", Qt::AlignLeft}
                               : Column{8.7, 9.0, "ที่", "NO.", Qt::AlignHCenter};
    const Column qty{codes ? 37.3 : 18.0, 13.5, "จำนวน", "QUANTITY", Qt::AlignHCenter};
    const Column unit{codes ? 52.7 : 32.3, 16.4, "หน่วย", "UNIT", Qt::AlignLeft};
    const Column desc{codes ? 69.6 : 49.5, codes ? 69.1 : 89.7, "รายการ", "DESCRIPTION", Qt::AlignLeft};
    const Column price{139.7, 18.8, "ราคา/หน่วย", "", Qt::AlignRight};
    const Column disc{159.5, 10.1, "ลด %", "DISCOUNT", Qt::AlignRight};
    const Column amount{170.4, 24.3, "จำนวนเงิน", "AMOUNT", Qt::AlignRight};
    constexpr double rowTop = 81;
    p.frames.push_back(h.addRectangle({0, rowTop, kWidth, 14}));
    for (const Column &c : {first, qty, unit, desc, price, disc, amount})
        p.captions.push_back(addBilingual(h, c.left, rowTop + 0.3, c.width, c.thai, c.english, c.align));

    // Detail rows.
    Band &r = *addBand(BandKind::Detail, 6.1);
    DataSet *set = lines();
    // Detail boxes take left and width from the same Column values as the captions, so a changed
    // column moves heading and data together.
    const auto box = [](const Column &c) { return QRectF(c.left, 0, c.width, 6.0); };
    if (codes)
        r.addField(box(first), set, QStringLiteral("pro_no"), figure);
    else
        r.addSystemData(box(first), SystemData::Kind::DetailNumber, {}, figure, Qt::AlignHCenter);
    r.addField(box(qty), set, QStringLiteral("pro_qty"), figure, Qt::AlignHCenter);
    r.addField(box(unit), set, QStringLiteral("pro_unit"), data);
    // A label and not a field, because its text is joined from two fields of the row.
    p.description = r.addLabel(box(desc), {}, data);
    r.addField(box(price), set, QStringLiteral("unit_price"), figure, Qt::AlignRight,
               QStringLiteral("##,###,##0.00"));
    r.addField(box(disc), set, QStringLiteral("discount"), figure, Qt::AlignRight);
    r.addField(box(amount), set, QStringLiteral("price"), figure, Qt::AlignRight,
               QStringLiteral("###,###,##0.00"));
    // Runs before each detail row and reads the row the set stands on at that moment. The blank
    // between name and attrib2 is added even when attrib2 is empty. The handler reaches the label
    // through this layout, so the layout must be alive while the report prints.
    r.onBeforePrint([this](Band &, bool &) {
        mParts->description->setText(lines()->text(QStringLiteral("pro_name")) + QLatin1Char(' ') +
                                     lines()->text(QStringLiteral("attrib2")));
    });

    // Page footer, on the last page only (counted by a first preparation).
    Band &f = *addBand(BandKind::PageFooter, 81.0);
    // With a total of 3, pages 1 and 2 drop the footer and page 3 prints it. While the total is
    // still 0 the flag is left as it came in.
    f.onBeforePrint([this](Band &, bool &print) {
        if (request().pageTotal > 0)
            print = pageNumber() >= request().pageTotal;
    });
    p.frames.push_back(f.addHorizontalLine(0, 0, kWidth));
    for (int i = 0; i < int(paymentLines().size()); ++i)
        p.payment.push_back(f.addLabel(textLine(2, 2 + i * 5.5, 122, 11), paymentLines()[i], thaiFont(11)));
    // Makes one line of the totals: the bold caption is returned, the value label goes out through
    // the pointer. The caller thus chooses the group the caption belongs to.
    const auto totalRow = [&](double top, const QString &text, Label **value) {
        Label *c = f.addLabel(textLine(126, top, 46), text, thaiFont(14, ReportFont::Bold), Qt::AlignRight);
        *value = f.addLabel(textLine(173, top, kWidth - 175), {}, figure, Qt::AlignRight);
        return c;
    };
    p.plainCaptions.push_back(totalRow(2, QStringLiteral("รวม  [ SUB TOTAL ]"), &p.total));
    p.plainCaptions.push_back(totalRow(9, QStringLiteral("ส่วนลด  [ DISCOUNT ]"), &p.discount));
    p.plainCaptions.push_back(totalRow(16, QStringLiteral("ราคาหลังหักส่วนลด"), &p.afterDiscount));
    // Not among the plain captions, since its text depends on whether the document shows tax.
    p.vatCaption = totalRow(23, QStringLiteral("ภาษี  [ VAT ]"), &p.tax);
    p.frames.push_back(f.addRectangle({0, 31, kWidth, 8.5}));
    p.words = f.addLabel(textLine(2, 31.5, 122), {}, thaiFont(14, ReportFont::Italic));
    p.plainCaptions.push_back(totalRow(31.5, QStringLiteral("รวมเงิน  [ GRAND TOTAL ]"), &p.grandTotal));
    p.received =
        f.addLabel(textLine(2, 42, 150), QStringLiteral("ข้าพเจ้าได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"), data);
    p.signatures = addSignatureBoxes(f, 3, 5, 68, 60, 60, 0, data);
    // The English lines use the same left edge and step as the boxes, 5, 73 and 141, so each
    // stands under its own signature.
    for (int i = 0; i < 3; ++i)
        p.signatureLines.push_back(
            f.addLabel(textLine(5 + i * 68, 68, 60, 8), {}, thaiFont(8), Qt::AlignHCenter));
}

// Writes one document into the built form. Every visibility that depends on the document is set
// both ways, so nothing is left over from an earlier fill. The order matters in one place: the
// title row is chosen first, as the tax, payment and signature rules all read it.
bool ReportFormLayout::fill(const PrintedDocument &doc)
{
    Parts &p = *mParts;
    const SettingsRow &s = doc.settings;
    const int kind = request().docKind, type = request().docType;
    setOffsetMargins(page(), s, 12.5, 0);

    // Doubles throughout, rounded only by the print masks.
    mTotals = printedCents(computePlainTotals(*lines(), kind, s.TYPE_VAT,
                                              doc.header.value(QStringLiteral("discount")).toDouble(), {}));

    // Titles: tax lines, signatures and the payment block by kind and type.
    struct Row
    {
        int kind, type;
        const char *title, *english;
        bool tax, collector, payment;
    };
    // Kind 2 brings the tax lines, type 2 the collector and the payment block. The pair 2/0 has
    // empty titles but keeps its tax lines, so tax rate and tax amount still print there.
    static const Row rows[] = {
        {1, 1, "ใบส่งของชั่วคราว", "TEMP DELIVERY ORDER", false, false, false},
        {1, 2, "ใบเสร็จรับเงิน", "RECEIPT", false, true, true},
        {2, 1, "ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", true, false, false},
        {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", true, true, true},
        {2, 0, "", "", true, false, false},
    };
    // Stands for every pair not in the table. Kind 3 with type 1, for example, prints this title
    // without an English line and with tax, collector and payment all on.
    Row design{0, 0, "ใบส่งของชั่วคราว", "", true, true, true};
    const Row *row = &design;
    for (const Row &r : rows)
        if (r.kind == kind && r.type == type)
            row = &r;
    const bool documentSet = kind == 2 && type == 0;
    p.title->setText(QString::fromUtf8(row->title));
    p.englishTitle->setText(QString::fromLatin1(row->english));
    // The tax rule works on the text and not on the visibility, because the paper style further
    // down sets the visibility of these captions and would bring them back.
    p.rateCaption.set(row->tax ? QStringLiteral("อัตราภาษี") : QString(),
                      row->tax ? QStringLiteral("TAX RATE") : QString());
    p.vatCaption->setText(row->tax ? QStringLiteral("ภาษี  [ VAT ]") : QString());
    p.taxRate->setVisible(row->tax);
    p.tax->setVisible(row->tax);
    // The payment lines don't depend on the paper style; they print on a pre-printed form as well.
    for (Label *l : p.payment)
        l->setVisible(row->payment && !documentSet);
    const QString captions[] = {QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"), QStringLiteral("ผู้รับของ")};
    const QString english[] = {QStringLiteral("SENDER"), QStringLiteral("COLLECTION"),
                               QStringLiteral("RECEIVER")};

    // Paper style, then the document set.
    const bool blank = s.LINE1 == QLatin1String("1") && !documentSet;
    for (Shape *f : p.frames)
        f->setVisible(blank);
    for (Bilingual &b : p.captions)
        b.setVisible(blank);
    p.rateCaption.setVisible(blank);
    for (Label *l : p.plainCaptions)
        l->setVisible(blank);
    // Shown or hidden with the other captions; on a document without tax it is visible but empty.
    p.vatCaption->setVisible(blank);
    p.received->setVisible(!documentSet);
    for (size_t i = 0; i < 3; ++i) {
        // The receiver prints on a pre-printed form too; the collector's
        // place follows the title rules.
        const bool shown = !documentSet && (i != 1 || row->collector) && (blank || i == 2);
        p.signatures.set(i, captions[i], shown, blank && i != 1);
        p.signatureLines[i]->setText(english[i]);
        p.signatureLines[i]->setVisible(shown);
    }

    // Office, party and terms.
    OfficeStyle office{false, true};
    office.nameAsStored = true;
    p.office.set(officeLines(s, false, office));
    // The logo ends at 26.5, so the office lines start at 29.9 beside it; when no logo was placed
    // they move left to 10.3. Any LINE4 but "0" asks for the logo, an empty one included.
    p.office.moveLeft(placeLogo(*p.logo, s.LINE4 != QLatin1String("0"), request().appPath) ? 29.9 : 10.3,
                      true);
    p.custName->setText(doc.party.CUST_NAME);
    QString address = partyAddress(doc.party);
    // A telephone number of blanks only adds nothing, not even the "Tel." before it.
    if (!doc.party.CUST_TEL.trimmed().isEmpty())
        address += QStringLiteral(" Tel. ") + doc.party.CUST_TEL.trimmed();
    p.custAddress->setText(address);
    p.custNo->setText(doc.text("cust_no"));
    p.number->setText(doc.text("inv_no"));
    p.date->setText(doc.text("inv_date"));
    p.reference->setText(doc.text("ref_order"));
    p.term->setText(doc.text("cust_cre"));
    p.dueDate->setText(doc.text("due_date"));
    p.taxRate->setText(MoneyFormat::format(doc.money("tax_rate"), QStringLiteral("#0.##")));
    p.custDisc->setText(MoneyFormat::format(doc.money("cust_disc"), QStringLiteral("#0.##")));
    p.staff->setText(doc.text("sale_no"));
    // The value works against its name: "0" hides both dates and anything else shows them. Their
    // captions are not touched.
    const bool dates = s.HIDE_DATE != QLatin1String("0");
    p.date->setVisible(dates);
    p.dueDate->setVisible(dates);

    p.total->setText(amountText(mTotals.total));
    p.discount->setText(amountText(mTotals.discount));
    p.afterDiscount->setText(amountText(mTotals.afterDiscount));
    // Written even when the document has no tax; the label was hidden above, so the text does not
    // print.
    p.tax->setText(amountText(mTotals.tax));
    p.grandTotal->setText(amountText(mTotals.grandTotal));
    // Taken from the same rounded amount as the grand total, so words and figures agree.
    p.words->setText(amountInWords(mTotals.grandTotal, false));
    return true;
}
