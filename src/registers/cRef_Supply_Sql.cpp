#include "registers/cRef_Supply_Sql.h"

#include "core/globals.h"
#include "platform/ui/registercombobox.h"
#include "registers/refsupply.h"

#include <QLineEdit>

TRef_Supply_Sql::TRef_Supply_Sql(QWidget *parent) : TRef_Supply_Sql(nullptr, parent) {}

TRef_Supply_Sql::TRef_Supply_Sql(RegisterOpener *opener, QWidget *parent)
    : PartyRegisterWindow(supplierRegister(), PickLink(opener, G.SupplyPickMode, false), G.SupplyPickMode,
                          parent)
{
    build();
}

void TRef_Supply_Sql::build()
{
    setWindowTitle(QStringLiteral(" ทะเบียนผู้ขาย"));

    const PartyBoxes b = newPartyBoxes();
    RegisterComboBox *credit = newCreditBox();
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 5);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 3);

    layOutRows(joined({{{b.code, QStringLiteral("รหัสผู้ขาย"), QStringLiteral("( ไม่เกิน 8 หลัก )")},
                        {b.card, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("( 13 หลัก )")},
                        {b.attn, QStringLiteral("สำนักงาน/สาขา"), QStringLiteral("สนง.ใหญ่ หรือ สาขาที่ __")},
                        {b.name, QStringLiteral("ชื่อผู้ขาย"), {}}},
                       addressRows(b),
                       {{b.fax, QStringLiteral("แฟกซ์"), {}},
                        {credit, QStringLiteral("เครดิต"), {}},
                        {DBEdit8, QStringLiteral("ส่วนลดรวม %"), {}},
                        {DBEdit7, QStringLiteral("กลุ่ม"), QStringLiteral("( 3 หลัก )")}}}));
    // The discount is kept but not offered.
    for (QWidget *w :
         {static_cast<QWidget *>(DBEdit8), findChild<QWidget *>(QStringLiteral("Label_DBEdit8"))}) {
        w->hide();
        w->setEnabled(false);
    }

    // The Enter sequence.
    addPartyEntryBoxes(b);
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
        {"Label_DBEdit1", "Vendor Id."},
        {"Note_DBEdit1", "(Max 8 Digit)"},
        {"Label_Edit2", "Id Card."},
        {"Label_Edit3", "Branch"},
        {"Note_Edit3", "Head office or Branch no."},
        {"Label_DBEdit2", "Name"},
    });
    applyEnglishPartyCaptions();
}
