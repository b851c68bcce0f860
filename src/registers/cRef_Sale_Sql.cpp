#include "registers/cRef_Sale_Sql.h"

#include "core/globals.h"
#include "registers/refsale.h"

#include <QLineEdit>
#include <QPushButton>

TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent) : TRef_Sale_Sql(nullptr, parent) {}

TRef_Sale_Sql::TRef_Sale_Sql(RegisterOpener *opener, QWidget *parent)
    : PartyRegisterWindow(staffRegister(), PickLink(opener, G.SalePickMode, true), G.SalePickMode, parent)
{
    build();
}

void TRef_Sale_Sql::build()
{
    setWindowTitle(QStringLiteral(" ทะเบียนพนักงาน"));
    Button8->setText(QStringLiteral("บันทึก"));

    const PersonBoxes b = newPersonBoxes();
    Edit1 = newEdit(QStringLiteral("Edit1"), 3);
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 15);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 5);

    layOutRows(joined({{{b.code, QStringLiteral("รหัสครู/พนักงาน"), QStringLiteral("( ไม่เกิน 8 หลัก )")},
                        {b.name, QStringLiteral("ชื่อครู/พนักงาน"), {}}},
                       addressRows(b),
                       {{Edit1, QStringLiteral("รหัสแผนก"), QStringLiteral("( ไม่เกิน 3 หลัก )")},
                        {DBEdit8, QStringLiteral("เงินเดือน"), {}},
                        {DBEdit7, QStringLiteral("อัตราคอมมิสชั่น %"), {}}}}));

    // The Enter sequence.
    addEntryBox(QStringLiteral("sale_no"), b.code);
    addEntryBox(QStringLiteral("sale_name"), b.name);
    addAddressEntryBoxes(b, QStringLiteral("sale_"));
    addEntryBox(QStringLiteral("div_no"), Edit1);
    addEntryBox(QStringLiteral("salary"), DBEdit8);
    addEntryBox(QStringLiteral("sale_com"), DBEdit7);

    finishSetUp();
}

void TRef_Sale_Sql::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Teacher/Staff"));
    applyEnglishAddressCaptions();
    setTexts({
        {"Label_DBEdit1", "Sales No."},
        {"Note_DBEdit1", "(Max 8 Digit)"},
        {"Label_DBEdit2", "Name"},
        {"Label_Edit1", "Division"},
        {"Note_Edit1", "(Max 3 Degit)"},
        {"Label_DBEdit8", "Salary"},
        {"Label_DBEdit7", "Commission %"},
    });
}
