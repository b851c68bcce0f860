/*
 * Describes the register of description texts as data: the table with its key, the messages and
 * two search choices. The definition is built anew on each call and holds no state.
 */
#include "registers/refhow.h"

#include "core/helpvideos.h"
#include "registers/scalemix.h"

RegisterDefinition descriptionTextRegister()
{
    // how_no is named twice, once as the key and once among the columns.
    RegisterDefinition d(RegisterTable(QStringLiteral("how"), QStringLiteral("how_no"),
                                       {{QStringLiteral("how_no")},
                                        {QStringLiteral("how_type")},
                                        {QStringLiteral("how_to1")},
                                        {QStringLiteral("how_to2")},
                                        {QStringLiteral("how_to3")},
                                        {QStringLiteral("how_to4")}}));
    d.windowKind = RegisterWindowKind::MdiChild;
    d.emptyCode = {incompleteDataMessage(), incompleteDataMessage()};
    // The same Thai text fills both language places, so it appears whichever language is chosen;
    // saveFailed below does likewise.
    d.duplicate = {QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("รหัสข้อมูลซ้ำ ...")};
    d.saveFailed = {QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")};
    // Code and type of use can be searched, the four text lines cannot.
    d.search = {{QStringLiteral("how_no"),
                 {QStringLiteral("รหัส"), QStringLiteral("How No")},
                 {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("Search No ...")},
                 {QStringLiteral("รหัส"), QStringLiteral("How No")}},
                {QStringLiteral("how_type"),
                 {QStringLiteral("ประเภทการใช้งาน"), QStringLiteral("How Type")},
                 {QStringLiteral("ประเภทที่ต้องการค้นหา"), QStringLiteral("Search Type ...")},
                 {QStringLiteral("ประเภทการใช้งาน"), QStringLiteral("How Type")}}};
    d.openingChoice = 0;
    d.helpVideo = &ShowHelpVideoRefDose;
    return d;
}
