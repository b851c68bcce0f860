/*
 * Starts the real main window on a freshly made installed folder with an SQLite database and
 * drives it through its menu items. The checks cover which items are enabled or visible, what kind
 * of window a click opens, how quitting and the backup run, and what appears in English. Settings
 * are read when the main window is built, so a test changes the database first and calls start()
 * afterwards. Windows, globals and scripted answers share one process, which is why the fixture
 * resets the globals on both sides of a test and the tests force pending deletions before they
 * look again.
 */
#include "admin/cAboutMe.h"
#include "admin/cChoose_Database.h"
#include "admin/cRef_Branch.h"
#include "admin/cRef_Office_Sql.h"
#include "admin/cRef_Print.h"
#include "admin/cRef_Sys_Sql.h"
#include "admin/ccheck_head.h"
#include "app/cMAIN.h"
#include "app/mainmenu.h"
#include "app/quitquestion.h"
#include "core/globals.h"
#include "platform/shell.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/textfile.h"
#include "platform/ui/programend.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"
#include "support/captionfit.h"
#include "support/installedfolder.h"
#include "support/scriptedmessages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// U+2060 is the word joiner, an invisible character that forbids a line break where it stands.
// Taking it out gives the text as the user reads it.
QString withoutJoiners(QString text)
{
    return text.remove(QChar(0x2060));
}

// The places a line may break inside the part of `text` that shows `path`
// once the joiners are left out.
int lineBreaksWithin(const QString &text, const QString &path)
{
    // Where the path begins and ends in `text`, joiners counted.
    qsizetype begin = -1, end = -1;
    // Finds the path while stepping over joiners. For the text "x/", joiner, "a" and the path
    // "/a", begin becomes 1 at the slash, the joiner at 2 is skipped, and the "a" at 3 is the
    // second shown character, so end becomes 4.
    for (qsizetype i = 0, shown = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar(0x2060))
            continue;
        if (begin < 0 && withoutJoiners(text.mid(i)).startsWith(path))
            begin = i;
        // The count starts only once begin is set, because the left side is tested first;
        // characters before the path are not counted.
        if (begin >= 0 && ++shown == path.size()) {
            end = i + 1;
            break;
        }
    }
    // A path that is not there gives -1, so a test expecting 0 breaks fails instead of passing on
    // the wrong text.
    if (begin < 0 || end < 0)
        return -1;
    int breaks = 0;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    // The finder starts at 0 and gives -1 past the last boundary. Only positions strictly inside
    // count: a break just before or just after the path does not split it.
    for (qsizetype at = lines.toNextBoundary(); at != -1; at = lines.toNextBoundary())
        if (at > begin && at < end)
            ++breaks;
    return breaks;
}

// Each test gets its own folder and database. The main window is not built in the set-up, so a
// test can change settings before it calls start().
class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals outlive a test, so whatever an earlier one left is cleared before the folder
        // is made.
        resetGlobals();
        QString why;
        folder = InstalledFolder::make(Backend::Sqlite, &why);
        ASSERT_TRUE(folder) << why.toStdString();
    }
    void TearDown() override
    {
        // The window goes first, while the globals and the folder it works with still exist.
        main.reset();
        resetGlobals();
    }
    void start()
    {
        main = std::make_unique<TMAIN>(folder->workingFolder());
        // Construction itself may ask for the program to end, and a window in that state is of no
        // use to the tests.
        ASSERT_FALSE(main->endRequested());
    }
    bool enabled(const char *item) { return main->action(item)->isEnabled(); }
    // Uses a short-lived connection of its own, closed on return. Call it before start(), since
    // the captions are chosen from the stored flag.
    void setLanguage(const char *flag)
    {
        SqlConnection c;
        ASSERT_TRUE(c.openOdbc(folder->connString()));
        ASSERT_TRUE(c.exec(SqlText("update tarnsys set LANGQUE = :l"), {{"l", flag}}));
    }

    // Declared before the main window and so destroyed after it: the window never outlives its
    // files.
    std::unique_ptr<InstalledFolder> folder;
    std::unique_ptr<TMAIN> main;
};

TEST_F(MainWindow, OnlyItemsWithoutARightWorkBeforeLogin)
{
    start();
    for (const char *item : {"mmlogin1", "mmEXIT", "mmrep_attend", "N14", "mmabout_about", "mmbook", "N17"})
        EXPECT_TRUE(enabled(item)) << item;
    // Each of these needs a right, and nobody has logged in yet.
    for (const char *item : {"mmCheck_Head", "mmoutstock", "mmref_customer", "mmprint_cheque",
                             "mmrep_product", "mmrep_ana_in", "mmt_buy_sale"})
        EXPECT_FALSE(enabled(item)) << item;
    // Hidden is not the same as out of reach: later tests still open N18 and mmchoose_database
    // through trigger().
    for (const char *item : {"mmchoose_database", "mmref_how", "mmfront", "N18", "mmexport"})
        EXPECT_FALSE(main->action(item)->isVisible()) << item << " is hidden";
    EXPECT_TRUE(main->action("mmref_sys")->isVisible());
}

TEST_F(MainWindow, RightsEnableTheirItems)
{
    start();
    struct Case
    {
        // Rights are listed by their one-based numbers; the array handed over is zero-based, so
        // right 26 lands at index 25 and right 30 at index 29.
        std::vector<int> granted;
        std::vector<const char *> on, off;
    };
    // The second case expects mmCheck_Head to be off although the first granted it: a new set of
    // rights replaces the old one and does not add to it.
    const Case cases[] = {
        {{1}, {"mmCheck_Head"}, {"mmcut", "mmoutstock", "mmrep_ana_in"}},
        {{8, 9}, {"mmoutstock", "mmbooking", "mmin_class"}, {"mmCheck_Head", "mminstock"}},
        {{26, 30},
         {"mmrep_buy", "mmrep_sale", "mmsale_partial", "mmprint_barcode", "mmprint_cheque"},
         {"mmrep_cust", "mmrep_ana_out"}},
    };
    for (const Case &c : cases) {
        std::array<int, 30> r{};
        for (int g : c.granted)
            r[size_t(g - 1)] = 1;
        main->applyRights(r);
        for (const char *i : c.on)
            EXPECT_TRUE(enabled(i)) << i;
        for (const char *i : c.off)
            EXPECT_FALSE(enabled(i)) << i;
        // This item needs no right and stays enabled whatever set is applied.
        EXPECT_TRUE(enabled("mmrep_attend"));
    }
    // The last case had just enabled mmprint_cheque, so finding it off shows that the call takes
    // granted items away.
    main->DisableWorkMenus();
    EXPECT_FALSE(enabled("mmprint_cheque"));
}

TEST_F(MainWindow, EnglishCaptions)
{
    // The flag must be in the database before the main window is built.
    setLanguage("1");
    start();
    EXPECT_EQ(main->windowTitle(), TMAIN::englishTitle());
    EXPECT_EQ(main->action("mmlogin1")->text(), "Login / Logout");
    EXPECT_EQ(main->action("mmref_scale")->text(), "Scale Price");
    EXPECT_EQ(main->action("mmref_how")->text(), "How To Use");
    EXPECT_EQ(main->action("N14")->text(), QStringLiteral("รายงานการเข้าเรียน (โดยชื่อวิชา)")); // unchanged
}

// A stand-in document window: sets its open flag as the real ones do at
// their first activation and clears it when it goes.
class FakeDocument : public QWidget
{
public:
    FakeDocument(bool &flag) : mFlag(flag)
    {
        // The kind is noted during construction, which shows that the main window sets it before
        // it calls the factory and not afterwards.
        kindSeen = G.DocKind;
        mFlag = true;
    }
    ~FakeDocument() override { mFlag = false; }
    int kindSeen;

private:
    // A reference to one of the global open flags, so the main window sees the change as soon as
    // this object is made or destroyed.
    bool &mFlag;
};

TEST_F(MainWindow, SettingsItemsOpenMdiChildrenAndRegistersOpenTheirOwnWindows)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    start();
    // Item names paired with the class expected inside the MDI frame; the class is read from the
    // meta-object, so the strings must match exactly.
    const std::vector<std::pair<const char *, const char *>> children{{"mmCheck_Head", "Tcheck_head"},
                                                                      {"mmref_print", "TRef_Print"},
                                                                      {"N18", "TRef_Branch"},
                                                                      {"mmref_sys", "TRef_Sys_Sql"},
                                                                      {"mmref_office", "TRef_Office_Sql"}};
    for (const auto &[item, className] : children) {
        main->trigger(item);
        // value(0) gives null for an empty list, so an item that opened nothing fails the check
        // below and does not crash the test.
        QMdiSubWindow *sub = main->mdiArea()->subWindowList().value(0);
        ASSERT_NE(sub, nullptr) << item;
        EXPECT_STREQ(sub->widget()->metaObject()->className(), className) << item;
        // Every click makes another one.
        main->trigger(item);
        EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2) << item;
        main->mdiArea()->closeAllSubWindows();
        // Closed windows are deleted through the event queue, and no event loop runs here.
        // Delivering the pending deletions now makes the next round start from an empty area.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both modes are switched on first, so the check after the loop proves that the menu turned
    // them off.
    G.SalePickMode = QStringLiteral("1");
    G.CustPickMode = QStringLiteral("1");
    for (const char *item : {"mmref_sale", "mmref_supply", "mmref_customer"}) {
        main->trigger(item);
        QWidget *shown = nullptr;
        // A register is no MDI child; it is found as the visible top-level window whose parent is
        // the main window.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.get() && w->parentWidget() == main.get())
                shown = w;
        ASSERT_NE(shown, nullptr) << item;
        EXPECT_TRUE(shown->isWindow());
        // Owned by the main window, so a click on it does not hide them.
        EXPECT_EQ(shown->windowHandle()->transientParent(), main->windowHandle()) << item;
        EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The registers from the menu are never in pick mode.
    EXPECT_EQ(G.SalePickMode, "0");
    EXPECT_EQ(G.CustPickMode, "0");
}

TEST_F(MainWindow, ChildrenThatPlaceThemselvesKeepTheirCorner)
{
    ScriptedMessages box;
    start();
    const std::vector<std::pair<const char *, QPoint>> placed{{"mmref_product", {27, 2}},
                                                              {"mmrep_pro", {15, 5}}};
    for (const auto &[item, corner] : placed) {
        main->trigger(item);
        // The area is empty at this point, so the first entry is the window just opened, and its
        // position is measured within the area.
        QMdiSubWindow *sub = main->mdiArea()->subWindowList().value(0);
        ASSERT_NE(sub, nullptr) << item;
        EXPECT_EQ(sub->pos(), corner) << item;
        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindow, TheSetsOpenInAModalWindowOfTheirOwn)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    start();
    EXPECT_TRUE(main->action("mmproduct_group")->isVisible());
    main->trigger("mmproduct_group");
    QWidget *shown = nullptr;
    // Looked up by class name, which needs no header of that window here. The click has already
    // returned while the window is open, so the modal window does not hold up its caller.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->parentWidget() == main.get() && w->inherits("Tfsuit_product"))
            shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isModal());
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    // A guarded pointer turns null when its object is destroyed, which makes the deletion visible
    // without touching freed memory.
    QPointer<QWidget> sets = shown;
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sets.isNull()); // it freed itself
}

TEST_F(MainWindow, DocumentWindowsOpenOnceAndRefuseOtherKinds)
{
    start();
    int made = 0;
    // The factories stand in for the real document windows and count how many are made, so reusing
    // a window can be told from making a new one.
    main->setDocumentWindowFactory(TMAIN::DocumentWindow::Mobile, [&]() -> QWidget * {
        ++made;
        return new FakeDocument(G.MobileOpen);
    });
    main->setDocumentWindowFactory(TMAIN::DocumentWindow::Instock, [&]() -> QWidget * {
        ++made;
        return new FakeDocument(G.InstockOpen);
    });
    ScriptedMessages box(ScriptedMessages::Strict);
    main->trigger("mmbooking");
    ASSERT_EQ(made, 1);
    // The cast holds because the factory set above makes nothing but FakeDocument.
    auto *doc = static_cast<FakeDocument *>(main->documentWindow(TMAIN::DocumentWindow::Mobile));
    EXPECT_EQ(doc->kindSeen, 9);
    // A quotation is another kind in the same window slot, and the slot is taken by the booking,
    // so a message appears and no second window is made.
    main->trigger("mmquotation");
    EXPECT_EQ(box.texts(), QStringList{TMAIN::documentOpenMessage()});
    // The document sits inside an MDI frame, and it is the frame that is minimized, restored or
    // deleted.
    doc->parentWidget()->showMinimized();
    // A minimized window is brought back without a message, even though another kind was asked
    // for, and the kind stays at 9.
    main->trigger("mmoutstock"); // restores whatever kind it shows
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(doc->parentWidget()->isMinimized());
    EXPECT_EQ(G.DocKind, 9);

    // The two slots are independent: the open Mobile window does not stop an Instock one. Within
    // the slot, the order item is then refused as before.
    main->trigger("mminstock");
    EXPECT_EQ(made, 2);
    main->trigger("mmorder");
    EXPECT_EQ(box.shown().size(), 2u);
    EXPECT_EQ(box.last(), TMAIN::documentOpenMessage());

    // Closed, the next click makes a new one with the asked kind.
    delete doc->parentWidget();
    EXPECT_FALSE(G.MobileOpen);
    main->trigger("mmquotation");
    EXPECT_EQ(made, 3);
    EXPECT_EQ(G.DocKind, 7);
}

TEST_F(MainWindow, QuitQuestionAndBackup)
{
    start();
    // The file is named after the day of the month without a leading zero: 5 December gives
    // data5.s3db. The same name comes round a month later, so the number of files stays bounded.
    const QString backup = QuitQuestion::backupPath(G.AppPath, QDate::currentDate());
    EXPECT_TRUE(backup.endsWith(QStringLiteral("/backup/data%1.s3db").arg(QDate::currentDate().day())));
    EXPECT_EQ(QuitQuestion::backupPath("/a/", QDate(2026, 12, 5)), "/a/backup/data5.s3db");
    main->show();
    {
        ScriptedMessages box(ScriptedMessages::Strict);
        // Answering no to the only question keeps the window open, and no backup is offered.
        box.answerNo();
        EXPECT_FALSE(main->close());
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(box.texts(), QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?")});
    }
    {
        ScriptedMessages box(ScriptedMessages::Strict);
        // Two answers in order: yes to quitting, then yes to the backup.
        box.answerYes();
        box.answerYes();
        EXPECT_TRUE(main->close());
        ASSERT_EQ(box.shown().size(), 2u);
        const QString offer = box.shown()[1].text;
        // The offer names the file with "xx" in place of the day, while the file made carries the
        // real number. Joiners are removed first, because they would break up the plain path.
        EXPECT_TRUE(withoutJoiners(offer).contains(folder->appFolder() + "backup/dataxx.s3db"))
            << offer.toStdString();
        // The message box keeps the path on one line: no line may end
        // after its first "/".
        EXPECT_EQ(lineBreaksWithin(offer, folder->appFolder()), 0) << offer.toStdString();
        EXPECT_TRUE(QFileInfo::exists(backup));
    }
}

TEST_F(MainWindow, FailedBackupIsToldAndTheUserChooses)
{
    start();
    main->show();
    // With the source database gone there is nothing to copy, so the backup has to fail.
    QFile::remove(folder->appFolder() + "data.s3db");
    ScriptedMessages box(ScriptedMessages::Strict);
    // The answers are used in order: quit, make the backup, and whether to quit all the same after
    // it failed.
    box.answerYes();
    box.answerYes();
    box.answerNo(); // do not quit after the failure
    EXPECT_FALSE(main->close());
    ASSERT_EQ(box.shown().size(), 3u);
    EXPECT_TRUE(box.last().contains(QStringLiteral("ไม่สำเร็จ"))) << box.last().toStdString();
}

TEST_F(MainWindow, OtherLanguageFlagClosesWithoutQuestion)
{
    // Neither the Thai flag "0" nor the English "1": closing then asks nothing and offers no
    // backup.
    setLanguage("7");
    start();
    main->show();
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(box.shown().empty());
}

TEST_F(MainWindow, DatabaseChoiceWritesTheNumberAndEndsTheProgram)
{
    start();
    int ends = 0;
    // Counts requests to end in place of ending the test process. It holds a reference to a local
    // variable, so it must be removed before the test returns.
    setProgramEndHandler([&] { ++ends; });
    struct Case
    {
        int item;
        const char *written;
        int messages;
        bool ended;
    };
    // The item index is not the number written: item 0 writes 4, while item 3 writes 3. Item 2
    // leaves the file as it was.
    const Case cases[] = {
        {3, "3\n", 1, true}, // SqLITE: only the closing message
        {0, "4\n", 2, true},
        {2, "3\n", 1, false}, // reserved: nothing written, window stays
    };
    for (const Case &c : cases) {
        // Rewritten in each round because the second case stores 4, and the window is expected to
        // open on choice 3.
        folder->writeAppFile("App_Database.txt", "3\n");
        ends = 0;
        ScriptedMessages box(ScriptedMessages::Strict);
        TChoose_Database *w = TChoose_Database::create();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->choice(), 3);
        w->show();
        w->choose(c.item);
        w->save();
        EXPECT_EQ(TextFile::read(folder->appFolder() + "App_Database.txt"), c.written) << c.item;
        EXPECT_EQ(int(box.shown().size()), c.messages) << c.item;
        EXPECT_EQ(ends, c.ended ? 1 : 0) << c.item;
        // After the refused choice the window is still open, so its closing can be tried as well.
        if (!c.ended) {
            w->close(); // cancelling ends the program too
            EXPECT_EQ(ends, 1);
        }
    }
    setProgramEndHandler({});
}

TEST_F(MainWindow, EndingTheProgramClosesEveryWindowBeforeTheMainWindow)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    start();
    main->show();
    // Opens one window inside the MDI area and one of its own, since both sorts must be gone at
    // the end.
    main->trigger("mmref_sys");
    main->trigger("mmref_sale");
    QPointer<QWidget> child = main->mdiArea()->subWindowList().value(0)->widget();
    QPointer<QWidget> topLevel;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->parentWidget() == main.get())
            topLevel = w;
    ASSERT_TRUE(child && topLevel);

    endProgram();
    // Completes the deletions still waiting in the event queue, so the guarded pointers show the
    // final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(topLevel.isNull());
    // The main window is only hidden, not deleted; the fixture still owns it and destroys it in
    // its tear-down.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(box.shown().empty()); // no quit question on the way out
}

TEST_F(MainWindow, AboutBoxShowsProviderAndAddresses)
{
    start();
    TAboutMe *about = TAboutMe::create();
    ASSERT_TRUE(about);
    about->show();
    // The box shows the bare provider number, and another label gives its name: 3 is SQLite.
    EXPECT_EQ(about->providerText(), "3");
    // The number is named, on its row.
    auto *caption = about->findChild<QLabel *>("LabelProviderCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), about->findChild<QLabel *>("LabelProvider"));
    EXPECT_EQ(caption->text(), QStringLiteral("ฐานข้อมูลที่ใช้ (Provider)"));
    EXPECT_EQ(about->findChild<QLabel *>("LabelProviderDatabase")->text(), "SQLite");
    EXPECT_TRUE(about->addressText().startsWith("IP "));
    // The addresses another desk can use, one a line: no loopback, no link-local.
    const QStringList lines = about->addressText().mid(3).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, Shell::localIPv4Addresses());
    for (const QString &a : lines)
        EXPECT_FALSE(a.startsWith("127.") || a.startsWith("169.254.")) << a.toStdString();
    about->close();
    // Without its text file the box cannot be made: create() shows one message and returns null,
    // so callers must check the result.
    QFile::remove(folder->appFolder() + TAboutMe::textFile);
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(TAboutMe::create(), nullptr);
    EXPECT_EQ(box.shown().size(), 1u);
}

// In English the settings and administration windows show Thai only where
// the system gives no English caption.
TEST_F(MainWindow, InEnglishTheAdministrationWindowsKeepOnlyTheirThaiOnlyCaptions)
{
    setLanguage("1");
    start();
    main->showMaximized();
    ScriptedMessages box(ScriptedMessages::Strict);
    // Sorts the expected texts so that they can be listed in any order here; the comparison needs
    // the collected captions in sorted order too.
    const auto thai = [](std::initializer_list<const char *> texts) {
        QStringList list;
        for (const char *t : texts)
            list << QString::fromUtf8(t);
        list.sort();
        return list;
    };
    // An empty list means that the window may show no Thai at all.
    const std::vector<std::pair<const char *, QStringList>> windows{
        {"mmCheck_Head", thai({"ใบจำหน่าย เหมาจ่าย", "ใบจำหน่าย มูลค่าเพิ่ม", "ใบนำเข้า เหมาจ่าย", "ใบนำเข้า มูลค่าเพิ่ม",
                               "ใบสั่งซื้อ เหมาจ่าย", "ใบสั่งซื้อ มูลค่าเพิ่ม", "ใบเสนอราคา เหมาจ่าย", "ใบเสนอราคา มูลค่าเพิ่ม",
                               "ใบลงทะเบียนบางส่วน เหมาจ่าย", "ใบลงทะเบียนบางส่วน มูลค่าเพิ่ม"})},
        {"mmref_print", {}},
        {"N18", thai({" กำหนดสำนักงาน", "แก้ไข", "บันทึก", "ยกเลิก"})},
        {"mmref_sys", thai({" ข้อมูลอ้างอิงตั้งค่าระบบ", "ระบบภาษา  /  Langque", "ไทย"})},
        {"mmref_office", thai({"ตั้งเป็นสาขาใช้งานปัจุบัน", "ไม่อนุญาตให้แก้ไข",
                               "ถ้ามีสาขาเดียว หรือเป็น สนง.ใหญ่ ให้ใส่รหัส  000 สาขาต่อ ๆ ไป 001  002  003 ... 999"})},
        {"mmabout_about", thai({"เลิก... ครับ", "โปรแกรมบริหารสถาบันกวดวิชา และสอนพิเศษ"})},
        // Closing it ends the program: the last one.
        {"mmchoose_database", thai({" เลือกฐานข้อมูล  ", "บันทึกเข้าระบบ", "เลิก"})},
    };
    for (const auto &[item, thaiOnly] : windows) {
        main->trigger(item);
        QMdiSubWindow *sub = main->mdiArea()->subWindowList().value(0);
        ASSERT_NE(sub, nullptr) << item;
        sub->show();
        // The lists must be equal, so a Thai caption that disappears fails just as one that newly
        // appears. The text printed on failure shows what was found.
        EXPECT_EQ(thaiCaptions(sub->widget()), thaiOnly)
            << item << ": " << thaiCaptions(sub->widget()).join(" | ").toStdString();
        // A caption that is translated but no longer fits its widget also counts as a failure.
        EXPECT_TRUE(cutCaptions(sub->widget()).isEmpty())
            << item << ": " << cutCaptions(sub->widget()).join('\n').toStdString();
        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
