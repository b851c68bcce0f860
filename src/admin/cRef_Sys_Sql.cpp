/*
 * Edits the system settings: six number prefixes, VAT, language, touch, auto pilot and the cash
 * drawer port. Most values live in the settings row, while the port is read separately from the
 * application folder into G. Edit loads both again and remembers the prefixes, and Save passes the
 * changed row, the port and the remembered prefixes to SystemSettingsSave. A successful save ends
 * the program, and Cancel loads the stored values again.
 */
#include "admin/cRef_Sys_Sql.h"

#include "admin/settingsload.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/programend.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs parallel to patterns below, to the labels in buildCaptions() and to
// SystemSettingsSave::prefixKinds. The same index must mean the same kind of document in all four.
const char *const prefixBoxes[6] = {"Edit2", "Edit3", "Edit9", "Edit11", "Edit16", "Edit17"};
// Shown read-only beside the prefix: "AB" in the first row reads as AB and -1-000001. The last row
// uses 7, so the digit cannot be computed from the index.
const char *const patterns[6] = {"-1-000001", "-2-000001", "-3-000001",
                                 "-4-000001", "-5-000001", "-7-000001"};

} // namespace

TRef_Sys_Sql::TRef_Sys_Sql(QWidget *parent)
    : QWidget(parent), mEnglish(G.SysSettings.LANGQUE != QLatin1String("0"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Sys_Sql"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ"));

    auto *prefixGrid = new QGridLayout;
    QList<QWidget *> order;
    for (int i = 0; i < 6; ++i) {
        mPrefixLabel[i] = new QLabel(this);
        mPrefix[i] = new QLineEdit(this);
        mPrefix[i]->setObjectName(QString::fromLatin1(prefixBoxes[i]));
        mPrefix[i]->setMaxLength(4);
        auto *pattern = new QLineEdit(QString::fromLatin1(patterns[i]), this);
        pattern->setObjectName(QStringLiteral("Pattern%1").arg(i + 1));
        pattern->setReadOnly(true);
        // Keeps the fixed pattern out of the tab order and out of reach of clicks.
        pattern->setFocusPolicy(Qt::NoFocus);
        prefixGrid->addWidget(mPrefixLabel[i], i, 0);
        prefixGrid->addWidget(mPrefix[i], i, 1);
        prefixGrid->addWidget(pattern, i, 2);
        order << mPrefix[i];
    }
    new EnterSequence(this, order);

    // Each group starts with two empty captions, which set its number of buttons. buildCaptions()
    // supplies the titles and texts later.
    mHaveVat = new RadioGroup(QStringLiteral("RadioGroup10"), {}, QStringList(2), this);
    mTypeVat = new RadioGroup(QStringLiteral("RadioGroup6"), {}, QStringList(2), this);
    mLangque = new RadioGroup(QStringLiteral("RadioGroup12"), {}, QStringList(2), this);
    mTouch = new RadioGroup(QStringLiteral("RadioGroup1"), {}, QStringList(2), this);
    mSkinRent = new RadioGroup(QStringLiteral("RadioGroup2"), {}, QStringList(2), this);

    mPortLabel = new QLabel(this);
    mPortNote = new QLabel(this);
    mPort = new QComboBox(this);
    mPort->setObjectName(QStringLiteral("ComboBox1"));
    // Port p sits at index p, with 0 standing for no drawer.
    for (int p = 0; p <= 8; ++p)
        mPort->addItem(QString::number(p));

    mButtons = std::make_unique<SettingsButtons>(this, mEnglish, false);
    connect(mButtons->edit, &QPushButton::clicked, this, &TRef_Sys_Sql::editClicked);
    connect(mButtons->cancel, &QPushButton::clicked, this, &TRef_Sys_Sql::cancelClicked);
    connect(mButtons->save, &QPushButton::clicked, this, &TRef_Sys_Sql::saveClicked);

    auto *groups = new QGridLayout;
    groups->addWidget(mHaveVat, 0, 0);
    groups->addWidget(mTypeVat, 0, 1);
    groups->addWidget(mLangque, 1, 0);
    groups->addWidget(mTouch, 1, 1);
    groups->addWidget(mSkinRent, 2, 0);
    auto *port = new QVBoxLayout;
    port->addWidget(mPortLabel);
    port->addWidget(mPort);
    port->addWidget(mPortNote);
    groups->addLayout(port, 2, 1);

    auto *top = new QVBoxLayout(this);
    top->addLayout(prefixGrid);
    top->addLayout(groups);
    top->addLayout(mButtons->row(ShowHelpVideoRefSys));

    // Runs after the labels and groups exist, since it only sets texts on them. The connection
    // must then be opened before loadValues() uses it.
    buildCaptions();
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    loadValues();
    setEditing(false);
}

TRef_Sys_Sql::~TRef_Sys_Sql() = default;

void TRef_Sys_Sql::buildCaptions()
{
    // Takes the Thai text first and returns one of the two by mEnglish.
    auto t = [this](const char *thai, const char *english) {
        return mEnglish ? QString::fromUtf8(english) : QString::fromUtf8(thai);
    };
    const char *const labels[6][2] = {
        {"ลงทะเบียน/ขาย(เหมาจ่าย)", "Delivery no vat"},
        {"ลงทะเบียน/ขาย (มูลค่าเพิ่ม)", "Delivery vat"},
        {"ซื้อ (เหมาจ่าย)", "Order no vat"},
        {"ซื้อ (มูลค่าเพิ่ม)", "Order vat"},
        {"ใบสั่งซื้อ", "Temp Orde"},
        {"ใบเข้าเรียน", "Quotation"},
    };
    for (int i = 0; i < 6; ++i)
        mPrefixLabel[i]->setText(t(labels[i][0], labels[i][1]));
    mHaveVat->setCaptions(t("ระบบภาษี", "System TAX"), {t("เหมาจ่าย", "No Vat"), t("มูลค่าเพิ่ม", "Vat")});
    mTypeVat->setCaptions(t("รูปแบบภาษี", "Type of TAX"),
                          {t("ไม่รวม (EXT VAT)", "Exclude Vat"), t("รวมแล้ว (INC VAT)", "Include Vat")});
    // These captions do not go through t(), so the language choice reads the same whichever
    // language is in use.
    mLangque->setCaptions(QStringLiteral("ระบบภาษา  /  Langque"),
                          {QStringLiteral("ไทย"), QStringLiteral("English")});
    mTouch->setCaptions(t("ใช้ระบบสัมผัส หรือ ไม่", "Touch Screen"), {t("ไม่ใช้", "No"), t("ใช้", "Yes")});
    mSkinRent->setCaptions(t("ระบบนำทางอัตโนมัติ", "Auto Pilot"), {t("ไม่", "No"), t("นำทางอัตโนมัติ", "Auto")});
    mPortLabel->setText(t("ลิ้นชักเก็บเงินต่อที่ ComPort 1-8", " Choose cash Drawer port 1-8"));
    mPortNote->setText(t("0 ไม่ต่อลิ้นชักเก็บเงิน", "0 = Not use Cashdrawer"));
}

void TRef_Sys_Sql::loadValues()
{
    // Reads the row first, since the prefixes and the flags below come from mRow. The port is read
    // on its own.
    reloadSettingsRow(mConn, mRow);
    for (int i = 0; i < 6; ++i)
        mPrefix[i]->setText(mRow.PREFIX[std::size_t(SystemSettingsSave::prefixKinds[i])]);
    G.CashDrawerPort = SystemSettingsSave::readCashDrawerPort(G.AppPath);
    // A port the box cannot show counts as no drawer.
    const int port = mPort->findText(G.CashDrawerPort);
    // findText() gives -1 for a text that is not in the list, so a stored "9" selects index 0,
    // while "3" selects index 3.
    mPort->setCurrentIndex(port < 0 ? 0 : port);
    mHaveVat->setFlag(mRow.HAVE_VAT);
    mTypeVat->setFlag(mRow.TYPE_VAT);
    mLangque->setFlag(mRow.LANGQUE);
    mTouch->setFlag(mRow.TOUCH);
    mSkinRent->setFlag(mRow.SKIN_RENT);
}

void TRef_Sys_Sql::setEditing(bool editing)
{
    mEditing = editing;
    for (QLineEdit *e : mPrefix)
        e->setReadOnly(!editing);
    // Edit reloads the values, so a choice made before it would be lost.
    for (QWidget *w :
         std::initializer_list<QWidget *>{mHaveVat, mTypeVat, mLangque, mTouch, mSkinRent, mPort})
        w->setEnabled(editing);
    mButtons->setEditing(editing);
}

void TRef_Sys_Sql::editClicked()
{
    // Editing starts from freshly loaded values instead of those read when the window opened.
    loadValues();
    for (int i = 0; i < 6; ++i)
        mRemembered[std::size_t(i)] = mPrefix[i]->text();
    setEditing(true);
    mPrefix[0]->setFocus();
}

void TRef_Sys_Sql::cancelClicked()
{
    // Loads from the database and the port setting again, so unsaved input is replaced by what is
    // stored.
    loadValues();
    setEditing(false);
}

void TRef_Sys_Sql::saveClicked()
{
    if (!mEditing)
        return;
    // A copy, so columns without a control keep their loaded values and mRow stays as loaded until
    // the next loadValues().
    SettingsRow row = mRow;
    for (int i = 0; i < 6; ++i)
        row.PREFIX[std::size_t(SystemSettingsSave::prefixKinds[i])] = mPrefix[i]->text();
    row.HAVE_VAT = mHaveVat->flag();
    row.TYPE_VAT = mTypeVat->flag();
    row.LANGQUE = mLangque->flag();
    row.TOUCH = mTouch->flag();
    row.SKIN_RENT = mSkinRent->flag();
    const auto outcome =
        SystemSettingsSave::save(mConn, row, mPort->currentText(), mRemembered, G.AppPath, mEnglish);
    // Changed discards the typed values, shows the stored ones and returns to browsing. Outcomes
    // other than Changed and Saved leave the window in editing mode with the input intact.
    if (outcome == SystemSettingsSave::Outcome::Changed) {
        loadValues();
        setEditing(false);
    }
    if (outcome != SystemSettingsSave::Outcome::Saved)
        return;
    // Reached after a successful save only. The connection is closed before the program end is
    // started.
    mConn.close();
    endProgram();
}
