#include "registers/cRef_Supply_Sql.h"

#include "app/globals.h"
#include "registers/refsupply.h"
#include "registers/registercombobox.h"

#include <QLabel>
#include <QLineEdit>

TRef_Supply_Sql::TRef_Supply_Sql(QWidget *parent) : TRef_Supply_Sql(nullptr, parent) {}

TRef_Supply_Sql::TRef_Supply_Sql(RegisterOpener *opener, QWidget *parent)
    : PartyRegisterWindow(supplierRegister(), PickedParty::Source::Supplier, opener, G.SupplyPickMode, parent)
{
    build();
}

void TRef_Supply_Sql::build()
{
    setWindowTitle(QStringLiteral(" ทะเบียนผู้ขาย"));

    DBEdit1 = newEdit(QStringLiteral("DBEdit1"), 8);
    Edit2 = newEdit(QStringLiteral("Edit2"), 13);
    Edit3 = newEdit(QStringLiteral("Edit3"), 40);
    DBEdit2 = newEdit(QStringLiteral("DBEdit2"), 80);
    DBEdit3 = newEdit(QStringLiteral("DBEdit3"), 80);
    DBEdit4 = newEdit(QStringLiteral("DBEdit4"), 80);
    DBEdit6 = newEdit(QStringLiteral("DBEdit6"), 80);
    DBEdit11 = newEdit(QStringLiteral("DBEdit11"), 5);
    DBEdit9 = newEdit(QStringLiteral("DBEdit9"), 25);
    DBEdit5 = newEdit(QStringLiteral("DBEdit5"), 25);
    RegisterComboBox *credit = newCreditBox();
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 5);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 3);

    layOutRows({
        {DBEdit1, QStringLiteral("รหัสผู้ขาย"), QStringLiteral("( ไม่เกิน 8 หลัก )")},
        {Edit2, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("( 13 หลัก )")},
        {Edit3, QStringLiteral("สำนักงาน/สาขา"), QStringLiteral("สนง.ใหญ่ หรือ สาขาที่ __")},
        {DBEdit2, QStringLiteral("ชื่อผู้ขาย"), {}},
        {DBEdit3, QStringLiteral("ที่อยู่"), {}},
        {DBEdit4, {}, {}},
        {DBEdit6, QStringLiteral("จังหวัด"), {}},
        {DBEdit11, QStringLiteral("รหัสไปรษณีย์"), {}},
        {DBEdit9, QStringLiteral("โทรศัพท์"), {}},
        {DBEdit5, QStringLiteral("แฟกซ์"), {}},
        {credit, QStringLiteral("เครดิต"), {}},
        {DBEdit8, QStringLiteral("ส่วนลดรวม %"), {}},
        {DBEdit7, QStringLiteral("กลุ่ม"), QStringLiteral("( 3 หลัก )")},
    });
    // The discount is kept but not offered.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit8), findChild<QWidget *>(QStringLiteral("Label_DBEdit8"))}) {
        w->hide();
        w->setEnabled(false);
    }

    // The Enter sequence.
    addEntryBox(QStringLiteral("cust_no"), DBEdit1);
    addEntryBox(QStringLiteral("cust_card"), Edit2);
    addEntryBox(QStringLiteral("cust_attn"), Edit3);
    addEntryBox(QStringLiteral("cust_name"), DBEdit2);
    addEntryBox(QStringLiteral("cust_add1"), DBEdit3);
    addEntryBox(QStringLiteral("cust_add2"), DBEdit4);
    addEntryBox(QStringLiteral("cust_add4"), DBEdit6);
    addEntryBox(QStringLiteral("cust_zip"), DBEdit11);
    addEntryBox(QStringLiteral("cust_tel"), DBEdit9);
    addEntryBox(QStringLiteral("cust_fax"), DBEdit5);
    addEntryBox(QStringLiteral("cust_cre"), credit);
    addEntryBox(QStringLiteral("cust_group"), DBEdit7);
    addEntryBox(QStringLiteral("cust_disc"), DBEdit8, false);
    setFocusSkips(credit, DBEdit7, DBEdit7);

    finishSetUp();
}

void TRef_Supply_Sql::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Vendor Registration"));
    setTexts({
        {"Label_DBEdit1", "Vendor Id."}, {"Note_DBEdit1", "(Max 8 Digit)"},
        {"Label_Edit2", "Id Card."},     {"Label_Edit3", "Branch"},
        {"Note_Edit3", "Head office or Branch no."},
        {"Label_DBEdit2", "Name"},       {"Label_DBEdit3", "Address"},
        {"Label_DBEdit6", "Province"},   {"Label_DBEdit11", "Zip"},
        {"Label_DBEdit9", "Tel"},        {"Label_DBEdit5", "Fax"},
        {"Label_DBComboBox1", "Credit"}, {"Label_DBEdit8", "Discount Percent"},
    });
    useEnglishCreditTerms();
}
