#pragma once

#include "registers/partysession.h"
#include "registers/registerwindow.h"

class QLineEdit;
class RegisterComboBox;

// What the person registers (staff, supplier, student) add to the window
// pattern: the person boxes, the envelope button `SpeedButton9`, and pick
// mode (the exit caption "Use Data", which waits for back while the search
// panel covers the record, and the hand-back on close, done by their
// PartySession). For the party registers (supplier, student) it also builds
// the credit-term box and the boxes they share.
class PartyRegisterWindow : public RegisterWindow
{
    Q_OBJECT
public:
    // Opened in pick mode and not cancelled: closing hands the row back.
    bool handsBackOnClose() const { return mParty.handsBackOnClose(); }

protected:
    // `flag` is the register's lookup mode flag in the globals; `pick` the
    // request that opened the register.
    PartyRegisterWindow(RegisterDefinition definition, PickLink pick, QString &flag, QWidget *parent);

    // The boxes every person register has, with the names and limits they
    // share: code `DBEdit1` (8), name `DBEdit2` (80), address lines
    // `DBEdit3` and `DBEdit4` (80), province `DBEdit6` (80), postal code
    // `DBEdit11` (5), phone `DBEdit9` (25).
    struct PersonBoxes
    {
        QLineEdit *code, *name, *add1, *add2, *province, *zip, *tel;
    };
    PersonBoxes newPersonBoxes();
    // Their rows from address line 1 to the phone, in Thai.
    static FormRows addressRows(const PersonBoxes &b);
    // Those five boxes in the Enter sequence, writing `prefix` + "add1",
    // "add2", "add4", "zip" and "tel".
    void addAddressEntryBoxes(const PersonBoxes &b, const QString &prefix);
    // Their labels in English.
    void applyEnglishAddressCaptions();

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

    void applyEnglishBarCaptions() override;
    QString exitCaption() const override;
    void searchShown(bool shown) override;

    QPushButton *SpeedButton9; // envelope
    RegisterComboBox *DBComboBox1 = nullptr;

private:
    void SpeedButton9Click();

    PartySession &mParty;
};
