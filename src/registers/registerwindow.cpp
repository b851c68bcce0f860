/*
 * Turns clicks and focus moves in a register's window into calls on its RegisterSession, and uses
 * the results to lock boxes, enable buttons and place the focus. The session holds the rows and
 * the entry state; the boxes hold the text being shown or typed. A row reaches the boxes through
 * ShowRecord() when the current row changes, and leaves them through collectValues() on a save.
 * The constructor builds the frame, addEntryBox() registers the boxes, and finishSetUp() must
 * follow, as it locks and fills the boxes registered by then.
 */
#include "registers/registerwindow.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/navigator.h"
#include "platform/ui/registercombobox.h"
#include "platform/ui/windowplacement.h"
#include "registers/registersearchpanel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Single border, system menu and minimise box only.
constexpr Qt::WindowFlags registerWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint;

QPushButton *barButton(QWidget *bar, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, bar);
    b->setObjectName(QLatin1String(name));
    // Keeps the button from becoming a dialog's automatic default, which Enter would press.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The base class is initialised first, so the window kind is read while `session` still holds the
// object; release() empties it afterwards. mSession must in turn be set before the definition and
// the search panel are taken from it.
RegisterWindow::RegisterWindow(std::unique_ptr<RegisterSession> session, QWidget *parent)
    : QWidget(parent, session->definition().windowKind == RegisterWindowKind::TopLevel ? registerWindowFlags
                                                                                       : Qt::WindowFlags()),
      mSession(session.release()), mDef(mSession->definition()), mSheet(new QStackedWidget(this)),
      mRegisterPage(new QWidget(mSheet)), mRegisterStack(new QStackedWidget(mRegisterPage)),
      mEntryPanel(new QWidget(mRegisterStack)),
      mSearchPanel(new RegisterSearchPanel(*mSession, mRegisterStack)), mBar(new QWidget(this))
{
    // Closing deletes the window, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Takes over the ownership given up by release(): as a child, the session is destroyed with
    // the window.
    mSession->setParent(this);
    mSession->open(G.ConnString);

    buildBar();
    mSheet->setObjectName(QStringLiteral("RefSheet"));
    mRegisterPage->setObjectName(QStringLiteral("TabSheet1"));
    mEntryPanel->setObjectName(QStringLiteral("EntryPanel"));
    mRegisterStack->addWidget(mEntryPanel);
    mRegisterStack->addWidget(mSearchPanel);
    auto *pageLayout = new QVBoxLayout(mRegisterPage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(mRegisterStack);
    mSheet->addWidget(mRegisterPage);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mBar);
    layout->addWidget(mSheet, 1);

    // Connected after open(), so the first row does not arrive through this signal; finishSetUp()
    // shows it once the boxes exist.
    connect(&browseSet(), &KeyedDataSet::currentChanged, this, &RegisterWindow::ShowRecord);
    connect(mSession, &RegisterSession::stateChanged, this, [this] { entryStateChanged(); });
    connect(mSearchPanel, &RegisterSearchPanel::backRequested, this, &RegisterWindow::Button4Click);
    connect(mSheet, &QStackedWidget::currentChanged, this, [this] {
        // A page change while browsing sets the record buttons anew, as they depend on the page.
        // During an add or edit it must not bring the browsing buttons back.
        if (entryState() == EntryState::Normal)
            SetBrowsingButtons();
    });
}

RegisterWindow::~RegisterWindow() = default;

void RegisterWindow::buildBar()
{
    mBar->setObjectName(QStringLiteral("Panel1"));
    SpeedButton1 = barButton(mBar, "SpeedButton1", QStringLiteral("เ&พิ่ม"));
    SpeedButton3 = barButton(mBar, "SpeedButton3", QStringLiteral("แ&ก้ไข"));
    SpeedButton4 = barButton(mBar, "SpeedButton4", QStringLiteral("ล&บ"));
    SpeedButton11 = barButton(mBar, "SpeedButton11", QStringLiteral("Refresh"));
    SpeedButton6 = barButton(mBar, "SpeedButton6", QStringLiteral("&ยกเลิก"));
    Button8 = barButton(mBar, "Button8", QStringLiteral("บัน&ทึก"));
    BitBtn1 = barButton(mBar, "BitBtn1", QStringLiteral("?"));
    BitBtn1->setToolTip(lang(QStringLiteral("ค้นหา"), QStringLiteral("Search")));
    SpeedButton2 = barButton(mBar, "SpeedButton2", QStringLiteral("เลิก"));

    DBNavigator1 = newNavigator(mBar, browseSet());

    Image3 = new HelpPicture([this] { Image3Click(); }, mBar);
    Image3->setObjectName(QStringLiteral("Image3"));

    // The layout is kept so that addRecordButton() can insert into it later.
    auto *bar = mBarLayout = new QHBoxLayout(mBar);
    bar->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton11, SpeedButton6, Button8})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(DBNavigator1);
    bar->addWidget(BitBtn1);
    bar->addWidget(Image3);
    bar->addWidget(SpeedButton2);

    connect(SpeedButton1, &QPushButton::clicked, this, &RegisterWindow::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &RegisterWindow::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &RegisterWindow::SpeedButton4Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &RegisterWindow::SpeedButton11Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &RegisterWindow::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &RegisterWindow::Button8Click);
    connect(BitBtn1, &QPushButton::clicked, this, &RegisterWindow::BitBtn1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    // Starts without boxes: addEntryBox() appends them, so the order of those calls is the order
    // of the sequence.
    mEnter = new EnterSequence(this, {}, Button8);
}

QLineEdit *RegisterWindow::newEdit(const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(mEntryPanel);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel *RegisterWindow::newLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text, mEntryPanel);
    label->setObjectName(name);
    return label;
}

RegisterWindow::FormRows RegisterWindow::joined(std::initializer_list<FormRows> parts)
{
    FormRows rows;
    for (const FormRows &p : parts)
        rows.insert(rows.end(), p.begin(), p.end());
    return rows;
}

QPushButton *RegisterWindow::addRecordButton(const char *name, const QString &caption)
{
    QPushButton *b = barButton(mBar, name, caption);
    // Places the button behind Button8 and the record buttons already there. Button8 is at index
    // 5, so with two record buttons present the third goes to 5 + 1 + 2 = 8, still before the
    // stretch.
    mBarLayout->insertWidget(mBarLayout->indexOf(Button8) + 1 + int(mRecordButtons.size()), b);
    mRecordButtons.push_back(b);
    return b;
}

QGridLayout *RegisterWindow::layOutRows(const FormRows &rows)
{
    // The grid becomes the layout of the entry panel, and a widget accepts only one, so this is
    // called once per window.
    auto *grid = new QGridLayout(mEntryPanel);
    int row = 0;
    for (const FormRow &r : rows) {
        // The box needs its object name by now: a box "Edit1" gets "Label_Edit1" and "Note_Edit1",
        // names by which setTexts() can find the labels.
        const QString name = r.box->objectName();
        if (!r.label.isEmpty())
            grid->addWidget(newLabel(QStringLiteral("Label_") + name, r.label), row, 0);
        grid->addWidget(r.box, row, 1);
        if (r.beside)
            grid->addWidget(r.beside, row, 2);
        if (!r.note.isEmpty())
            grid->addWidget(newLabel(QStringLiteral("Note_") + name, r.note), row, 3);
        ++row;
    }
    grid->setColumnMinimumWidth(1, 360);
    return grid;
}

void RegisterWindow::addEntryBox(const QString &column, QWidget *box, bool inSequence)
{
    const auto *edit = qobject_cast<QLineEdit *>(box);
    // Records the limit of a line edit before setBoxText() can widen it, so setMaxLength() has to
    // come before this call. Other kinds of box carry 0, which is not read for them.
    mBoxes.push_back({column, box, inSequence, edit ? edit->maxLength() : 0});
    // Brings the focus events of the box to eventFilter(), which runs the key check, boxLeft() and
    // the focus skips.
    box->installEventFilter(this);
    if (inSequence)
        mEnter->append(box);
}

void RegisterWindow::setFocusSkips(RegisterComboBox *box, QWidget *whileBrowsing, QWidget *afterList)
{
    // Takes effect in eventFilter(), and there only for a box that was also registered with
    // addEntryBox().
    mSkips[box] = whileBrowsing;
    // `afterList` is also the context object, so the connection ends when that widget is
    // destroyed.
    connect(box, &RegisterComboBox::listClosed, afterList, [afterList] { afterList->setFocus(); });
}

void RegisterWindow::setTexts(std::initializer_list<NamedText> texts)
{
    for (const NamedText &t : texts) {
        // A name that finds nothing, or something other than a label or button, is passed over
        // silently, so a mistyped name shows only as an unchanged text.
        QObject *target = findChild<QObject *>(QLatin1String(t.name));
        const QString text = QString::fromUtf8(t.text);
        if (auto *label = qobject_cast<QLabel *>(target))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(target))
            button->setText(text);
    }
}

void RegisterWindow::finishSetUp()
{
    SetBrowsingButtons();
    LockEntryEdits();
    showRegisterPage();
    if (G.english()) {
        applyEnglishBarCaptions();
        ApplyEnglishCaptions();
    }
    // After the other captions, and in English never another word.
    SpeedButton2->setText(exitCaption());
    // Fills the boxes for the first time, as the row change of open() came before the signal was
    // connected.
    ShowRecord();
    setNavigatorEnabled(true);
    entryStateChanged();

    if (mDef.windowKind != RegisterWindowKind::TopLevel)
        return;
    // The size is frozen after the captions are set, because their lengths go into sizeHint(); a
    // longer caption set later does not widen the window.
    adjustSize();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

void RegisterWindow::applyEnglishBarCaptions()
{
    SpeedButton1->setText(QStringLiteral("Add"));
    SpeedButton3->setText(QStringLiteral("Edit"));
    SpeedButton4->setText(QStringLiteral("Delete"));
    SpeedButton6->setText(QStringLiteral("Cancel"));
    Button8->setText(QStringLiteral("Save"));
}

QString RegisterWindow::exitCaption() const
{
    return lang(QStringLiteral("เลิก"), QStringLiteral("Exit"));
}

// The result points into mBoxes, so do not keep it while boxes are still being added.
const RegisterWindow::EntryBox *RegisterWindow::entry(const QString &column) const
{
    for (const EntryBox &e : mBoxes) {
        if (e.column == column)
            return &e;
    }
    return nullptr;
}

QWidget *RegisterWindow::entryBox(const QString &column) const
{
    const EntryBox *e = entry(column);
    return e ? e->box : nullptr;
}

// Null when no box was registered for the code column; callers have to test for it.
QWidget *RegisterWindow::codeBox() const
{
    return entryBox(mDef.table.codeColumn());
}

// A column without a box gives an empty text, since every cast of a null pointer fails.
QString RegisterWindow::boxText(const QString &column) const
{
    QWidget *box = entryBox(column);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->toPlainText();
    return {};
}

void RegisterWindow::setBoxText(const QString &column, const QString &text)
{
    const EntryBox *e = entry(column);
    QWidget *box = e ? e->box : nullptr;
    // The limit is worked out from the registered one, not the current one: with a limit of 10, a
    // stored text of 14 widens the box to 14, and a next text of 3 brings it back to 10.
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        // A line edit cuts a text at its limit, and the cut value would be
        // what a save writes and a delete looks for.
        edit->setMaxLength(std::max(e->limit, int(text.size())));
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
        combo->setCurrentText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
        memo->setPlainText(text);
    }
}

// Holds an entry for every written column, even one without a box; unless a check of the save
// fills it in, the store writes that one as empty text or 0.
RegisterValues RegisterWindow::collectValues() const
{
    RegisterValues values;
    for (const RegisterColumn &c : mDef.table.written())
        values.insert(c.name, boxText(c.name));
    return values;
}

void RegisterWindow::ShowRecord()
{
    // A row change can still arrive after the session was closed, when there is no row left to
    // show.
    if (mSession->isClosed())
        return;
    // Goes by the boxes, not by the written columns: a box on an unwritten column is shown here
    // but left out of a save.
    for (const EntryBox &e : mBoxes)
        setBoxText(e.column, mSession->shownText(e.column));
    recordShown();
}

// Touches only the columns in `values`; the other boxes keep their text, which is why an add
// clears them all first.
void RegisterWindow::showValues(const RegisterValues &values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        setBoxText(it.key(), it.value());
}

void RegisterWindow::showRegisterPage()
{
    mSheet->setCurrentWidget(mRegisterPage);
}

bool RegisterWindow::registerPageShown() const
{
    return mSheet->currentWidget() == mRegisterPage;
}

// Read-only boxes, unlike disabled ones, still take the focus and let their text be copied. A
// combo box must be a RegisterComboBox to be locked, as a plain QComboBox has no read-only mode.
void RegisterWindow::setEntryReadOnly(bool readOnly)
{
    for (const EntryBox &e : mBoxes) {
        if (auto *edit = qobject_cast<QLineEdit *>(e.box))
            edit->setReadOnly(readOnly);
        else if (auto *combo = qobject_cast<RegisterComboBox *>(e.box))
            combo->setReadOnly(readOnly);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(e.box))
            memo->setReadOnly(readOnly);
    }
}

void RegisterWindow::UnlockEntryEdits()
{
    setEntryReadOnly(false);
}

void RegisterWindow::LockEntryEdits()
{
    setEntryReadOnly(true);
}

void RegisterWindow::ClearEntryEdits()
{
    for (const EntryBox &e : mBoxes) {
        QWidget *box = e.box;
        if (auto *edit = qobject_cast<QLineEdit *>(box)) {
            edit->clear();
            // A long stored text may have widened the box; a new record starts from the registered
            // limit again.
            edit->setMaxLength(e.limit);
        } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
            combo->setCurrentIndex(0);
            // When the index is already 0, setCurrentIndex() changes nothing and typed text would
            // stay, so the text is reset as well.
            if (combo->isEditable())
                combo->setEditText(combo->itemText(0));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
            memo->clear();
        }
    }
}

void RegisterWindow::setRecordButtonsEnabled(bool enabled)
{
    for (QPushButton *b : mRecordButtons)
        b->setEnabled(enabled);
}

void RegisterWindow::SetBrowsingButtons()
{
    for (QWidget *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton11, BitBtn1})
        b->setEnabled(true);
    // Record buttons work only with the register page in front, so browsing alone does not enable
    // them.
    setRecordButtonsEnabled(registerPageShown());
    SpeedButton6->setEnabled(false);
    Button8->setEnabled(false);
}

void RegisterWindow::SetEditingButtons()
{
    SpeedButton6->setEnabled(true);
    Button8->setEnabled(true);
    for (QWidget *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton11, BitBtn1})
        b->setEnabled(false);
    setRecordButtonsEnabled(false);
}

void RegisterWindow::setNavigatorEnabled(bool enabled)
{
    DBNavigator1->setEnabled(enabled);
}

// Depends on the session's state, so call it after the session has changed state, and after
// UnlockEntryEdits(), which would undo the lock. A fixed code is read-only on red; otherwise the
// box is white and writable only during an add or edit.
void RegisterWindow::setCodeBoxFixed(bool fixed)
{
    auto *code = qobject_cast<QLineEdit *>(codeBox());
    if (!code)
        return;
    code->setReadOnly(fixed || entryState() == EntryState::Normal);
    QPalette palette = code->palette();
    palette.setColor(QPalette::Base, fixed ? QColor(Qt::red) : QColor(Qt::white));
    code->setPalette(palette);
}

void RegisterWindow::SpeedButton1Click()
{
    if (!registerPageShown())
        return;
    mRegisterStack->setCurrentWidget(mEntryPanel);
    SetEditingButtons();
    setNavigatorEnabled(false);
    UnlockEntryEdits();
    // Clears the row shown before; the starting values then fill only the columns they name.
    ClearEntryEdits();
    showValues(mSession->beginAdd());
    // Takes away the red mark an earlier edit may have left, and runs after beginAdd() so that the
    // state is no longer Normal and the box stays writable.
    setCodeBoxFixed(false);
    addBegun();
    if (QWidget *code = codeBox())
        code->setFocus();
}

void RegisterWindow::SpeedButton3Click()
{
    // Without a row the session would begin no edit, and the boxes would be unlocked with nothing
    // to save.
    if (!mSession->hasRecord())
        return;
    mRegisterStack->setCurrentWidget(mEntryPanel);
    SetEditingButtons();
    setNavigatorEnabled(false);
    UnlockEntryEdits();
    mSession->beginEdit();
    // Asked only after beginEdit(), which finds out whether this row's code is fixed.
    setCodeBoxFixed(mSession->codeFixed());
    editBegun();
}

// The result is not needed: the session asks and reports by itself, and the row it moves to
// reaches the boxes through currentChanged.
void RegisterWindow::SpeedButton4Click()
{
    mSession->removeShown();
}

void RegisterWindow::SpeedButton11Click()
{
    if (registerPageShown())
        mSession->refresh();
}

void RegisterWindow::SpeedButton6Click()
{
    setNavigatorEnabled(true);
    if (!registerPageShown())
        return;
    // The window is back in its browsing form before cancel() shows its message and moves to the
    // last row, which refills the boxes.
    LockEntryEdits();
    SetBrowsingButtons();
    mSession->cancel();
    // Must follow cancel(): while the state is still Add or Edit, this call would make the code
    // box writable again.
    setCodeBoxFixed(false);
    cancelled();
}

void RegisterWindow::DBEdit1Exit()
{
    // The check may show a message, and that can move the focus out of the code box while the
    // check still runs; the flag keeps such a second exit from starting another check.
    if (mInKeyCheck || mSession->isClosed())
        return;
    mInKeyCheck = true;
    const RegisterSession::KeyCheck check = mSession->checkCode(boxText(mSession->codeColumn()));
    mInKeyCheck = false;
    // Nothing was learned about the code, so Button8 keeps its state.
    if (check == RegisterSession::KeyCheck::NotChecked)
        return;
    const bool taken = check == RegisterSession::KeyCheck::Taken;
    if (taken) {
        if (QWidget *box = codeBox())
            box->setFocus();
    }
    // Also the way back after a duplicate: a code found free enables the save that a taken one had
    // switched off.
    Button8->setEnabled(!taken);
}

void RegisterWindow::Button8Click()
{
    RegisterValues values = collectValues();
    // Holds off the key check while save() runs, as its messages can take the focus from the code
    // box.
    mInKeyCheck = true;
    const RegisterSession::SaveResult result = mSession->save(values);
    mInKeyCheck = false;
    switch (result) {
    case RegisterSession::SaveResult::Saved:
        break;
    case RegisterSession::SaveResult::NotEditing:
    case RegisterSession::SaveResult::Failed:
        // The checks may have changed `values` before the write failed, such as an empty discount
        // turned into "0"; the boxes now show what the save worked with.
        showValues(values);
        return;
    case RegisterSession::SaveResult::Duplicate:
        // Stays off until DBEdit1Exit() finds another code free.
        Button8->setEnabled(false);
        [[fallthrough]];
    case RegisterSession::SaveResult::EmptyCode:
        if (QWidget *box = codeBox())
            box->setFocus();
        return;
    case RegisterSession::SaveResult::Refused:
        // The refused column may have no box in this window; the focus then stays where it is.
        if (QWidget *box = entryBox(mSession->refusedColumn()))
            box->setFocus();
        return;
    case RegisterSession::SaveResult::Changed:
        // Another desk's row stands: browse it, as stored.
        LockEntryEdits();
        SetBrowsingButtons();
        setNavigatorEnabled(true);
        setCodeBoxFixed(false);
        // Replaces the typed texts with the stored row, whether or not the session signalled a row
        // change.
        ShowRecord();
        return;
    }
    LockEntryEdits();
    SetBrowsingButtons();
    setNavigatorEnabled(true);
    setCodeBoxFixed(false);
    // Runs last, so that recordSaved() meets a window that is browsing again; the code is passed
    // as the checks left it, not as it was typed.
    recordSaved(values.value(mSession->codeColumn()));
}

void RegisterWindow::BitBtn1Click()
{
    mRegisterStack->setCurrentWidget(mSearchPanel);
    // The panel hides the record shown, and the grid points at another:
    // edit, delete and the record buttons wait for back to show the row
    // chosen.
    SpeedButton3->setEnabled(false);
    SpeedButton4->setEnabled(false);
    setRecordButtonsEnabled(false);
    // The session enters its search before the panel begins, because the panel works on the
    // session's search list.
    mSession->beginSearch();
    searchShown(true);
    searchOpening();
    mSearchPanel->begin();
}

void RegisterWindow::Button4Click()
{
    // Comes first so that the browse rows stand on the chosen row, and the boxes hold it, before
    // the entry panel is visible again.
    mSession->endSearch();
    SetBrowsingButtons();
    setRecordButtonsEnabled(true);
    mRegisterStack->setCurrentWidget(mEntryPanel);
    searchShown(false);
}

void RegisterWindow::Image3Click()
{
    if (mDef.helpVideo)
        mDef.helpVideo();
}

bool RegisterWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    const bool isEntryBox =
        std::any_of(mBoxes.begin(), mBoxes.end(), [box](const EntryBox &e) { return e.box == box; });
    if (isEntryBox) {
        // Tab from one box to the next counts as leaving; switching to another program gives
        // ActiveWindowFocusReason and does not, so no key check runs then.
        if (event->type() == QEvent::FocusOut && !mSession->isClosed()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving the window or opening a popup does not leave the box,
            // nor does the focus that moves along when another page or the
            // search panel hides the entry panel.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box->isVisible()) {
                // The key check comes before boxLeft(), which runs even when the code turned out
                // to be taken.
                if (box == codeBox())
                    DBEdit1Exit();
                boxLeft(box);
            }
        }
        // While browsing, a box with a skip passes the focus on at once; during an add or edit it
        // keeps it.
        if (event->type() == QEvent::FocusIn && entryState() == EntryState::Normal) {
            const auto skip = mSkips.find(box);
            if (skip != mSkips.end())
                skip->second->setFocus();
        }
    }
    // The event is passed on, so the box still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

void RegisterWindow::closeEvent(QCloseEvent *event)
{
    // The session is closed before the window is deleted; focus and row changes that still arrive
    // find isClosed() true and do nothing.
    mSession->close();
    event->accept();
}
