#include "registers/registerwindow.h"

#include "core/globals.h"
#include "core/settingsrow.h"
#include "platform/messages.h"
#include "platform/picture/picture.h"
#include "platform/text/language.h"
#include "platform/ui/registercombobox.h"
#include "platform/ui/runreport.h"
#include "registers/envelopetext.h"
#include "registers/registersearchpanel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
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
    b->setAutoDefault(false);
    return b;
}

bool isEnterKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

RegisterWindow::RegisterWindow(RegisterDefinition definition, PickLink pick, QWidget *parent)
    : QWidget(parent, registerWindowFlags), mDef(std::move(definition)), mPick(std::move(pick)),
      mBrowse(mConn), mSearch(mConn),
      mStore(std::make_unique<RegisterStore>(mConn, mDef.table, mDef.staffRegister)),
      mSheet(new QStackedWidget(this)), mRegisterPage(new QWidget(mSheet)),
      mRegisterStack(new QStackedWidget(mRegisterPage)), mEntryPanel(new QWidget(mRegisterStack)),
      mSearchPanel(new RegisterSearchPanel(mDef, mSearch, mRegisterStack)), mBar(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());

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

    connect(&mBrowse, &DataSet::currentChanged, this, &RegisterWindow::ShowRecord);
    connect(mSearchPanel, &RegisterSearchPanel::backRequested, this, &RegisterWindow::Button4Click);
    connect(mSheet, &QStackedWidget::currentChanged, this, [this] {
        if (mState == EntryState::Normal)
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
    SpeedButton9 = barButton(mBar, "SpeedButton9", QStringLiteral("ซอง จม."));
    BitBtn1 = barButton(mBar, "BitBtn1", QStringLiteral("?"));
    SpeedButton2 = barButton(mBar, "SpeedButton2", QStringLiteral("เลิก"));

    DBNavigator1 = new QWidget(mBar);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(0);
    const struct
    {
        const char *name;
        Qt::ArrowType arrow;
        void (DataSet::*move)();
    } moves[] = {{"NavFirst", Qt::UpArrow, &DataSet::first},
                 {"NavPrior", Qt::LeftArrow, &DataSet::prior},
                 {"NavNext", Qt::RightArrow, &DataSet::next},
                 {"NavLast", Qt::DownArrow, &DataSet::last}};
    for (const auto &m : moves) {
        auto *b = new QToolButton(DBNavigator1);
        b->setObjectName(QLatin1String(m.name));
        b->setArrowType(m.arrow);
        nav->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, move = m.move] { (mBrowse.*move)(); });
    }

    Image3 = new QToolButton(mBar);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setAutoRaise(true);

    auto *bar = new QHBoxLayout(mBar);
    bar->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton3),
                       static_cast<QWidget *>(SpeedButton4), static_cast<QWidget *>(SpeedButton11),
                       static_cast<QWidget *>(SpeedButton6), static_cast<QWidget *>(Button8),
                       static_cast<QWidget *>(SpeedButton9)})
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
    connect(SpeedButton9, &QPushButton::clicked, this, &RegisterWindow::SpeedButton9Click);
    connect(BitBtn1, &QPushButton::clicked, this, &RegisterWindow::BitBtn1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(Image3, &QToolButton::clicked, this, &RegisterWindow::Image3Click);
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

RegisterWindow::PersonBoxes RegisterWindow::newPersonBoxes()
{
    return {newEdit(QStringLiteral("DBEdit1"), 8),  newEdit(QStringLiteral("DBEdit2"), 80),
            newEdit(QStringLiteral("DBEdit3"), 80), newEdit(QStringLiteral("DBEdit4"), 80),
            newEdit(QStringLiteral("DBEdit6"), 80), newEdit(QStringLiteral("DBEdit11"), 5),
            newEdit(QStringLiteral("DBEdit9"), 25)};
}

RegisterWindow::FormRows RegisterWindow::addressRows(const PersonBoxes &b)
{
    return {{b.add1, QStringLiteral("ที่อยู่"), {}},
            {b.add2, {}, {}},
            {b.province, QStringLiteral("จังหวัด"), {}},
            {b.zip, QStringLiteral("รหัสไปรษณีย์"), {}},
            {b.tel, QStringLiteral("โทรศัพท์"), {}}};
}

void RegisterWindow::addAddressEntryBoxes(const PersonBoxes &b, const QString &prefix)
{
    addEntryBox(prefix + QStringLiteral("add1"), b.add1);
    addEntryBox(prefix + QStringLiteral("add2"), b.add2);
    addEntryBox(prefix + QStringLiteral("add4"), b.province);
    addEntryBox(prefix + QStringLiteral("zip"), b.zip);
    addEntryBox(prefix + QStringLiteral("tel"), b.tel);
}

void RegisterWindow::applyEnglishAddressCaptions()
{
    setTexts({{"Label_DBEdit3", "Address"},
              {"Label_DBEdit6", "Province"},
              {"Label_DBEdit11", "Zip"},
              {"Label_DBEdit9", "Tel"}});
}

QGridLayout *RegisterWindow::layOutRows(const FormRows &rows)
{
    auto *grid = new QGridLayout(mEntryPanel);
    int row = 0;
    for (const FormRow &r : rows) {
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
    mBoxes.push_back({column, box, inSequence, edit ? edit->maxLength() : 0});
    box->installEventFilter(this);
}

void RegisterWindow::setFocusSkips(RegisterComboBox *box, QWidget *whileBrowsing, QWidget *afterList)
{
    mSkips[box] = whileBrowsing;
    connect(box, &RegisterComboBox::listClosed, afterList, [afterList] { afterList->setFocus(); });
}

void RegisterWindow::setTexts(std::initializer_list<NamedText> texts)
{
    for (const NamedText &t : texts) {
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
    const QImage help = Picture::load(appFile(QStringLiteral("pict_help.jpg")));
    if (!help.isNull())
        Image3->setIcon(QPixmap::fromImage(help));
    setEntryState(EntryState::Normal);
    // Opens the rows and shows the register page.
    ReopenRegister();
    if (G.english()) {
        SpeedButton1->setText(QStringLiteral("Add"));
        SpeedButton3->setText(QStringLiteral("Edit"));
        SpeedButton4->setText(QStringLiteral("Delete"));
        SpeedButton6->setText(QStringLiteral("Cancel"));
        Button8->setText(QStringLiteral("Save"));
        SpeedButton9->setText(QStringLiteral("Letter"));
        ApplyEnglishCaptions();
    }
    // After the other captions, and in English never another word.
    SpeedButton2->setText(mPick.requested() ? lang(QStringLiteral("กลับใช้ข้อมูลนี้"), QStringLiteral("Use Data"))
                                            : lang(QStringLiteral("เลิก"), QStringLiteral("Exit")));
    ShowRecord();
    setNavigatorEnabled(true);
    SpeedButton9->setEnabled(true);

    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void RegisterWindow::setEntryState(EntryState state)
{
    mState = state;
    entryStateChanged();
}

QString RegisterWindow::entryStateText() const
{
    switch (mState) {
    case EntryState::Add:
        return QStringLiteral("add");
    case EntryState::Edit:
        return QStringLiteral("edit");
    case EntryState::Normal:
        break;
    }
    return QStringLiteral("normal");
}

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

QWidget *RegisterWindow::codeBox() const
{
    return entryBox(mDef.table.codeColumn());
}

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

RegisterValues RegisterWindow::collectValues() const
{
    RegisterValues values;
    for (const RegisterColumn &c : mDef.table.written())
        values.insert(c.name, boxText(c.name));
    return values;
}

void RegisterWindow::ShowRecord()
{
    if (mClosed)
        return;
    for (const EntryBox &e : mBoxes) {
        setBoxText(e.column, mDef.table.boxText(e.column, mBrowse.value(e.column)));
    }
    recordShown();
}

void RegisterWindow::ReopenRegister()
{
    if (!mBrowse.open(mDef.table.browseSql()))
        Messages::error(mBrowse.lastError());
    mSheet->setCurrentWidget(mRegisterPage);
}

void RegisterWindow::showRegisterPage()
{
    mSheet->setCurrentWidget(mRegisterPage);
}

bool RegisterWindow::registerPageShown() const
{
    return mSheet->currentWidget() == mRegisterPage;
}

void RegisterWindow::refreshRegister()
{
    if (!mBrowse.refresh())
        Messages::error(mBrowse.lastError());
}

bool RegisterWindow::checkRegister(RegisterValues &values)
{
    Q_UNUSED(values);
    return true;
}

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
            edit->setMaxLength(e.limit);
        } else if (auto *combo = qobject_cast<QComboBox *>(box)) {
            combo->setCurrentIndex(0);
            if (combo->isEditable())
                combo->setEditText(combo->itemText(0));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
            memo->clear();
        }
    }
}

void RegisterWindow::SetBrowsingButtons()
{
    for (QWidget *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton11, BitBtn1})
        b->setEnabled(true);
    SpeedButton9->setEnabled(registerPageShown());
    SpeedButton6->setEnabled(false);
    Button8->setEnabled(false);
}

void RegisterWindow::SetEditingButtons()
{
    SpeedButton6->setEnabled(true);
    Button8->setEnabled(true);
    for (QWidget *b :
         {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton9, SpeedButton11, BitBtn1})
        b->setEnabled(false);
}

void RegisterWindow::setNavigatorEnabled(bool enabled)
{
    DBNavigator1->setEnabled(enabled);
}

void RegisterWindow::SpeedButton1Click()
{
    if (!registerPageShown())
        return;
    mRegisterStack->setCurrentWidget(mEntryPanel);
    SetEditingButtons();
    setNavigatorEnabled(false);
    UnlockEntryEdits();
    ClearEntryEdits();
    setEntryState(EntryState::Add);
    fillAddDefaults();
    if (QWidget *code = codeBox())
        code->setFocus();
}

void RegisterWindow::SpeedButton3Click()
{
    // Nothing to change in an empty register.
    if (mBrowse.recNo() == 0)
        return;
    mRegisterStack->setCurrentWidget(mEntryPanel);
    SetEditingButtons();
    setNavigatorEnabled(false);
    mSavedPosition = mBrowse.recNo();
    mOldCode = mBrowse.text(mDef.table.codeColumn());
    UnlockEntryEdits();
    setEntryState(EntryState::Edit);
    editBegun();
}

void RegisterWindow::SpeedButton4Click()
{
    if (!deleteAllowed())
        return;
    const QString code = boxText(mDef.table.codeColumn());
    // No record shown: nothing to delete and nothing to ask.
    if (mBrowse.recNo() == 0 || code.isEmpty())
        return;
    if (!Messages::ask(lang(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Delete ?"))))
        return;
    if (!mStore->remove(code)) {
        Messages::warning(mDef.deleteFailed.isEmpty() ? mStore->lastError() : mDef.deleteFailed.text());
        return;
    }
    ReopenRegister();
    mBrowse.last();
}

void RegisterWindow::SpeedButton11Click()
{
    if (registerPageShown())
        refreshRegister();
}

void RegisterWindow::SpeedButton6Click()
{
    setNavigatorEnabled(true);
    if (!registerPageShown())
        return;
    Messages::info(lang(QStringLiteral("ข้อมูล ถูกยกเลิก... "), QStringLiteral("Cancle Data... ")));
    LockEntryEdits();
    SetBrowsingButtons();
    setEntryState(EntryState::Normal);
    cancelled();
    mBrowse.last();
}

bool RegisterWindow::IsDuplicateKey(const QString &code)
{
    if (mStore->codeExists(code)) {
        Messages::warning(mDef.duplicate.text());
        if (QWidget *box = codeBox())
            box->setFocus();
        Button8->setEnabled(false);
        return true;
    }
    Button8->setEnabled(true);
    return false;
}

void RegisterWindow::DBEdit1Exit()
{
    if (mInKeyCheck || mClosed)
        return;
    const QString code = boxText(mDef.table.codeColumn());
    // The edit state checks a changed code too: two rows sharing a code
    // would both be hit by every later update and delete.
    if (mState == EntryState::Normal)
        return;
    if (mState == EntryState::Edit && code == mOldCode) {
        // Back to its own code after a refused one.
        Button8->setEnabled(true);
        return;
    }
    mInKeyCheck = true;
    IsDuplicateKey(code);
    mInKeyCheck = false;
}

void RegisterWindow::Button8Click()
{
    if (mState == EntryState::Normal)
        return;
    const QString &codeColumn = mDef.table.codeColumn();
    const QString code = boxText(codeColumn);
    if (code.trimmed().isEmpty()) {
        Messages::warning(mDef.emptyCode.text());
        if (QWidget *box = codeBox())
            box->setFocus();
        return;
    }
    RegisterValues values = collectValues();
    if (!checkRegister(values))
        return;
    // The key check runs again here: the code box may never have been left,
    // and the server's own key would refuse the row with its own words.
    const bool codeChanged = mState == EntryState::Add || code != mOldCode;
    if (codeChanged) {
        mInKeyCheck = true;
        const bool duplicate = IsDuplicateKey(code);
        mInKeyCheck = false;
        if (duplicate)
            return;
    }

    const bool adding = mState == EntryState::Add;
    if (adding)
        mOldCode = code;
    const bool saved = adding ? mStore->insert(values) : mStore->update(mOldCode, values);
    if (!saved) {
        Messages::warning(mDef.saveFailed.text());
        return;
    }

    // An updated row goes back to its position, unless that now holds
    // another row: a changed code moves it in the code order, and another
    // desk may have added or deleted rows meanwhile. It is then located, as
    // a new row is, so that the row shown (and handed back by a pick) is
    // the one saved. Exactly first: codes that differ only in letter case
    // are other rows.
    mState = EntryState::Normal;
    ReopenRegister();
    if (adding || !mBrowse.moveTo(mSavedPosition) || mBrowse.text(codeColumn) != code) {
        if (!mBrowse.locate(codeColumn, code))
            mBrowse.locate(codeColumn, code, DataSet::CaseInsensitive);
    }
    LockEntryEdits();
    SetBrowsingButtons();
    setNavigatorEnabled(true);
    setEntryState(EntryState::Normal);
    recordSaved(code);
}

void RegisterWindow::SpeedButton9Click()
{
    if (mBrowse.recNo() == 0)
        return;
    // The row as stored now; the shown one when another desk deleted it.
    DataSet row(mConn);
    if (!row.open(mDef.table.envelopeSql(),
                  {{QStringLiteral("mCust_No"), mBrowse.text(mDef.table.codeColumn())}})) {
        Messages::error(row.lastError());
        return;
    }
    const SystemSettings office = readStartupSettings(mConn);
    const EnvelopeText text = envelopeTextFor(office, row.recNo() > 0 ? row : mBrowse, mDef.envelope);
    runReport(makeEnvelopeReport(text, mDef.envelopePaper, G.english()), RunMode::Preview, this);
}

void RegisterWindow::BitBtn1Click()
{
    mRegisterStack->setCurrentWidget(mSearchPanel);
    // The panel hides the record shown, and the grid points at another:
    // edit, delete, the envelope and a pick's "Use Data" wait for back to
    // show the row chosen.
    for (QWidget *b : {SpeedButton3, SpeedButton4, SpeedButton9})
        b->setEnabled(false);
    if (mPick.requested())
        SpeedButton2->setEnabled(false);
    searchOpening();
    mSearchPanel->begin();
}

void RegisterWindow::Button4Click()
{
    mBrowse.locate(mDef.table.codeColumn(), mSearchPanel->currentCode());
    SetBrowsingButtons();
    SpeedButton9->setEnabled(true);
    mRegisterStack->setCurrentWidget(mEntryPanel);
}

void RegisterWindow::Image3Click()
{
    if (mDef.helpVideo)
        mDef.helpVideo();
}

void RegisterWindow::focusNextAfter(QWidget *box)
{
    auto at = std::find_if(mBoxes.begin(), mBoxes.end(), [box](const EntryBox &e) { return e.box == box; });
    if (at == mBoxes.end())
        return;
    const auto next = std::find_if(at + 1, mBoxes.end(), [](const EntryBox &e) { return e.inSequence; });
    if (next != mBoxes.end())
        next->box->setFocus();
    else if (mState != EntryState::Normal)
        Button8->setFocus();
}

bool RegisterWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    const bool isEntryBox =
        std::any_of(mBoxes.begin(), mBoxes.end(), [box](const EntryBox &e) { return e.box == box; });
    if (isEntryBox) {
        if (isEnterKey(event)) {
            focusNextAfter(box);
            return true;
        }
        if (event->type() == QEvent::FocusOut && !mClosed) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving the window or opening a popup does not leave the box,
            // nor does the focus that moves along when another page or the
            // search panel hides the entry panel.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box->isVisible()) {
                if (box == codeBox())
                    DBEdit1Exit();
                boxLeft(box);
            }
        }
        if (event->type() == QEvent::FocusIn && mState == EntryState::Normal) {
            const auto skip = mSkips.find(box);
            if (skip != mSkips.end())
                skip->second->setFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterWindow::keyPressEvent(QKeyEvent *event)
{
    // A push button outside a dialog lets Enter pass; here Enter presses the
    // button that has the focus, as the Enter sequences expect of save and
    // of the search panel's back button.
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (isEnterKey(event) && button && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegisterWindow::closeEvent(QCloseEvent *event)
{
    if (!mClosed) {
        mClosed = true;
        handBack(mPick);
        clearPickFlag();
        mSearch.close();
        mBrowse.close();
        mConn.close();
    }
    event->accept();
}
