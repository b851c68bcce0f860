#include "registers/refsupply.h"

#include "registers/partychecks.h"

RegisterDefinition supplierRegister()
{
    RegisterDefinition d(
        RegisterTable(QStringLiteral("supply"), QStringLiteral("cust_no"),
                      {{QStringLiteral("cust_no")},
                       {QStringLiteral("cust_card")},
                       {QStringLiteral("cust_attn")},
                       {QStringLiteral("cust_name")},
                       {QStringLiteral("cust_add1")},
                       {QStringLiteral("cust_add2")},
                       {QStringLiteral("cust_add4")},
                       {QStringLiteral("cust_zip")},
                       {QStringLiteral("cust_tel")},
                       {QStringLiteral("cust_fax")},
                       {QStringLiteral("cust_cre")},
                       {QStringLiteral("cust_disc"), true},
                       {QStringLiteral("cust_group")}}));
    d.emptyCode = {QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "), QStringLiteral("Incorrect Customer No ... ")};
    d.duplicate = partyDuplicateMessage();
    d.saveFailed = partySaveFailedMessage();
    d.search = {
        {QStringLiteral("cust_no"),
         {QStringLiteral("รหัส"), QStringLiteral("Vendor Id.")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("Search Id ...")},
         {QStringLiteral("รหัสผู้ขาย"), QStringLiteral("Vendor Id.")}},
        {QStringLiteral("cust_name"),
         {QStringLiteral("ชื่อ"), QStringLiteral("Vendor Name")},
         {QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("Search Name ...")},
         {QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor Name")}},
    };
    d.envelope = partyEnvelopeColumns();
    d.helpVideo = QStringLiteral("ws_ref_supply.mp4");
    return d;
}
