#pragma once

#include "registers/registerwindow.h"

class QLineEdit;
class RegisterComboBox;

// What the student and supplier registers add alike to the pattern: the
// credit-term box and its check, the discount that defaults to "0", the
// head-office default of a new record, the cancel rule that ends the pick,
// and the hand-back of a party followed by the opener's due-date routine.
class PartyRegisterWindow : public RegisterWindow
{
    Q_OBJECT
protected:
    // `flag` is the register's lookup mode flag in the globals.
    PartyRegisterWindow(RegisterDefinition definition, PickedParty::Source source, RegisterOpener *opener,
                        QString &flag, QWidget *parent);

    // The person boxes and those the party registers add: taxpayer or
    // national id `Edit2` (13), branch or reference `Edit3` (40), fax
    // `DBEdit5` (25).
    struct PartyBoxes : PersonBoxes
    {
        QLineEdit *card, *attn, *fax;
    };
    PartyBoxes newPartyBoxes();
    // Code, id, branch or reference, name, the address boxes, phone and fax
    // in the Enter sequence.
    void addPartyEntryBoxes(const PartyBoxes &b);
    // The credit-term box `DBComboBox1` holding the Thai terms.
    RegisterComboBox *newCreditBox();
    // For ApplyEnglishCaptions: the address, fax, credit and discount
    // labels, and the English terms in the credit box.
    void applyEnglishPartyCaptions();

    bool checkRegister(RegisterValues &values) override;
    void fillAddDefaults() override;
    void cancelled() override;
    void handBack(PickLink &pick) override;
    void clearPickFlag() override;

    RegisterComboBox *DBComboBox1 = nullptr;

private:
    PickedParty::Source mSource;
    QString &mFlag;
};
