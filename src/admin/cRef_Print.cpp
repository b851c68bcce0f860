/*
 * Edits the printing choices and offsets held in the settings row. loadValues() reads the row into
 * mRow and spreads it over the radio groups and the four offset boxes, and saveClicked() gathers
 * them into a copy that PrintSettingsSave writes. After a successful save the values are loaded
 * again and the window goes back to browsing, with the program still running. Cancel and Refresh
 * also go through loadValues(), so both show what the database holds.
 */
#include "admin/cRef_Print.h"

#include "admin/printsettings.h"
#include "admin/settingsload.h"
#include "admin/systemsettings.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Back-office layouts by LINE5, "0" to "12".
QStringList layoutCaptions()
{
    // The position in this list is what LINE5 stores, one less than the number in the caption: "10
    // Paper Long Big font" is stored as "9". Moving an entry would give stored values another
    // layout, so a new one belongs at the end.
    return {
        QStringLiteral("1    Paper Short (Code) 8.5\" * 5.5\" [Form]"),
        QStringLiteral("2    Paper Long (Code) 8.5\" * 11\" [Form]"),
        QStringLiteral("3    Paper Short [Item] 8.5\" * 5.5\" [Form]"),
        QStringLiteral("4    Paper Long [Item] 8.5\" * 11\" "),
        QStringLiteral("5    Paper Short (Attribute) 8.5\" * 5.5\" "),
        QStringLiteral("6    Paper Long (Attribute) 8.5\" * 11\" "),
        QStringLiteral("7    Paper Short (No Money) 8.5\" * 5.5\" "),
        QStringLiteral("8    Paper Long (No Money) 8.5\" * 11\" "),
        QStringLiteral("9    Paper Slip 3\"  Detail"),
        QStringLiteral("10 Paper Long Big font(Code) 8.5\" * 11\""),
        QStringLiteral("11 Paper Short Big font 8.5\" * 5.5\""),
        QStringLiteral("12 Paper Long Big Big font(Code) 8.5\" * 11\""),
        QStringLiteral("13 Paper Customer 8.5\" * 11\""),
    };
}

// An offset box pair with its labels.
QGroupBox *offsetBox(const QString &title, QLineEdit *top, QLineEdit *left, QWidget *parent)
{
    // Adding the two edits to the form moves them under the group box, although the constructor
    // created them as children of the window.
    auto *box = new QGroupBox(title, parent);
    auto *form = new QFormLayout(box);
    form->addRow(
        lang(QStringLiteral("ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )"), QStringLiteral("Print Top  0.00-50.00")), top);
    form->addRow(
        lang(QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )"), QStringLiteral("Print Left 0.00-20.00")), left);
    return box;
}

} // namespace

// Defined here because SettingsButtons is only declared in the header, and unique_ptr needs the
// complete type to delete it.
TRef_Print::~TRef_Print() = default;

TRef_Print::TRef_Print(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Print"));
    setWindowTitle(lang(QStringLiteral(" ตั้งค่าระบบการพิมพ์"), QStringLiteral(" Set Printing ")));

    // Shared by the date and points groups, so in both the first item means not shown and the
    // second means shown.
    const QStringList noYes = {lang(QStringLiteral("ไม่แสดง"), QStringLiteral("No")),
                               lang(QStringLiteral("แสดง"), QStringLiteral("Yes"))};
    mPaper =
        new RadioGroup(QStringLiteral("RadioGroup2"),
                       lang(QStringLiteral("การพิมพ์ ใบสำคัญซื้อ / ใบสำคัญขาย"), QStringLiteral("Print On paper")),
                       {lang(QStringLiteral("ฟอร์ม"), QStringLiteral("Form Paper")),
                        lang(QStringLiteral("กระดาษเปล่า"), QStringLiteral("Blank Paper"))},
                       this);
    mLogo = new RadioGroup(QStringLiteral("RadioGroup5"),
                           lang(QStringLiteral("โลโก้"), QStringLiteral("Print Logo")),
                           {lang(QStringLiteral("ไม่มีโลโก้"), QStringLiteral("No")),
                            lang(QStringLiteral("มีโลโก้"), QStringLiteral("Yes"))},
                           this);
    mLayout = new RadioGroup(QStringLiteral("RadioGroup3"),
                             lang(QStringLiteral("รูปแบบใบสำคัญ ระบบหลังร้าน (Back Office)"),
                                  QStringLiteral(" Type of FORM Bill <Back office> ")),
                             layoutCaptions(), this);
    mView = new RadioGroup(QStringLiteral("RadioGroup4"),
                           lang(QStringLiteral("ใบสำคัญ"), QStringLiteral("Printing")),
                           {lang(QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("View")),
                            lang(QStringLiteral("พิมพ์เลย"), QStringLiteral("Print now")),
                            lang(QStringLiteral("ไม่ใช้"), QStringLiteral("Not print"))},
                           this);
    mDate = new RadioGroup(QStringLiteral("RadioGroup11"),
                           lang(QStringLiteral("แสดงวันที่ในใบสำคัญ"), QStringLiteral("Print Date on Bill")),
                           noYes, this);
    mPoints = new RadioGroup(
        QStringLiteral("RadioGroup1"),
        lang(QStringLiteral("แสดงแต้มสะสมในใบสำคัญ"), QStringLiteral("Show balaance point on bill")), noYes,
        this);

    // The index fixes the meaning: 0 and 1 are the top and left offsets of documents, 2 and 3
    // those of cheques. loadValues(), setEditing() and saveClicked() rely on this order.
    const char *const offsetNames[4] = {"Edit12", "Edit13", "Edit18", "Edit19"};
    for (int i = 0; i < 4; ++i) {
        mOffsets[i] = new QLineEdit(this);
        mOffsets[i]->setObjectName(QString::fromLatin1(offsetNames[i]));
    }
    new EnterSequence(this, {mOffsets[0], mOffsets[1], mOffsets[2], mOffsets[3]});

    // Created before the first setEditing(), which passes the mode on to these buttons.
    mButtons = std::make_unique<SettingsButtons>(this, G.english(), true);
    connect(mButtons->edit, &QPushButton::clicked, this, [this] { setEditing(true); });
    // Cancel reads the row again, which also takes back choices in the radio groups that were not
    // saved.
    connect(mButtons->cancel, &QPushButton::clicked, this, [this] {
        loadValues();
        setEditing(false);
    });
    connect(mButtons->save, &QPushButton::clicked, this, &TRef_Print::saveClicked);
    connect(mButtons->refresh, &QPushButton::clicked, this, &TRef_Print::loadValues);

    auto *grid = new QGridLayout;
    grid->addWidget(mPaper, 0, 0);
    grid->addWidget(mLogo, 1, 0);
    grid->addWidget(mView, 2, 0);
    grid->addWidget(mDate, 3, 0);
    grid->addWidget(mPoints, 4, 0);
    // The layout list is much taller than the other groups, so it spans four rows beside them.
    grid->addWidget(mLayout, 0, 1, 4, 1);
    grid->addWidget(offsetBox(lang(QStringLiteral("ระยะการพิมพ์บิล"), QStringLiteral(" Position print bill ")),
                              mOffsets[0], mOffsets[1], this),
                    0, 2);
    grid->addWidget(
        offsetBox(lang(QStringLiteral("ระยะการพิมพ์เช็ค"), QStringLiteral(" Position print Cheque ")),
                  mOffsets[2], mOffsets[3], this),
        1, 2);

    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(mButtons->row(ShowHelpVideoRefPrint));

    // A failed open is reported and the window is still built, so loadValues() runs either way.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    loadValues();
    // Refreshes the global drawer port as well, although no box in this window shows it.
    G.CashDrawerPort = SystemSettingsSave::readCashDrawerPort(G.AppPath);
    setEditing(false);
}

void TRef_Print::loadValues()
{
    // mRow is replaced first, because the boxes below are filled from it and saveClicked() later
    // starts from it.
    reloadSettingsRow(mConn, mRow);
    // Listed in the index order of mOffsets, so the loop below can pair them: PRN_C_LEFT goes to
    // box 3, "Edit19".
    const double offsets[4] = {mRow.PRN_TOP, mRow.PRN_LEFT, mRow.PRN_C_TOP, mRow.PRN_C_LEFT};
    for (int i = 0; i < 4; ++i)
        mOffsets[i]->setText(PrintSettingsSave::offsetText(offsets[i]));
    mPaper->setFlag(mRow.LINE1);
    mLogo->setFlag(mRow.LINE4);
    mLayout->setFlag(mRow.LINE5);
    mView->setFlag(mRow.VIEW1);
    mDate->setFlag(mRow.HIDE_DATE);
    mPoints->setFlag(mRow.HIDE_POINT);
}

void TRef_Print::setEditing(bool editing)
{
    mEditing = editing;
    // The cheque offsets and the choices can always be changed; the
    // document offsets only after Edit.
    mOffsets[0]->setReadOnly(!editing);
    mOffsets[1]->setReadOnly(!editing);
    mButtons->setEditing(editing);
}

void TRef_Print::saveClicked()
{
    // The radio groups react before Edit is pressed too, but nothing is written outside editing
    // mode.
    if (!mEditing)
        return;
    // Starting from the loaded row keeps the columns without a control here as they were. mRow
    // itself stays unchanged if the save fails.
    SettingsRow row = mRow;
    row.LINE1 = mPaper->flag();
    row.LINE4 = mLogo->flag();
    row.LINE5 = mLayout->flag();
    row.VIEW1 = mView->flag();
    row.HIDE_DATE = mDate->flag();
    row.HIDE_POINT = mPoints->flag();
    // The offsets travel as typed texts next to the row, in the index order of mOffsets. The
    // offset numbers in the row are still the loaded ones at this point.
    const PrintSettingsSave::OffsetTexts offsets = {mOffsets[0]->text(), mOffsets[1]->text(),
                                                    mOffsets[2]->text(), mOffsets[3]->text()};
    // When the save does not succeed, the window stays in editing mode with the typed values in
    // place.
    if (!PrintSettingsSave::save(mConn, row, offsets))
        return;
    // Reading back shows what was stored and makes it the starting point of the next save.
    loadValues();
    setEditing(false);
}
