#include "registers/partyregisterwindow.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/ui/registercombobox.h"
#include "registers/partychecks.h"

#include <QLineEdit>

PartyRegisterWindow::PartyRegisterWindow(RegisterDefinition definition, PickedParty::Source source,
                                         RegisterOpener *opener, QString &flag, QWidget *parent)
    : RegisterWindow(std::move(definition), PickLink(opener, flag, false), parent), mSource(source),
      mFlag(flag)
{
}

PartyRegisterWindow::PartyBoxes PartyRegisterWindow::newPartyBoxes()
{
    PartyBoxes b;
    static_cast<PersonBoxes &>(b) = newPersonBoxes();
    b.card = newEdit(QStringLiteral("Edit2"), 13);
    b.attn = newEdit(QStringLiteral("Edit3"), 40);
    b.fax = newEdit(QStringLiteral("DBEdit5"), 25);
    return b;
}

void PartyRegisterWindow::addPartyEntryBoxes(const PartyBoxes &b)
{
    addEntryBox(QStringLiteral("cust_no"), b.code);
    addEntryBox(QStringLiteral("cust_card"), b.card);
    addEntryBox(QStringLiteral("cust_attn"), b.attn);
    addEntryBox(QStringLiteral("cust_name"), b.name);
    addAddressEntryBoxes(b, QStringLiteral("cust_"));
    addEntryBox(QStringLiteral("cust_fax"), b.fax);
}

RegisterComboBox *PartyRegisterWindow::newCreditBox()
{
    DBComboBox1 = new RegisterComboBox(true, entryPanel());
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->addItems(creditTermTexts(false));
    return DBComboBox1;
}

void PartyRegisterWindow::applyEnglishPartyCaptions()
{
    applyEnglishAddressCaptions();
    setTexts(
        {{"Label_DBEdit5", "Fax"}, {"Label_DBComboBox1", "Credit"}, {"Label_DBEdit8", "Discount Percent"}});
    const QString shown = DBComboBox1->currentText();
    DBComboBox1->clear();
    DBComboBox1->addItems(creditTermTexts(true));
    DBComboBox1->setCurrentText(shown);
}

bool PartyRegisterWindow::checkRegister(RegisterValues &values)
{
    if (!isCreditTermText(values.value(QStringLiteral("cust_cre")), G.english())) {
        Messages::warning(incorrectCreditMessage());
        DBComboBox1->setFocus();
        return false;
    }
    const QString discount = discountOrZero(values.value(QStringLiteral("cust_disc")));
    values.insert(QStringLiteral("cust_disc"), discount);
    setBoxText(QStringLiteral("cust_disc"), discount);
    return true;
}

void PartyRegisterWindow::fillAddDefaults()
{
    setBoxText(QStringLiteral("cust_attn"), QStringLiteral("สนง.ใหญ่"));
    setBoxText(QStringLiteral("cust_disc"), QStringLiteral("0"));
    DBComboBox1->setCurrentIndex(0);
    DBComboBox1->setEditText(DBComboBox1->itemText(0));
}

void PartyRegisterWindow::cancelled()
{
    mFlag = QStringLiteral("0");
    dropPick();
}

void PartyRegisterWindow::handBack(PickLink &pick)
{
    pick.handBackParty(browseSet(), mSource);
}

void PartyRegisterWindow::clearPickFlag()
{
    mFlag = QStringLiteral("0");
}
