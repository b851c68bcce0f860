/*
 * Answers Qt's requests for the captions of its own dialogs from tables compiled into the program.
 * Qt asks with a context, usually a class name, and the English source text; the two are joined
 * into one key and looked up in a hash that is filled from the arrays on first use. In English
 * mode, or for a text the tables lack, the answer is a null string, and Qt falls back to its own
 * text.
 */
#include "platform/ui/dialogtexts.h"

#include "platform/text/language.h"

#include <QHash>
#include <utility>

namespace {

// One row of the table. A lookup succeeds only if context and source match Qt's strings byte for
// byte, with "&", blanks and line breaks: "Open" and "&Open" of QFileDialog are two rows. Place
// markers such as %1 must stay in the Thai text, because Qt fills them in after the translation.
struct Text
{
    // The same source can stand under several contexts: "Open" is listed for QPlatformTheme and
    // again for QFileDialog.
    const char *context;
    const char *source;
    // UTF-8, decoded when the hash is filled. The Thai texts carry no "&", so these captions have
    // no Alt key in Thai.
    const char *thai;
};

// Only the dialogs' captions: the key names of QShortcut and the layout
// direction of QGuiApplication must keep Qt's own values.
const Text texts[] = {
    // The standard buttons of message boxes, input boxes and button boxes.
    {"QPlatformTheme", "OK", "ตกลง"},
    {"QPlatformTheme", "Save", "บันทึก"},
    {"QPlatformTheme", "Save All", "บันทึกทั้งหมด"},
    {"QPlatformTheme", "Open", "เปิด"},
    {"QPlatformTheme", "&Yes", "ใช่"},
    {"QPlatformTheme", "Yes to &All", "ใช่ทั้งหมด"},
    {"QPlatformTheme", "&No", "ไม่ใช่"},
    {"QPlatformTheme", "N&o to All", "ไม่ใช่ทั้งหมด"},
    {"QPlatformTheme", "Abort", "หยุด"},
    {"QPlatformTheme", "Retry", "ลองใหม่"},
    {"QPlatformTheme", "Ignore", "ข้าม"},
    {"QPlatformTheme", "Close", "ปิด"},
    {"QPlatformTheme", "Cancel", "ยกเลิก"},
    {"QPlatformTheme", "Discard", "ไม่บันทึก"},
    {"QPlatformTheme", "Help", "วิธีใช้"},
    {"QPlatformTheme", "Apply", "ใช้"},
    {"QPlatformTheme", "Reset", "คืนค่า"},
    {"QPlatformTheme", "Restore Defaults", "คืนค่าเริ่มต้น"},
    {"QMessageBox", "Show Details...", "แสดงรายละเอียด..."},
    {"QMessageBox", "Hide Details...", "ซ่อนรายละเอียด..."},
    {"QInputDialog", "Enter a value:", "ป้อนค่า:"},

    // The file dialog.
    {"QFileDialog", "Look in:", "มองหาใน:"},
    {"QFileDialog", "File &name:", "ชื่อไฟล์:"},
    {"QFileDialog", "Files of type:", "ชนิดไฟล์:"},
    {"QFileDialog", "&Save", "บันทึก"},
    {"QFileDialog", "&Open", "เปิด"},
    {"QFileDialog", "&Choose", "เลือก"},
    {"QFileDialog", "Save As", "บันทึกเป็น"},
    {"QFileDialog", "Open", "เปิด"},
    {"QFileDialog", "Find Directory", "เลือกโฟลเดอร์"},
    {"QFileDialog", "Back", "ย้อนกลับ"},
    {"QFileDialog", "Go back", "ย้อนกลับ"},
    {"QFileDialog", "Forward", "ไปข้างหน้า"},
    {"QFileDialog", "Go forward", "ไปข้างหน้า"},
    {"QFileDialog", "Parent Directory", "โฟลเดอร์ระดับบน"},
    {"QFileDialog", "Go to the parent directory", "ไปโฟลเดอร์ระดับบน"},
    {"QFileDialog", "Create New Folder", "สร้างโฟลเดอร์ใหม่"},
    {"QFileDialog", "Create a New Folder", "สร้างโฟลเดอร์ใหม่"},
    {"QFileDialog", "List View", "แสดงเป็นรายการ"},
    {"QFileDialog", "Change to list view mode", "แสดงเป็นรายการ"},
    {"QFileDialog", "Detail View", "แสดงรายละเอียด"},
    {"QFileDialog", "Change to detail view mode", "แสดงรายละเอียด"},
    {"QFileDialog", "Sidebar", "แถบด้านข้าง"},
    {"QFileDialog", "List of places and bookmarks", "รายการที่เก็บไฟล์"},
    {"QFileDialog", "Files", "ไฟล์"},
    {"QFileDialog", "Recent Places", "ที่เปิดล่าสุด"},
    {"QFileDialog", "&New Folder", "โฟลเดอร์ใหม่"},
    {"QFileDialog", "New Folder", "โฟลเดอร์ใหม่"},
    {"QFileDialog", "&Rename", "เปลี่ยนชื่อ"},
    {"QFileDialog", "&Delete", "ลบ"},
    {"QFileDialog", "Show &hidden files", "แสดงไฟล์ที่ซ่อนไว้"},
    {"QFileDialog", "Show ", "แสดง "},
    {"QFileDialog", "All Files (*)", "ทุกไฟล์ (*)"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 มีอยู่แล้ว\nต้องการบันทึกทับหรือไม่ ?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nไม่พบไฟล์นี้\nกรุณาตรวจสอบชื่อไฟล์"},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nไม่พบโฟลเดอร์นี้\nกรุณาตรวจสอบชื่อโฟลเดอร์"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "ต้องการลบ '%1' หรือไม่ ?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' ถูกป้องกันการเขียน\nต้องการลบหรือไม่ ?"},
    {"QFileDialog", "Could not delete directory.", "ลบโฟลเดอร์ไม่ได้"},
    {"QFileSystemModel", "Name", "ชื่อ"},
    {"QFileSystemModel", "Size", "ขนาด"},
    {"QFileSystemModel", "Type", "ชนิด"},
    {"QFileSystemModel", "Date Modified", "วันที่แก้ไข"},
    {"QFileSystemModel", "Computer", "คอมพิวเตอร์"},
    {"QFileSystemModel", "My Computer", "คอมพิวเตอร์"},
    {"QAbstractFileIconProvider", "Folder", "โฟลเดอร์"},
    {"QAbstractFileIconProvider", "Drive", "ไดรฟ์"},
    {"QAbstractFileIconProvider", "File", "ไฟล์"},
    {"QAbstractFileIconProvider", "%1 File", "ไฟล์ %1"},

};

// The context menu of the line edits and of the memo boxes.
const std::pair<const char *, const char *> editMenu[] = {
    {"&Undo", "เลิกทำ"},
    {"&Redo", "ทำซ้ำ"},
    {"Cu&t", "ตัด"},
    {"&Copy", "คัดลอก"},
    {"&Paste", "วาง"},
    {"Delete", "ลบ"},
    {"Select All", "เลือกทั้งหมด"},
    {"Copy &Link Location", "คัดลอกที่อยู่ลิงก์"},
};

// Puts a zero byte between the two strings. Neither C string can contain one, so two different
// pairs never share a key; without it "AB" + "C" and "A" + "BC" would be the same.
QByteArray key(const char *context, const char *source)
{
    // The first operand has to be a QByteArray: adding a char to the bare pointer would be pointer
    // arithmetic.
    return QByteArray(context) + '\0' + source;
}

const QHash<QByteArray, QString> &thaiTexts()
{
    // Filled by the first caller. A local static is initialised once even when threads arrive
    // together, and the const hash is only read afterwards.
    static const QHash<QByteArray, QString> table = [] {
        QHash<QByteArray, QString> t;
        // If a pair is listed twice the later row wins, since insert() replaces the value.
        for (const Text &text : texts)
            t.insert(key(text.context, text.source), QString::fromUtf8(text.thai));
        // Both classes ask for the same menu under their own name, so the 8 rows of editMenu
        // become 16 keys.
        for (const char *context : {"QLineEdit", "QWidgetTextControl"})
            for (const auto &[source, thai] : editMenu)
                t.insert(key(context, source), QString::fromUtf8(thai));
        return t;
    }();
    return table;
}

} // namespace

QString DialogTexts::translate(const char *context, const char *sourceText, const char *disambiguation,
                               int n) const
{
    // One source text in one context has one Thai form here, whatever the disambiguation or the
    // plural count.
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // Tested before the table is touched, so a run that stays in English never builds it. The
    // result must be a null string: Qt would take an empty one that is not null as a translation
    // and show a blank caption.
    if (Language::english() || !context || !sourceText)
        return {};
    // An unknown key gives a null string too, so a caption missing from the tables appears in
    // English.
    return thaiTexts().value(key(context, sourceText));
}
