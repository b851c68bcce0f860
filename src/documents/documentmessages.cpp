/*
 * Turns the message ids of the document engine into the text a window shows. Most go through
 * lang(), which picks Thai or English; some return one Thai text whatever the language. The
 * engine's answers carry ids only, so wording can change here without touching the code that
 * decides. The duplicate-lot text is built by its own function, because it can name a product and
 * a lot.
 */
#include "documents/documentmessages.h"

#include "platform/text/language.h"

QString docMessageText(DocMessage id)
{
    // There is no default case, so a compiler that checks enum switches can point out a new id
    // that has no text yet.
    switch (id) {
    case DocMessage::DateIncorrect:
        return lang(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("Date incorrect ..."));
    case DocMessage::CreditEmpty:
        return lang(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."), QStringLiteral("Credit incorrect ..."));
    case DocMessage::StaffEmpty:
        return lang(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("Sales incorrect ..."));
    // CreditEmpty and this id read almost alike in English; the Thai text here adds that the
    // document cannot be saved.
    case DocMessage::TermNotAccepted:
        return lang(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"),
                    QStringLiteral("Credit incorrect..."));
    case DocMessage::CustomerMissing:
        return lang(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "),
                    QStringLiteral("Custermer incorrect..."));
    case DocMessage::StaffUnknown:
        return lang(QStringLiteral("ไม่พบชื่อพนักงานนี้ ในทะเบียนพนักงาน ไม่สามารถบันทึกได้ ..."),
                    QStringLiteral("Staff name not found in the staff register ..."));
    case DocMessage::NumberingFailed:
        return QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
    // Numbering answers this when a select fails or when the stored counter does not end in a
    // readable running number.
    case DocMessage::CounterUnreadable:
        return lang(QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"),
                    QStringLiteral(" Cannot Process Now.. Do it again..."));
    // This and FirstNumberLength can both come from one entry: "12a" is neither all digits nor six
    // long, while "123" gives only the length message.
    case DocMessage::FirstNumberNotDigits:
        return QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    case DocMessage::FirstNumberLength:
        return QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    case DocMessage::NumberExists:
        return lang(QStringLiteral("เลขที่ใบสำคัญนี้มีอยู่แล้ว ไม่สามารถใช้ซ้ำได้ ..."),
                    QStringLiteral("This document number exists already ..."));
    // Trying again does not help here, unlike with CounterUnreadable: the series has no number
    // left under its present head.
    case DocMessage::SeriesFull:
        return lang(
            QStringLiteral("เลขที่ใบสำคัญครบ 999999 แล้ว ต้องเปลี่ยนตัวนำหน้าเลขที่ก่อน จึงจะบันทึกได้ ..."),
            QStringLiteral("The document numbers have reached 999999: change the number prefix first ..."));
    // Also stands for failures that are not a lock wait: deleteDocument() uses it when the line
    // count, the delete statement or the commit fails.
    case DocMessage::Lock:
        return lockMessage();
    case DocMessage::HeaderChanged:
        return lang(QStringLiteral("ใบสำคัญนี้ถูกแก้ไขจากเครื่องอื่นแล้ว กด Refresh แล้วทำรายการใหม่ ..."),
                    QStringLiteral("Another user changed this document: refresh and try again ..."));
    case DocMessage::HeaderMissing:
        return lang(QStringLiteral("ไม่พบใบสำคัญนี้ ..."), QStringLiteral("Document not found ..."));
    case DocMessage::NoProduct:
        return lang(QStringLiteral("ยังไม่ได้ใส่รายการสินค้า...."), QStringLiteral("No product data...."));
    case DocMessage::QuantityNotEnough:
        return lang(QStringLiteral("จำนวนไม่พอ..."), QStringLiteral("Quantity not enough..."));
    case DocMessage::NotANumber:
        return QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
    case DocMessage::DiscountOutOfRange:
        return lang(QStringLiteral("ส่วนลด % ต้องอยู่ระหว่าง 0 ถึง 100 ..."),
                    QStringLiteral("Discount % must be from 0 to 100 ..."));
    case DocMessage::LineSaved:
        return QStringLiteral("บันทึกข้อมูลเสร็จแล้ว...");
    // Shares its English text with NoSearchData; only the Thai tells nothing to delete from
    // nothing found.
    case DocMessage::LineMissing:
        return lang(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data..."));
    case DocMessage::LineDeleted:
        return lang(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted..."));
    case DocMessage::DeleteFailed:
        return lang(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."),
                    QStringLiteral("Not Complete ... Try again."));
    case DocMessage::HasLines:
        return QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
    // When deleteDocument() answers this, the header is still there, since the delete is given up
    // with the rebuild.
    case DocMessage::RebuildFailed:
        return QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ...");
    case DocMessage::PurchaseLotSold:
        return lang(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "),
                    QStringLiteral("Cannot Delete... Product not enought."));
    case DocMessage::NoSearchData:
        return lang(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data..."));
    case DocMessage::OldValueMissing:
        return QStringLiteral("ไม่มีข้อมูล มูลค่าเดิม...");
    case DocMessage::CarryOverDeclined:
        return QStringLiteral("ยกเลิกการลดหนี้ และการฝากต่อ...");
    // An id carries no product or lot, so both places stay blank; code that knows them calls
    // duplicateLotText() itself.
    case DocMessage::DuplicateLot:
        return duplicateLotText(QString(), QString());
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

QString duplicateLotText(const QString &proNo, const QString &lot)
{
    return lang(QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + proNo + QStringLiteral("  ") + lot +
                    QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "),
                QStringLiteral("Duplicate Lot-NO. or SN : ") + proNo + QStringLiteral("  ") + lot +
                    QStringLiteral(" Cannot save... "));
}
