#pragma once

#include "registers/partyregisterwindow.h"

class QLineEdit;

// The staff register: teachers and staff (table `sale`), on the register
// window pattern.
//
// From the menu: set `G.SalePickMode` to "0" and create it with the first
// constructor. In pick mode (a document window choosing its staff member):
// set `G.SalePickMode` to "1" (purchase window) or "2" (sales window) and
// create it with the opener; closing it hands `sale_no` and `sale_name` to
// the opener's takeStaff(). Cancel keeps the pick: closing afterwards still
// hands back the shown staff member.
class TRef_Sale_Sql : public PartyRegisterWindow
{
    Q_OBJECT
public:
    explicit TRef_Sale_Sql(QWidget *parent = nullptr);
    TRef_Sale_Sql(RegisterOpener *opener, QWidget *parent);

protected:
    void ApplyEnglishCaptions() override;

private:
    void build();

    QLineEdit *Edit1, *DBEdit8, *DBEdit7;
};
