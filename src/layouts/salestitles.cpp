/*
 * Chooses the fixed texts of a sales document from its kind and type, for the Letter and the
 * half-letter forms separately. Both functions depend on their arguments alone and return a filled
 * struct; what is not set keeps the defaults of that struct, which is how unlisted pairs end up
 * with empty texts. The two tables share no rows, so a new type has to be entered in both.
 */
#include "layouts/salestitles.h"

LetterTitles letterTitles(int kind, int type, bool english, bool full)
{
    LetterTitles t;
    // In Thai the English title becomes the subtitle; in English it is the title and the subtitle
    // stays empty.
    auto set = [&](const char *th, const char *en) {
        t.title = QString::fromUtf8(english ? en : th);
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
        // Known but without a title, which keeps the fallback below from filling one in.
        t.known = true;
    }
    // The fallback is Thai in both languages and has no subtitle, and all three parts stay off.
    if (!t.known)
        t.title = QStringLiteral("ใบส่งของชั่วคราว");
    return t;
}

HalfLetterTitles halfLetterTitles(int kind, int type, bool english, bool full)
{
    HalfLetterTitles t;
    const auto tr = [&](const char *th, const char *en) { return QString::fromUtf8(english ? en : th); };
    // Defaults for kinds 1 and 2; the branches below replace them where another party is meant.
    t.nameCaption = tr("ชื่อนักเรียน", "Student Name");
    t.cardCaption = tr("เลขประชาชน", "ID. Card");
    const QString vat = tr("ภาษี [VAT]", "VAT");
    if (kind == 1) {
        t.taxAmount = false;
        if (type == 1) {
            t.title = tr("ใบส่งของชั่วคราว", "DELIVERY ORDER");
            t.nameCaption = tr("ชื่อลูกค้า", "Student Name");
            t.cardCaption = tr("เลขประชาชน", "Tax ID.");
            t.leftSignature = tr("ผู้ส่งของ", "Delivered By");
            t.rightSignature = tr("ผู้รับของ", "Receiver");
        } else if (type == 2) {
            t.title = tr("ใบเสร็จรับเงิน", "RECEIPT");
            t.leftSignature = tr("ผู้รับเงิน", "Payee");
            t.rightSignature = tr("นักเรียน", "Student");
        }
    } else if (kind == 2) {
        // Set before the type is looked at, so a type other than 1 or 2 still gets the tax
        // caption, with no title and no signatures.
        t.taxCaption = vat;
        if (type == 1) {
            t.title = english ? QStringLiteral("TAX INVOICE")
                              : (full ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี")
                                      : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"));
            t.leftSignature = tr("ผู้ส่งของ", "Delivered By");
            t.rightSignature = tr("นักเรียน", "Student");
        } else if (type == 2) {
            t.title = english ? QStringLiteral("RECEIPT/TAX INVOICE")
                              : (full ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")
                                      : QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"));
            t.leftSignature = tr("ผู้รับเงิน", "Payee");
            t.rightSignature = tr("นักเรียน", "Student");
        }
    } else if (kind == 3 || kind == 4) {
        // Purchases keep their Thai texts in both languages.
        t.title = QStringLiteral("ใบสั่งซื้อ");
        // The type plays no part here and the signature texts stay empty. Kind 4 has a tax
        // caption, kind 3 an empty one.
        t.nameCaption = QStringLiteral("ผู้ขาย");
        t.cardCaption = QStringLiteral("เลขประชาชน");
        t.taxCaption = kind == 4 ? QStringLiteral("ภาษี [VAT]") : QString();
    }
    return t;
}
