/*
 * Drives the login window of the admin module as a user would, by filling its named boxes and
 * clicking or pressing Enter, and checks what comes out of it. Each test gets a fresh folder, main
 * window and database with two extra users. A login is judged by the global G, by the main
 * window's actions and by the window's own width and labels. Tests of the user page log in as
 * administrator first, then go through add, edit, save and delete and read the market table back
 * over a second connection. Message boxes are taken over by a handler that has to be in place
 * before the step that shows them. The last test prepares the printed user list and looks for
 * passwords in it.
 */
#include "admin/cpassword_advance.h"
#include "admin/userlistreport.h"
#include "admin/userpasswords.h"
#include "app/cMAIN.h"
#include "core/globals.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "platform/ui/previewwindow.h"
#include "support/captionfit.h"
#include "support/installedfolder.h"
#include "support/scriptedmessages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The parameter is the database backend, so each TEST_P body below runs against whichever server
// the folder was made for. The tests share no rows: SetUp makes a new folder and fills it again.
class LoginWindow : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        // Logins write to G, so it is reset before the windows are built and again in TearDown;
        // otherwise the UserType of one test would be the starting state of the next.
        resetGlobals();
        QString why;
        folder = InstalledFolder::make(GetParam(), &why);
        if (!folder) {
            // With SQLite a folder that can't be made is a failure. With the other backend it only
            // skips the test, unless KADRILO_REQUIRE_PG is "1"; that setting keeps a run from
            // passing with half of its tests skipped.
            if (GetParam() == Backend::Sqlite || qEnvironmentVariable("KADRILO_REQUIRE_PG") == "1")
                FAIL() << why.toStdString();
            GTEST_SKIP() << why.toStdString();
        }
        main = std::make_unique<TMAIN>(folder->workingFolder());
        ASSERT_TRUE(db.openOdbc(folder->connString()));
        // An ordinary user with two rights, and one without a staff row.
        ASSERT_TRUE(db.exec(SqlText("insert into sale (sale_no, sale_name) values ('0002', 'ครูสมศรี')")));
        // The stored password is the hash of "pw2", the name in market is "Somsri" and the name in
        // sale is a different one, so a test can tell which table a shown name came from. Rights 8
        // and 9 are the granted ones.
        ASSERT_TRUE(db.exec(SqlText("insert into market (per_no, name, usrname, passwd, type_user, ac8, ac9) "
                                    "values ('0002', 'Somsri', 'somsri', :p, '2', 1, 1)"),
                            {{"p", UserPasswords::hash("pw2")}}));
        // The password is stored as plain text on purpose: the login of this user has to accept it
        // and replace it with a hash. No sale row has the number 0099.
        ASSERT_TRUE(db.exec(SqlText("insert into market (per_no, name, usrname, passwd, type_user, ac8) "
                                    "values ('0099', 'Nobody', 'nobody', 'plain', '2', 1)")));
        window = Tpassword_advance::create(*main);
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the keyboard tests send their keys to that widget.
        QApplication::setActiveWindow(window);
    }
    void TearDown() override
    {
        // The QPointer is null when SetUp stopped early or the window is already gone; googletest
        // runs TearDown in those cases too. The window was built on *main, so it goes before main
        // does.
        if (window)
            delete window.data();
        main.reset();
        resetGlobals();
    }
    // Logs in through the button, whatever state the window is in, so a second call stands for the
    // next person at the same window. The object names must match the window's, because findChild
    // gives null for an unknown name.
    void type(const char *user, const char *password)
    {
        window->findChild<QLineEdit *>("Edit1")->setText(user);
        window->findChild<QLineEdit *>("Edit2")->setText(password);
        window->findChild<QPushButton *>("ButtonLogin")->click();
    }
    QString label(const char *name) { return window->findChild<QLabel *>(name)->text(); }
    // Enter on the focused widget; the name of the widget focused after it.
    static QString enter()
    {
        // The key goes to whatever has the focus now, so repeated calls walk along the window,
        // each starting where the last one ended. Something must have the focus before the first
        // call.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }

    // Members are destroyed in reverse order, so the folder outlives the connection db that is
    // open on its database.
    std::unique_ptr<InstalledFolder> folder;
    std::unique_ptr<TMAIN> main;
    SqlConnection db;
    // A QPointer turns null when the window is deleted, so a test may delete it and put a new one
    // here; TearDown then deletes the newer one.
    QPointer<Tpassword_advance> window;
};

TEST_P(LoginWindow, AdministratorGetsTheWideWindowAndEveryRight)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // The name is typed in capitals here and in small letters in other tests; both have to log in.
    type("ADMIN", InstalledFolder::adminPassword);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(G.UserType, 1);
    EXPECT_EQ(G.CurStaffName, "Administrator");
    EXPECT_TRUE(G.CanEditLines);
    EXPECT_EQ(window->width(), Tpassword_advance::wideWidth);
    EXPECT_EQ(label("LabelHello"), "Hello Administrator");
    EXPECT_EQ(label("LabelStaff"), "0001 : Administrator");
    EXPECT_TRUE(main->action("mmCheck_Head")->isEnabled());
    EXPECT_TRUE(main->action("mmprint_cheque")->isEnabled());
    // One item stays disabled even for the administrator, so enabling all actions without
    // exception would fail here.
    EXPECT_FALSE(main->action("mmrep_ana_in")->isEnabled());
    EXPECT_TRUE(window->findChild<QLineEdit *>("Edit2")->text().isEmpty()) << "the password is not kept";
}

// The keyboard alone logs in: user name, password, "Login", then "GO".
TEST_P(LoginWindow, EnterWalksToLoginAndPressesTheFocusedButton)
{
    ScriptedMessages box;
    // The walk relies on the user name box having the focus as soon as the window is shown.
    ASSERT_EQ(QApplication::focusWidget(), window->findChild<QWidget *>("Edit1"));
    QTest::keyClicks(QApplication::focusWidget(), "admin");
    EXPECT_EQ(enter(), "Edit2");
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(InstalledFolder::adminPassword));
    EXPECT_EQ(enter(), "ButtonLogin");
    EXPECT_EQ(G.UserType, 0) << "reaching the button does not press it";
    // This Enter presses "Login", because the button already had the focus. The login then moves
    // the focus on to "GO", which the next Enter presses.
    EXPECT_EQ(enter(), "ButtonGo");
    EXPECT_EQ(G.UserType, 1);
    EXPECT_TRUE(window->isVisible());
    enter();
    EXPECT_FALSE(window->isVisible()) << "GO closes the window";
}

// On the user page the sequence reaches save only while adding or editing.
TEST_P(LoginWindow, EnterOnTheUserPageEndsAtSaveWhileEditing)
{
    ScriptedMessages box;
    type("admin", InstalledFolder::adminPassword);
    const QStringList boxes = {"EditStaffNo", "EditStaffName", "EditUserName", "EditPassword1",
                               "EditPassword2"};
    // Browsing comes first because addUser() changes the mode. The second pass leaves the window
    // in add mode with the focus on the save button, which the step after the loop starts from.
    for (bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "add" : "browsing");
        if (adding)
            window->addUser();
        window->findChild<QWidget *>(boxes.first())->setFocus();
        QStringList seen;
        for (qsizetype i = 0; i < boxes.size(); ++i)
            seen << enter();
        // Five Enters give five names: the four boxes after the first, then the end of the walk.
        // While browsing, the fifth Enter leaves the focus on EditPassword2; while adding it
        // reaches ButtonSave.
        EXPECT_EQ(seen, boxes.mid(1) << (adding ? "ButtonSave" : "EditPassword2"));
    }
    // Enter on save presses it: without a staff code the save is refused.
    box.clear();
    enter();
    EXPECT_EQ(box.last(), QStringLiteral("ไม่มีรหัสนี้ ใน ทะเบียนพนักงาน..."));
    // A refused save stays in add mode, so what was typed can be corrected.
    EXPECT_EQ(window->mode(), "add");
}

TEST_P(LoginWindow, WrongPasswordSaysNothing)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    type("admin", "nope");
    // A wrong password gives no message at all; the only signs are that UserType stays 0, the
    // greeting stays empty and the window stays narrow.
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(G.UserType, 0);
    EXPECT_TRUE(label("LabelHello").isEmpty());
    EXPECT_FALSE(main->action("mmCheck_Head")->isEnabled());
    EXPECT_EQ(window->width(), Tpassword_advance::narrowWidth);
}

TEST_P(LoginWindow, OrdinaryUserGetsOnlyHisItemsAndLogoutKeepsCanEditLines)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // The stored hash is of "pw2" and the stored name is "somsri", so this login succeeds only if
    // neither name nor password depends on capitals.
    type("Somsri", "PW2");
    EXPECT_EQ(G.UserType, 2);
    EXPECT_EQ(window->width(), Tpassword_advance::narrowWidth);
    // Rights 8 and 9 open these two items. An administrator's item such as mmCheck_Head stays
    // closed.
    EXPECT_TRUE(main->action("mmoutstock")->isEnabled());
    EXPECT_TRUE(main->action("mmin_class")->isEnabled());
    EXPECT_FALSE(main->action("mmCheck_Head")->isEnabled());
    EXPECT_TRUE(G.CanEditLines);
    window->findChild<QPushButton *>("ButtonLogout")->click();
    EXPECT_EQ(G.UserType, 0);
    EXPECT_FALSE(main->action("mmoutstock")->isEnabled());
    // Logout takes back the user type and the menu items but leaves CanEditLines and CurStaffName
    // as the login set them. The staff name is the one from the sale row, not "Somsri" from
    // market.
    EXPECT_TRUE(G.CanEditLines);
    EXPECT_EQ(G.CurStaffName, QStringLiteral("ครูสมศรี"));
}

TEST_P(LoginWindow, UserPageClosesWhenSomeoneElseLogsInAtTheSameWindow)
{
    // The administrator leaves the window open; whoever logs in next at it
    // must not find the user page with its add, edit and delete.
    const struct
    {
        const char *name, *password;
        // The user type expected after the second login. A failed login gives 0, so it also ends
        // the administrator's session instead of leaving it in place.
        int userType;
    } next[] = {
        {"somsri", "pw2", 2},
        {"admin", "wrong", 0},
        {"", "", 0},
    };
    for (const auto &n : next) {
        SCOPED_TRACE(std::string(n.name) + "/" + n.password);
        ScriptedMessages box(ScriptedMessages::Strict);
        type("admin", InstalledFolder::adminPassword);
        ASSERT_EQ(window->width(), Tpassword_advance::wideWidth);
        // An unfinished add is left open, so the next login has to drop the mode back to "normal"
        // as well as hide the page.
        window->addUser();
        type(n.name, n.password);
        EXPECT_EQ(G.UserType, n.userType);
        EXPECT_EQ(window->width(), Tpassword_advance::narrowWidth);
        EXPECT_FALSE(window->findChild<QWidget *>("TabSheetUsers")->isVisible());
        EXPECT_EQ(window->mode(), "normal");
    }
}

TEST_P(LoginWindow, EnglishCaptionsOfTheUserPage)
{
    const struct
    {
        const char *label;
        QString thai, english;
    } labels[] = {
        {"LabelStaffNo", QStringLiteral("รหัสพนักงาน"), "Staff ID."},
        {"LabelStaffName", QStringLiteral("ชื่อพนักงาน"), "Staff name"},
        {"LabelPassword2", QStringLiteral("Password (อีกครั้ง)"), "Password (again)"},
    };
    for (const char *flag : {"0", "1"}) {
        G.setLanguageFlag(QString::fromLatin1(flag));
        // Built after the flag is set, since a window takes its captions from the language in
        // force when it is made. It is a separate window, and the one from SetUp is left alone.
        Tpassword_advance w(main.get());
        for (const auto &l : labels) {
            auto *shown = w.findChild<QLabel *>(l.label);
            ASSERT_NE(shown, nullptr) << l.label;
            // The expected text follows G.english() and not the flag, so the table holds under
            // either meaning of "0" and "1".
            EXPECT_EQ(shown->text(), G.english() ? l.english : l.thai) << l.label << " " << flag;
        }
    }
}

// Every caption of the wide window shows whole, in both languages, with the
// staff picker open too; the picker titles its columns and shows both.
TEST_P(LoginWindow, EveryCaptionShowsWholeAtTheWindowsSize)
{
    for (const char *flag : {"0", "1"}) {
        SCOPED_TRACE(flag);
        G.setLanguageFlag(QString::fromLatin1(flag));
        // The window from SetUp was built under another language setting, so each pass replaces
        // it. The QPointer clears itself on delete and then takes the new window.
        delete window.data();
        window = Tpassword_advance::create(*main);
        window->show();
        ScriptedMessages box(ScriptedMessages::Strict);
        type("admin", InstalledFolder::adminPassword);
        EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join('\n').toStdString();
        // The picker is opened from add mode, so captions are measured twice: on the plain user
        // page, then with the picker showing.
        window->addUser();
        window->searchStaff();
        EXPECT_TRUE(cutCaptions(window).isEmpty()) << cutCaptions(window).join('\n').toStdString();
        auto *grid = window->findChild<QTableView *>("GridStaff");
        ASSERT_NE(grid, nullptr);
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, G.english() ? QStringList({"Staff ID.", "Staff name"})
                                      : QStringList({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}));
        // The staff names show whole in their column.
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QString name = grid->model()->index(row, 1).data().toString();
            // The column must be at least 8 pixels wider than the name drawn in the grid's own
            // font. A name of 100 pixels needs a column of 108.
            EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(name) + 8)
                << name.toStdString();
        }
        // Undone in reverse order, first the picker and then the add, so no edit is open when the
        // next pass deletes the window.
        window->staffBack();
        window->cancelEdit();
    }
}

// An ordinary user sees the login panel only, in a window no taller than it.
TEST_P(LoginWindow, TheLoginWindowFitsTheLoginPanel)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // Taken before any login, as the measure the window has to come back to once the taller user
    // page has been shown and hidden again.
    const int before = window->height();
    type("admin", InstalledFolder::adminPassword);
    EXPECT_GT(window->height(), before) << "the user page is taller than the login panel";
    type("somsri", "pw2");
    // Lets pending layout and resize events run, so the height read next is the final one and not
    // one from halfway.
    QApplication::processEvents();
    EXPECT_EQ(window->width(), Tpassword_advance::narrowWidth);
    EXPECT_LE(window->height(), before + 40) << "the GO button shows";
    // The check against the earlier height would also pass if the window had been too tall from
    // the start, so the panel's own size hint sets a second limit, again with 40 pixels to spare.
    EXPECT_LE(window->height(), window->findChild<QWidget *>("PanelLogin")->sizeHint().height() + 40);
}

// In English the login window shows Thai only where the system gives no
// English caption: the user page's tab and the staff picker's choice and
// back button.
TEST_P(LoginWindow, InEnglishOnlyTheThaiOnlyCaptionsStayThai)
{
    G.setLanguageFlag("1");
    delete window.data();
    window = Tpassword_advance::create(*main);
    window->show();
    ScriptedMessages box(ScriptedMessages::Strict);
    // Before login nothing Thai may show, because the tab of the user page is still hidden. The
    // administrator's login then adds that one caption.
    EXPECT_EQ(thaiCaptions(window), QStringList());
    type("admin", InstalledFolder::adminPassword);
    EXPECT_EQ(thaiCaptions(window), QStringList{QStringLiteral("กำหนดพนักงาน")});
    window->addUser();
    window->searchStaff();
    // The tab caption stays and the open picker adds four: the search group, the back button and
    // its two choices. The lists are compared item by item, so the expected one is sorted.
    QStringList picking{QStringLiteral(" ค้นหาโดย "), QStringLiteral("กลับ"), QStringLiteral("กำหนดพนักงาน"),
                        QStringLiteral("ชื่อ"), QStringLiteral("รหัส")};
    picking.sort();
    EXPECT_EQ(thaiCaptions(window), picking) << thaiCaptions(window).join(" | ").toStdString();
}

TEST_P(LoginWindow, UserWithoutStaffRowIsToldButLogsIn)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // Capitals again, this time against a password stored as plain text.
    type("nobody", "PLAIN");
    EXPECT_EQ(G.UserType, 2);
    // The missing staff row is told exactly once and doesn't stop the login: the user type and the
    // item for right 8 are granted all the same.
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.last().startsWith(QStringLiteral("ไม่มีพนักงาน 0099"))) << box.last().toStdString();
    EXPECT_TRUE(main->action("mmoutstock")->isEnabled());
    // "$y$" is the prefix of a yescrypt hash, so the login has replaced the plain password with
    // its hash.
    EXPECT_TRUE(
        db.scalar(SqlText("select passwd from market where per_no = '0099'")).toString().startsWith("$y$"));
}

TEST_P(LoginWindow, AdministratorKeepsUsers)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // Leaves 0001 as the only user, which makes the later checks on the last administrator
    // possible and leaves 0003 as the only other row to step to.
    ASSERT_TRUE(db.exec(SqlText("delete from market where type_user = '2'")));
    type("admin", InstalledFolder::adminPassword);
    // The staff code has to be in the staff register before a user can be saved under it.
    ASSERT_TRUE(db.exec(SqlText("insert into sale (sale_no, sale_name) values ('0003', 'New Staff')")));

    window->addUser();
    EXPECT_EQ(window->mode(), "add");
    window->findChild<QLineEdit *>("EditStaffNo")->setText("0003");
    window->findChild<QLineEdit *>("EditStaffName")->setText("New Staff");
    window->findChild<QLineEdit *>("EditUserName")->setText("newbie");
    window->findChild<QLineEdit *>("EditPassword1")->setText("a");
    window->findChild<QLineEdit *>("EditPassword2")->setText("b");
    window->findChild<QRadioButton *>("RadioTypeUser")->setChecked(true);
    window->toggleSelectAll();
    EXPECT_TRUE(window->rightBox(30)->isChecked());
    // Select-all ticks the boxes up to 30. Clearing the first gives the saved row one right that
    // is off and one that is on, which the sum below tells apart.
    window->rightBox(1)->setChecked(false);
    window->saveUser();
    EXPECT_EQ(box.last(), QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"));
    // After the mismatch the window is still adding and keeps the other boxes, so only the two
    // passwords are typed again.
    EXPECT_EQ(window->mode(), "add");
    window->findChild<QLineEdit *>("EditPassword1")->setText("same");
    window->findChild<QLineEdit *>("EditPassword2")->setText("same");
    window->saveUser();
    EXPECT_EQ(window->mode(), "normal");
    // Both rights are read in one number: ac1 = 0 and ac30 = 1 give 0 + 10 * 1 = 10. With ac1 left
    // on it would be 11.
    EXPECT_EQ(db.scalar(SqlText("select ac1 + 10 * ac30 from market where per_no = '0003'")).toInt(), 10);
    EXPECT_EQ(db.scalar(SqlText("select type_user from market where per_no = '0003'")).toString(), "2");

    // The only administrator is neither deleted nor turned into a user.
    while (window->findChild<QLineEdit *>("EditStaffNo")->text() != "0001")
        window->priorUser();
    // Forgets the earlier messages, so that last() can't be satisfied by one of them.
    box.clear();
    window->deleteUser();
    EXPECT_TRUE(box.last().startsWith(QStringLiteral("ไม่สามารถลบข้อมูลได้")));
    window->editUser();
    // Making the only administrator an ordinary user would lock everybody out of the user page
    // just as a delete would, so the save refuses it and the stored type stays '1'.
    window->findChild<QRadioButton *>("RadioTypeUser")->setChecked(true);
    window->saveUser();
    EXPECT_TRUE(box.last().contains("Admin")) << box.last().toStdString();
    EXPECT_EQ(db.scalar(SqlText("select type_user from market where per_no = '0001'")).toString(), "1");
    // The refused save leaves the edit open; it has to be closed before stepping to the next user.
    window->cancelEdit();

    // An ordinary user is deleted after the question.
    window->nextUser();
    const QString next = window->findChild<QLineEdit *>("EditStaffNo")->text();
    ASSERT_NE(next, "0001");
    box.answerNo();
    window->deleteUser(); // answered No: nothing goes
    EXPECT_EQ(db.scalar(SqlText("select count(*) from market where per_no = :p"), {{"p", next}}).toLongLong(),
              1);
    box.answerYes();
    window->deleteUser();
    EXPECT_EQ(db.scalar(SqlText("select count(*) from market where per_no = :p"), {{"p", next}}).toLongLong(),
              0);
}

// Answers every question Yes, but first lets another desk act, as if it
// did while the question was open.
class AnotherDeskWhileAsked final : public Messages::Handler
{
public:
    // The previous handler is read in the initializer list, before setHandler() puts this object
    // in its place. In the other order the object would remember itself.
    explicit AnotherDeskWhileAsked(std::function<void()> act)
        : mAct(std::move(act)), mPrevious(Messages::handler())
    {
        Messages::setHandler(this);
    }
    // Hands back the earlier handler, so no pointer to a dead object stays behind. The object must
    // therefore go out of scope before any handler set earlier does.
    ~AnotherDeskWhileAsked() override { Messages::setHandler(mPrevious); }
    void show(Messages::Kind, const QString &text) override { texts << text; }
    bool ask(const QString &text) override
    {
        texts << text;
        // Runs before the answer is returned, so the other desk's change is already in the
        // database when the window goes on with its delete.
        mAct();
        return true;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return {}; }

    // Messages and questions go into one list in the order they came, which lets a test check that
    // the question came before the refusal.
    QStringList texts;

private:
    std::function<void()> mAct;
    Messages::Handler *mPrevious;
};

// Two administrators: while the question is open another desk deletes the
// other one, so this delete would remove the last administrator. It is
// refused with the message of the only administrator, not as an error.
TEST_P(LoginWindow, ADeleteThatAnotherDeskMadeTheLastAdministratorsIsRefusedAsSuch)
{
    // With two administrators at the time of the click, the delete is let through as far as the
    // question. Only a check made after the answer can see that 0001 has become the last one.
    ASSERT_TRUE(db.exec(SqlText("update market set type_user = '1' where per_no = '0002'")));
    type("admin", InstalledFolder::adminPassword);
    while (window->findChild<QLineEdit *>("EditStaffNo")->text() != "0001")
        window->priorUser();
    AnotherDeskWhileAsked box([this] {
        // A failed ASSERT leaves only this lambda, not the test; the expectations after
        // deleteUser() run in any case.
        ASSERT_TRUE(db.exec(SqlText("delete from market where per_no = '0002'")))
            << db.lastError().toStdString();
    });
    window->deleteUser();
    EXPECT_EQ(box.texts, (QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?"), lastAdministratorDeleteMessage()}));
    EXPECT_EQ(db.scalar(SqlText("select type_user from market where per_no = '0001'")).toString(), "1");
    EXPECT_EQ(window->findChild<QLineEdit *>("EditStaffNo")->text(), "0001");
}

// A save or delete that meets another desk's lock on the users keeps its
// message and tells the lock on the line below.
TEST_P(LoginWindow, ASaveOrDeleteThatMeetsAnotherDesksLockTellsTheLock)
{
    type("admin", InstalledFolder::adminPassword);
    // A connection of its own is needed because a lock hinders other connections, not the one that
    // holds it.
    SqlConnection desk;
    ASSERT_TRUE(desk.openOdbc(folder->connString())) << desk.lastError().toStdString();
    // Both cases start by stepping to 0002, because neither may rely on the row the case before it
    // left on show.
    const auto toUser = [this] {
        while (window->findChild<QLineEdit *>("EditStaffNo")->text() != "0002")
            window->nextUser();
    };
    const struct
    {
        const char *name;
        std::function<void()> act;
        QString message; // the first line; empty: the driver's text
    } cases[] = {
        {"save",
         [&] {
             toUser();
             window->editUser();
             window->findChild<QLineEdit *>("EditStaffName")->setText("Somsri Changed");
             window->saveUser();
         },
         {}},
        {"delete",
         [&] {
             toUser();
             window->deleteUser();
         },
         QStringLiteral("ไม่สามารถดำเนินการได้...")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages box;
        // Without a Yes the delete would stop at its question and never meet the lock.
        box.answerYes();
        {
            // The inner block is the life of the lock: the transaction begins here, the window
            // acts while it is open, and it ends at the closing brace, before db reads the row.
            Transaction holding(desk);
            // Setting name to itself takes the write lock on both rows and changes no value, so a
            // name other than "Somsri" afterwards could only come from the window.
            ASSERT_TRUE(desk.exec(SqlText("update market set name = name where per_no in ('0001', '0002')")))
                << desk.lastError().toStdString();
            c.act();
        }
        const QString reason = sqlFailureReason(SqlFailure::Locked);
        EXPECT_TRUE(box.last().endsWith(QLatin1Char('\n') + reason)) << box.last().toStdString();
        if (!c.message.isEmpty())
            EXPECT_EQ(box.last(), c.message + QLatin1Char('\n') + reason);
        // One check serves both cases: a save that got through would give "Somsri Changed", and a
        // delete that got through would give an empty text.
        EXPECT_EQ(db.scalar(SqlText("select name from market where per_no = '0002'")).toString(), "Somsri");
        // The refused save leaves its edit open, and the delete case needs the window back in
        // browsing.
        window->cancelEdit();
    }
}

// The user name box holds no more than market.usrname (16): a longer name
// typed is cut there and the user is saved on both servers.
TEST_P(LoginWindow, UserNameBoxHoldsNoMoreThanItsColumn)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    type("admin", InstalledFolder::adminPassword);
    ASSERT_TRUE(db.exec(SqlText("insert into sale (sale_no, sale_name) values ('0003', 'New Staff')")));
    window->addUser();
    window->findChild<QLineEdit *>("EditStaffNo")->setText("0003");
    window->findChild<QLineEdit *>("EditStaffName")->setText("New Staff");
    auto *name = window->findChild<QLineEdit *>("EditUserName");
    name->setFocus();
    // 22 characters are typed key by key and the first 16 stay, which cuts the name after "logi".
    QTest::keyClicks(name, "a-very-long-login-name");
    EXPECT_EQ(name->text(), "a-very-long-logi");
    window->findChild<QLineEdit *>("EditPassword1")->setText("same");
    window->findChild<QLineEdit *>("EditPassword2")->setText("same");
    window->saveUser();
    EXPECT_EQ(window->mode(), "normal");
    EXPECT_EQ(db.scalar(SqlText("select usrname from market where per_no = '0003'")).toString(),
              "a-very-long-logi");
}

// Without its database the window says why, so a failed login is not
// mistaken for a wrong password (which is told nothing).
TEST_P(LoginWindow, UnreachableDatabaseIsTold)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // The driver name doesn't exist, so opening fails at once without waiting for a server. The
    // constructor of the window reads ConnString, and the message has to be there as soon as it
    // returns.
    G.ConnString = QStringLiteral("DRIVER={No Such Driver};DATABASE=nowhere");
    auto *lost = new Tpassword_advance(main.get());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_FALSE(box.last().isEmpty());
    delete lost;
}

TEST_P(LoginWindow, UserListShowsTitleAndRightsButNoPassword)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // Puts a plain password in the table beside the hashed ones, so the list is tried against both
    // kinds of stored value.
    ASSERT_TRUE(db.exec(SqlText("update market set passwd = 'clearsecret' where per_no = '0099'")));
    const QString hashed = db.scalar(SqlText("select passwd from market where per_no = '0002'")).toString();
    QStringList unset;
    // arg() fills both places with the same number, so n = 8 gives "ac8 = coalesce(ac8, 0)". After
    // the update no right is null and each has a figure to print.
    for (int n = 1; n <= 30; ++n)
        unset << QStringLiteral("ac%1 = coalesce(ac%1, 0)").arg(n);
    ASSERT_TRUE(db.exec(SqlText("update market set " + unset.join(", "))));

    for (bool english : {false, true}) {
        UserListReport report(db, english);
        const PreparedReport pages = report.preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("Name Password and Primission")
                                           : QStringLiteral("รายชื่อและสิทธิเข้าใช้งานเมนูต่าง ๆ")));
        EXPECT_TRUE(texts.contains("Somsri"));
        EXPECT_TRUE(texts.contains("somsri"));
        EXPECT_TRUE(texts.contains("0099"));
        const QString dump = pages.dump();
        // Three forms are looked for in the whole dump: a password stored as plain text, a stored
        // hash, and the password that hash was made from.
        EXPECT_FALSE(dump.contains("clearsecret"));
        EXPECT_FALSE(dump.contains(hashed));
        EXPECT_FALSE(dump.contains("pw2"));
    }

    // Somsri's row: rights 8 and 9 granted on the first line, the second
    // line all zeros; the rows come in staff-code order.
    UserListReport report(db, false);
    const PreparedReport pages = report.preparePages();
    QStringList somsri;
    // Stays at -1 until the staff code 0002 is met, then holds the height of that row. Texts are
    // collected from there on, so the code has to be the first element of its row.
    double top = -1;
    for (const PageElement &e : pages.pages[0].elements) {
        if (e.kind != PageElement::Kind::Text)
            continue;
        if (e.text == "0002")
            top = e.rect.top();
        // Texts count as one line when their tops differ by less than about 0.01, which allows for
        // rounding in the layout.
        if (top >= 0 && e.rect.top() >= top - 0.01 && e.rect.top() < top + 0.01)
            somsri << e.text;
    }
    // After code, name and user name come ten rights; the eighth and ninth are the 1s.
    EXPECT_EQ(somsri.join(' '), "0002 Somsri somsri 0 0 0 0 0 0 0 1 1 0");

    // The print button previews the list.
    type("admin", InstalledFolder::adminPassword);
    window->findChild<QPushButton *>("ButtonPrint")->click();
    PreviewWindow *preview = nullptr;
    // The preview is a top-level window of its own, so it is looked for among the application's
    // windows and not among the children of the login window.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(w))
            preview = p;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->report().texts(0).contains("Administrator"))
        << preview->report().dump().toStdString();
    preview->close();
}

// A TEST_P body runs only once its suite is instantiated with parameter values; this line does
// that for the tests above.
KADRILO_ON_BOTH_BACKENDS(LoginWindow);

} // namespace
