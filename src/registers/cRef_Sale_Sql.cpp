#include "registers/cRef_Sale_Sql.h"

#include "app/globals.h"
#include "registers/refsale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent) : TRef_Sale_Sql(nullptr, parent) {}

TRef_Sale_Sql::TRef_Sale_Sql(RegisterOpener *opener, QWidget *parent)
    : RegisterWindow(staffRegister(), PickLink(opener, G.SalePickMode, true), parent)
{
    build();
}

void TRef_Sale_Sql::build()
{
    setWindowTitle(QStringLiteral(" ทะเบียนพนักงาน"));
    Button8->setText(QStringLiteral("บันทึก"));

    DBEdit1 = newEdit(QStringLiteral("DBEdit1"), 8);
    DBEdit2 = newEdit(QStringLiteral("DBEdit2"), 80);
    DBEdit3 = newEdit(QStringLiteral("DBEdit3"), 80);
    DBEdit4 = newEdit(QStringLiteral("DBEdit4"), 80);
    DBEdit6 = newEdit(QStringLiteral("DBEdit6"), 80);
    DBEdit11 = newEdit(QStringLiteral("DBEdit11"), 5);
    DBEdit9 = newEdit(QStringLiteral("DBEdit9"), 25);
    Edit1 = newEdit(QStringLiteral("Edit1"), 3);
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 15);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 5);

    layOutRows({
        {DBEdit1, QStringLiteral("รหัสครู/พนักงาน"), QStringLiteral("( ไม่เกิน 8 หลัก )")},
        {DBEdit2, QStringLiteral("ชื่อครู/พนักงาน"), {}},
        {DBEdit3, QStringLiteral("ที่อยู่"), {}},
        {DBEdit4, {}, {}},
        {DBEdit6, QStringLiteral("จังหวัด"), {}},
        {DBEdit11, QStringLiteral("รหัสไปรษณีย์"), {}},
        {DBEdit9, QStringLiteral("โทรศัพท์"), {}},
        {Edit1, QStringLiteral("รหัสแผนก"), QStringLiteral("( ไม่เกิน 3 หลัก )")},
        {DBEdit8, QStringLiteral("เงินเดือน"), {}},
        {DBEdit7, QStringLiteral("อัตราคอมมิสชั่น %"), {}},
    });

    // The Enter sequence.
    addEntryBox(QStringLiteral("sale_no"), DBEdit1);
    addEntryBox(QStringLiteral("sale_name"), DBEdit2);
    addEntryBox(QStringLiteral("sale_add1"), DBEdit3);
    addEntryBox(QStringLiteral("sale_add2"), DBEdit4);
    addEntryBox(QStringLiteral("sale_add4"), DBEdit6);
    addEntryBox(QStringLiteral("sale_zip"), DBEdit11);
    addEntryBox(QStringLiteral("sale_tel"), DBEdit9);
    addEntryBox(QStringLiteral("div_no"), Edit1);
    addEntryBox(QStringLiteral("salary"), DBEdit8);
    addEntryBox(QStringLiteral("sale_com"), DBEdit7);

    finishSetUp();
}

void TRef_Sale_Sql::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Teacher/Staff"));
    setTexts({
        {"Label_DBEdit1", "Sales No."}, {"Note_DBEdit1", "(Max 8 Digit)"}, {"Label_DBEdit2", "Name"},
        {"Label_DBEdit3", "Address"},   {"Label_DBEdit6", "Province"},     {"Label_DBEdit11", "Zip"},
        {"Label_DBEdit9", "Tel"},       {"Label_Edit1", "Division"},       {"Note_Edit1", "(Max 3 Degit)"},
        {"Label_DBEdit8", "Salary"},    {"Label_DBEdit7", "Commission %"},
    });
}

void TRef_Sale_Sql::fillAddDefaults()
{
    DBEdit8->setText(QStringLiteral("0"));
    DBEdit7->setText(QStringLiteral("0"));
}

void TRef_Sale_Sql::handBack(PickLink &pick)
{
    pick.handBackStaff(browseSet());
}

void TRef_Sale_Sql::clearPickFlag()
{
    G.SalePickMode = QStringLiteral("0");
}
