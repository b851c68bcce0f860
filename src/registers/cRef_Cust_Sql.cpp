/*
 * Builds the student register on top of the shared party window and adds the grade, the picture
 * and the member cards. The base class drives it through the overridden hooks: showing a record
 * derives its picture file from the code box, and saving one stores a picture chosen meanwhile.
 * Choosing a picture swaps the register page for the picture page, which returns through
 * Button3Click() or Button1Click(). mPictureFile is the state they share: the file name label, the
 * screen picture and the cards all follow it.
 */
#include "registers/cRef_Cust_Sql.h"

#include "core/globals.h"
#include "layouts/membercardlayout.h"
#include "platform/messages.h"
#include "platform/picture/picture.h"
#include "platform/ui/registercombobox.h"
#include "platform/ui/runreport.h"
#include "registers/envelopetext.h"
#include "registers/partychecks.h"
#include "registers/picturepage.h"
#include "registers/refcust.h"
#include "registers/registersearchpanel.h"
#include "registers/studentcard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

const QString codeColumn = QStringLiteral("cust_no");

} // namespace

TRef_Cust_Sql::TRef_Cust_Sql(QWidget *parent) : TRef_Cust_Sql(nullptr, parent) {}

// The pick mode is read from G here, so it must be set before the window is created. The sender
// printed on the cards is also taken from the settings once, at this point.
TRef_Cust_Sql::TRef_Cust_Sql(RegisterOpener *opener, QWidget *parent)
    : PartyRegisterWindow(studentRegister(), PickLink(opener, G.CustPickMode, false), G.CustPickMode, parent),
      mSender(CardSender::from(senderOffice(G.SysSettings)))
{
    build();
}

// Order matters: the boxes must exist before they are laid out and registered, the picture column
// needs the finished grid, and finishSetUp() comes last.
void TRef_Cust_Sql::build()
{
    setWindowTitle(QStringLiteral(" ทะเบียนนักเรียน"));
    SpeedButton9->setText(QStringLiteral("พิมพ์ซอง จม."));

    mParty = newPartyBoxes();
    Edit1 = newEdit(QStringLiteral("Edit1"), 100);
    RegisterComboBox *credit = newCreditBox();
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 5);
    // The grade column holds one letter.
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 1);
    Combobox2 = new QComboBox(entryPanel());
    Combobox2->setObjectName(QStringLiteral("Combobox2"));
    Combobox2->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                         QStringLiteral("E")});
    Memo1 = new QPlainTextEdit(entryPanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(60);
    Edit4 = newEdit(QStringLiteral("Edit4"), 10);
    Edit5 = newEdit(QStringLiteral("Edit5"), 10);

    const PartyBoxes &b = mParty;
    QGridLayout *grid = layOutRows(
        joined({{{b.code, QStringLiteral("รหัสนักเรียน"), QStringLiteral("( ไม่เกิน 8 หลัก )")},
                 {b.card, QStringLiteral("เลขประจำตัวประชาชน"), QStringLiteral("( 13 หลัก )")},
                 {b.attn, QStringLiteral("Ref."), {}},
                 {b.name, QStringLiteral("ชื่อนักเรียน"), {}}},
                addressRows(b),
                {{b.fax, QStringLiteral("แฟกซ์"), {}},
                 {Edit1, QStringLiteral("Email/Facebook"), {}},
                 {credit, QStringLiteral("เครดิต"), {}},
                 {DBEdit8, QStringLiteral("ส่วนลด %"), {}},
                 {DBEdit7, QStringLiteral("เกรด"),
                  QStringLiteral("จะมีผลต่อราคาขาย  หากในทะเบียนสินค้า เลือกราคาขายตามเกรดลูกค้า"), Combobox2},
                 {Memo1, QStringLiteral("Memo"), {}},
                 {Edit4, QStringLiteral("วันที่ออกบัตร"), {}},
                 {Edit5, QStringLiteral("วันที่บัตรหมดอายุ"), {}}}}));
    // Column 4 spans rowCount() rows, so this must follow layOutRows(); a row added later would
    // not be covered.
    grid->addWidget(buildPictureColumn(), 0, 4, grid->rowCount(), 1, Qt::AlignTop);
    // The grade note shows only while adding or editing; its room is kept
    // so the window keeps its size when it appears, and it wraps rather
    // than widen the window.
    if (auto *note = findChild<QLabel *>(QStringLiteral("Note_DBEdit7"))) {
        note->setWordWrap(true);
        QSizePolicy policy = note->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        note->setSizePolicy(policy);
    }

    mPicturePage = new PicturePage(sheet());
    sheet()->addWidget(mPicturePage);
    // A click only changes the file and its name label. The screen picture stays as it was, which
    // is why cancelling needs to restore just the file and the name.
    connect(mPicturePage, &PicturePage::fileClicked, this, [this](const QString &file) {
        mPictureFile = file;
        PictureFile->setText(QFileInfo(file).fileName());
    });
    connect(mPicturePage, &PicturePage::useChosen, this, &TRef_Cust_Sql::Button3Click);
    connect(mPicturePage, &PicturePage::cancelled, this, &TRef_Cust_Sql::Button1Click);
    // activated fires on the user's choice only, so setting the chooser from code does not
    // overwrite the grade.
    connect(Combobox2, &QComboBox::activated, this, &TRef_Cust_Sql::Combobox2Change);

    // The Enter sequence.
    addPartyEntryBoxes(b);
    // Each box is tied to its table column, and the order of the calls is the order Enter follows.
    // Combobox2 is not registered: its choice reaches the record through DBEdit7.
    addEntryBox(QStringLiteral("cust_email"), Edit1);
    addEntryBox(QStringLiteral("cust_cre"), credit);
    addEntryBox(QStringLiteral("cust_disc"), DBEdit8);
    addEntryBox(QStringLiteral("cust_group"), DBEdit7);
    addEntryBox(QStringLiteral("cust_favorite"), Memo1);
    addEntryBox(QStringLiteral("cust_start"), Edit4);
    addEntryBox(QStringLiteral("cust_end"), Edit5);
    setFocusSkips(credit, DBEdit8, DBEdit7);

    finishSetUp();
}

QWidget *TRef_Cust_Sql::buildPictureColumn()
{
    auto *column = new QWidget(entryPanel());
    column->setObjectName(QStringLiteral("PicturePanel"));
    Image1 = new QLabel(column);
    Image1->setObjectName(QStringLiteral("Image1"));
    // showPicture() scales to this fixed size, so the column does not move with the picture's own
    // dimensions.
    Image1->setFixedSize(150, 200);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    PictureFile = new QLabel(QStringLiteral("00001.jpg"), column);
    PictureFile->setObjectName(QStringLiteral("PictureFile"));

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    layout->addWidget(PictureFile);
    // The object names are used again by ApplyEnglishCaptions() and entryStateChanged(), so
    // renaming one here means changing it there. The captions are UTF-8 bytes and must go through
    // fromUtf8().
    const struct
    {
        const char *name;
        const char *caption;
        std::function<void()> click;
    } buttons[] = {
        {"Button2", "รูปนักเรียน", [this] { Button2Click(); }},
        {"SpeedButton7", " บัตรแบบที่ 1", [this] { printCard(1); }},
        {"SpeedButton5", " บัตรแบบที่ 2", [this] { printCard(2); }},
        {"SpeedButton8", " บัตรแบบที่ 3", [this] { printCard(3); }},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.caption), column);
        button->setObjectName(QLatin1String(b.name));
        // Keeps Enter in a dialog from pressing one of these buttons.
        button->setAutoDefault(false);
        layout->addWidget(button);
        // connect() keeps its own copy of the function, so the local table may go away when this
        // method returns.
        connect(button, &QPushButton::clicked, this, b.click);
    }
    layout->addStretch(1);
    return column;
}

// Finds the widgets by object name; the labels and notes carry the name of their box after
// "Label_" or "Note_".
void TRef_Cust_Sql::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Students Registration "));
    setTexts({
        {"Button2", "Picture"},
        {"SpeedButton7", "Print Card #1"},
        {"SpeedButton5", "Print Card #2"},
        {"SpeedButton9", "Print Envelope"},
        {"Label_DBEdit1", "Student No."},
        {"Note_DBEdit1", "(Max 8 Digits)"},
        {"Label_Edit2", "ID. Card"},
        {"Note_Edit2", "Max 13 Digits"},
        {"Label_Edit3", "ref."},
        {"Label_DBEdit2", "Student Name"},
        {"Label_Edit1", "Email/Facebook"},
        {"Label_DBEdit7", "Grade"},
        {"Label_Memo1", "Favorite"},
        {"Label_Edit4", "Issue date"},
        {"Label_Edit5", "Expire date"},
    });
    applyEnglishPartyCaptions();
}

// Loads `file`, or the placeholder when that fails, and clears the label when neither loads. The
// name shown comes from mPictureFile, not from `file`, so callers set mPictureFile first. It keeps
// naming the student's own file even while the placeholder is on screen.
void TRef_Cust_Sql::showPicture(const QString &file)
{
    QImage image = Picture::load(file);
    if (image.isNull()) {
        image = Picture::load(appFile(studentPictureFallback()));
        // Said once per window, in the user's language: a missing placeholder
        // would otherwise stop every record shown.
        if (image.isNull() && !mPictureErrorShown) {
            mPictureErrorShown = true;
            Messages::error(pictureMissingMessage().text() + appFile(studentPictureFallback()));
        }
    }
    // The aspect ratio is kept within 150 x 200: a 600 x 600 picture becomes 150 x 150.
    Image1->setPixmap(image.isNull() ? QPixmap()
                                     : QPixmap::fromImage(image).scaled(Image1->size(), Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation));
    PictureFile->setText(QFileInfo(mPictureFile).fileName());
}

void TRef_Cust_Sql::recordShown()
{
    // The path follows from the student code alone, so the code box must already hold the record's
    // code.
    mPictureFile = studentPictureFile(boxText(codeColumn));
    showPicture(mPictureFile);
}

void TRef_Cust_Sql::addBegun()
{
    // Drops a choice left from an earlier entry, which would otherwise be stored under the new
    // student's code.
    mPending.forget();
    mPictureFile = appFile(studentPictureFallback());
    showPicture(mPictureFile);
}

void TRef_Cust_Sql::editBegun()
{
    mPending.forget();
}

// Stores the picture only now because a new student's code is not settled before the save. A
// failure is only a warning and does not undo the save.
void TRef_Cust_Sql::recordSaved(const QString &code)
{
    QString error;
    if (!mPending.storeUnder(code, &error))
        Messages::warning(pictureNotStoredMessage().text() + QLatin1Char('\n') + error);
    // Replaces the path of the chosen source file with the path that belongs to the code, and
    // loads the picture again.
    recordShown();
}

void TRef_Cust_Sql::cancelled()
{
    mPending.forget();
}

void TRef_Cust_Sql::searchOpening()
{
    // The same words in both languages.
    searchPanel()->setChoiceCaptions(
        QStringLiteral("Search Order By"),
        {QStringLiteral("Student Id"), QStringLiteral("Student Name"), QStringLiteral("Id Card")},
        QStringLiteral("Search For..."));
}

void TRef_Cust_Sql::boxLeft(QWidget *box)
{
    if (box == DBEdit7)
        DBEdit7Exit();
}

// A valid grade sends the focus straight to the memo. A wrong one is reported and replaced by "A",
// so the box is not left holding it.
void TRef_Cust_Sql::DBEdit7Exit()
{
    if (isGradeText(DBEdit7->text())) {
        Memo1->setFocus();
        return;
    }
    Messages::warning(incorrectGradeMessage());
    DBEdit7->setText(QStringLiteral("A"));
}

void TRef_Cust_Sql::Combobox2Change(int index)
{
    // The test keeps a choice from changing the shown grade while no record is being added or
    // edited.
    if (entryState() != EntryState::Normal)
        DBEdit7->setText(Combobox2->itemText(index));
}

// Combobox2 is used without a null check, so this must not run before build() has created it. The
// card buttons and the note are looked up by name and skipped when absent.
void TRef_Cust_Sql::entryStateChanged()
{
    const bool editing = entryState() != EntryState::Normal;
    Combobox2->setEnabled(editing);
    // A card prints the stored row; while a record is added or edited the
    // page shows another student (and perhaps another picture).
    for (const char *card : {"SpeedButton7", "SpeedButton5", "SpeedButton8"}) {
        if (QWidget *button = findChild<QWidget *>(QLatin1String(card)))
            button->setEnabled(!editing);
    }
    if (QWidget *note = findChild<QWidget *>(QStringLiteral("Note_DBEdit7")))
        note->setVisible(editing);
}

void TRef_Cust_Sql::Button2Click()
{
    // Clicks on the picture page overwrite mPictureFile, so the current value is kept for
    // Button1Click().
    mPictureBeforePage = mPictureFile;
    mPicturePage->forget();
    // The focus leaves its box here, as for any button, rather than wander
    // through the boxes of the page being hidden.
    mFocusBeforePage = focusWidget();
    if (mFocusBeforePage)
        mFocusBeforePage->clearFocus();
    sheet()->setCurrentWidget(mPicturePage);
    if (auto *files = mPicturePage->findChild<QWidget *>(QStringLiteral("FileListBox1")))
        files->setFocus();
}

// Clears the focus while the picture page is still showing, then switches pages, and only then
// focuses the remembered box, which has to be visible to take the focus.
void TRef_Cust_Sql::backToRegisterPage()
{
    if (QWidget *f = focusWidget())
        f->clearFocus();
    showRegisterPage();
    if (mFocusBeforePage)
        mFocusBeforePage->setFocus();
}

// Takes one of three ways after returning to the register. With no file, or no record to attach it
// to, it acts as a cancel. During an entry the file is only noted as pending. Otherwise it is
// stored at once under the code on screen.
void TRef_Cust_Sql::Button3Click(const QString &file)
{
    backToRegisterPage();
    if (file.isEmpty()) {
        Button1Click();
        return;
    }
    if (entryState() != EntryState::Normal) {
        // Stored when the record is saved, under the code it is saved with.
        mPending.choose(file);
        mPictureFile = file;
        showPicture(file);
        return;
    }
    if (!browseSet().hasRecord()) {
        Button1Click();
        return;
    }
    QString error;
    if (!storeStudentPicture(file, mParty.code->text(), &error))
        Messages::warning(pictureNotStoredMessage().text() + QLatin1Char('\n') + error);
    // Runs after a failure too: it puts mPictureFile back from the clicked file to the student's
    // own path.
    recordShown();
}

void TRef_Cust_Sql::Button1Click()
{
    backToRegisterPage();
    mPictureFile = mPictureBeforePage;
    PictureFile->setText(QFileInfo(mPictureFile).fileName());
}

// Prints from the browse set's current record, not from the boxes, and does nothing when there is
// none. runReport() takes over the layout and ties it to the preview window.
void TRef_Cust_Sql::printCard(int design)
{
    if (!browseSet().hasRecord())
        return;
    runReport(makeMemberCardReport(memberCardRequest(design, browseSet().record(), mPictureFile, mSender)),
              RunMode::Preview, this);
}
