/*
 * Builds the definition of the register on table `sale` as plain data, touching neither database
 * nor window. RegisterSession takes its table, messages and new-record texts from it, and
 * RegisterSearchPanel its search choices. Each call returns a fresh object by value.
 */
#include "registers/refsale.h"

#include "core/helpvideos.h"

RegisterDefinition staffRegister()
{
    RegisterDefinition d(RegisterTable(QStringLiteral("sale"), QStringLiteral("sale_no"),
                                       {{QStringLiteral("sale_no")},
                                        {QStringLiteral("sale_name")},
                                        {QStringLiteral("sale_add1")},
                                        {QStringLiteral("sale_add2")},
                                        {QStringLiteral("sale_add4")},
                                        {QStringLiteral("sale_zip")},
                                        {QStringLiteral("sale_tel")},
                                        {QStringLiteral("div_no")},
                                        {QStringLiteral("salary"), true},
                                        {QStringLiteral("sale_com"), true}}));
    // RegisterSession passes this flag to its RegisterStore in its constructor, so it has to be
    // set before a session is made from the definition.
    d.staffRegister = true;
    d.addDefaults = {{QStringLiteral("salary"), QStringLiteral("0")},
                     {QStringLiteral("sale_com"), QStringLiteral("0")}};
    d.emptyCode = {QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "), QStringLiteral("Data incomplete ... ")};
    d.duplicate = {QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate data ...")};
    d.saveFailed = {QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("Cannot save data... ")};
    d.deleteFailed = {QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot process...")};
    // The position in this list is the choice number: 0 is the code, 1 the name. `openingChoice`
    // keeps its default of 1, so the panel opens on `sale_name`.
    d.search = {
        {QStringLiteral("sale_no"),
         {QStringLiteral("รหัส"), QStringLiteral("Sale No")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("Search No ...")},
         {QStringLiteral("รหัสครู/พนักงาน"), QStringLiteral("Sale No")}},
        {QStringLiteral("sale_name"),
         {QStringLiteral("ชื่อ"), QStringLiteral("Sale Name")},
         {QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("Search Name ...")},
         {QStringLiteral("ชื่อครู/พนักงาน"), QStringLiteral("Sale Name")}},
    };
    // The name column given here also picks the stretching column of the search grid: `sale_name`
    // is found at index 1 of `search`.
    d.envelope = {QStringLiteral("sale_name"), QStringLiteral("sale_add1"), QStringLiteral("sale_add2"),
                  QStringLiteral("sale_add4"), QStringLiteral("sale_zip")};
    d.helpVideo = &ShowHelpVideoRefSale;
    return d;
}
