/*
 * Fills the definition of the register on table `supply`, taking the defaults, shared messages and
 * envelope columns from the party helpers and adding its own three columns, empty-code text and
 * search choices.
 */
#include "registers/refsupply.h"

#include "core/helpvideos.h"
#include "registers/partychecks.h"

RegisterDefinition supplierRegister()
{
    RegisterDefinition d(partyTable(
        QStringLiteral("supply"),
        {{QStringLiteral("cust_cre")}, {QStringLiteral("cust_disc"), true}, {QStringLiteral("cust_group")}}));
    d.emptyCode = {QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "), QStringLiteral("Incorrect Customer No ... ")};
    d.partyRegister = true;
    // The field defaults to Student, so without this line a supplier would be labelled as a
    // student.
    d.partySource = PickedParty::Source::Supplier;
    d.addDefaults = partyAddDefaults();
    d.duplicate = partyDuplicateMessage();
    d.saveFailed = partySaveFailedMessage();
    // Choice 1, the name, is the opening one, since `openingChoice` keeps its default.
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
    d.helpVideo = &ShowHelpVideoRefSupply;
    return d;
}
