/*
 * Sets titles, captions, signature places and visibility on page parts that already exist, for
 * three groups of variants: the report-class layouts, the orders and quotations, and the
 * requisition. The methods share the controls in Parts and run over an earlier set-up, so a part
 * they leave alone keeps what that set-up gave it. Captions and frames mostly follow blankPaper,
 * while values and signatures follow the document's kind and type. Only the report-class method
 * reads the lines, and it leaves their cursor on the first record.
 */
#include "layouts/letterdesigns.h"

#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

using namespace LetterDesigns;

// What the requisition, the orders and quotations and the report-class
// layouts set over the sales layout's set-up.

void LetterSalesLayout::fillReportClass(bool blankPaper)
{
    Parts &p = *mParts;
    const int kind = request().docKind, type = request().docType;
    // Full titles over their English line; the received line and the
    // signatures of the design for the other kinds and types.
    struct Row
    {
        // The first two members are the key. The flags switch the VAT lines, the third signature
        // place and the payment labels.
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
    // Stays null for a pair outside the table, for example kind 1 with type 0, so each later use
    // tests it before reading a flag.
    const Row *row = nullptr;
    for (const Row &r : rows)
        if (r.kind == kind && r.type == type)
            row = &r;
    // No row has type 0, so a set always goes with a null row and must be told apart from the
    // temporary delivery note.
    const bool documentSet = kind == 2 && type == 0;
    p.title->setText(row           ? QString::fromUtf8(row->title)
                     : documentSet ? QString()
                                   : QStringLiteral("ใบส่งของชั่วคราว"));
    p.subtitle->setText(row ? QString::fromLatin1(row->english) : QString());
    p.received->setText(row ? QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว")
                            : QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"));
    p.received->setVisible(!documentSet);
    // Kind 1 type 2 takes false from its row, and kind 1 type 0 has no row and gives true. A set
    // gives false, yet still gets the VAT caption and the rate below; only the percent part goes.
    const bool taxLines = row ? row->tax : !documentSet;
    // Emptied where no VAT applies, because the visibility on the next line depends on the paper
    // alone.
    p.tax.caption->setText(taxLines || documentSet ? QStringLiteral("ภาษี [VAT]") : QString());
    p.tax.caption->setVisible(blankPaper);
    p.percent->setVisible(taxLines && blankPaper);
    p.taxRate->setVisible(taxLines || documentSet);
    const QString names[] = {QStringLiteral("ผู้รับของ"), QStringLiteral("ผู้ส่งของ"), QStringLiteral("ผู้รับเงิน"),
                             QStringLiteral("ผู้จัดการ")};
    for (size_t i = 0; i < 4; ++i) {
        // Place 2 is the one who receives the money: hidden for kind 1 type 1, shown for kind 1
        // type 2 and when no row matched. A set prints none of the four.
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
    // Summed for both report variants, although the label is shown only with row numbers.
    Money quantity;
    for (lines()->first(); !lines()->eof(); lines()->next())
        quantity += lines()->money(QStringLiteral("pro_qty"), RoundingMode::HalfEven);
    // The sum ran the shared data set to its end, so it goes back to the first record for whoever
    // reads the lines next.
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
    // Kinds 5 and 7 hide the VAT amount, rate and percent; the VAT caption still shows on blank
    // paper with the text chosen for the kind.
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
    // Emptied, not hidden, so that no subtitle set earlier prints under the order's title.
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
    // An empty text with both flags off clears a place that the earlier set-up may have filled.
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
    // The text is set either way; only the visibility tells a set from a single requisition.
    p.title->setVisible(!documentSet);
    p.received->setText(pick(kReceived, english));
    p.signatures.set(0, {}, false, false);
    // The second and fourth places are used here, where an order uses the first and fourth.
    p.signatures.set(1, pick({"เจ้าหน้าที่", "Officer"}, english), true, blankPaper);
    p.signatures.set(2, {}, false, false);
    p.signatures.set(3, pick({"ผู้เบิก", "Predecessor"}, english), true, blankPaper);
    for (Shape *f : p.frames)
        f->setVisible(blankPaper);
    p.captions.setVisible(blankPaper);
    p.firstColumnCaption->setVisible(blankPaper);
    // Hidden on blank paper too, since a requisition carries no amounts at all.
    for (Printable *part : p.money)
        part->setVisible(false);
    for (Label *l : {p.custAttn, p.custCard, p.attnCaption})
        l->setVisible(false);
    for (Label *l : p.taxIdCaption)
        l->setVisible(false);
    for (Label *l : p.payment)
        l->setVisible(false);
}
