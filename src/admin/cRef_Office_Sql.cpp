/*
 * Edits the business data held in the settings row and the office number. loadRow() reads the row
 * into mRow and fillBoxes() copies it to the boxes, so mRow is the last loaded state that Cancel
 * returns to. Save writes a changed copy of mRow and, when that succeeds, ends the program. The
 * office number takes its own path through Button1 and does not belong to the texts that Save
 * collects.
 */
#include "admin/cRef_Office_Sql.h"

#include "admin/officedata.h"
#include "admin/settingsload.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/picture/picture.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/programend.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *box(const char *name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength); // the column's width
    return e;
}

} // namespace

// Defined here because the header only declares SettingsButtons, and unique_ptr needs the complete
// type to delete it.
TRef_Office_Sql::~TRef_Office_Sql() = default;

TRef_Office_Sql::TRef_Office_Sql(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Office_Sql"));
    setWindowTitle(lang(QStringLiteral("ข้อมูลสถานประกอบการ / ลงทะเบียน"), QStringLiteral("OFFICE <Register>")));

    mName = box("Edit1", 80, this);
    mBranchNo = box("Edit11", 3, this);
    mBranchNo->setReadOnly(true);
    mBranchNo->setToolTip(QStringLiteral("ไม่อนุญาตให้แก้ไข"));
    mOfficeNo = box("Edit13", 3, this);
    mOfficeNo->setToolTip(
        QStringLiteral("ถ้ามีสาขาเดียว หรือเป็น สนง.ใหญ่ ให้ใส่รหัส  000 สาขาต่อ ๆ ไป 001  002  003 ... 999"));
    mTaxId = box("Edit2", 13, this);
    mAdd1 = box("Edit3", 80, this);
    mAdd2 = box("Edit4", 80, this);
    mProvince = box("Edit5", 80, this);
    mZip = box("Edit6", 5, this);
    mTel = box("Edit7", 25, this);
    mFax = box("Edit8", 25, this);
    mEmail = box("Edit9", 50, this);
    // The order follows the form from top to bottom. The read-only branch box is left out.
    new EnterSequence(this, {mName, mOfficeNo, mTaxId, mAdd1, mAdd2, mProvince, mZip, mTel, mFax, mEmail});

    mCurrentOffice = namedButton("Button1", QStringLiteral("ตั้งเป็นสาขาใช้งานปัจุบัน"), this);
    mLogo = new QLabel(this);
    mLogo->setObjectName(QStringLiteral("Image1"));

    // Must exist before the connections below, and before the first setEditing(), which uses it.
    mButtons = std::make_unique<SettingsButtons>(this, G.english(), true);
    connect(mButtons->edit, &QPushButton::clicked, this, &TRef_Office_Sql::editClicked);
    // Cancel refills the boxes from mRow without asking the database, unlike Refresh, which reads
    // the row again.
    connect(mButtons->cancel, &QPushButton::clicked, this, [this] {
        fillBoxes();
        setEditing(false);
    });
    connect(mButtons->save, &QPushButton::clicked, this, &TRef_Office_Sql::saveClicked);
    connect(mButtons->refresh, &QPushButton::clicked, this, &TRef_Office_Sql::loadRow);
    connect(mCurrentOffice, &QPushButton::clicked, this, &TRef_Office_Sql::currentOfficeClicked);

    auto *form = new QFormLayout;
    form->addRow(lang(QStringLiteral("ชื่อสถานประกอบการ"), QStringLiteral("Office Name")), mName);
    auto *office = new QHBoxLayout;
    office->addWidget(mBranchNo);
    office->addWidget(mOfficeNo);
    office->addWidget(
        new QLabel(lang(QStringLiteral("<สูงสุด 3 หลัก>"), QStringLiteral("<Max 3 digit>")), this));
    office->addWidget(mCurrentOffice);
    form->addRow(lang(QStringLiteral("รหัสสำนักงาน / สาขา"), QStringLiteral("Office No / Branch")), office);
    form->addRow(lang(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("Tax ID.")), mTaxId);
    form->addRow(lang(QStringLiteral("ที่อยู่"), QStringLiteral("Address")), mAdd1);
    form->addRow(QString(), mAdd2);
    form->addRow(lang(QStringLiteral("จังหวัด"), QStringLiteral("Province")), mProvince);
    form->addRow(lang(QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("Zip")), mZip);
    form->addRow(lang(QStringLiteral("โทรศัพท์"), QStringLiteral("Tel")), mTel);
    form->addRow(lang(QStringLiteral("โทรสาร"), QStringLiteral("Fax")), mFax);
    form->addRow(lang(QStringLiteral("อีเมล"), QStringLiteral("Email")), mEmail);

    auto *middle = new QHBoxLayout;
    middle->addLayout(form);
    middle->addWidget(mLogo, 0, Qt::AlignTop);
    auto *top = new QVBoxLayout(this);
    top->addLayout(middle);
    top->addLayout(mButtons->row(ShowHelpVideoRefOffice));

    // The user replaces the logo by replacing the file.
    const QImage logo = Picture::load(appFile(QStringLiteral("logo.bmp")));
    // A null image leaves the label empty. Scaling keeps the proportions inside 160 by 160, so a
    // 320 by 160 logo becomes 160 by 80.
    if (!logo.isNull())
        mLogo->setPixmap(
            QPixmap::fromImage(logo.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    // A failed open is reported and construction goes on, so loadRow() runs either way.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    loadRow();
    setEditing(false);
}

void TRef_Office_Sql::loadRow()
{
    reloadSettingsRow(mConn, mRow);
    fillBoxes();
}

void TRef_Office_Sql::fillBoxes()
{
    mName->setText(mRow.OF_NAME);
    // Both boxes show the branch number while browsing. editClicked() then puts G.OfficeNo into
    // the second one.
    mBranchNo->setText(G.BranchNo);
    mOfficeNo->setText(G.BranchNo);
    mTaxId->setText(mRow.OF_TAXID);
    mAdd1->setText(mRow.OF_ADD1);
    mAdd2->setText(mRow.OF_ADD2);
    // The province box is bound to OF_ADD4, both here and in saveClicked(). OF_ADD3 has no box and
    // keeps its loaded value.
    mProvince->setText(mRow.OF_ADD4);
    mZip->setText(mRow.OF_ZIP);
    mTel->setText(mRow.OF_TEL);
    mFax->setText(mRow.OF_FAX);
    mEmail->setText(mRow.OF_EMAIL);
}

// Switches the text boxes, Button1 and the button row together, so they cannot disagree about the
// mode. mBranchNo is missing from the list on purpose of staying read-only in both modes.
void TRef_Office_Sql::setEditing(bool editing)
{
    mEditing = editing;
    for (QLineEdit *e : {mName, mOfficeNo, mTaxId, mAdd1, mAdd2, mProvince, mZip, mTel, mFax, mEmail})
        e->setReadOnly(!editing);
    mCurrentOffice->setEnabled(editing);
    mButtons->setEditing(editing);
}

void TRef_Office_Sql::editClicked()
{
    // Replaces the branch number shown while browsing, so editing starts from the office number in
    // use. Cancel brings the branch number back through fillBoxes().
    mOfficeNo->setText(G.OfficeNo);
    setEditing(true);
    mName->setFocus();
}

void TRef_Office_Sql::saveClicked()
{
    if (!mEditing)
        return;
    // Working on a copy keeps columns without a box at their loaded values. It also leaves mRow
    // unchanged when the save does not go through, so Cancel can still restore the boxes.
    SettingsRow row = mRow;
    row.OF_NAME = mName->text();
    row.OF_TAXID = mTaxId->text();
    row.OF_ADD1 = mAdd1->text();
    row.OF_ADD2 = mAdd2->text();
    row.OF_ADD4 = mProvince->text();
    row.OF_ZIP = mZip->text();
    row.OF_TEL = mTel->text();
    row.OF_FAX = mFax->text();
    row.OF_EMAIL = mEmail->text();
    // Refused and Failed keep editing mode and the typed texts, and Refused also moves to the tax
    // number. Changed drops the typed texts, loads the row again and goes back to browsing. Saved
    // ends the program.
    switch (OfficeDataSave::save(mConn, row, G.OfficeNo)) {
    case OfficeDataSave::Outcome::Refused:
        mTaxId->setFocus();
        return;
    case OfficeDataSave::Outcome::Failed:
        return;
    case OfficeDataSave::Outcome::Changed:
        loadRow();
        setEditing(false);
        return;
    case OfficeDataSave::Outcome::Saved:
        // The connection is closed before the program end is started.
        mConn.close();
        endProgram();
        return;
    }
}

// Stores the number typed in mOfficeNo at once, without waiting for Save. It identifies the row by
// the OF_ID that loadRow() put into mRow, and reads the row again when the call succeeds.
void TRef_Office_Sql::currentOfficeClicked()
{
    if (OfficeDataSave::setCurrentOffice(mConn, mOfficeNo->text(), mRow.OF_ID))
        loadRow();
}
