// The purchase window driven offscreen: activation per kind, a purchase
// added, numbered, saved, browsed by place and edited, a cancelled add, a
// refused save, the supervisor override and the print of both layouts.
#include "documentwindowtest.h"
#include "support/scriptedmessages.h"

#include "documents/cInstock.h"
#include "documents/documentmessages.h"
#include "documents/purchaselineeditor.h"
#include "platform/report/preparedreport.h"
#include "platform/report/report.h"
#include "platform/security/passwordhash.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/thaidatebox.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

// Presses the controls of Tinstock by object name and looks for the result in three places: the
// widgets, the window's session and the stored rows. fillHeader stands in for the supplier
// register by handing a PickedParty to the window. Answers to questions are queued before the
// click that asks them. G is shared between window and tests, so some tests set it before opening
// and read it afterwards. The fixture holds one purchase with a line, ORD-3000001, which is what
// the window shows first unless a test adds a newer one.
class PurchaseWindow : public DocumentWindowTest<Tinstock>
{
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        if (!conn)
            return;
        // With user type 1 the window shows its delete and edit buttons; type 4 would hide them.
        G.UserType = 1;
        // Cash term and no discount; the test of the supplier's own terms changes this row first.
        run("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values ('S001', 'ร้านส่ง', 'สด', 0)");
    }
    // One window at a time.
    Tinstock *reopen(int kind)
    {
        // The pointer is null before the first window, and deleting null does nothing, so loops
        // need no special first round.
        delete window.data();
        return open(kind);
    }

    void fillHeader(const QString &staff = QStringLiteral("สมชาย ใจดี"))
    {
        // Only the fields that the header needs are filled; the rest keep their defaults.
        PickedParty p;
        p.CUST_NO = QStringLiteral("S001");
        p.CUST_NAME = QStringLiteral("ร้านส่ง");
        p.CUST_CRE = QStringLiteral("สด");
        window->takeParty(p);
        // The due date is worked out from the term that takeParty has just put in the box, so the
        // order matters.
        window->SetDueDateFromTerm();
        // The save looks this name up among the staff, so a test passes an unknown one to have the
        // save refused.
        child<QComboBox>("ComboBox3")->setEditText(staff);
    }
};

TEST_P(PurchaseWindow, ActivationShowsTheCaptionsAndPartsOfTheKind)
{
    struct Case
    {
        const char *name;
        // The kind asked for; the window turns it into the kind below by the VAT setting, 3 into 4
        // and 5 into 6.
        int requested;
        const char *haveVat, *language;
        int kind;
        const char *title, *print;
        bool discountBox, discountTotal;
        int userType;
        bool deleteShown;
    };
    // The discount box goes with VAT, but the discount total is hidden for kind 4 and still shown
    // for kind 6. User type 4 is the one that loses the delete and edit buttons.
    const Case cases[] = {
        {"purchase", 3, "0", "0", 3, "ซื้อสินค้า/บันทึกค่าใช้จ่าย โดยภาษีเหมาจ่าย  ", "ใบนำเข้า", true, true, 1, true},
        {"purchase with VAT", 3, "1", "0", 4, "ซื้อสินค้า/บันทึกค่าใช้จ่าย โดยภาษีมูลค่าเพิ่ม", "ใบนำเข้า", false, false, 3,
         true},
        {"purchase in English", 3, "0", "1", 3, "Purchase", "Purchase", true, true, 4, false},
        {"order", 5, "0", "0", 5, "ใบสั่งซื้อสินค้า", "ใบสั่งซื้อ", true, true, 1, true},
        {"order with VAT in English", 5, "1", "1", 6, "Purchase Order", "Purchase Order", false, true, 1,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setHaveVat(c.haveVat);
        run(QStringLiteral("update tarnsys set LANGQUE = '%1' where OF_ID = 1").arg(c.language));
        // The language is set both in the system row and in G, so the two cannot disagree when the
        // window opens.
        G.setLanguageFlag(QString::fromLatin1(c.language));
        // Set before the window is opened, since the buttons are checked straight after
        // activation.
        G.UserType = c.userType;
        reopen(c.requested);
        EXPECT_EQ(window->session().kind(), c.kind);
        EXPECT_TRUE(G.InstockOpen);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QAbstractButton>("SpeedButton9")->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(shown("DBEdit6"), c.discountBox);
        EXPECT_EQ(shown("Label31"), c.discountBox);
        EXPECT_EQ(shown("Label59"), c.discountTotal);
        // These two stay hidden for each kind in the table.
        EXPECT_FALSE(shown("SpeedButton10"));
        EXPECT_FALSE(shown("SpeedButton7"));
        EXPECT_EQ(shown("SpeedButton3"), c.deleteShown);
        EXPECT_EQ(shown("SpeedButton4"), c.deleteShown);
        EXPECT_FALSE(shown("Panel17"));
        // Kind 3 has the fixture's purchase; the others none.
        const bool any = c.kind == 3;
        // With a single document all of these are on right after opening, although there is
        // nowhere to move to.
        for (const char *b : {"Button18", "Button19", "Button20", "Button21"})
            EXPECT_EQ(enabled(b), any) << b;
        EXPECT_EQ(boxText("DBEdit2"), any ? "ORD-3000001" : "");
        // For a user who does not see the button its enabled state is left open.
        if (c.deleteShown)
            EXPECT_EQ(enabled("SpeedButton3"), any);
        // The credit terms of the language.
        EXPECT_EQ(child<QComboBox>("ComboBox1")->itemText(0),
                  c.language == QByteArray("1") ? QStringLiteral("Cash") : QStringLiteral("สด"));
        // Both languages offer the same number of terms.
        EXPECT_EQ(child<QComboBox>("ComboBox1")->count(), 16);
    }
}

TEST_P(PurchaseWindow, DeletingAnEmptyDocumentShowsTheNewestOneLeft)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // This purchase has no lines, which is why it can be deleted; the fixture's own has one and is
    // refused further down.
    run("insert into order0 (inv_no, inv_type, inv_date, cust_no) values ('ORD-3000002', '3', '02/01/2567', "
        "'S001')");
    open(3);
    ASSERT_EQ(boxText("DBEdit2"), "ORD-3000002");
    // Deleting asks twice, so both answers are queued. A document with lines is refused after the
    // first question and needs only one.
    messages.answerYes();
    messages.answerYes();
    click("SpeedButton3");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000001");
    EXPECT_EQ(window->session().count(), 1);
    EXPECT_EQ(number("select count(*) from order0"), 1);
    // The counter goes back to the highest number still stored, from 3000002 to 3000001.
    EXPECT_EQ(text("select que_ord_n from que where que_id = 1"), "ORD-3000001");
    // State 4 after a delete: no purchase printed, adding on.
    EXPECT_FALSE(enabled("SpeedButton9"));
    EXPECT_TRUE(enabled("SpeedButton1"));
    // The one left has its line: refused, and the toolbar as it was.
    messages.answerYes();
    click("SpeedButton3");
    EXPECT_EQ(messages.last(), "มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
    EXPECT_EQ(number("select count(*) from order0"), 1);
    // A refused delete changes no button, unlike the delete that went through.
    EXPECT_TRUE(enabled("SpeedButton3"));
}

TEST_P(PurchaseWindow, APurchaseIsAddedSavedBrowsedByPlaceAndEdited)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    click("SpeedButton1");
    // Until it is saved, the new document carries a temporary number.
    EXPECT_TRUE(boxText("DBEdit2").startsWith("TEMP"));
    EXPECT_FALSE(enabled("SpeedButton9"));
    EXPECT_FALSE(enabled("Button18"));
    fillHeader();
    child<QLineEdit>("DBEdit3")->setText("PO-77");
    // No purchase number has been counted yet, so the save asks for the first one. The six digits
    // follow the prefix and the kind: ORD-, 3, 000002.
    messages.answerInput("000002");
    click("Button88");
    ASSERT_EQ(boxText("DBEdit2"), "ORD-3000002") << messages.texts().join(" ").toStdString();
    EXPECT_EQ(text("select cust_no from order0 where inv_no = 'ORD-3000002'"), "S001");
    EXPECT_EQ(text("select ref_order from order0 where inv_no = 'ORD-3000002'"), "PO-77");
    // Places count from 0, so the new purchase is the second of two.
    EXPECT_EQ(window->session().position(), 1);
    EXPECT_EQ(window->session().count(), 2);
    // State 5: printing and the toolbar back, save and cancel off.
    EXPECT_TRUE(enabled("SpeedButton9"));
    EXPECT_TRUE(enabled("SpeedButton1"));
    EXPECT_FALSE(enabled("Button88"));
    EXPECT_FALSE(enabled("SpeedButton6"));
    // Cleared so that the check at the end covers browsing and editing alone, which must ask
    // nothing.
    messages.clear();

    // Button20 goes back to the first place, where Button18 has nothing left to do; Button19 then
    // goes forward again.
    click("Button20");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000001");
    EXPECT_FALSE(enabled("Button18"));
    click("Button19");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000002");
    EXPECT_EQ(boxText("Edit2"), "S001");

    // An edit keeps number and row: only the reference changes, and the count stays at 2.
    click("SpeedButton4");
    EXPECT_TRUE(enabled("Button88"));
    child<QLineEdit>("DBEdit3")->setText("PO-78");
    click("Button88");
    EXPECT_EQ(text("select ref_order from order0 where inv_no = 'ORD-3000002'"), "PO-78");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000002");
    EXPECT_EQ(number("select count(*) from order0"), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" ").toStdString();
}

TEST_P(PurchaseWindow, CancellingAnAddReturnsToTheDocumentShownBefore)
{
    // With two purchases, a return to the one shown before can be told from a jump to the newest.
    run("insert into order0 (inv_no, inv_type, inv_date, cust_no) values ('ORD-3000002', '3', '02/01/2567', "
        "'S001')");
    open(3);
    // Leaves the newest purchase, on which the window opened.
    click("Button20");
    ASSERT_EQ(boxText("DBEdit2"), "ORD-3000001");
    click("SpeedButton1");
    // The unsaved document counts in the list, 2 stored and 1 new, and the cancel takes it out
    // again.
    EXPECT_EQ(window->session().count(), 3);
    click("SpeedButton6");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000001");
    EXPECT_EQ(window->session().position(), 0);
    EXPECT_EQ(window->session().count(), 2);
    // The supplier code can be typed only while a header is added or edited.
    EXPECT_TRUE(child<QLineEdit>("Edit2")->isReadOnly());
    EXPECT_FALSE(enabled("Button88"));
    // State 4 prints no purchase.
    EXPECT_FALSE(enabled("SpeedButton9"));
}

TEST_P(PurchaseWindow, ARefusedSaveKeepsTheTypedWorkAndTheButtons)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    click("SpeedButton1");
    // A name that is not in the staff register.
    fillHeader(QStringLiteral("ไม่มีคนนี้"));
    child<QLineEdit>("DBEdit3")->setText("PO-9");
    click("Button88");
    EXPECT_EQ(messages.last(), "ไม่พบชื่อพนักงานนี้ ในทะเบียนพนักงาน ไม่สามารถบันทึกได้ ...");
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    // Still adding: save and cancel stay on and a second add cannot be started, so the typed work
    // cannot be lost that way.
    EXPECT_FALSE(enabled("SpeedButton1"));
    EXPECT_EQ(boxText("Edit2"), "S001");
    EXPECT_EQ(boxText("DBEdit3"), "PO-9");
    EXPECT_TRUE(boxText("DBEdit2").startsWith("TEMP"));
    // The typed staff name mended, the same work is saved.
    child<QComboBox>("ComboBox3")->setEditText(QStringLiteral("สมชาย ใจดี"));
    // The number is answered only for this second save, the first one having stopped at the staff
    // name.
    messages.answerInput("000002");
    click("Button88");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000002");
    EXPECT_EQ(text("select ref_order from order0 where inv_no = 'ORD-3000002'"), "PO-9");
}

TEST_P(PurchaseWindow, ASaveThatFailsOnAnotherDesksLockKeepsSaveAndCancel)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // A counted number spares the prompt, so the lock message can be the only one.
    run("update que set que_ord_n = 'ORD-3000001' where que_id = 1");
    open(3);
    click("SpeedButton1");
    fillHeader();
    SqlConnection other;
    // The chain stops at the first step that fails. The update leaves the counter as it is but
    // keeps it locked for the open transaction.
    ASSERT_TRUE(other.openOdbc(db->connString()) && other.begin() &&
                other.exec(SqlText("update que set que_ord_n = que_ord_n where que_id = 1")));
    click("Button88");
    // Released before anything is read, so that the checks and the second save are not held up as
    // well.
    other.rollback();
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::Lock)});
    // Only the fixture's purchase: no header was left without a counted number.
    EXPECT_EQ(number("select count(*) from order0"), 1);
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    EXPECT_FALSE(enabled("SpeedButton9"));
    // The same work saved again takes the number after the counter, 3000001 + 1.
    click("Button88");
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000002");
    EXPECT_FALSE(enabled("Button88"));
}

TEST_P(PurchaseWindow, TheLineEditorsSignalsReloadTheLinesAndTotalsAndGiveTheToolbarBack)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    // Opens the line editor for a new line; the toolbar is off as long as it is open.
    click("BitBtn1");
    auto *editor = child<PurchaseLineEditor>("Panel8");
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(enabled("SpeedButton1"));
    EXPECT_FALSE(enabled("SpeedButton2"));
    // The editor stores a line and tells the window.
    LineWriteRequest r = saleLine(3, "ORD-3000001", "2", "P1", "L9");
    r.unitPrice = "20";
    // Stored past the window, which can learn of the line only through the signal below.
    const LineWriteAnswer a = writeLine(context(), r);
    ASSERT_EQ(a.outcome, LineWriteAnswer::Saved);
    // No event loop runs before the checks, so the window has to reload within the emit itself.
    emit editor->lineWritten(a.autoKey, true);
    EXPECT_EQ(window->session().lineCount(), 2);
    // 5 x 6.00 of the fixture and 2 x 20.00.
    EXPECT_EQ(labelText("Label55"), "70.00");
    // The grid moves to the line just written, the second row.
    EXPECT_EQ(child<QTableView>("DBGrid2")->currentIndex().row(), 1);
    // Only this signal gives the toolbar back; a written line alone does not end the editing.
    emit editor->closed();
    EXPECT_TRUE(enabled("SpeedButton1"));
    EXPECT_TRUE(enabled("SpeedButton2"));
}

TEST_P(PurchaseWindow, TheSupplierComesFromItsRegisterOrItsCodeAndTheVatKindsTakeNoDiscount)
{
    ScriptedMessages messages;
    // A discount of 5 and a 30 day term, so that taking over the supplier's terms shows in the
    // header.
    run("update supply set cust_disc = 5, cust_cre = '30 ว.' where cust_no = 'S001'");
    struct Case
    {
        const char *haveVat;
        bool fromRegister;
        const char *discount;
    };
    // The same supplier gives 0 in the VAT kind and 5 without VAT, whether he is picked or typed.
    for (const Case c : {Case{"1", true, "0"}, Case{"0", true, "5"}, Case{"0", false, "5"}}) {
        SCOPED_TRACE(testing::Message() << c.haveVat << (c.fromRegister ? " register" : " code"));
        setHaveVat(c.haveVat);
        reopen(3);
        click("SpeedButton1");
        if (c.fromRegister) {
            click("Button10");
            EXPECT_EQ(G.SupplyPickMode, "1");
            // The register destroys itself after closing, so a plain pointer would be left
            // dangling.
            QPointer<QWidget> suppliers;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TRef_Supply_Sql *>(w))
                    suppliers = w;
            ASSERT_TRUE(suppliers);
            EXPECT_EQ(suppliers->windowModality(), Qt::ApplicationModal);
            // No row is chosen here: closing the register is what hands its current row to the
            // header.
            suppliers->close();
            // Deferred deletes wait for an event loop that does not run in the test, so they are
            // sent by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            child<QLineEdit>("Edit2")->setText("S001");
            // Enter in the code box looks the supplier up without opening the register.
            QTest::keyClick(child<QLineEdit>("Edit2"), Qt::Key_Return);
        }
        EXPECT_EQ(boxText("Edit2"), "S001");
        EXPECT_EQ(boxText("Edit3"), QStringLiteral("ร้านส่ง"));
        EXPECT_EQ(boxText("DBEdit6"), QString::fromLatin1(c.discount));
        EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("30 ว."));
        EXPECT_FALSE(boxText("DBEdit4").isEmpty());
    }
    // Goes on with the window of the last round, still adding and without VAT. The box is emptied
    // so that the name can only come from the register.
    child<QComboBox>("ComboBox3")->setEditText(QString());
    click("Button26");
    EXPECT_EQ(G.SalePickMode, "1");
    closeRegisters<TRef_Sale_Sql>();
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("สมชาย ใจดี"));
    messages.answerInput(QStringLiteral("000002"));
    click("Button88");
    EXPECT_EQ(text("select cust_disc from order0 where inv_no = 'ORD-3000002'").toDouble(), 5);
    // The 30 day term stores 0 here; a cash document would store 1.
    EXPECT_EQ(text("select fg_ok from order0 where inv_no = 'ORD-3000002'").toInt(), 0);
}

// Where the focus is after Enter in `from` (nullptr: nothing focused).
QString focusAfterEnter(QWidget *from)
{
    // The focus moves only inside the active window, so the callers activate it first.
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

TEST_P(PurchaseWindow, EnterInTheHeaderMovesAlongItsBoxesByModeAndVat)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    struct Case
    {
        const char *haveVat;
        bool adding;
        const char *from, *to;
    };
    // Each case starts in one box and names the box that has the focus after Enter; an equal pair
    // means that the focus stays.
    const Case cases[] = {
        {"0", true, "DBEdit2", "DBEdit1"},
        {"0", true, "DBEdit1", "ComboBox1"},
        {"0", true, "ComboBox3", "DBEdit3"},
        {"0", true, "DBEdit3", "DBEdit6"},
        {"0", true, "DBEdit6", "Button88"},
        // Browsing, the discount has no save to go on to.
        {"0", false, "DBEdit6", "DBEdit6"},
        // With VAT the reference is the last box.
        {"1", true, "DBEdit3", "DBEdit3"},
        // No line editor open: the due date keeps the focus.
        {"0", true, "DBEdit4", "DBEdit4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.haveVat << (c.adding ? " add " : " browse ") << c.from);
        // Set before opening, since the window settles its kind on activation.
        setHaveVat(c.haveVat);
        reopen(3);
        // Without an active window there is no focus widget, and each name would come back empty.
        QApplication::setActiveWindow(window);
        if (c.adding)
            click("SpeedButton1");
        EXPECT_EQ(focusAfterEnter(child(c.from)), c.to);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(' ').toStdString();
}

TEST_P(PurchaseWindow, TheTermBoxIsPassedWhileBrowsingAndSetsTheDueDateOnEnter)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    QApplication::setActiveWindow(window);
    auto *term = child<QComboBox>("ComboBox1");
    // While browsing, the term box passes the focus on to the due date instead of keeping it.
    term->setFocus();
    // Stops the test before the next line would follow a null pointer.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DBEdit4");

    click("SpeedButton1");
    fillHeader();
    term->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), term);
    // Kept for comparison: the 30 day term has to give another date than cash.
    const QString cashDue = boxText("DBEdit4");
    // Setting the index in code does not emit activated, so it is the Enter below that is to bring
    // the new date.
    term->setCurrentIndex(term->findText(QStringLiteral("30 ว.")));
    EXPECT_EQ(focusAfterEnter(term), "DBEdit4");
    EXPECT_FALSE(boxText("DBEdit4").isEmpty());
    EXPECT_NE(boxText("DBEdit4"), cashDue);

    // Leaving the staff box gives it back its white.
    auto *staff = child<QComboBox>("ComboBox3");
    // The test paints the box itself, so white afterwards proves that leaving the box resets it.
    QPalette yellow = staff->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    staff->setPalette(yellow);
    staff->setFocus();
    child("DBEdit3")->setFocus();
    EXPECT_EQ(staff->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(' ').toStdString();
}

TEST_P(PurchaseWindow, TheDueDateGoesOnToTheOpenLineEditorsLotAndTheTitlePanelCloses)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    QApplication::setActiveWindow(window);
    // The panel is not shown on opening, yet a click sent to it at the end closes the window and
    // clears the open flag.
    EXPECT_FALSE(shown("Panel5"));
    click("BitBtn1");
    ASSERT_TRUE(child("Panel8")->isVisible());
    // With the editor open Enter goes into its lot box; with the editor closed the due date keeps
    // the focus.
    EXPECT_EQ(focusAfterEnter(child("DBEdit4")), "DBEdit17");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(' ').toStdString();

    click("Panel5");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(G.InstockOpen);
}

TEST_P(PurchaseWindow, TheSupervisorOverrideNeedsTheLineRightAndTheRightPassword)
{
    // Both users have the same password and differ in their rights, so a refusal of the clerk can
    // only come from the right. Passwords are stored hashed, so the row needs PasswordHash::make.
    run(QStringLiteral(
            "insert into market (per_no, usrname, passwd, ac1, ac9) values ('S01', 'boss', '%1', 9, 1)")
            .arg(PasswordHash::make(QStringLiteral("secret"))));
    run(QStringLiteral(
            "insert into market (per_no, usrname, passwd, ac1, ac9) values ('S02', 'clerk', '%1', 1, 0)")
            .arg(PasswordHash::make(QStringLiteral("secret"))));
    struct Case
    {
        const char *user, *password;
        bool allowed;
    };
    // The line right decides, whatever the other rights hold.
    const Case cases[] = {{"boss", "secret", true},
                          {"boss", "wrong", false},
                          {"clerk", "secret", false},
                          {"nobody", "secret", false}};
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        messages.clear();
        // Taken away in each round, since with the right in hand the button would not ask for a
        // user.
        G.CanEditLines = false;
        click("BitBtn2");
        ASSERT_TRUE(shown("Panel17"));
        // The panel opens empty, without the user typed in the round before.
        EXPECT_TRUE(boxText("Edit18").isEmpty());
        child<QLineEdit>("Edit18")->setText(QString::fromUtf8(c.user));
        child<QLineEdit>("Edit19")->setText(QString::fromUtf8(c.password));
        click("Button16");
        EXPECT_EQ(G.CanEditLines, c.allowed);
        EXPECT_EQ(shown("Button15"), c.allowed);
        // An unknown user, a wrong password and a missing right all give the same message.
        EXPECT_EQ(messages.texts(), c.allowed ? QStringList() : QStringList{"ไม่พบข้อมูลผู้มีอำนาจนี้..."});
    }
    click("Button15");
    EXPECT_FALSE(G.CanEditLines);
    EXPECT_FALSE(shown("Panel17"));
}

TEST_P(PurchaseWindow, ThePrintButtonRunsTheLayoutOfTheKindOnPreparedPages)
{
    struct Case
    {
        const char *name;
        int requested;
        const char *haveVat, *view1;
        // The printed form splits the stored number into prefix, kind and counter joined by
        // dashes: TORD6000001 becomes TORD-6-000001, and ORD-3000001, with a dash of its own,
        // ORD--3-000001.
        const char *number, *printed;
        bool preview, numberedPages;
    };
    // VIEW1 chooses between preview and print for the stock in layout, 0 and 1; the order is
    // previewed although its VIEW1 is 1.
    const Case cases[] = {
        {"stock in, preview", 3, "0", "0", "ORD-3000001", "ORD--3-000001", true, true},
        {"stock in, print", 3, "0", "1", "ORD-3000001", "ORD--3-000001", false, true},
        {"order", 5, "1", "1", "TORD6000001", "TORD-6-000001", true, false},
    };
    // Enough lines for more than one page of the stock in/out layout.
    for (int i = 0; i < 40; ++i)
        run(QStringLiteral(
                "insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, price, total, "
                "on_stock, cut_stock, stk_post) values ('ORD-3000001', 'P1', 'สมุด', 'X%1', 1, 6, 6, 6, "
                "'1', '1', 2)")
                .arg(i));
    // An order of kind 6, which is what a request for 5 becomes with VAT.
    run("insert into tmpord (inv_no, inv_type, inv_date, cust_no) values ('TORD6000001', '6', '02/01/2567', "
        "'S001')");
    run("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price, total, stk_post) values "
        "('TORD6000001', 'P1', 'สมุด', 2, 50, 100, 107, 3)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setHaveVat(c.haveVat);
        run(QStringLiteral("update tarnsys set VIEW1 = '%1' where OF_ID = 1").arg(c.view1));
        reopen(c.requested);
        // Another document window activated later sets the shared kind.
        G.DocKind = 1;
        // The runner hands over ownership, so the reports outlive the click and can be laid out
        // here.
        std::vector<std::pair<std::unique_ptr<Report>, bool>> runs;
        window->setReportRunner([&](std::unique_ptr<Report> report, bool preview) {
            runs.emplace_back(std::move(report), preview);
        });
        ASSERT_TRUE(enabled("SpeedButton9"));
        click("SpeedButton9");
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.front().second, c.preview);
        // The kind handed to the print is the window's own, not the 1 just put into G.DocKind.
        EXPECT_EQ(G.PrnDocKind, window->session().kind());
        EXPECT_EQ(G.PrnDocNo, c.number);
        const PreparedReport pages = runs.front().first->preparePages();
        ASSERT_GE(pages.pageCount(), 1);
        EXPECT_TRUE(pages.texts(0).contains(QString::fromLatin1(c.printed)))
            << pages.texts(0).join(" | ").toStdString();
        // The order layout prints no page numbers, so its check ends here.
        if (!c.numberedPages)
            continue;
        // The page count was known before the pages were shown.
        const int n = pages.pageCount();
        EXPECT_GT(n, 1);
        EXPECT_TRUE(pages.texts(0).contains(QStringLiteral("Page 1/%1").arg(n)));
        // Pages count from 0 here and from 1 in print. Both %1 markers take the same n, as in
        // "Page 2/2".
        EXPECT_TRUE(pages.texts(n - 1).contains(QStringLiteral("Page %1/%1").arg(n)));
    }
}

TEST_P(PurchaseWindow, AVatPurchaseIsEnteredThroughTheLineEditorSavedAndPrinted)
{
    // TYPE_VAT 0 puts the VAT on top of the price, VIEW1 0 asks for a preview, and SKIN_RENT 0
    // keeps the registers from opening by themselves.
    run("update tarnsys set TYPE_VAT = '0', VIEW1 = '0', SKIN_RENT = '0' where OF_ID = 1");
    setHaveVat("1");
    ScriptedMessages messages(ScriptedMessages::Strict);
    std::vector<std::unique_ptr<Report>> printed;
    open(3);
    // A request for 3 with VAT on gives kind 4, with its own prefix ORV- and its own first number.
    ASSERT_EQ(window->session().kind(), 4);
    window->setReportRunner(
        [&printed](std::unique_ptr<Report> report, bool) { printed.push_back(std::move(report)); });
    click("SpeedButton1");
    fillHeader();
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    const QString no = boxText("DBEdit2");
    ASSERT_EQ(no, "ORV-4000001") << messages.texts().join(' ').toStdString();
    // Leaves only what the line entry may say for the failure output.
    messages.clear();

    click("BitBtn1");
    auto *editor = child<PurchaseLineEditor>("Panel8");
    ASSERT_TRUE(editor->isVisible());
    const auto box = [editor](const char *name) {
        return editor->findChild<QLineEdit *>(QLatin1String(name));
    };
    const auto type = [&box](const char *name, const QString &typed) {
        QLineEdit *e = box(name);
        e->setFocus();
        // With the text selected, insert replaces it instead of adding to it, and the result goes
        // through the box's validator.
        e->selectAll();
        e->insert(typed);
    };
    type("MaskEdit1", QStringLiteral("P1"));
    // Enter takes the product. Lot, quantity and price are typed after it, so the typed values are
    // the ones that stand.
    QTest::keyClick(box("MaskEdit1"), Qt::Key_Return);
    type("DBEdit17", QStringLiteral("L7"));
    type("Edit5", QStringLiteral("3"));
    type("Edit10", QStringLiteral("12.50"));
    editor->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();

    EXPECT_EQ(number(QStringLiteral("select count(*) from order1 where inv_no = '%1'").arg(no)), 1)
        << messages.texts().join(' ').toStdString();
    // 3 x 12.50 at the product's 7 %, VAT added to the price.
    EXPECT_EQ(text(QStringLiteral("select attrib from order1 where inv_no = '%1'").arg(no)), "L7");
    // A bought lot starts out as being in stock.
    EXPECT_EQ(text(QStringLiteral("select on_stock from order1 where inv_no = '%1'").arg(no)), "1");
    // 37.50 at 7 % is 2.625, stored as 2.63. The header keeps 37.50 as total and 37.50 + 2.63 =
    // 40.13 as the sum to pay.
    EXPECT_EQ(number(QStringLiteral("select tax from order1 where inv_no = '%1'").arg(no)), 2.63);
    EXPECT_EQ(number(QStringLiteral("select total from order0 where inv_no = '%1'").arg(no)), 37.5);
    EXPECT_EQ(number(QStringLiteral("select sum_total from order0 where inv_no = '%1'").arg(no)), 40.13);
    EXPECT_EQ(labelText("Panel3"), "40.13");
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->rowCount(), 1);
    // A saved line closes the editor, and the toolbar comes back without a further click.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(enabled("SpeedButton1"));

    click("SpeedButton9");
    ASSERT_EQ(printed.size(), 1u);
    const QStringList texts = printed.front()->preparePages().texts(0);
    // The page carries the same sum as the header row and the window.
    EXPECT_TRUE(texts.contains(QStringLiteral("40.13"))) << texts.join('|').toStdString();
}

} // namespace

// Runs the tests above once for each backend.
KADRILO_ON_BOTH_BACKENDS(PurchaseWindow);
