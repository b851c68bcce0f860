/*
 * Adds to the register window what the person registers share: entry boxes, labels, Enter order,
 * the envelope button and the pick mode captions. The constructor creates a PartySession, hands it
 * to the base class and keeps a typed reference for its own questions. Boxes are created first and
 * then passed to the functions that build rows and entry order. The English captions find labels
 * by names that contain the box names, so the two must be changed together.
 */
#include "registers/partyregisterwindow.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "platform/text/language.h"
#include "platform/ui/registercombobox.h"
#include "platform/ui/runreport.h"

#include <QLineEdit>
#include <QPushButton>

// The cast is valid because the session held by the base is the PartySession made here. The
// session keeps `flag` by reference and writes to it on close, so that string must outlive the
// window.
PartyRegisterWindow::PartyRegisterWindow(RegisterDefinition definition, PickLink pick, QString &flag,
                                         QWidget *parent)
    : RegisterWindow(std::make_unique<PartySession>(
                         std::move(definition),
                         SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr),
                         std::move(pick), flag),
                     parent),
      mParty(static_cast<PartySession &>(session()))
{
    SpeedButton9 = addRecordButton("SpeedButton9", QStringLiteral("ซอง จม."));
    SpeedButton9->setToolTip(lang(QStringLiteral("พิมพ์ซองจดหมาย"), QStringLiteral("Print envelope")));
    connect(SpeedButton9, &QPushButton::clicked, this, &PartyRegisterWindow::SpeedButton9Click);
}

// The boxes fill the struct by position, so this order must follow its members. The numbers in the
// names do not run in step: DBEdit6 is the province and DBEdit11 the postal code.
PartyRegisterWindow::PersonBoxes PartyRegisterWindow::newPersonBoxes()
{
    return {newEdit(QStringLiteral("DBEdit1"), 8),  newEdit(QStringLiteral("DBEdit2"), 80),
            newEdit(QStringLiteral("DBEdit3"), 80), newEdit(QStringLiteral("DBEdit4"), 80),
            newEdit(QStringLiteral("DBEdit6"), 80), newEdit(QStringLiteral("DBEdit11"), 5),
            newEdit(QStringLiteral("DBEdit9"), 25)};
}

// The second address line has an empty caption because it continues the first.
PartyRegisterWindow::FormRows PartyRegisterWindow::addressRows(const PersonBoxes &b)
{
    return {{b.add1, QStringLiteral("ที่อยู่"), {}},
            {b.add2, {}, {}},
            {b.province, QStringLiteral("จังหวัด"), {}},
            {b.zip, QStringLiteral("รหัสไปรษณีย์"), {}},
            {b.tel, QStringLiteral("โทรศัพท์"), {}}};
}

// With the prefix "cust_" the first box writes cust_add1. The province goes to add4, and there is
// no add3.
void PartyRegisterWindow::addAddressEntryBoxes(const PersonBoxes &b, const QString &prefix)
{
    addEntryBox(prefix + QStringLiteral("add1"), b.add1);
    addEntryBox(prefix + QStringLiteral("add2"), b.add2);
    addEntryBox(prefix + QStringLiteral("add4"), b.province);
    addEntryBox(prefix + QStringLiteral("zip"), b.zip);
    addEntryBox(prefix + QStringLiteral("tel"), b.tel);
}

void PartyRegisterWindow::applyEnglishAddressCaptions()
{
    setTexts({{"Label_DBEdit3", "Address"},
              {"Label_DBEdit6", "Province"},
              {"Label_DBEdit11", "Zip"},
              {"Label_DBEdit9", "Tel"}});
}

PartyRegisterWindow::PartyBoxes PartyRegisterWindow::newPartyBoxes()
{
    PartyBoxes b;
    // Assigns the seven shared pointers at once. The struct gives its pointers no defaults, so a
    // box added to PartyBoxes must also be set here.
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

// Needs newCreditBox to have run, since DBComboBox1 is null until then.
void PartyRegisterWindow::applyEnglishPartyCaptions()
{
    applyEnglishAddressCaptions();
    setTexts(
        {{"Label_DBEdit5", "Fax"}, {"Label_DBComboBox1", "Credit"}, {"Label_DBEdit8", "Discount Percent"}});
    // Clearing the list loses the shown text, so it is read first and put back as it was, without
    // translation.
    const QString shown = DBComboBox1->currentText();
    DBComboBox1->clear();
    DBComboBox1->addItems(creditTermTexts(true));
    DBComboBox1->setCurrentText(shown);
}

void PartyRegisterWindow::applyEnglishBarCaptions()
{
    RegisterWindow::applyEnglishBarCaptions();
    SpeedButton9->setText(QStringLiteral("Letter"));
}

QString PartyRegisterWindow::exitCaption() const
{
    // Asks whether a pick was requested, not whether it is still active, so the caption stays the
    // same after a cancel.
    if (mParty.pickRequested())
        return lang(QStringLiteral("กลับใช้ข้อมูลนี้"), QStringLiteral("Use Data"));
    return RegisterWindow::exitCaption();
}

// Acts only when the panel opens in pick mode; hiding it changes nothing here.
void PartyRegisterWindow::searchShown(bool shown)
{
    // "Use Data" hands back the record shown, which the panel covers.
    if (shown && mParty.pickRequested())
        SpeedButton2->setEnabled(false);
}

void PartyRegisterWindow::SpeedButton9Click()
{
    if (!mParty.hasRecord())
        return;
    // The text comes from the session, which reads the row again, and not from the boxes on
    // screen.
    runReport(makeEnvelopeReport(mParty.envelopeText(), mParty.definition().envelopePaper, G.english()),
              RunMode::Preview, this);
}
