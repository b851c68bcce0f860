/*
 * Prints a sales document on Letter paper from its number, kind and print type. The constructor
 * builds the fixed set of bands, labels and shapes and keeps pointers to them in Parts; it runs no
 * query. The query work waits for setUp, which the report's before-print callback calls: it reads
 * the settings row, the header and the lines, recomputes the totals from the lines, then fills,
 * moves or hides what the constructor made. A failed read stores its message in mError and stops
 * the print. titlesFor turns kind and type into the flags that decide which optional blocks show.
 */
#include "layouts/prndo8layout.h"

#include "core/bahttext.h"
#include "core/settingsrow.h"
#include "documents/documentkind.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

#include <algorithm>

namespace {

const QString kThaiFont = QStringLiteral("EucrosiaUPC");
const QString kFigureFont = QStringLiteral("CordiaUPC");
const QString kAmountMask = QStringLiteral("##,###,##0.00");

// Band heights and the usable width of the band (Letter less both margins
// at the largest left offset the layouts are set up with).
constexpr double kHeaderHeight = 91.0;
constexpr double kRowHigh = 11.1;
// Also the top of the second text line in a high row, so a change here moves that line as well as
// shrinking the low row.
constexpr double kRowLow = 5.3;
constexpr double kFooterHeight = 81.8;
constexpr double kWidth = 200;

ReportFont thai(double points, ReportFont::Styles style = ReportFont::Plain)
{
    return {kThaiFont, points, style};
}

// A line as tall as its font needs.
QRectF line(double left, double top, double width, double points = 12)
{
    // The height is one and a half times the font size: a 12-point line is 18 points high, an
    // 18-point one 27. The points passed here should match the font given to the label.
    return {left, top, width, Units::fromPoints(points) * 1.5};
}

// The Thai text is also the key by which setUp finds a label's English replacement, so labels must
// be created from these same constants and not from retyped text.
struct Caption
{
    const char *thai;
    const char *english;
};

QString pick(const Caption &c, bool english)
{
    return QString::fromUtf8(english ? c.english : c.thai);
}

} // namespace

// The printables the set-up fills in.
struct TfPrnDO8::Parts
{
    // Bare pointers to printables that the bands create; nothing here deletes them. The
    // constructor sets them and setUp relies on that without testing for null.
    Band *header = nullptr, *detail = nullptr, *footer = nullptr;
    ImageBox *logo = nullptr;
    Label *title = nullptr, *subtitle = nullptr, *points = nullptr;
    Label *officeName = nullptr, *officeAddress = nullptr, *officePhone = nullptr, *officeTaxId = nullptr;
    std::vector<Shape *> frames;         // party box, divider, column row, words box
    std::vector<Label *> numberCaptions; // number and date captions
    std::vector<Label *> partyCaptions;  // captions of the party box and the column row
    Label *codeCaption = nullptr, *nameCaption = nullptr;
    Label *firstColumnCaption = nullptr;
    Label *custNo = nullptr, *custAttn = nullptr, *custCard = nullptr, *custName = nullptr;
    Label *custAddress = nullptr, *custPhone = nullptr, *reference = nullptr;
    Label *date = nullptr, *number = nullptr, *staff = nullptr, *term = nullptr, *dueDate = nullptr;
    // The product code and the row number occupy the same cell of the detail row; setUp shows
    // exactly one of them.
    DataField *lineCode = nullptr;
    SystemData *lineNumber = nullptr;
    Label *attribLine = nullptr;
    Label *received = nullptr;
    std::vector<Label *> payment;
    std::vector<Label *> totalCaptions; // total, discount, after discount, grand total
    Label *taxCaption = nullptr, *taxRate = nullptr, *percent = nullptr;
    Label *total = nullptr, *discount = nullptr, *afterDiscount = nullptr, *tax = nullptr,
          *grandTotal = nullptr;
    Label *words = nullptr;
    std::vector<Label *> signatureCaptions;
    std::vector<Shape *> signatureFrames;
    // Header values of the document, empty when no header matched.
    HeaderRow headerRow;
};

namespace {

// Captions of the party box, the right column, the column row and the
// totals column: Thai as the form holds them, English replacements.
const Caption kNumber{"เลขที่", "No."};
const Caption kDate{"วันที่", "Date"};
const Caption kCustCode{"รหัสนักเรียน", "Cust No"};
const Caption kTaxId{"เลขประจำตัวผู้เสียภาษี", "Tax ID."};
const Caption kCustName{"ชื่อนักเรียน", "Cust Name"};
const Caption kAddress{"ที่อยู่", "Address"};
const Caption kReference{"อ้างถึง", "Ref."};
const Caption kStaff{"พนักงาน", "Sale"};
const Caption kTerm{"กำหนดชำระเงิน", "Term"};
const Caption kDue{"วันครบกำหนด", "Due Date"};
const Caption kCode{"รหัส", "Code"};
const Caption kItem{"ลำดับ", "Item"};
const Caption kDescription{"รายการ", "Description"};
const Caption kQty{"จำนวน", "Qty"};
const Caption kUnit{"หน่วย", "Unit"};
const Caption kUnitPrice{"ราคา/หน่วย", "Unit Price"};
const Caption kDiscPercent{"ลด%", "Disc %."};
const Caption kAmount{"จำนวนเงิน", "Amount"};
const Caption kTotal{"รวมเงิน ", "Total"};
const Caption kDisc{"ส่วนลด", "Disc."};
const Caption kAfter{"ราคาหลังหักส่วนลด", "After discount"};
const Caption kTax{"ภาษี", "Tax"};
const Caption kGrand{"รวมเงินทั้งสิ้น", "Grand Total"};
const Caption kReceived{"** ได้รับสินค้าตามรายการข้างบนนี้แล้ว",
                        "** Received above goods in good order and condition"};
const Caption kSignatures[] = {
    {"ผู้รับของ", "Receiver"}, {"ผู้ส่งของ", "Delivered By"}, {"ผู้รับเงิน", "Collector"}, {"ผู้จัดการ", "Manager"}};

// Both languages return five entries, one for each payment label the constructor makes. English
// has four texts, so its fifth entry is empty and setUp hides that label.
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

// Title and subtitle of a kind and print type; `full` is a tax invoice
// naming the customer's branch and tax id.
struct Titles
{
    QString title, subtitle;
    // taxLines shows the tax caption and percent sign, collector the third signature box, and
    // payment the payment block.
    bool taxLines = false, collector = false, payment = false, signatures = true;
    // Stays false for a pair of kind and type without a branch in titlesFor; setUp then leaves out
    // the received line and the signature row.
    bool known = false;
};

Titles titlesFor(int kind, int type, bool english, bool full)
{
    Titles t;
    // With Thai captions the English name becomes the subtitle, as in "ใบส่งของ" over "DELIVERY
    // ORDER". With English captions that name moves up to the title and the subtitle is empty.
    auto set = [&](const char *th, const char *en) {
        t.title = english ? QString::fromUtf8(en) : QString::fromUtf8(th);
        t.subtitle = english ? QString() : QString::fromUtf8(en);
        t.known = true;
    };
    if (kind == 1 && type == 1) {
        set("ใบส่งของ", "DELIVERY ORDER");
    } else if (kind == 1 && type == 2) {
        set("ใบเสร็จรับเงิน", "RECEIPT");
        t.collector = t.payment = true;
    } else if (kind == 2 && type == 1) {
        set(full ? "ใบส่งสินค้า/ใบกำกับภาษี" : "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ", "TAX INVOICE");
        t.taxLines = true;
    } else if (kind == 2 && type == 2) {
        set(full ? "ใบเสร็จรับเงิน/ใบกำกับภาษี" : "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ", "RECEIPT/TAX INVOICE");
        t.taxLines = t.collector = t.payment = true;
    } else if (kind == 2 && type == 0) {
        // A kind 2 document set counts as known although its title is empty, which keeps the
        // fallback title below from being applied.
        t.known = true;
        t.signatures = false;
    }
    // The fallback is the same Thai title in both languages and has no subtitle.
    if (!t.known)
        t.title = QStringLiteral("ใบส่งของชั่วคราว");
    return t;
}

// Each non-empty part trimmed, with a blank before it.
QString blankJoined(const QStringList &parts)
{
    // {"A", "", " B "} gives " A B". The leading blank separates the result from the text the
    // caller has already placed before it; with no usable parts the result is empty and adds
    // nothing.
    QString out;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            out += QLatin1Char(' ') + p.trimmed();
    return out;
}

// "PREF-2-000001" from "PREF2000001".
QString printedNumber(const QString &no)
{
    // Cuts by position, not by content: four characters, one, then up to six. Anything past the
    // eleventh character is dropped, and a short number keeps both hyphens, so "AB12" prints as
    // "AB12--".
    return no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6);
}

} // namespace

// Walks all lines once to add up their prices and tax, then settles the document figures by kind.
// VAT kinds leave the header discount out altogether; the others subtract it and add no tax. The
// data set must be open already.
PrintedTotals computePrintedTotals(DataSet &lines, int kind, const QString &typeVat, Money headerDiscount)
{
    PrintedTotals t;
    const bool vatKind = kind == 2 || kind == 4;
    if (!vatKind && kind != 1 && kind != 3)
        return t;
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto money = [&](const char *column) {
            return lines.money(QString::fromLatin1(column), RoundingMode::HalfEven);
        };
        // A discount or a rate of 0 or less counts as none.
        const Money discount = std::max(Money(), money("discount"));
        const Money rate = std::max(Money(), money("tax_rate"));
        // Plain kinds pass an empty VAT type, so the caller's setting cannot influence their line
        // amounts. The result supplies both sums, and tax and price must come from the same call
        // to agree with each other.
        const LineAmounts a = lineAmounts(kind, vatKind ? typeVat : QString(), money("pro_qty"),
                                          money("unit_price"), discount, rate, LineVatRounding::FourDecimals);
        t.tax += a.tax;
        t.total += a.price;
    }
    // The loop ends past the last record, so the cursor is put back on the first one for whoever
    // reads the lines next.
    lines.first();
    if (vatKind) {
        // Type "1" means the line prices already contain the tax. Prices adding up to 107.00 with
        // 7.00 tax give a total of 100.00, and adding the tax back gives a grand total of 107.00.
        // With another type, prices of 100.00 and tax of 7.00 stay as they are and also end at
        // 107.00.
        if (typeVat == QLatin1String("1"))
            t.total -= t.tax;
        t.afterDiscount = t.total;
        t.grandTotal = t.total + t.tax;
    } else {
        // Lines of 500.00 with a header discount of 50.00 give 450.00 both after discount and as
        // grand total. The discount is not capped, so one larger than the total makes both figures
        // negative.
        t.discount = headerDiscount;
        t.afterDiscount = t.total - headerDiscount;
        t.grandTotal = t.afterDiscount;
    }
    return t;
}

// Lays out everything that could appear on any variant of the document, with Thai captions.
// Language, paper style and print type are not known to the layout until setUp has read the
// settings, so choices between variants belong there.
TfPrnDO8::TfPrnDO8(const DocumentPrintRequest &request) : mRequest(request), mParts(std::make_unique<Parts>())
{
    // A connection from the request is borrowed: this object keeps a bare pointer to it, so it
    // must outlive the report. Without one, the report creates its own, which setUp opens. mDb has
    // to be set before mLines is built on it.
    if (request.connection) {
        mDb = request.connection;
    } else {
        mOwnConnection = std::make_unique<SqlConnection>();
        mDb = mOwnConnection.get();
    }
    mLines = std::make_unique<DataSet>(*mDb);
    setTitle(QStringLiteral("TfPrnDO8"));
    page().setPaper(PageSetup::Paper::Letter);
    // Starting margins, replaced in setUp by the offsets from the settings. There the third value
    // becomes 12.5 less the top offset: a PRN_TOP of 3 leaves 9.5, so the two still add up to
    // 12.5.
    page().setMargins(0, 0, 12.5, 5.08);
    setFont(thai(12));
    setDataSet(mLines.get());
    // A document without lines still prints its header and footer.
    setPrintIfEmpty(true);
    setPageHeaderOnFirstPage(true);
    setPageFooterOnLastPage(true);

    Parts &p = *mParts;
    const ReportFont data = thai(12);
    const ReportFont caption = thai(12, ReportFont::Bold);

    // Page header: logo, office lines, title, party box, right column, column row.
    p.header = addBand(BandKind::PageHeader, kHeaderHeight);
    Band &h = *p.header;
    p.logo = h.addImage({0, 0, 15.9, 15.9});
    p.officeName = h.addLabel(line(22.2, 0, 120, 18), {}, thai(18, ReportFont::Bold));
    p.officeAddress = h.addLabel(line(22.2, 10, 120), {}, data);
    p.officePhone = h.addLabel(line(22.2, 16, 120), {}, data);
    p.officeTaxId = h.addLabel(line(22.2, 22, 120), {}, data);
    p.points = h.addLabel(line(kWidth - 55, 0, 55), {}, data, Qt::AlignRight);
    p.title = h.addLabel(line(40, 28, 120, 18), {}, thai(18, ReportFont::Bold), Qt::AlignHCenter);
    p.subtitle = h.addLabel(line(40, 37, 120), {}, data, Qt::AlignHCenter);

    // The party box holds six rows 6.2 apart. The first starts at 44.5 and the last at 75.5,
    // inside a box that ends at 82. The divider at 134 separates the customer side from the date
    // and staff side.
    constexpr double boxTop = 44, boxHeight = 38, rowStep = 6.2, divider = 134;
    p.frames.push_back(h.addRectangle({0, boxTop, kWidth, boxHeight}));
    p.frames.push_back(h.addVerticalLine(divider, boxTop, boxHeight));
    // Each caption made here also joins partyCaptions, the list setUp uses to translate and to
    // hide captions. A caption added without this helper would miss both.
    auto captionAt = [&](double left, double top, double width, const Caption &c) {
        Label *l = h.addLabel(line(left, top, width), QString::fromUtf8(c.thai), caption);
        p.partyCaptions.push_back(l);
        return l;
    };
    const double r0 = boxTop + 0.5;
    p.codeCaption = captionAt(2, r0, 30, kCustCode);
    p.custNo = h.addLabel(line(33, r0, 30), {}, data);
    p.custAttn = h.addLabel(line(64, r0, 68), {}, data);
    captionAt(2, r0 + rowStep, 40, kTaxId);
    p.custCard = h.addLabel(line(43, r0 + rowStep, 89), {}, data);
    p.nameCaption = captionAt(2, r0 + 2 * rowStep, 30, kCustName);
    p.custName = h.addLabel(line(33, r0 + 2 * rowStep, 99), {}, data);
    captionAt(2, r0 + 3 * rowStep, 30, kAddress);
    p.custAddress = h.addLabel(line(33, r0 + 3 * rowStep, 99), {}, data);
    p.custPhone = h.addLabel(line(33, r0 + 4 * rowStep, 99), {}, data);
    captionAt(2, r0 + 5 * rowStep, 30, kReference);
    p.reference = h.addLabel(line(33, r0 + 5 * rowStep, 99), {}, data);

    const double rc = divider + 2, rv = divider + 30, rw = kWidth - rv - 1;
    Label *dateCaption = captionAt(rc, r0, 27, kDate);
    Label *numberCaption = captionAt(rc, r0 + rowStep, 27, kNumber);
    // The date and number captions were made by captionAt and so landed in partyCaptions, but they
    // belong to numberCaptions. The erase takes the last two entries, so no other captionAt call
    // may come between those two and this line.
    p.partyCaptions.erase(p.partyCaptions.end() - 2, p.partyCaptions.end());
    p.numberCaptions = {dateCaption, numberCaption};
    p.date = h.addLabel(line(rv, r0, rw), {}, data);
    p.number = h.addLabel(line(rv, r0 + rowStep, rw), {}, data);
    captionAt(rc, r0 + 2 * rowStep, 27, kStaff);
    p.staff = h.addLabel(line(rv, r0 + 2 * rowStep, rw), {}, data);
    captionAt(rc, r0 + 3 * rowStep, 27, kTerm);
    p.term = h.addLabel(line(rv, r0 + 3 * rowStep, rw), {}, data);
    captionAt(rc, r0 + 4 * rowStep, 27, kDue);
    p.dueDate = h.addLabel(line(rv, r0 + 4 * rowStep, rw), {}, data);

    // Column row; the same columns as the detail rows.
    struct Column
    {
        double left, width;
        Qt::Alignment align;
    };
    // One table of positions serves the captions and the detail cells, which keeps them aligned.
    // The columns run from 1 to 199 without overlapping; widening one means moving those to its
    // right.
    const Column code{1, 22, Qt::AlignLeft}, desc{24, 80, Qt::AlignLeft}, qty{105, 22, Qt::AlignRight},
        unit{129, 15, Qt::AlignLeft}, unitPrice{145, 22, Qt::AlignRight}, disc{168, 12, Qt::AlignRight},
        amount{181, kWidth - 182, Qt::AlignRight};
    constexpr double columnTop = 83;
    // The column row ends at 90.5, just inside the header band of 91. Moving it down needs a
    // taller band.
    p.frames.push_back(h.addRectangle({0, columnTop, kWidth, 7.5}));
    auto columnCaption = [&](const Column &c, const Caption &text) {
        Label *l = h.addLabel(line(c.left, columnTop + 0.5, c.width), QString::fromUtf8(text.thai), caption,
                              c.align);
        p.partyCaptions.push_back(l);
        return l;
    };
    p.firstColumnCaption = columnCaption(code, kCode);
    columnCaption(desc, kDescription);
    columnCaption(qty, kQty);
    columnCaption(unit, kUnit);
    columnCaption(unitPrice, kUnitPrice);
    columnCaption(disc, kDiscPercent);
    columnCaption(amount, kAmount);

    // Detail rows.
    p.detail = addBand(BandKind::Detail, kRowHigh);
    Band &d = *p.detail;
    DataSet *lines = mLines.get();
    p.lineCode = d.addField(line(code.left, 0, code.width), lines, QStringLiteral("pro_no"), data);
    p.lineNumber = d.addSystemData(line(code.left, 0, code.width), SystemData::Kind::DetailNumber, {},
                                   ReportFont(kFigureFont, 12));
    d.addField(line(desc.left, 0, desc.width), lines, QStringLiteral("pro_name"), data);
    p.attribLine = d.addLabel(line(desc.left, kRowLow, desc.width), {}, data);
    d.addField(line(qty.left, 0, qty.width), lines, QStringLiteral("pro_qty"), data, qty.align,
               QStringLiteral("###,###,##0.00"));
    d.addField(line(unit.left, 0, unit.width), lines, QStringLiteral("pro_unit"), data);
    d.addField(line(unitPrice.left, 0, unitPrice.width), lines, QStringLiteral("unit_price"), data,
               unitPrice.align, kAmountMask);
    d.addField(line(disc.left, 0, disc.width), lines, QStringLiteral("discount"), data, disc.align);
    d.addField(line(amount.left, 0, amount.width), lines, QStringLiteral("price"), data, amount.align,
               QStringLiteral("###,###,##0.00"));
    // Runs for each detail row and reads the record the data set stands on, so height and text
    // have to be set anew each time; a value left from the previous row would otherwise carry
    // over.
    d.onBeforePrint([this](Band &band, bool &) {
        const QString attrib = mLines->text(QStringLiteral("attrib"));
        const QString attrib2 = mLines->text(QStringLiteral("attrib2"));
        // The second line depends on attrib2: a row with attrib alone stays low and prints
        // neither. With "Red" and "L" the line reads "Red  L"; with an empty attrib it is just
        // "L".
        const bool second = mRequest.attribLine == QLatin1String("1") && !attrib2.isEmpty();
        band.setHeight(second ? kRowHigh : kRowLow);
        mParts->attribLine->setVisible(second);
        mParts->attribLine->setText(attrib.isEmpty() ? attrib2 : attrib + QStringLiteral("  ") + attrib2);
    });

    // Page footer: received line, payment block, totals, words, signatures.
    p.footer = addBand(BandKind::PageFooter, kFooterHeight);
    Band &f = *p.footer;
    f.addHorizontalLine(0, 0, kWidth);
    p.received = f.addLabel(line(1, 1, 125), {}, data);
    for (int i = 0; i < 5; ++i)
        p.payment.push_back(f.addLabel(line(1, 7 + i * 4.8, 127, 11), {}, thai(11)));
    const ReportFont totalCaption = thai(16, ReportFont::Bold);
    const ReportFont figure(kFigureFont, 12);
    constexpr double capLeft = 130, figLeft = 168, rowH = 7.5;
    // Creates the caption and the amount of one totals row, stores the amount label through the
    // pointer and returns the caption for the list. Rows are 7.5 apart, so row 4 starts at 31.
    auto totalRow = [&](int row, const Caption &c, Label **value) {
        const double top = 1 + row * rowH;
        Label *l = f.addLabel(line(capLeft, top, 37, 16), QString::fromUtf8(c.thai), totalCaption);
        *value = f.addLabel(line(figLeft, top + 1, kWidth - figLeft - 1), {}, figure, Qt::AlignRight);
        return l;
    };
    p.totalCaptions.push_back(totalRow(0, kTotal, &p.total));
    p.totalCaptions.push_back(totalRow(1, kDisc, &p.discount));
    p.totalCaptions.push_back(totalRow(2, kAfter, &p.afterDiscount));
    // Row 3 is built by hand because the rate and the percent sign sit between caption and amount.
    // Its caption stays out of totalCaptions, since it shows by tax rules as well as by paper
    // style, and setUp translates it separately.
    p.taxCaption =
        f.addLabel(line(capLeft, 1 + 3 * rowH, 14, 16), QString::fromUtf8(kTax.thai), totalCaption);
    p.taxRate = f.addLabel(line(capLeft + 14, 1 + 3 * rowH + 1, 14), {}, figure, Qt::AlignRight);
    p.percent = f.addLabel(line(capLeft + 29, 1 + 3 * rowH + 1, 6), QStringLiteral("%"), figure);
    p.tax = f.addLabel(line(figLeft, 1 + 3 * rowH + 1, kWidth - figLeft - 1), {}, figure, Qt::AlignRight);
    p.totalCaptions.push_back(totalRow(4, kGrand, &p.grandTotal));
    // The same height as row 4, so the amount in words stands level with the grand total. The box
    // is 128 wide and ends before the totals captions at 130.
    const double wordsTop = 1 + 4 * rowH;
    p.frames.push_back(f.addRectangle({0, wordsTop, 128, 7.5}));
    p.words = f.addLabel(line(1, wordsTop + 0.5, 126), {}, thai(12, ReportFont::Italic));
    // Four boxes of 46 at a step of 50 start at 2, 52, 102 and 152 and end at 198, within the
    // usable width. The index is the position in kSignatures, which setUp relies on.
    for (int i = 0; i < 4; ++i) {
        const double left = 2 + i * 50;
        p.signatureFrames.push_back(f.addRectangle({left, 46, 46, 22}));
        p.signatureCaptions.push_back(
            f.addLabel(line(left, 69, 46), QString::fromUtf8(kSignatures[i].thai), data, Qt::AlignHCenter));
    }

    // The result of setUp becomes the print flag, so a failed load cancels the print.
    onBeforePrint([this](bool &print) { print = setUp(); });
}

// Defined here, where Parts is a complete type, because destroying its unique_ptr needs the full
// definition.
TfPrnDO8::~TfPrnDO8() = default;

// The order matters: connection, settings, lines, then totals, as each step reads what the one
// before it loaded. Visibility is set first by title and type and then narrowed by paper style, so
// the paper style block has to stay after the tax and signature blocks. Returns false with the
// reason in mError when a read fails.
bool TfPrnDO8::setUp()
{
    Parts &p = *mParts;
    const int kind = mRequest.docKind;
    const int type = mRequest.docType;
    mError.clear();
    // Applies to the report's own connection; a borrowed one is used in whatever state it arrives.
    // One that is already open is kept, so a second print does not reconnect.
    if (mOwnConnection && !mOwnConnection->isOpen() && !mOwnConnection->openOdbc(mRequest.connString)) {
        mError = mOwnConnection->lastError();
        return false;
    }
    QString error;
    const std::optional<SettingsRow> settings = readSettingsRow(*mDb, &error);
    if (!settings) {
        mError = error;
        return false;
    }
    const bool english = settings->LANGQUE == QLatin1String("1");

    // Captions by language and the first column.
    const bool rowNumbers = mRequest.rowNo != QLatin1String("0");
    if (english) {
        // Holds the captions that the constructor writes in Thai. The received line and the
        // signatures are absent because pick sets them in the right language below. A new caption
        // in one of the lists translated here must be added to this array as well.
        static const Caption all[] = {kNumber,      kDate,  kCustCode, kTaxId,     kCustName,    kAddress,
                                      kReference,   kStaff, kTerm,     kDue,       kCode,        kItem,
                                      kDescription, kQty,   kUnit,     kUnitPrice, kDiscPercent, kAmount,
                                      kTotal,       kDisc,  kAfter,    kTax,       kGrand};
        auto translate = [&](Label *l) {
            // Whole texts are compared, so "รหัส" does not match "รหัสนักเรียน". A label that is
            // already English matches no entry and stays unchanged.
            for (const Caption &c : all)
                if (l->text() == QString::fromUtf8(c.thai))
                    l->setText(QString::fromUtf8(c.english));
        };
        for (Label *l : p.partyCaptions)
            translate(l);
        for (Label *l : p.numberCaptions)
            translate(l);
        for (Label *l : p.totalCaptions)
            translate(l);
        translate(p.taxCaption);
    }
    // Must follow the translation, which treats this label as one of the party captions; the
    // choice between item and code replaces whatever it left. A rowNo other than "0", an empty one
    // included, selects row numbers.
    p.firstColumnCaption->setText(pick(rowNumbers ? kItem : kCode, english));
    p.lineCode->setVisible(!rowNumbers);
    p.lineNumber->setVisible(rowNumbers);

    // Logo: loaded always; a missing file leaves the box empty.
    p.logo->load(mRequest.appPath + QStringLiteral("logo.bmp"));

    // Header and lines of the document.
    const DocumentKind &dk = documentKind(kind);
    // A header that is not found is no failure: an empty row takes its place and the document
    // prints with those fields blank. A real failure shows in the error text, which is why that is
    // tested and not the row.
    p.headerRow = loadHeader(*mDb, kind, mRequest.docNo, &error).value_or(HeaderRow{});
    if (!error.isEmpty()) {
        mError = error;
        return false;
    }
    // A table name cannot be a bound parameter, so it is put into the text from the document
    // kind's own entry. The document number is bound. Sorting by auto gives the rows a fixed
    // order.
    SqlText sql(QStringLiteral(" select * from %1 ").arg(QString::fromLatin1(dk.lineTable)));
    sql << " where inv_no = :mInv_No order by auto ";
    if (!mLines->open(sql, {{QStringLiteral("mInv_No"), mRequest.docNo}})) {
        mError = mLines->lastError();
        return false;
    }

    // Geometry: the printable height stays that of a zero top offset.
    page().setMargins(settings->PRN_TOP, settings->PRN_LEFT, 12.5 - settings->PRN_TOP, 5.08);

    // Totals.
    const HeaderRow &hr = p.headerRow;
    // A missing or non-numeric discount reads as 0, and a value that cannot be turned into Money
    // also counts as zero.
    const Money headerDiscount =
        Money::fromDouble(hr.value(QStringLiteral("discount")).toDouble(), RoundingMode::HalfEven)
            .value_or(Money());
    mTotals = computePrintedTotals(*mLines, kind, settings->TYPE_VAT, headerDiscount);

    p.number->setText(printedNumber(mRequest.docNo));

    // Titles and the parts they show.
    const PrintCustomer &c = mRequest.customer;
    // Needs both the customer's CUST_ATTN and CUST_CARD. It changes the Thai titles of kind 2
    // alone; without both, the title carries the abbreviated wording.
    const bool full = !c.CUST_ATTN.isEmpty() && !c.CUST_CARD.isEmpty();
    const Titles t = titlesFor(kind, type, english, full);
    p.title->setText(t.title);
    p.subtitle->setText(t.subtitle);
    const bool documentSet = type == 0;
    const bool signatureRow = t.known && !documentSet;
    p.received->setText(signatureRow ? pick(kReceived, english) : QString());
    const QStringList pay = paymentLines(english);
    // The text is set even when the block is hidden; visibility alone decides whether it prints.
    for (int i = 0; i < int(p.payment.size()); ++i) {
        p.payment[i]->setText(pay.value(i));
        p.payment[i]->setVisible(t.payment && !(english && i == 4));
    }
    for (int i = 0; i < 4; ++i) {
        // Index 2 is the collector, shown on receipts. A delivery order therefore shows boxes 0, 1
        // and 3 and leaves the third place blank, while a receipt shows all four.
        const bool shown = signatureRow && (i != 2 || t.collector);
        p.signatureCaptions[i]->setText(pick(kSignatures[i], english));
        p.signatureCaptions[i]->setVisible(shown);
        p.signatureFrames[i]->setVisible(shown);
    }
    // A kind 2 document set prints the rate and the amount without their caption and percent sign,
    // so the figures and their captions have separate conditions.
    const bool taxAmount = t.taxLines || (kind == 2 && documentSet);
    p.taxCaption->setVisible(t.taxLines);
    p.percent->setVisible(t.taxLines);
    p.taxRate->setVisible(taxAmount);
    p.tax->setVisible(taxAmount);

    // Paper style: a pre-printed form carries frames and captions; a
    // document set prints neither, nor its title.
    const bool blankPaper = settings->LINE1 == QLatin1String("1") && !documentSet;
    for (Shape *s : p.frames)
        s->setVisible(blankPaper);
    for (Label *l : p.numberCaptions)
        l->setVisible(blankPaper);
    for (Label *l : p.partyCaptions)
        l->setVisible(blankPaper);
    for (Label *l : p.totalCaptions)
        l->setVisible(blankPaper);
    // Overrides the tax and signature settings made above. The figures, the received line and the
    // signature captions are left alone and still print on a form.
    if (!blankPaper) {
        p.taxCaption->setVisible(false);
        p.percent->setVisible(false);
        for (Shape *s : p.signatureFrames)
            s->setVisible(false);
    }
    p.title->setVisible(!documentSet);
    p.subtitle->setVisible(!documentSet);

    // Office lines.
    const SettingsRow &s = *settings;
    p.officeName->setText(s.OF_NAME.trimmed() + QLatin1Char(' '));
    QString officeAddress;
    // Each part adds its blank even when it is empty, so a missing part leaves a double blank in
    // the line.
    for (const QString &part : {s.OF_ADD1, s.OF_ADD2, s.OF_ADD4, s.OF_ZIP})
        officeAddress += part.trimmed() + QLatin1Char(' ');
    p.officeAddress->setText(officeAddress);
    QString phone;
    if (!s.OF_TEL.trimmed().isEmpty())
        phone += QStringLiteral("Tel. ") + s.OF_TEL.trimmed();
    if (!s.OF_FAX.trimmed().isEmpty())
        phone += QStringLiteral(" Fax. ") + s.OF_FAX.trimmed();
    if (!s.OF_EMAIL.trimmed().isEmpty())
        phone += QStringLiteral(" Email : ") + s.OF_EMAIL.trimmed();
    p.officePhone->setText(phone);
    p.officeTaxId->setText(
        s.OF_TAXID.isEmpty()
            ? QString()
            : (english ? QStringLiteral("Tax Id.  ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + s.OF_TAXID);

    // Party lines.
    p.custName->setText(c.CUST_NAME);
    p.custAttn->setText(c.CUST_ATTN);
    p.custCard->setText(c.CUST_CARD);
    QString address = c.CUST_ADD1.trimmed();
    address += blankJoined({c.CUST_ADD2, c.CUST_ADD4, c.CUST_ZIP});
    p.custAddress->setText(address);
    QString custPhone;
    if (!c.CUST_TEL.trimmed().isEmpty())
        custPhone += QStringLiteral(" Tel. ") + c.CUST_TEL.trimmed();
    if (!c.CUST_FAX.trimmed().isEmpty())
        custPhone += QStringLiteral(" Fax. ") + c.CUST_FAX.trimmed();
    p.custPhone->setText(custPhone);
    p.custNo->setText(hr.text(QStringLiteral("cust_no")));
    p.reference->setText(hr.text(QStringLiteral("ref_order")));
    p.date->setText(hr.text(QStringLiteral("inv_date")));
    p.staff->setText(hr.text(QStringLiteral("sale_no")));
    p.term->setText(hr.text(QStringLiteral("cust_cre")));
    p.dueDate->setText(hr.text(QStringLiteral("due_date")));

    // Logo position.
    const bool logo = s.LINE4 != QLatin1String("0");
    p.logo->setVisible(logo);
    QRectF nameBox = p.officeName->rect();
    // Without a logo the name moves left into the free space; the other office lines keep their
    // place. Both positions are set explicitly so that a repeated print does not inherit the last
    // one.
    nameBox.moveLeft(logo ? 22.2 : 2.6);
    p.officeName->setRect(nameBox);

    // Amounts and words.
    auto amount = [](const Money &m) { return MoneyFormat::format(m, kAmountMask); };
    p.total->setText(amount(mTotals.total));
    // A discount of zero or less leaves the field blank instead of printing 0.00. VAT kinds set no
    // discount, so theirs is blank.
    p.discount->setText(mTotals.discount > Money() ? amount(mTotals.discount) : QString());
    p.afterDiscount->setText(amount(mTotals.afterDiscount));
    // Decides the text alone; whether the tax labels show was settled by taxAmount above.
    const bool taxKind = kind == 2 || kind == 4 || kind == 0;
    p.tax->setText(taxKind ? amount(mTotals.tax) : QString());
    p.taxRate->setText(
        taxKind ? MoneyFormat::format(Money::fromDouble(hr.value(QStringLiteral("tax_rate")).toDouble(),
                                                        RoundingMode::HalfEven)
                                          .value_or(Money()),
                                      QStringLiteral("#0.##"))
                : QString());
    p.grandTotal->setText(amount(mTotals.grandTotal));
    // The words are made from a figure without thousands separators, for example 1234.50 and not
    // 1,234.50, so the print mask used for the amounts cannot serve here.
    const QString plain = MoneyFormat::format(mTotals.grandTotal, QStringLiteral("#######0.00"));
    p.words->setText(QLatin1Char('<') + (english ? BahtTextEnglish(plain) : BahtTextThai(plain)) +
                     QLatin1Char('>'));

    // Dates and points.
    const bool dates = s.HIDE_DATE != QLatin1String("0");
    // The dates print unless HIDE_DATE is "0"; any other value, an empty one included, shows them.
    // HIDE_POINT works the same way for the points.
    p.date->setVisible(dates);
    p.dueDate->setVisible(dates);
    p.points->setVisible(s.HIDE_POINT != QLatin1String("0"));
    p.points->setText((english ? QStringLiteral("Reward points : ") : QStringLiteral("แต้มสะสม : ")) +
                      MoneyFormat::format(mRequest.points, QStringLiteral("###,###,###")));
    return true;
}
