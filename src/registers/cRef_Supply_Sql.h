#pragma once

#include "registers/partyregisterwindow.h"

class QLineEdit;

// The supplier register: suppliers and creditors (table `supply`), on the
// register window pattern with the credit-term check.
//
// From the menu: create it with the first constructor (the menu sets no
// flag; a register created without an opener is never in pick mode). In
// pick mode: set `G.SupplyPickMode` to "1" and create it with the opener;
// closing it hands the supplier to the opener's takeParty() and then runs
// its SetDueDateFromTerm(). Cancel ends the pick: closing afterwards hands
// back nothing.
class TRef_Supply_Sql : public PartyRegisterWindow
{
    Q_OBJECT
public:
    explicit TRef_Supply_Sql(QWidget *parent = nullptr);
    TRef_Supply_Sql(RegisterOpener *opener, QWidget *parent);

protected:
    void ApplyEnglishCaptions() override;

private:
    void build();

    QLineEdit *DBEdit8, *DBEdit7;
};
