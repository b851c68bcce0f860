/*
 * Runs the login window and, for administrators, the page where users and their thirty menu rights
 * are kept. login() checks name and password through mStore, stores the result in G, emits
 * loggedIn for the host's menus and widens the window when the user type is 1. The page follows
 * the cursor of mUsers: its currentChanged signal refills the boxes, but only while mMode is
 * "normal". addUser() and editUser() leave that mode; a successful saveUser() or cancelEdit()
 * returns to it. A second data set, mStaff, feeds the staff picker, whose choice staffBack()
 * copies into the boxes.
 */
#include "admin/cpassword_advance.h"

#include "admin/userlistreport.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/menuopeners.h"
#include "platform/ui/runreport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The object name matters beyond styling: applyEnglishCaptions() finds these labels by it.
QLabel *label(const char *name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit *box(const char *name, QWidget *parent, bool masked = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

Tpassword_advance::Tpassword_advance(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("password_advance"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Login -- Logout"));
    if (!mDb.openOdbc(G.ConnString))
        Messages::error(mDb.lastError());
    // These three are created before the pages, because buildUserPage() hands mStaff to the grid's
    // model and connects to a signal of mUsers. All of them work on mDb.
    mStore = std::make_unique<UserStore>(mDb);
    mUsers = std::make_unique<DataSet>(mDb);
    mStaff = std::make_unique<DataSet>(mDb);

    auto *row = new QHBoxLayout(this);
    // The login panel fills the narrow window.
    row->setContentsMargins(6, 6, 6, 6);
    auto *loginPanel = new QWidget(this);
    loginPanel->setObjectName(QStringLiteral("PanelLogin"));
    // The 12 is the left and right margin of 6 set above, so the panel fills the narrow window
    // exactly.
    loginPanel->setFixedWidth(narrowWidth - 12);
    buildLoginPanel(loginPanel);
    row->addWidget(loginPanel);
    mPages = new QTabWidget(this);
    mUserPage = new QWidget(mPages);
    mUserPage->setObjectName(QStringLiteral("TabSheetUsers"));
    buildUserPage(mUserPage);
    mPages->addTab(mUserPage, QStringLiteral("กำหนดพนักงาน"));
    row->addWidget(mPages);
    mPages->hide();

    if (parent)
        move(parent->mapToGlobal(QPoint(0, 0)));
    if (G.english())
        applyEnglishCaptions();
    // Measures the captions, so it has to follow applyEnglishCaptions(); the other way round the
    // buttons would be sized for the Thai texts.
    fitButtons();
    fitWidth(narrowWidth);
    setBrowseState();
    mGoButton->hide();
    mUserName->setFocus();
}

// Both connections hold host by reference, so host has to outlive the window. With login as
// context object they end when the window is deleted. Because of WA_DeleteOnClose that happens on
// closing, and the returned pointer must not be used afterwards.
Tpassword_advance *Tpassword_advance::create(WindowHost &host)
{
    auto *login = new Tpassword_advance(host.ownerWindow());
    connect(login, &Tpassword_advance::loggedIn, login,
            [&host](const std::array<int, 30> &rights) { host.applyRights(rights); });
    connect(login, &Tpassword_advance::loggedOut, login, [&host] { host.disableWorkMenus(); });
    return login;
}

Tpassword_advance::~Tpassword_advance() = default;

void Tpassword_advance::buildLoginPanel(QWidget *panel)
{
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    mUserName = box("Edit1", panel);
    mPassword = box("Edit2", panel, true);
    mLoginButton = namedButton("ButtonLogin", QStringLiteral("Login"), panel);
    mHello = new QLabel(panel);
    mHello->setObjectName(QStringLiteral("LabelHello"));
    mStaffLine = new QLabel(panel);
    mStaffLine->setObjectName(QStringLiteral("LabelStaff"));
    mGoButton = namedButton("ButtonGo", QStringLiteral("เข้าที่ทำงาน"), panel);
    mLogoutButton = namedButton("ButtonLogout", QStringLiteral("Logout"), panel);
    auto *help = new HelpPicture(ShowHelpVideoLogin, panel);
    help->setObjectName(QStringLiteral("ImageHelpLogin"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{new QLabel(QStringLiteral("User"), panel), mUserName,
                                          new QLabel(QStringLiteral("Password"), panel), mPassword,
                                          mLoginButton, mHello, mStaffLine, mGoButton, mLogoutButton, help})
        v->addWidget(w);
    v->addStretch();
    new EnterSequence(this, {mUserName, mPassword}, mLoginButton);
    connect(mLoginButton, &QPushButton::clicked, this, &Tpassword_advance::login);
    connect(mLogoutButton, &QPushButton::clicked, this, &Tpassword_advance::logout);
    // Closing is not logging out: loggedOut is not emitted here, so the menus keep the rights they
    // were given at login.
    connect(mGoButton, &QPushButton::clicked, this, &QDialog::close);
}

void Tpassword_advance::buildUserPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    mStaffNo = box("EditStaffNo", page);
    // Read-only in both modes, since setEditState() unlocks just the user name and the passwords.
    // Number and name come from the shown user or from the staff picker.
    mStaffNo->setReadOnly(true);
    mStaffName = box("EditStaffName", page);
    mStaffName->setReadOnly(true);
    mUsrname = box("EditUserName", page);
    mUsrname->setMaxLength(16); // market.usrname: a longer name fails on PostgreSQL
    mPass1 = box("EditPassword1", page, true);
    mPass2 = box("EditPassword2", page, true);
    mSearch = namedButton("ButtonSearch", QStringLiteral("ค้นหา"), page);
    grid->addWidget(label("LabelStaffNo", QStringLiteral("รหัสพนักงาน"), page), 0, 0);
    grid->addWidget(mStaffNo, 0, 1);
    grid->addWidget(mSearch, 0, 2);
    grid->addWidget(label("LabelStaffName", QStringLiteral("ชื่อพนักงาน"), page), 1, 0);
    grid->addWidget(mStaffName, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("User name"), page), 2, 0);
    grid->addWidget(mUsrname, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Password"), page), 3, 0);
    grid->addWidget(mPass1, 3, 1, 1, 2);
    grid->addWidget(label("LabelPassword2", QStringLiteral("Password (อีกครั้ง)"), page), 4, 0);
    grid->addWidget(mPass2, 4, 1, 1, 2);

    auto *types = new QGroupBox(QStringLiteral(" ประเภท USER "), page);
    types->setObjectName(QStringLiteral("RadioGroupType"));
    auto *tl = new QVBoxLayout(types);
    mTypeAdmin = new QRadioButton(QStringLiteral("1 ADMIN ผู้ดูแลระบบ "), types);
    mTypeAdmin->setObjectName(QStringLiteral("RadioTypeAdmin"));
    mTypeUser = new QRadioButton(QStringLiteral("2 USER อื่น ๆ ทั่วไป"), types);
    mTypeUser->setObjectName(QStringLiteral("RadioTypeUser"));
    tl->addWidget(mTypeAdmin);
    tl->addWidget(mTypeUser);
    grid->addWidget(types, 5, 0, 1, 3);

    auto *rights = new QGroupBox(QStringLiteral("การอนุญาตให้ใช้งานเมนูต่าง ๆ"), page);
    rights->setObjectName(QStringLiteral("GroupRights"));
    auto *rl = new QGridLayout(rights);
    // Rights count from 1 in captions and object names but from 0 in the arrays: i = 8 is
    // CheckBox9 and rights[8].
    for (int i = 0; i < 30; ++i) {
        auto *c = new QCheckBox(rightCaption(i + 1, false), rights);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        mRights[size_t(i)] = c;
        // Two columns of fifteen, filled downwards: i = 17 lands in row 2 of the second column.
        // Row 15 stays free for the select-all box.
        rl->addWidget(c, i % 15, i / 15);
    }
    mSelectAll = new QCheckBox(QStringLiteral("เลือกทั้งหมด"), rights);
    mSelectAll->setObjectName(QStringLiteral("CheckBox51"));
    rl->addWidget(mSelectAll, 15, 0);
    // Below the user's boxes, where the thirty captions have the page's
    // whole width; the staff picker takes their place while it is open.
    mRightsStack = new QStackedWidget(page);
    // Has to be the first page added, because showPicker(false) returns to widget(0).
    mRightsStack->addWidget(rights);
    grid->addWidget(mRightsStack, 6, 0, 1, 3);

    auto *buttons = new QHBoxLayout;
    mAdd = namedButton("ButtonAdd", QStringLiteral("เพิ่ม"), page);
    mEdit = namedButton("ButtonEdit", QStringLiteral("แก้ไข"), page);
    mPrior = namedButton("ButtonPrior", QStringLiteral("<"), page);
    mNext = namedButton("ButtonNext", QStringLiteral(">"), page);
    mDelete = namedButton("ButtonDelete", QStringLiteral("ลบ"), page);
    mPrint = namedButton("ButtonPrint", QStringLiteral("พิมพ์"), page);
    mSave = namedButton("ButtonSave", QStringLiteral("บันทึก"), page);
    mCancel = namedButton("ButtonCancel", QStringLiteral("ยกเลิก"), page);
    auto *help = new HelpPicture(ShowHelpVideoAddUser, page);
    help->setObjectName(QStringLiteral("ImageHelpUsers"));
    mPrior->setToolTip(lang(QStringLiteral("รายการก่อนหน้า"), QStringLiteral("Previous user")));
    mNext->setToolTip(lang(QStringLiteral("รายการถัดไป"), QStringLiteral("Next user")));
    for (QPushButton *b : {mAdd, mEdit, mPrior, mNext, mDelete, mPrint, mSave, mCancel})
        buttons->addWidget(b);
    buttons->addWidget(help);
    grid->addLayout(buttons, 7, 0, 1, 3);

    mPicker = new QWidget(page);
    mPicker->setObjectName(QStringLiteral("PanelStaffPicker"));
    auto *pl = new QVBoxLayout(mPicker);
    auto *by = new QGroupBox(QStringLiteral(" ค้นหาโดย "), mPicker);
    auto *bl = new QHBoxLayout(by);
    mByCode = new QRadioButton(QStringLiteral("รหัส"), by);
    mByCode->setObjectName(QStringLiteral("RadioByCode"));
    mByName = new QRadioButton(QStringLiteral("ชื่อ"), by);
    mByName->setObjectName(QStringLiteral("RadioByName"));
    mByCode->setChecked(true);
    bl->addWidget(mByCode);
    bl->addWidget(mByName);
    mPickerSearch = box("EditStaffSearch", mPicker);
    mPickerGrid = new QTableView(mPicker);
    mPickerGrid->setObjectName(QStringLiteral("GridStaff"));
    mPickerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid shows the records of mStaff in their order, so grid row 0 is record 1.
    // searchStaff(), locateStaffPicker() and staffBack() rely on that offset.
    auto *staffModel = new DataSetModel(mStaff.get(), mPickerGrid);
    staffModel->setColumns({QStringLiteral("sale_no"), QStringLiteral("sale_name")},
                           {lang(QStringLiteral("รหัส"), QStringLiteral("Staff ID.")),
                            lang(QStringLiteral("ชื่อ"), QStringLiteral("Staff name"))});
    mPickerGrid->setModel(staffModel);
    mPickerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mPickerGrid->verticalHeader()->hide();
    // The code as wide as it needs, the name the rest.
    mPickerGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    mPickerGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    mBack = namedButton("ButtonBack", QStringLiteral("กลับ"), mPicker);
    pl->addWidget(by);
    pl->addWidget(mPickerSearch);
    pl->addWidget(mPickerGrid);
    pl->addWidget(mBack);
    mRightsStack->addWidget(mPicker);

    // Save is enabled only while adding or editing, so the last step waits
    // for those modes.
    new EnterSequence(this, {mStaffNo, mStaffName, mUsrname, mPass1, mPass2}, mSave);
    // Lets eventFilter() catch the Enter key in the search box.
    mPickerSearch->installEventFilter(this);
    // setBrowseState() and setEditState() switch between these two groups. A new button of the
    // page has to join the right one to follow the mode.
    mStates.addBrowsing({mAdd, mEdit, mDelete, mPrint, mPrior, mNext});
    mStates.addEditing({mSave, mCancel, mSearch, mSelectAll});
    connect(mAdd, &QPushButton::clicked, this, &Tpassword_advance::addUser);
    connect(mEdit, &QPushButton::clicked, this, &Tpassword_advance::editUser);
    connect(mSave, &QPushButton::clicked, this, &Tpassword_advance::saveUser);
    connect(mCancel, &QPushButton::clicked, this, &Tpassword_advance::cancelEdit);
    connect(mDelete, &QPushButton::clicked, this, &Tpassword_advance::deleteUser);
    connect(mPrint, &QPushButton::clicked, this, &Tpassword_advance::printList);
    connect(mPrior, &QPushButton::clicked, this, &Tpassword_advance::priorUser);
    connect(mNext, &QPushButton::clicked, this, &Tpassword_advance::nextUser);
    connect(mSearch, &QPushButton::clicked, this, &Tpassword_advance::searchStaff);
    connect(mBack, &QPushButton::clicked, this, &Tpassword_advance::staffBack);
    // Connected to clicked rather than toggled, so that addUser() can reset the box with
    // setChecked() without running toggleSelectAll().
    connect(mSelectAll, &QCheckBox::clicked, this, &Tpassword_advance::toggleSelectAll);
    // A text typed as a code makes no sense as a name, so changing the search column empties the
    // box.
    connect(mByCode, &QRadioButton::clicked, mPickerSearch, &QLineEdit::clear);
    connect(mByName, &QRadioButton::clicked, mPickerSearch, &QLineEdit::clear);
    // While a user is being added or edited the boxes hold typed values; a cursor change must not
    // overwrite them with the stored row.
    connect(mUsers.get(), &DataSet::currentChanged, this, [this] {
        if (mMode == QLatin1String("normal"))
            showCurrentUser();
    });
}

void Tpassword_advance::fitButtons()
{
    // As wide as their captions need rather than the style's wide
    // minimum, so that the bar of eight fits beside the login panel.
    for (QPushButton *b : {mAdd, mEdit, mPrior, mNext, mDelete, mPrint, mSave, mCancel}) {
        // The ampersand marks the shortcut key and is not drawn, so "&Add" is measured as "Add",
        // plus 24 pixels of room.
        const QString caption = QString(b->text()).remove(QLatin1Char('&'));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 24);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

void Tpassword_advance::applyEnglishCaptions()
{
    mAdd->setText(QStringLiteral("&Add"));
    mEdit->setText(QStringLiteral("&Edit"));
    mDelete->setText(QStringLiteral("&Delete"));
    mPrint->setText(QStringLiteral("&Print"));
    mSave->setText(QStringLiteral("&Save"));
    mCancel->setText(QStringLiteral("&Cancel"));
    mGoButton->setText(QStringLiteral("GO"));
    mSearch->setText(QStringLiteral("Search"));
    mTypeAdmin->setText(QStringLiteral("Admin (Super user)"));
    mTypeUser->setText(QStringLiteral("User (Normal user)"));
    // The group boxes and some labels have no member pointer and are found by the object names
    // given in buildUserPage(). A name changed there alone leaves the Thai caption in place
    // without an error.
    if (auto *g = findChild<QGroupBox *>(QStringLiteral("RadioGroupType")))
        g->setTitle(QStringLiteral(" User type "));
    if (auto *g = findChild<QGroupBox *>(QStringLiteral("GroupRights")))
        g->setTitle(QStringLiteral("Grant"));
    for (int i = 0; i < 30; ++i)
        mRights[size_t(i)]->setText(rightCaption(i + 1, true));
    mSelectAll->setText(QStringLiteral("Select all"));
    const std::pair<const char *, const char *> labels[] = {{"LabelStaffNo", "Staff ID."},
                                                            {"LabelStaffName", "Staff name"},
                                                            {"LabelPassword2", "Password (again)"}};
    for (const auto &[name, caption] : labels)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(name)))
            l->setText(QString::fromLatin1(caption));
}

// Turns Enter in the picker's search box into a search. Returning true ends the event here; passed
// on, it could press one of the dialog's default buttons.
bool Tpassword_advance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mPickerSearch || !isEnterKey(event))
        return QDialog::eventFilter(watched, event);
    locateStaffPicker();
    return true;
}

void Tpassword_advance::login()
{
    // Reset before the check, so that a failed attempt does not leave the type of the previous
    // login behind.
    G.UserType = 0;
    // Whoever logs in next at a window an administrator left open gets the
    // user page only by being an administrator too.
    closeUserPage();
    const LoginResult r = mStore->login(mUserName->text(), mPassword->text());
    mPassword->clear(); // the clear text is not kept after the check
    if (!r.matched) {
        mHello->clear();
        mUserName->setFocus();
        return;
    }
    G.UserType = r.userType;
    G.LoginUser = r.usrname;
    G.CurStaffNo = r.perNo;
    G.CurStaffName = r.staffName;
    // Index 8 is the ninth right, the one shown by CheckBox9.
    G.CanEditLines = r.rights[8] == 1;
    // Emitted after G is filled, because the host's applyRights() runs inside this call and may
    // already need the new user.
    emit loggedIn(r.rights);
    (r.userType == 1 ? mTypeAdmin : mTypeUser)->setChecked(true);
    showRights(r.rights);
    mPages->setCurrentWidget(mUserPage);
    mByCode->setChecked(true);
    // A user whose staff row is missing is logged in all the same: G is set and the rights have
    // been passed on. Such a user gets this message in place of the greeting.
    if (!r.staffFound) {
        mHello->clear();
        mStaffLine->clear();
        Messages::info(
            lang(QStringLiteral("ไม่มีพนักงาน ") + r.perNo +
                     QStringLiteral("  ใน ทะเบียนอ้างอิง พนักงาน... เลือกพนักงานคนอื่น หรือต้องไปเพิ่มข้อมูลก่อน..."),
                 QStringLiteral("Not define user...")));
    } else {
        mStaffLine->setText(r.perNo + QStringLiteral(" : ") + r.staffName);
        mHello->setText(QStringLiteral("Hello ") + r.name);
        mLogoutButton->setEnabled(true);
        mGoButton->show();
        mGoButton->setFocus();
        mStaff->open(SqlText(" select sale_no, sale_name from sale "));
    }
    // Does not depend on staffFound, so an administrator without a staff row still reaches the
    // user page.
    if (r.userType == 1) {
        mPages->show();
        // Comes after show(), because a hidden page does not count in the layout's size and the
        // window would come out too narrow.
        fitWidth(wideWidth);
        reopenUsers();
        // The list opens on the administrator's own row.
        mUsers->locate(QStringLiteral("per_no"), r.perNo);
        showCurrentUser();
        setBrowseState();
        showPicker(false);
    }
}

// Used by login() and logout(). It drops an unfinished add or edit without saving and clears the
// typed passwords. The buttons are not switched back here; login() does that with setBrowseState()
// when it next shows the page.
void Tpassword_advance::closeUserPage()
{
    mMode = QStringLiteral("normal");
    mPass1->clear();
    mPass2->clear();
    showPicker(false);
    mPages->hide();
    fitWidth(narrowWidth);
}

void Tpassword_advance::showPicker(bool shown)
{
    mRightsStack->setCurrentWidget(shown ? mPicker : mRightsStack->widget(0));
}

// Has to run after each change of what is visible. The layout is activated first, as the size
// hints otherwise still describe the former state. The given width is a lower limit: for a width
// of 400 and a hint of 430 the window becomes 430 wide.
void Tpassword_advance::fitWidth(int width)
{
    // The width the window is known by, or more where the captions in the
    // user's font need it; the height of what is shown, so the window
    // never stays taller than its panel.
    layout()->activate();
    setFixedWidth(std::max(width, minimumSizeHint().width()));
    setFixedHeight(sizeHint().height());
}

void Tpassword_advance::logout()
{
    closeUserPage();
    emit loggedOut();
    G.UserType = 0;
    // Closing also deletes the window, so the next login needs a new one from create(). Nothing
    // may touch members after this call beyond returning.
    close();
}

// Runs for Go, for Logout and for the window's own close button. An unfinished edit is discarded
// without a question.
void Tpassword_advance::closeEvent(QCloseEvent *event)
{
    mUserName->clear();
    mPassword->clear();
    mPass1->clear();
    mPass2->clear();
    // The data sets are closed before the connection they read from.
    mUsers->close();
    mStaff->close();
    mDb.close();
    QDialog::closeEvent(event);
}

// Reads the list afresh in the order of per_no. The former position is not carried over, so
// callers place the cursor themselves with locate(), first() or last().
void Tpassword_advance::reopenUsers()
{
    SqlText sql(" select * from market ");
    sql << " order by per_no ";
    mUsers->open(sql);
}

// Only the value 1 ticks a box; any other value counts as not granted.
void Tpassword_advance::showRights(const Rights &rights)
{
    for (int i = 0; i < 30; ++i)
        mRights[size_t(i)]->setChecked(rights[size_t(i)] == 1);
}

// The reverse of showRights(): box i gives element i, as 1 or 0.
Rights Tpassword_advance::rightsFromBoxes() const
{
    Rights r{};
    for (int i = 0; i < 30; ++i)
        r[size_t(i)] = mRights[size_t(i)]->isChecked() ? 1 : 0;
    return r;
}

// Copies the current row into the boxes. A recNo() of 0 means there is no row, and the boxes are
// left alone. The password boxes are emptied, as the stored password is not shown. type_user is
// trimmed before the comparison, so a padded "1 " still selects Admin; every other value selects
// User.
void Tpassword_advance::showCurrentUser()
{
    if (mUsers->recNo() == 0)
        return;
    mStaffNo->setText(mUsers->text(QStringLiteral("per_no")));
    mStaffName->setText(mUsers->text(QStringLiteral("name")));
    mUsrname->setText(mUsers->text(QStringLiteral("usrname")));
    mPass1->clear();
    mPass2->clear();
    (mUsers->text(QStringLiteral("type_user")).trimmed() == QLatin1String("1") ? mTypeAdmin : mTypeUser)
        ->setChecked(true);
    showRights(rightsOf(*mUsers));
}

// Changes buttons and boxes but not mMode, which the callers set themselves. The two have to
// agree, since mMode decides whether a cursor change refills the boxes and what saveUser() does.
void Tpassword_advance::setBrowseState()
{
    mStates.setEditing(false);
    for (QLineEdit *e : {mUsrname, mPass1, mPass2})
        e->setReadOnly(true);
}

void Tpassword_advance::setEditState()
{
    mStates.setEditing(true);
    for (QLineEdit *e : {mUsrname, mPass1, mPass2})
        e->setReadOnly(false);
}

void Tpassword_advance::addUser()
{
    mMode = QStringLiteral("add");
    setEditState();
    // A new user starts with no rights, not with those of the user shown before.
    showRights(Rights{});
    // Makes the next click on the select-all box tick all thirty, whatever the last click did.
    mSelectAllNext = true;
    mSelectAll->setChecked(false);
    mSelectAll->setText(QStringLiteral("เลือกทั้งหมด"));
    for (QLineEdit *e : {mStaffNo, mStaffName, mUsrname, mPass1, mPass2})
        e->clear();
    mStaffNo->setFocus();
}

void Tpassword_advance::editUser()
{
    if (mUsers->recNo() == 0)
        return;
    setEditState();
    mMode = QStringLiteral("edit");
    // The number can change during the edit when another staff member is picked, so the original
    // is kept as the key. Moving user "012" to staff "015" saves with mEditPerNo "012" and u.perNo
    // "015".
    mEditPerNo = mUsers->text(QStringLiteral("per_no"));
    mEditUsrname = mUsers->text(QStringLiteral("usrname"));
    mStaffName->setText(mUsers->text(QStringLiteral("name")));
    mUsrname->setText(mEditUsrname);
    mPass1->clear();
    mPass2->clear();
    mStaffNo->setFocus();
}

// Hands the boxes to mStore, which does the checking, and acts on its answer. Every refusal
// returns before the mode is reset, so the window stays in add or edit with the other entries as
// typed and the user can correct them.
void Tpassword_advance::saveUser()
{
    if (mMode == QLatin1String("normal"))
        return;
    UserEdit u;
    u.perNo = mStaffNo->text();
    u.name = mStaffName->text();
    u.usrname = mUsrname->text();
    u.password = mPass1->text();
    u.passwordAgain = mPass2->text();
    // typeItem counts the radio buttons from 0, unlike type_user and G.UserType: the administrator
    // is item 0 here but type 1 there.
    u.typeItem = mTypeAdmin->isChecked() ? 0 : 1;
    u.rights = rightsFromBoxes();
    const bool adding = mMode == QLatin1String("add");
    const UserStore::Refusal r = adding ? mStore->add(u) : mStore->edit(mEditPerNo, u);
    // Cleared for every outcome, so after a refusal both passwords have to be typed again. u still
    // holds its own copies.
    mPass1->clear();
    mPass2->clear();
    switch (r) {
    case UserStore::Refusal::None:
        break;
    case UserStore::Refusal::StaffMissing:
        Messages::info(
            lang(QStringLiteral("ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน..."), QStringLiteral("Cannot find data...")));
        return;
    case UserStore::Refusal::StaffAlreadyUser:
        Messages::info(
            lang(QStringLiteral("รหัสพนักงานนี้มีอยู่ใน ทะเบียน Login แล้ว..."), QStringLiteral("Duplicate Name...")));
        return;
    case UserStore::Refusal::EmptyUserName:
        return;
    case UserStore::Refusal::PasswordMismatch:
        Messages::info(
            lang(QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"), QStringLiteral("Password Not Match...")));
        mPass1->setFocus();
        return;
    case UserStore::Refusal::UserNameTaken:
        Messages::info(lang(QStringLiteral("ชื่อผู้ใช้ (User name) นี้มีผู้ใช้อื่นใช้อยู่แล้ว..."),
                            QStringLiteral("This user name is used by another user...")));
        mUsrname->setFocus();
        return;
    case UserStore::Refusal::LastAdministrator:
        Messages::info(
            lang(QStringLiteral("ไม่สามารถเปลี่ยนประเภทได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ..."),
                 QStringLiteral("Cannot change the type...  there is only one Admin (level 1) user ...")));
        return;
    case UserStore::Refusal::DatabaseError:
        Messages::error(withFailureReason(mStore->lastError(), mStore->lastFailure()));
        return;
    }
    reopenUsers();
    // Set after the list is reopened, so a currentChanged sent meanwhile does not refill the
    // boxes. From here on cursor moves show their row again.
    mMode = QStringLiteral("normal");
    setBrowseState();
    // An edited user is looked up by u.perNo, the number just saved, and not by the old key. If
    // the row is gone by then, the first one is shown.
    if (adding)
        mUsers->last();
    else if (!mUsers->locate(QStringLiteral("per_no"), u.perNo))
        mUsers->first();
    showCurrentUser();
}

// Writes nothing. The browsing buttons are off during an edit, so mUsers normally still stands on
// the user shown before, and showCurrentUser() brings those values back. It also leaves an open
// staff picker without taking its selection.
void Tpassword_advance::cancelEdit()
{
    mMode = QStringLiteral("normal");
    mPass1->clear();
    mPass2->clear();
    setBrowseState();
    showPicker(false);
    showCurrentUser();
}

void Tpassword_advance::deleteUser()
{
    const QString perNo = mStaffNo->text();
    // Asked before the question, so that the user does not confirm a deletion that would be
    // refused. remove() can still refuse for the same reason, which is handled below.
    if (mStore->isLastAdministrator(perNo)) {
        Messages::info(lastAdministratorDeleteMessage());
        return;
    }
    if (!Messages::ask(lang(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Delete ?"))))
        return;
    if (!mStore->remove(perNo)) {
        if (mStore->lastRefusal() == UserStore::Refusal::LastAdministrator) {
            // Another desk took the other administrator away while the
            // question was open: show the list as it is now.
            Messages::info(lastAdministratorDeleteMessage());
            reopenUsers();
            if (!mUsers->locate(QStringLiteral("per_no"), perNo))
                mUsers->first();
            showCurrentUser();
            return;
        }
        Messages::error(withFailureReason(
            lang(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot Process...")),
            mStore->lastFailure(), mStore->lastError()));
        return;
    }
    // The cursor still belongs to the list from before the deletion, so the list is read again
    // before a user is shown.
    reopenUsers();
    mUsers->last();
    showCurrentUser();
}

void Tpassword_advance::searchStaff()
{
    showPicker(true);
    mPickerSearch->clear();
    mStaff->open(SqlText(" select sale_no, sale_name from sale "));
    // Starts the picker at the staff member of the current user row. While adding, that is the
    // user shown before Add was pressed, because mUsers has not moved.
    mStaff->locate(QStringLiteral("sale_no"), mUsers->text(QStringLiteral("per_no")),
                   DataSet::CaseInsensitive);
    // Records count from 1 and grid rows from 0: record 4 is row 3. An empty list gives row -1,
    // which the table view ignores.
    mPickerGrid->selectRow(mStaff->recNo() - 1);
}

// With PartialKey the beginning of a code or name is enough. When nothing matches, the selection
// stays where it was.
void Tpassword_advance::locateStaffPicker()
{
    const QString column = mByName->isChecked() ? QStringLiteral("sale_name") : QStringLiteral("sale_no");
    if (mStaff->locate(column, mPickerSearch->text(), DataSet::PartialKey))
        mPickerGrid->selectRow(mStaff->recNo() - 1);
}

// Going back is also how a choice is accepted: the selected row fills staff number and name, while
// user name, passwords and rights stay as typed. With no staff record at all both boxes keep their
// contents.
void Tpassword_advance::staffBack()
{
    showPicker(false);
    const QModelIndex current = mPickerGrid->currentIndex();
    // A click in the grid selects a row there; the data set is moved to the same record before its
    // fields are read. Row 3 is record 4.
    if (current.isValid())
        mStaff->moveTo(current.row() + 1);
    if (mStaff->recNo() == 0)
        return;
    mStaffNo->setText(mStaff->text(QStringLiteral("sale_no")));
    mStaffName->setText(mStaff->text(QStringLiteral("sale_name")));
}

// mSelectAllNext decides, not the tick of the box itself, and the caption names what the next
// click will do. With the flag true all thirty boxes are ticked, the caption changes to "Un select
// all" and the flag turns false.
void Tpassword_advance::toggleSelectAll()
{
    for (QCheckBox *c : mRights)
        c->setChecked(mSelectAllNext);
    mSelectAll->setText(mSelectAllNext ? lang(QStringLiteral("ไม่เลือกทั้งหมด"), QStringLiteral("Un select all"))
                                       : lang(QStringLiteral("เลือกทั้งหมด"), QStringLiteral("Select all")));
    mSelectAllNext = !mSelectAllNext;
}

// Moving the cursor is enough: the currentChanged connection made in buildUserPage() refills the
// boxes. nextUser() works the same way.
void Tpassword_advance::priorUser()
{
    mUsers->prior();
}

void Tpassword_advance::nextUser()
{
    mUsers->next();
}

void Tpassword_advance::printList()
{
    // The report gets the connection rather than mUsers, so printing is not tied to the page's
    // cursor. Ownership of the report passes to runReport().
    runReport(std::make_unique<UserListReport>(mDb, G.english()), RunMode::Preview, this);
}
