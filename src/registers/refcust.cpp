/*
 * Describes the student register as data: its columns, messages, search choices and the protected
 * walk-in code. It also builds the names of student picture files. studentRegister() returns a
 * fresh definition on each call and takes the parts common to party registers from the party
 * helpers, adding what is special to students.
 */
#include "registers/refcust.h"

#include "core/helpvideos.h"
#include "registers/partychecks.h"

RegisterDefinition studentRegister()
{
    // These columns come on top of what partyTable() is given by name; the `true` marks cust_disc
    // as a number.
    RegisterDefinition d(partyTable(QStringLiteral("customer"), {{QStringLiteral("cust_email")},
                                                                 {QStringLiteral("cust_cre")},
                                                                 {QStringLiteral("cust_disc"), true},
                                                                 {QStringLiteral("cust_group")},
                                                                 {QStringLiteral("cust_favorite")},
                                                                 {QStringLiteral("cust_start")},
                                                                 {QStringLiteral("cust_end")}}));
    d.emptyCode = {QStringLiteral("ไม่มีข้อมูลรหัสนักเรียน ... "), QStringLiteral("Incorrect Customer No ... ")};
    d.partyRegister = true;
    d.partySource = PickedParty::Source::Student;
    d.addDefaults = partyAddDefaults();
    d.duplicate = partyDuplicateMessage();
    d.saveFailed = partySaveFailedMessage();
    // Each entry names a column and then three texts, each in Thai and English; the second is the
    // prompt for the search.
    d.search = {
        {QStringLiteral("cust_no"),
         {QStringLiteral("รหัส"), QStringLiteral("Student Id.")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("Search Student Id. ...")},
         {QStringLiteral("รหัสนักเรียน"), QStringLiteral("Student Id.")}},
        {QStringLiteral("cust_name"),
         {QStringLiteral("ชื่อ"), QStringLiteral("Student Name")},
         {QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("Search Student Name ...")},
         {QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Student Name")}},
        {QStringLiteral("cust_card"),
         {QStringLiteral("ID Card"), QStringLiteral("ID Card")},
         {QStringLiteral("ID Card ที่ต้องการค้นหา"), QStringLiteral("Search ID Card ...")},
         {QStringLiteral("ID Card"), QStringLiteral("ID Card")}},
    };
    d.gridCopiesCodeOrName = true;
    // Code "0" goes with the two messages below it, one for changing the code and one for deleting
    // the row.
    d.fixedCode = walkInCode();
    d.fixedCodeEdit = walkInEditMessage();
    d.fixedCodeDelete = walkInDeleteMessage();
    d.envelope = partyEnvelopeColumns();
    d.envelopePaper = EnvelopePaper::Student;
    // The address of the function is stored, so nothing is shown until somebody calls it.
    d.helpVideo = &ShowHelpVideoRefCust;
    return d;
}

Caption walkInEditMessage()
{
    return {QStringLiteral("รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้..."),
            QStringLiteral("Code 0 cannot Edit or Delete...")};
}

Caption walkInDeleteMessage()
{
    return {QStringLiteral("รหัส 0 ไม่สามารถลบได้..."), QStringLiteral("Code 0 not delete...")};
}

// "S12" gives "pict_cust\S12.jpg", and "A/1" gives an empty name. Callers must test for the empty
// result before they use it as a file. productPictureName() relies on the same test, so a change
// here also changes which product codes can have a picture.
QString studentPictureName(const QString &code)
{
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    if (code.isEmpty() || code == QLatin1String(".") || code == QLatin1String(".."))
        return {};
    for (const QChar c : code) {
        // Characters below 0x20 are control characters, which Windows does not allow in file names
        // either.
        if (c.unicode() < 0x20 || reserved.contains(c))
            return {};
    }
    return QStringLiteral("pict_cust\\") + code + QStringLiteral(".jpg");
}

QString studentPictureFallback()
{
    return QStringLiteral("pict_cust\\temp.jpg");
}
