// The sales window driven offscreen: activation per kind, a header added,
// numbered, saved, browsed, edited, refused, deleted, the supervisor
// override, the transfer of a partial registration and the Letter print.
#include "documentwindowtest.h"
#include "support/scriptedmessages.h"

#include "core/bahttext.h"
#include "core/globals.h"
#include "documents/cmobile.h"
#include "documents/salelineeditor.h"
#include "layouts/prndo8layout.h"
#include "platform/report/preparedreport.h"
#include "platform/security/passwordhash.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/thaidatebox.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// Works the one window that serves sales, purchases, attendance sheets, quotations and partial
// registrations, and compares widgets, session and rows. A new document starts under a temporary
// number; saving takes the next number from the que table or asks for the first one. Lines are
// stored with writeLine or typed into the line editor, and the window reloads its totals after
// them. A second connection plays another desk that holds a lock or changes a row. For printing, a
// report runner set by the test collects the reports so that their pages can be read.
class SalesWindow : public DocumentWindowTest<Tmobile>
{
protected:
    // Fills a new header the way a user does: the student from the
    // register, the cash term and the staff box.
    void fillHeader(const QString &staff = QStringLiteral("สมชาย ใจดี"))
    {
        // The code is the fixture's student. Purchases look for a supplier instead, so a test that
        // uses this for kind 3 stores a supplier under the same code.
        PickedParty p;
        p.CUST_NO = QStringLiteral("C0000001");
        p.CUST_NAME = QStringLiteral("นักเรียน หนึ่ง");
        p.CUST_CRE = QStringLiteral("สด");
        window->takeParty(p);
        // Has to follow takeParty, which brings the term that the due date depends on.
        window->SetDueDateFromTerm();
        child<QComboBox>("ComboBox3")->setEditText(staff);
    }
    // Another desk inside a transaction that has written the counter row.
    std::unique_ptr<SqlConnection> deskHoldingTheCounter()
    {
        // The transaction is still open on return: the caller rolls it back before reading the
        // tables or saving again. Any failed step gives null, which the tests assert on.
        auto other = std::make_unique<SqlConnection>();
        if (!other->openOdbc(db->connString()) || !other->begin() ||
            !other->exec(SqlText("update que set que_inv_n = que_inv_n where que_id = 1")))
            return nullptr;
        return other;
    }
    QString counter(const char *column) { return text(QStringLiteral("select %1 from que").arg(column)); }
    qlonglong rows(const QString &sql) { return scalar(sql).toLongLong(); }
};

// The VAT labels follow the kind's VAT each time the totals are shown.
struct KindCase
{
    const char *name;
    // What the test asks for; the VAT setting makes the kind below out of it.
    int requested;
    const char *haveVat;
    const char *language;
    int kind;
    const char *title;
    const char *deliveryCaption;
    const char *partyCaption;
    bool printButtons, headerDiscount, vatLabels, remark, deposit, transfer;
};

// VAT turns 1, 3 and 7 into 2, 4 and 8, but 9 becomes 0 and not 10. Only the two sale kinds show
// the print buttons. The header discount is hidden for kinds 2 and 0, while 4 and 8 show it
// together with the VAT labels.
const KindCase kindCases[] = {
    {"Sale", 1, "0", "0", 1, "ลงทะเบียนเรียน / ขายสินค้า ระบบเหมาจ่าย", "ใบส่งของ", "รหัสนักเรียน", true, true, false,
     false, false, false},
    {"SaleWithVat", 1, "1", "0", 2, "ลงทะเบียนเรียน / ขายสินค้า ระบบภาษีมูลค่าเพิ่ม", "ใบส่งสินค้า/กำกับ", "รหัสนักเรียน",
     true, false, true, false, false, false},
    {"SaleInEnglish", 1, "0", "1", 1, "Registration/Sale (no vat) ", "Delivery", "Student Id.", true, true,
     false, false, false, false},
    {"PurchaseWithVat", 3, "1", "0", 4, "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "ใบนำเข้า", "รหัสผู้ขาย", false, true, true,
     true, false, false},
    {"Attendance", 7, "0", "0", 7, "ใบเข้าเรียน", "ใบเข้าเรียน", "รหัสนักเรียน", false, true, false, false, false,
     false},
    {"Quotation", 7, "1", "0", 8, "ใบเสนอราคา", "ใบเสนอราคา", "รหัสนักเรียน", false, true, true, false, false,
     false},
    {"Partial", 9, "0", "0", 9, "ลงทะเบียนบางส่วน", "", "รหัสนักเรียน", false, true, false, true, true, true},
    {"PartialWithVat", 9, "1", "0", 0, "ลงทะเบียนบางส่วน", "", "รหัสนักเรียน", false, false, true, true, true,
     true},
};

TEST_P(SalesWindow, ActivationResolvesTheKindAndShowsItsCaptionsAndParts)
{
    for (const KindCase &c : kindCases) {
        SCOPED_TRACE(c.name);
        setHaveVat(c.haveVat);
        run(QStringLiteral("update tarnsys set LANGQUE = '%1' where OF_ID = 1").arg(c.language));
        // Row and global are set together before opening, so the window finds one language
        // wherever it looks.
        G.setLanguageFlag(QString::fromLatin1(c.language));
        open(c.requested);
        EXPECT_EQ(window->session().kind(), c.kind);
        // The resolved kind is also left in G for the rest of the program.
        EXPECT_EQ(G.DocKind, c.kind);
        EXPECT_TRUE(G.MobileOpen);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        // The caption is compared even where the button is hidden; the partial kinds have none.
        EXPECT_EQ(child<QAbstractButton>("SpeedButton9")->text(), QString::fromUtf8(c.deliveryCaption));
        EXPECT_EQ(labelText("Label17"), QString::fromUtf8(c.partyCaption));
        EXPECT_EQ(shown("SpeedButton9"), c.printButtons);
        EXPECT_EQ(shown("SpeedButton10"), c.printButtons);
        EXPECT_EQ(shown("Edit8"), c.headerDiscount);
        EXPECT_EQ(shown("Label16"), c.vatLabels);
        EXPECT_EQ(shown("Edit20"), c.remark);
        EXPECT_EQ(shown("SpeedButton8"), c.deposit);
        EXPECT_EQ(shown("SpeedButton11"), c.transfer);
        // An empty kind: nothing to step to or delete, add is ready.
        EXPECT_FALSE(enabled("SpeedButton3"));
        // Purchases are in the table with VAT only: the fixture stores one of kind 3, and the list
        // would not be empty.
        EXPECT_FALSE(enabled("DBNavigator1"));
        EXPECT_TRUE(enabled("SpeedButton1"));
        EXPECT_FALSE(enabled("Button88"));
        const QString firstTerm = child<QComboBox>("ComboBox1")->itemText(0);
        EXPECT_EQ(firstTerm, c.language[0] == '1' ? QStringLiteral("Cash") : QStringLiteral("สด"));
        // Destroying the window clears the open flag and makes room for the next round.
        delete window.data();
        EXPECT_FALSE(G.MobileOpen);
    }
}

TEST_P(SalesWindow, ASecondActivationChangesNothing)
{
    open(1);
    // Stored after the window has read its list, which is still empty.
    const QString first = addHeader(1);
    // Reading again here would show the new header and fill the number box.
    window->activate();
    // The list was read once: the header saved since is not shown.
    EXPECT_TRUE(boxText("DBEdit2").isEmpty());
    EXPECT_FALSE(first.isEmpty());
}

TEST_P(SalesWindow, ANewHeaderIsNumberedAfterTheFirstNumberPromptAndSavedWithZeroTotals)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(1);
    click("SpeedButton1");
    // Stands in until the save gives the final number.
    EXPECT_TRUE(boxText("DBEdit2").startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(window->session().modeWord(), "add");
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    EXPECT_FALSE(enabled("SpeedButton1"));
    EXPECT_TRUE(enabled("Button10"));
    // A line needs a stored header to belong to, so adding lines is hidden until the save.
    EXPECT_FALSE(shown("BitBtn1"));
    fillHeader();
    // Stored as earn. It comes off a total of 0, so payable becomes 0 - 50 = -50.
    child<QLineEdit>("Edit16")->setText(QStringLiteral("50"));
    // Queued before the click, as the save asks for the number at once. 000005 becomes INV-, 1,
    // 000005.
    messages.answerInput(QStringLiteral("000005"));
    click("Button88");
    ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(messages.shown().front().kind, Messages::Kind::Input);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก")));
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000005");
    // The counter holds the last number given out, not the next one.
    EXPECT_EQ(counter("que_inv_n"), "INV-1000005");
    EXPECT_EQ(window->session().modeWord(), "normal");
    EXPECT_EQ(text("select cust_no from invoice where inv_no = 'INV-1000005'"), "C0000001");
    EXPECT_EQ(text("select sale_no from invoice where inv_no = 'INV-1000005'"), "S01");
    EXPECT_EQ(number("select sum_total from invoice where inv_no = 'INV-1000005'"), 0);
    EXPECT_EQ(number("select earn from invoice where inv_no = 'INV-1000005'"), 50);
    EXPECT_EQ(number("select payable from invoice where inv_no = 'INV-1000005'"), -50);
    // A cash sale is stored with 1; a credit term gives 0.
    EXPECT_EQ(text("select fg_ok from invoice where inv_no = 'INV-1000005'").toInt(), 1);
    // The browse state after a save.
    EXPECT_FALSE(enabled("Button88"));
    EXPECT_FALSE(enabled("SpeedButton6"));
    EXPECT_TRUE(enabled("SpeedButton1"));
    EXPECT_TRUE(enabled("SpeedButton4"));
    EXPECT_TRUE(shown("BitBtn1"));
    // The party can be changed only while adding or editing.
    EXPECT_FALSE(enabled("Button10"));
    EXPECT_TRUE(child<QLineEdit>("Edit2")->isReadOnly());
    // The saved document is handed to the print globals without a print button being pressed.
    EXPECT_EQ(G.PrnDocNo, "INV-1000005");

    // The next one follows the counter without a prompt, and takes nothing
    // of the billing and payment marks of the one shown before.
    run("update invoice set get_bill = '15/01/2570', money_ok = '20/01/2570', fg_money = 1, fg_end = '1' "
        "where inv_no = 'INV-1000005'");
    click("Button22"); // refresh: the marks are loaded with the document
    click("SpeedButton1");
    fillHeader();
    click("Button88");
    // One after the counter, 1000005 + 1, and no answer was queued for it.
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000006");
    EXPECT_EQ(text("select get_bill from invoice where inv_no = 'INV-1000006'"), "");
    EXPECT_EQ(text("select money_ok from invoice where inv_no = 'INV-1000006'"), "");
    EXPECT_EQ(number("select fg_money from invoice where inv_no = 'INV-1000006'"), 0);
    EXPECT_EQ(text("select fg_end from invoice where inv_no = 'INV-1000006'"), "0");
}

TEST_P(SalesWindow, AFirstNumberThatIsNoSixDigitNumberSavesNothing)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(1);
    click("SpeedButton1");
    fillHeader();
    // Two digits where six are wanted.
    messages.answerInput(QStringLiteral("12"));
    click("Button88");
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")));
    // The reason comes first and the general refusal last.
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
    EXPECT_EQ(rows("select count(*) from invoice"), 0);
    // Nothing was stored, and the window is still adding, so the save can be tried again.
    EXPECT_EQ(window->session().modeWord(), "add");
    EXPECT_TRUE(enabled("Button88"));
}

TEST_P(SalesWindow, ARefusedSaveKeepsTheTypedWorkAndTheButtons)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // The stored header also sets the counter, so the save asks for no number and the staff
    // message is the only one.
    addHeader(1);
    open(1);
    click("SpeedButton1");
    // Kept to show that the refused save does not renumber the new document.
    const QString temp = boxText("DBEdit2");
    fillHeader(QStringLiteral("ไม่มีคนนี้"));
    child<QLineEdit>("DBEdit3")->setText(QStringLiteral("REF-1"));
    click("Button88");
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::StaffUnknown)});
    EXPECT_EQ(window->session().modeWord(), "add");
    EXPECT_EQ(boxText("DBEdit2"), temp);
    EXPECT_EQ(boxText("Edit2"), "C0000001");
    EXPECT_EQ(boxText("DBEdit3"), "REF-1");
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    // The refused save used up no number, which is why the next one gets 1000002 without a gap.
    EXPECT_EQ(counter("que_inv_n"), "INV-1000001");
    // Mended, the same work saves.
    child<QComboBox>("ComboBox3")->setEditText(QStringLiteral("สมชาย ใจดี"));
    click("Button88");
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000002");
    EXPECT_EQ(text("select ref_order from invoice where inv_no = 'INV-1000002'"), "REF-1");
}

TEST_P(SalesWindow, CancelReturnsToTheDocumentShownBeforeTheAdd)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    addHeader(1);
    addHeader(1);
    open(1);
    // Leaves the newest document, so the cancel cannot pass by simply showing the last one.
    click("NavFirst");
    click("SpeedButton1");
    // Moving in the list while adding keeps the new document.
    const QString temp = boxText("DBEdit2");
    // While adding, the session refuses to move, and going to a number changes nothing either; a
    // move would drop the typed header.
    EXPECT_FALSE(window->session().next());
    window->goToDocument(QStringLiteral("INV-1000002"));
    EXPECT_EQ(boxText("DBEdit2"), temp);
    click("SpeedButton6");
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000001");
    EXPECT_EQ(window->session().modeWord(), "normal");
    // The unsaved document never reached the table.
    EXPECT_EQ(rows("select count(*) from invoice"), 2);
    EXPECT_FALSE(enabled("Button88"));
}

TEST_P(SalesWindow, TheNavigatorBrowsesTheKindsNumbersOnly)
{
    addHeader(1);
    addHeader(1);
    addHeader(1);
    addHeader(2); // another kind in the same table
    // Kind 2 is stored in the same table but must not turn up in the list of kind 1.
    open(1);
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000003");
    // The header stores codes; student and staff are shown by the names in their registers.
    EXPECT_EQ(boxText("Edit3"), QStringLiteral("นักเรียน หนึ่ง"));
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("สมชาย ใจดี"));
    // At either end a further step stays where it is: prior on the first and next on the last keep
    // the number.
    const std::pair<const char *, const char *> moves[] = {
        {"NavPrior", "INV-1000002"}, {"NavFirst", "INV-1000001"}, {"NavPrior", "INV-1000001"},
        {"NavNext", "INV-1000002"},  {"NavLast", "INV-1000003"},  {"NavNext", "INV-1000003"}};
    for (const auto &[button, expected] : moves) {
        click(button);
        EXPECT_EQ(boxText("DBEdit2"), expected) << button;
    }
}

TEST_P(SalesWindow, AnEditedHeaderIsStoredUnderItsNumber)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString no = addHeader(1);
    // The time of the first save, which an edit must leave alone.
    const QString time = text("select inv_time from invoice");
    open(1);
    click("SpeedButton4");
    EXPECT_EQ(window->session().modeWord(), "edit");
    EXPECT_TRUE(enabled("Button88"));
    child<QLineEdit>("DBEdit3")->setText(QStringLiteral("REF-9"));
    // Typed only, without Enter or a choice from the list, so the save has to get the due date
    // right by itself.
    child<QComboBox>("ComboBox1")->setEditText(QStringLiteral("30 ว."));
    click("Button88");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(boxText("DBEdit2"), no);
    EXPECT_EQ(rows("select count(*) from invoice"), 1);
    EXPECT_EQ(text("select ref_order from invoice"), "REF-9");
    EXPECT_EQ(text("select cust_cre from invoice"), QStringLiteral("30 ว."));
    // Changes with the term: cash gives 1, the 30 day credit gives 0.
    EXPECT_EQ(text("select fg_ok from invoice").toInt(), 0);
    // 30 days after 15/06/2567, June having 30 days.
    EXPECT_EQ(text("select due_date from invoice"), "15/07/2567");
    EXPECT_EQ(text("select inv_time from invoice"), time);
    EXPECT_EQ(window->session().modeWord(), "normal");
}

TEST_P(SalesWindow, DeletingTheNewestDocumentRebuildsTheCounter)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    addHeader(1);
    addHeader(1);
    open(1);
    // Two questions, two answers; the header goes only when both are yes.
    messages.answerYes();
    messages.answerYes();
    click("SpeedButton3");
    EXPECT_EQ(rows("select count(*) from invoice where inv_no = 'INV-1000002'"), 0);
    // Rebuilt from the numbers left, so 1000002 is free again.
    EXPECT_EQ(counter("que_inv_n"), "INV-1000001");
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000001");
    EXPECT_TRUE(enabled("SpeedButton1"));

    // No to the second question keeps the header; the counter is rebuilt.
    run("update que set que_inv_n = 'INV-1000099'");
    messages.answerYes();
    messages.answerNo();
    // Here the counter had been set to 1000099 with one header stored, and it comes back to
    // 1000001 although nothing is deleted.
    click("SpeedButton3");
    EXPECT_EQ(rows("select count(*) from invoice"), 1);
    EXPECT_EQ(counter("que_inv_n"), "INV-1000001");

    // A document with lines is refused before the second question.
    ASSERT_EQ(writeLine(context(), saleLine(1, "INV-1000001", "1")).outcome, LineWriteAnswer::Saved);
    // Keeps the refusal apart from the earlier questions; one answer is enough, as the second
    // question never comes.
    messages.clear();
    messages.answerYes();
    click("SpeedButton3");
    EXPECT_EQ(messages.last(), QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    EXPECT_EQ(rows("select count(*) from invoice"), 1);
}

TEST_P(SalesWindow, TheLinesAndTotalsOfTheDocumentAreShown)
{
    setHaveVat("1");
    const QString no = addHeader(2);
    // Three at the default price of 10.00 make 30.00.
    ASSERT_EQ(writeLine(context(), saleLine(2, no, "3")).outcome, LineWriteAnswer::Saved);
    auto line = saleLine(2, no, "2", "P2", "");
    // The price may be typed with thousands separators: 2 x 1,500.00 makes 3,000.00.
    line.unitPrice = QStringLiteral("1,500.00");
    ASSERT_EQ(writeLine(context(), line).outcome, LineWriteAnswer::Saved);
    open(2);
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->rowCount(), 2);
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->index(1, 6).data().toString(), "1,500.00");
    // 30.00 + 3,000.00, VAT 2.10 + 210.00.
    EXPECT_EQ(labelText("Label55"), "3,030.00");
    // 7 % of each line, 2.10 and 210.00; with the 3,030.00 before VAT the grand total is 3,242.10.
    EXPECT_EQ(labelText("Label16"), "212.10");
    EXPECT_EQ(labelText("Panel3"), "3,242.10");
    EXPECT_TRUE(shown("Label16"));
    EXPECT_FALSE(shown("Edit8"));
}

TEST_P(SalesWindow, ALineIsDeletedOnlyWithTheLineRightAndTheHeaderFollows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString no = addHeader(1);
    // Takes all 5 of the lot, so its flag drops to 0 and the delete below can be seen to raise it
    // again.
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "5")).outcome, LineWriteAnswer::Saved);
    EXPECT_EQ(text("select on_stock from order1"), "0");
    open(1);
    EXPECT_EQ(labelText("Panel3"), "50.00");
    // Without the right the button opens the supervisor panel instead of deleting.
    G.CanEditLines = false;
    click("BitBtn2");
    EXPECT_TRUE(shown("Panel17"));
    EXPECT_EQ(rows("select count(*) from invoice1"), 1);

    G.CanEditLines = true;
    messages.answerYes();
    click("BitBtn2");
    // One question and one notice, in this order; only the first takes an answer.
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("ลบรายการแล้ว...")}));
    EXPECT_EQ(rows("select count(*) from invoice1"), 0);
    // The goods of the deleted line are back in the lot.
    EXPECT_EQ(text("select on_stock from order1"), "1");
    // The stored total follows the lines, from 50 to 0, without a header save by the user.
    EXPECT_EQ(number("select sum_total from invoice"), 0);
    EXPECT_EQ(labelText("Panel3"), "0.00");
    EXPECT_EQ(window->session().modeWord(), "normal");
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->rowCount(), 0);

    // The line edit button of a document without lines.
    click("BitBtn3");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่มีรายการแก้ไข..."));
    // A free-text line cannot be edited; a product line opens the editor
    // with the toolbar off.
    auto freeText = saleLine(1, no, "1", "", "");
    // Neither product nor lot code: the name alone makes the line.
    freeText.freeName = QStringLiteral("ค่าเอกสาร");
    ASSERT_EQ(writeLine(context(), freeText).outcome, LineWriteAnswer::Saved);
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "1")).outcome, LineWriteAnswer::Saved);
    // The lines were stored past the window, so it has to read them again.
    click("Button22");
    auto *grid = child<QTableView>("DBGrid2");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // The current row decides which line is edited. Row 0 is the free text and row 1 the product,
    // in the order they were stored.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    click("BitBtn3");
    EXPECT_EQ(messages.last(), QStringLiteral("รายการนี้ไม่สามารถแก้ไขได้ ต้องลบอกกแล้วเพิ่มใหม่..."));
    EXPECT_FALSE(shown("Panel8"));
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click("BitBtn3");
    EXPECT_TRUE(shown("Panel8"));
    // Off while the line editor is open, as when a line is added.
    EXPECT_FALSE(enabled("SpeedButton1"));
}

TEST_P(SalesWindow, TheSupervisorOverrideNeedsTheLineRightAndTheRightPassword)
{
    // The two users differ in the last right alone, so that one has to decide about changing
    // lines.
    run(QStringLiteral(
            "insert into market (per_no, usrname, passwd, ac1, ac9) values ('S01', 'boss', '%1', 1, 1)")
            .arg(PasswordHash::make(QStringLiteral("secret"))));
    run(QStringLiteral(
            "insert into market (per_no, usrname, passwd, ac1, ac9) values ('S02', 'clerk', '%1', 1, 0)")
            .arg(PasswordHash::make(QStringLiteral("secret"))));
    struct Case
    {
        const char *user, *password;
        bool allowed;
    };
    // The name with an apostrophe has to come out as simply unknown; pasted into a statement as it
    // is, it would end the string too early.
    const Case cases[] = {{"boss", "secret", true},
                          {"boss", "wrong", false},
                          {"clerk", "secret", false},
                          {"nobody", "secret", false},
                          {"bo'ss", "secret", false}};
    ScriptedMessages messages(ScriptedMessages::Strict);
    addHeader(1);
    open(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        messages.clear();
        // With the right still set from an earlier round, the button would not ask for a user.
        G.CanEditLines = false;
        click("BitBtn3");
        ASSERT_TRUE(shown("Panel17"));
        EXPECT_TRUE(boxText("Edit21").isEmpty());
        child<QLineEdit>("Edit21")->setText(QString::fromUtf8(c.user));
        child<QLineEdit>("Edit22")->setText(QString::fromUtf8(c.password));
        click("Button15");
        EXPECT_EQ(G.CanEditLines, c.allowed);
        // The button that gives the right back appears only once it has been granted.
        EXPECT_EQ(shown("Button17"), c.allowed);
        EXPECT_EQ(messages.texts().isEmpty(), c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(messages.last(), QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
        }
    }
    // The withdraw button ends the override.
    G.CanEditLines = false;
    // The last round was refused, so a new override is needed before there is a right to withdraw.
    click("BitBtn3");
    child<QLineEdit>("Edit21")->setText(QStringLiteral("boss"));
    child<QLineEdit>("Edit22")->setText(QStringLiteral("secret"));
    click("Button15");
    ASSERT_TRUE(G.CanEditLines);
    click("Button17");
    EXPECT_FALSE(G.CanEditLines);
    EXPECT_FALSE(shown("Panel17"));
}

TEST_P(SalesWindow, APartialRegistrationIsTransferredIntoAFullOne)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Sets the sales counter to 1000001, so the transfer gets 1000002 without asking.
    addHeader(1);
    const QString partial = addHeader(9);
    // 1 + 1 + 2 = 4 of the 5 in the lot, so each line is accepted.
    for (const char *qty : {"1", "1", "2"})
        ASSERT_EQ(writeLine(context(), saleLine(9, partial, QString::fromLatin1(qty))).outcome,
                  LineWriteAnswer::Saved);
    // Values that a new header would not have by itself, to see which of them the transfer carries
    // over.
    run("update invoice set p_bill = 'KEEP', fg_ok = 2, payable = 33, earn = 10 where inv_no = "
        "'BOOK9000001'");
    // Noted to show that removing the partial registration does not wind its own counter back.
    const QString bookCounter = counter("que_book_n");
    open(9);
    ASSERT_EQ(boxText("DBEdit2"), partial);
    click("SpeedButton11");
    EXPECT_EQ(
        messages.texts(),
        QStringList{QStringLiteral("โอนข้อมูลลงทะเบียนบางส่วนเป็นใบลงทะเบียนเต็ม เลขที่ INV-1000002 เรียบร้อยแล้ว ...")});
    // Header and lines have both left the old number, and the three lines stand under the new one.
    EXPECT_EQ(rows("select count(*) from invoice where inv_no = 'BOOK9000001'"), 0);
    EXPECT_EQ(rows("select count(*) from invoice1 where inv_no = 'BOOK9000001'"), 0);
    EXPECT_EQ(rows("select count(*) from invoice1 where inv_no = 'INV-1000002'"), 3);
    const QString h = QStringLiteral(" from invoice where inv_no = 'INV-1000002'");
    // The old number is kept as the reference of the new registration.
    EXPECT_EQ(text("select ref_order" + h), partial);
    EXPECT_EQ(text("select inv_type" + h), "1");
    EXPECT_EQ(text("select cust_cre" + h), QStringLiteral("สด"));
    EXPECT_EQ(text("select get_bill" + h), "9");
    // earn starts again at 0 in place of 10, while payable keeps its 33 and is not worked out
    // anew.
    EXPECT_EQ(number("select earn" + h), 0);
    EXPECT_EQ(text("select p_bill" + h), "KEEP");
    EXPECT_EQ(text("select fg_ok" + h).toInt(), 2);
    EXPECT_EQ(number("select payable" + h), 33);
    EXPECT_EQ(counter("que_inv_n"), "INV-1000002");
    EXPECT_EQ(counter("que_book_n"), bookCounter);
    // The window goes on in the full kind, on the new registration.
    EXPECT_EQ(window->session().kind(), 1);
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000002");
}

TEST_P(SalesWindow, TheTransferOfNothingChangesNothing)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // No partial registration is stored, so there is no document to transfer and the window stays
    // in its kind.
    open(9);
    click("SpeedButton11");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่มีรายการ....")});
    EXPECT_EQ(window->session().kind(), 9);
}

TEST_P(SalesWindow, TheDeliveryButtonPrintsTheLetterLayoutWithTheAmountInWords)
{
    setHaveVat("1");
    // LINE5 picks the layout, 3 being the Letter one, and VIEW1 0 asks for a preview.
    run("update tarnsys set LINE5 = '3', VIEW1 = '0' where OF_ID = 1");
    const QString no = addHeader(2);
    // 3 x 10.00 and 7 % VAT make 32.10, the amount looked for on the pages.
    ASSERT_EQ(writeLine(context(), saleLine(2, no, "3")).outcome, LineWriteAnswer::Saved);
    std::vector<std::pair<std::unique_ptr<Report>, bool>> runs;
    open(2);
    // Takes the place of the real output: the report is kept and its pages are laid out by the
    // test.
    window->setReportRunner([&runs](std::unique_ptr<Report> report, bool preview) {
        runs.emplace_back(std::move(report), preview);
    });
    click("SpeedButton9");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs.front().second);
    // Only looks at the report; runs still owns it.
    auto *layout = dynamic_cast<TfPrnDO8 *>(runs.front().first.get());
    ASSERT_NE(layout, nullptr);
    const PreparedReport pages = layout->preparePages();
    ASSERT_GE(pages.pageCount(), 1) << layout->lastError().toStdString();
    const QStringList texts = pages.texts(0);
    // The words stand in angle brackets and are made from the same total as the figures.
    EXPECT_TRUE(
        texts.contains(QStringLiteral("<") + BahtTextThai(QStringLiteral("32.10")) + QStringLiteral(">")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("32.10")));
    EXPECT_EQ(G.PrnDocNo, no);
    // 1 marks the delivery; the receipt hands over 2 and the set 0.
    EXPECT_EQ(G.PrnDocType, 1);
    EXPECT_EQ(G.PrnRowNo, "1");
    EXPECT_EQ(G.PrnAttribLine, "0");

    // The receipt button of another layout number runs that number's layout
    // on the same document.
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Destroys the first report, so layout must not be used from here on.
    runs.clear();
    run("update tarnsys set LINE5 = '0' where OF_ID = 1");
    // A new window is opened after the change of layout number, and the runner belongs to the
    // window, so it has to be set again.
    delete window.data();
    open(2);
    window->setReportRunner([&runs](std::unique_ptr<Report> report, bool preview) {
        runs.emplace_back(std::move(report), preview);
    });
    click("SpeedButton10");
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    // The cast gives null when the layout is of another class.
    EXPECT_EQ(dynamic_cast<TfPrnDO8 *>(runs.front().first.get()), nullptr);
    const PreparedReport receipt = runs.front().first->preparePages();
    ASSERT_GE(receipt.pageCount(), 1);
    EXPECT_TRUE(receipt.texts(0).contains(QStringLiteral("32.10")))
        << receipt.texts(0).join('|').toStdString();
}

TEST_P(SalesWindow, TheRegistersOpenedFromTheHeaderHandTheirRowBack)
{
    // Not strict here: this test looks at what the registers hand back, not at the messages.
    ScriptedMessages messages;
    open(1);
    click("SpeedButton1");
    click("Button10");
    EXPECT_EQ(G.CustPickMode, "1");
    // Becomes null once the register is destroyed, which is checked after the deferred deletes.
    QPointer<QWidget> students = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TRef_Cust_Sql *>(w))
            students = w;
    ASSERT_TRUE(students);
    EXPECT_EQ(students->windowModality(), Qt::ApplicationModal);
    // Closing is enough: the row the register stands on goes to the header.
    students->close();
    // close only schedules the destruction, and no event loop runs to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(students);
    EXPECT_EQ(boxText("Edit2"), "C0000001");
    EXPECT_EQ(boxText("Edit3"), QStringLiteral("นักเรียน หนึ่ง"));
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("สด"));
    // A cash document is due on its own date.
    EXPECT_EQ(boxText("DBEdit4"), child<ThaiDateBox>("DBEdit1")->dateText());

    child<QComboBox>("ComboBox3")->setEditText(QString());
    click("Button27");
    // This window sets mode 2 for the staff register, where the purchase window sets 1.
    EXPECT_EQ(G.SalePickMode, "2");
    closeRegisters<TRef_Sale_Sql>();
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("สมชาย ใจดี"));
    // What the registers handed back saves as it is.
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    // The box shows a name, but the header stores the staff number.
    EXPECT_EQ(text("select sale_no from invoice"), "S01");
    EXPECT_EQ(text("select cust_no from invoice"), "C0000001");
}

TEST_P(SalesWindow, APurchaseTakesItsSupplierAndIsStoredAmongThePurchases)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    run("insert into supply (cust_no, cust_name, cust_cre) values ('V01', 'ร้านส่ง', '30 ว.')");
    open(3);
    click("SpeedButton1");
    click("Button10");
    EXPECT_EQ(G.SupplyPickMode, "1");
    // The loop runs over a copied list, and the closed register is destroyed only by the deferred
    // deletes after it, so the pointers hold until then. Unlike the student register this one is
    // not modal.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TRef_Supply_Sql *>(w)) {
            EXPECT_EQ(w->windowModality(), Qt::NonModal);
            w->close();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxText("Edit3"), QStringLiteral("ร้านส่ง"));
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("30 ว."));
    // The counter holds no purchase number yet: the series starts after the
    // purchase already stored.
    messages.answerInput(QStringLiteral("000002"));
    click("Button88");
    // Purchases go to order0 and count in que_ord_n, apart from the sales.
    EXPECT_EQ(text("select inv_no from order0 where cust_no = 'V01'"), "ORD-3000002");
    EXPECT_EQ(text("select fg_ok from order0 where cust_no = 'V01'").toInt(), 0);
    EXPECT_EQ(counter("que_ord_n"), "ORD-3000002");
    // Shown again from the list with the supplier's name.
    EXPECT_EQ(boxText("DBEdit2"), "ORD-3000002");
    // The name comes from the supplier register, not from the students.
    EXPECT_EQ(boxText("Edit3"), QStringLiteral("ร้านส่ง"));
}

TEST_P(SalesWindow, TheLineEditorsSignalsReloadTheLinesAndStoreTheHeaderAgain)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString no = addHeader(1);
    // 5 x 10.00, the 50.00 that the discount is taken from.
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "5")).outcome, LineWriteAnswer::Saved);
    open(1);
    // The header discount is typed in a header edit and stored by its save.
    click("SpeedButton4");
    // The discount belongs to the header, so it can be typed only after the edit button: 50 - 5 =
    // 45.
    child<QLineEdit>("Edit8")->setText(QStringLiteral("5"));
    click("Button88");
    EXPECT_EQ(number("select sum_total from invoice"), 45);
    EXPECT_EQ(labelText("Panel3"), "45.00");

    click("BitBtn1");
    auto *editor = child<SaleLineEditor>("Panel8");
    EXPECT_FALSE(enabled("SpeedButton1"));
    EXPECT_FALSE(enabled("SpeedButton2"));
    // The editor writes a line through the engine and tells the window.
    auto line = saleLine(1, no, "1", "P2", "");
    ASSERT_EQ(writeLine(context(), line).outcome, LineWriteAnswer::Saved);
    // Hands over the key of the line just stored, by which the window can find it and make it
    // current.
    emit editor->lineWritten(lastLineAuto("invoice1", no), true);
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->rowCount(), 2);
    EXPECT_EQ(child<QTableView>("DBGrid2")->currentIndex().row(), 1);
    // 50 + 10 for the new line, less the discount of 5, which the reload must not lose.
    EXPECT_EQ(labelText("Panel3"), "55.00");
    // The save after the accept stores the header as the desk has it now.
    G.OfficeNo = QStringLiteral("002");
    // The office number was changed just before, so finding 002 in the row proves that this signal
    // stores the header again.
    emit editor->accepted();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(text("select of_no from invoice"), "002");
    EXPECT_EQ(number("select sum_total from invoice"), 55);
    EXPECT_EQ(number("select discount from invoice"), 5);
    EXPECT_EQ(window->session().modeWord(), "normal");
    // The toolbar waits for the editor to close; neither the written line nor the header save
    // brings it back.
    emit editor->closed();
    EXPECT_TRUE(enabled("SpeedButton1"));
    EXPECT_TRUE(enabled("SpeedButton2"));
}

TEST_P(SalesWindow, AHeaderAnotherDeskChangedIsNotOverwritten)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    addHeader(1);
    open(1);
    click("SpeedButton4");
    child<QLineEdit>("DBEdit3")->setText(QStringLiteral("MINE"));
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString()));
    // Runs outside a transaction and is stored at once, so the save meets a changed row and not a
    // lock.
    ASSERT_TRUE(other.exec(SqlText("update invoice set ref_order = 'THEIRS'")));
    // The save notices that the row is no longer the one that was loaded, and writes nothing.
    click("Button88");
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::HeaderChanged)});
    EXPECT_EQ(text("select ref_order from invoice"), "THEIRS");
    EXPECT_EQ(window->session().modeWord(), "edit");
    EXPECT_TRUE(enabled("Button88"));
    // The typed text stays, so the user can still see what was not stored.
    EXPECT_EQ(boxText("DBEdit3"), "MINE");
    // Giving up the edit reads the row again, and with it the other desk's value.
    click("SpeedButton6");
    EXPECT_EQ(boxText("DBEdit3"), "THEIRS");
}

TEST_P(SalesWindow, TheAmountBoxesTakeOnlyAmountsOfZeroOrMore)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(1);
    click("SpeedButton1");
    auto *discount = child<QLineEdit>("Edit8");
    // A negative amount and plain text both become 0.00; a thousands separator is accepted and
    // dropped from the text.
    const std::pair<const char *, const char *> cases[] = {
        {"-5", "0.00"}, {"abc", "0.00"}, {"1,250.50", "1250.50"}};
    for (const auto &[typed, shownText] : cases) {
        SCOPED_TRACE(typed);
        discount->setText(QString::fromLatin1(typed));
        // setText does not emit this signal, which normally comes with Enter or on leaving the
        // box.
        emit discount->editingFinished();
        EXPECT_EQ(discount->text(), QString::fromLatin1(shownText));
    }
    // One message for the three inputs: of the two that fall back to zero, one does so silently.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Data Error...")});
}

TEST_P(SalesWindow, TheRewardPointsOfTheCustomerAreShownWithTheDocument)
{
    const QString first = addHeader(1);
    addHeader(1);
    // There is no where clause, so both sales get the amount: 2 x 1200.4 = 2400.8 points.
    run("update invoice set after_discount = 1200.4");
    open(1);
    EXPECT_EQ(labelText("lblPoint"), "2,401");
    // The print gets the exact sum, while the label shows it rounded to 2,401.
    EXPECT_DOUBLE_EQ(G.PrnPoints, 2400.8);
    // The panel stays up when another document of the list is shown.
    window->goToDocument(first);
    EXPECT_EQ(boxText("DBEdit2"), first);
    EXPECT_TRUE(shown("Panel2"));
}

TEST_P(SalesWindow, InEnglishTheTermsAndTheFirstNumberPromptAreEnglish)
{
    run("update tarnsys set LANGQUE = '1' where OF_ID = 1");
    G.setLanguageFlag(QStringLiteral("1"));
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(1);
    click("SpeedButton1");
    fillHeader();
    // A fixed date, so the due date does not depend on the day the test runs.
    child<ThaiDateBox>("DBEdit1")->setDateText(QStringLiteral("15/06/2567"));
    auto *term = child<QComboBox>("ComboBox1");
    term->setCurrentIndex(term->findText(QStringLiteral("30 D.")));
    // Setting the index in code does not count as a choice by the user, so the signal is sent by
    // hand.
    emit term->activated(term->currentIndex());
    EXPECT_EQ(boxText("DBEdit4"), "15/07/2567");
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Set Number of The first Bill\nNumeric 6 Digit")));
    // The term is stored in the words of the language in use, and the due date is worked out from
    // those words too.
    EXPECT_EQ(text("select cust_cre from invoice"), "30 D.");
    EXPECT_EQ(text("select due_date from invoice"), "15/07/2567");
    EXPECT_EQ(text("select fg_ok from invoice").toInt(), 0);
}

TEST_P(SalesWindow, ATransferWhileAnotherDeskHoldsTheCounterMovesNothing)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Gives the counter a number, so the transfer asks nothing before it meets the lock.
    addHeader(1);
    const QString partial = addHeader(9);
    ASSERT_EQ(writeLine(context(), saleLine(9, partial, "1")).outcome, LineWriteAnswer::Saved);
    open(9);
    // Taken only after the window is open, so the lock is met by the transfer and not by the first
    // reading.
    const auto other = deskHoldingTheCounter();
    ASSERT_TRUE(other);
    click("SpeedButton11");
    // The other desk lets go before the tables are read.
    other->rollback();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่สามารถโอนข้อมูลเป็นใบขายได้ ...")});
    // Header and line are both still under the old number: the transfer goes through as a whole or
    // not at all.
    EXPECT_EQ(rows("select count(*) from invoice where inv_no = 'BOOK9000001'"), 1);
    EXPECT_EQ(rows("select count(*) from invoice1 where inv_no = 'BOOK9000001'"), 1);
    EXPECT_EQ(counter("que_inv_n"), "INV-1000001");
    EXPECT_EQ(window->session().kind(), 9);
    EXPECT_EQ(boxText("DBEdit2"), partial);
}

TEST_P(SalesWindow, EnterInTheLineGridWalksItsFirstSixColumns)
{
    const QString no = addHeader(1);
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "1")).outcome, LineWriteAnswer::Saved);
    open(1);
    auto *grid = child<QTableView>("DBGrid2");
    // Enter goes round the columns 0 to 5, and from 5 back to 0. In a column past them, such as 7,
    // it stays.
    const std::pair<int, int> moves[] = {{0, 1}, {3, 4}, {4, 5}, {5, 0}, {7, 7}};
    for (const auto &[from, to] : moves) {
        grid->setCurrentIndex(grid->model()->index(0, from));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex().column(), to) << from;
    }
    // Clicking the grand total hides it.
    QTest::mouseClick(child<QLabel>("Panel3"), Qt::LeftButton);
    EXPECT_FALSE(shown("Panel3"));
}

TEST_P(SalesWindow, AutomaticNavigationOpensTheStudentThenTheStaffRegister)
{
    ScriptedMessages messages;
    // The setting that makes the registers open one after the other during an add.
    G.SysSettings.SKIN_RENT = QStringLiteral("1");
    open(1);
    click("SpeedButton1");
    // Closes the visible windows of a class and returns how many there were, so 0 also says that a
    // register is not open yet.
    const auto closeOpen = [](const char *className) {
        int closed = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits(className) && w->isVisible()) {
                w->close();
                ++closed;
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    };
    // Asked for before the student register is closed, as that closing brings up the staff
    // register.
    EXPECT_EQ(closeOpen("TRef_Sale_Sql"), 0); // one at a time
    EXPECT_EQ(closeOpen("TRef_Cust_Sql"), 1);
    EXPECT_EQ(boxText("Edit2"), "C0000001");
    // Emptied so that the name checked below can only come from the register.
    child<QComboBox>("ComboBox3")->setEditText(QString());
    EXPECT_EQ(closeOpen("TRef_Sale_Sql"), 1);
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("สมชาย ใจดี"));
}

TEST_P(SalesWindow, TheFirstNumberPromptOffersTheNumberAfterTheStoredOnes)
{
    // The counter holds no purchase number, and ORD-3000001 is stored.
    struct Case
    {
        const char *name;
        const char *typed; // nullptr: cancelled
        const char *saved; // nullptr: refused
    } const cases[] = {{"CancelTakesTheProposal", nullptr, "ORD-3000002"},
                       {"AStoredNumberIsRefused", "000001", nullptr},
                       {"AFreeNumberIsTaken", "000010", "ORD-3000010"}};
    // fillHeader hands over C0000001, and a purchase needs a supplier under that code.
    run("insert into supply (cust_no, cust_name, cust_cre) values ('C0000001', 'ร้านส่ง', 'สด')");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts again from the fixture's one purchase, without the numbers that
        // earlier rounds took.
        run("delete from order0 where inv_no <> 'ORD-3000001'");
        run("update que set que_ord_n = ''");
        ScriptedMessages messages; // lenient: no answer cancels the input box
        // Queued only when the case types something; otherwise the box counts as cancelled and the
        // proposal, the highest stored number plus 1, is used.
        if (c.typed)
            messages.answerInput(QString::fromLatin1(c.typed));
        open(3);
        click("SpeedButton1");
        fillHeader();
        click("Button88");
        if (c.saved) {
            EXPECT_EQ(boxText("DBEdit2"), QString::fromLatin1(c.saved));
            EXPECT_EQ(counter("que_ord_n"), QString::fromLatin1(c.saved));
        } else {
            // 000001 would be ORD-3000001, which exists, so nothing is stored and the window goes
            // on adding.
            EXPECT_EQ(messages.last(), docMessageText(DocMessage::NumberExists));
            EXPECT_EQ(rows("select count(*) from order0"), 1);
            EXPECT_EQ(window->session().modeWord(), "add");
        }
        delete window.data();
    }
}

TEST_P(SalesWindow, AWindowWithoutItsDatabaseOpensEmptyAndSavesNothing)
{
    ScriptedMessages messages;
    // A folder that does not exist: SQLite creates a missing file but not the folders above it, so
    // the connection fails on either backend.
    G.ConnString = QStringLiteral("DRIVER=SQLite3;Database=") + db->folder() +
                   QStringLiteral("missing/none/data.s3db;Timeout=300");
    open(1);
    EXPECT_FALSE(messages.texts().isEmpty());
    // The window still comes up with its parts, and only the document is empty.
    EXPECT_TRUE(shown("PageControl1"));
    EXPECT_TRUE(boxText("DBEdit2").isEmpty());
    messages.clear();
    click("SpeedButton1");
    fillHeader();
    click("Button88");
    // The save says why it failed and leaves the header open for another try.
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(window->session().modeWord(), "add");
    EXPECT_TRUE(enabled("Button88"));
}

TEST_P(SalesWindow, ASaveWhileAnotherDeskHoldsTheCounterFailsWholeAndCanBeRepeated)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // The counted number spares the prompt, so the only message can be the lock.
    addHeader(1);
    open(1);
    click("SpeedButton1");
    fillHeader();
    // The header is already filled in, so the save is what runs into the lock.
    const auto other = deskHoldingTheCounter();
    ASSERT_TRUE(other);
    click("Button88");
    // Must come before the checks, which read the same counter.
    other->rollback();
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::Lock)});
    EXPECT_EQ(rows("select count(*) from invoice"), 1);
    EXPECT_EQ(counter("que_inv_n"), "INV-1000001");
    EXPECT_EQ(window->session().modeWord(), "add");
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    // Once the other desk is done, the same work saves under the next number.
    click("Button88");
    EXPECT_EQ(boxText("DBEdit2"), "INV-1000002");
    EXPECT_EQ(rows("select count(*) from invoice"), 2);
}

struct PrintCase
{
    const char *name;
    const char *button;
    int kind;
    const char *line5, *view1;
    // How many reports the click has to run; with 0 the preview, kind and type of the case are not
    // compared.
    int jobs;
    bool preview;
    int docKind, docType;
    const char *rowNo, *attribLine;
    // Null when the click has to stay silent.
    const char *message;
};

// VIEW1 0 previews, 1 prints at once, and 2 prints nothing and hands nothing over. The set on
// layout 8 is refused with a message instead.
const PrintCase printCases[] = {
    {"DeliveryPrintedAtOnce", "SpeedButton9", 1, "1", "1", 1, false, 1, 1, "0", "0", nullptr},
    {"ReceiptWithLotLines", "SpeedButton10", 2, "5", "0", 1, true, 2, 2, "1", "1", nullptr},
    {"SetPrintsAsKindTwo", "SpeedButton7", 2, "3", "0", 1, true, 2, 0, "1", "0", nullptr},
    {"NoPrintingSetting", "SpeedButton9", 1, "1", "2", 0, false, 0, 0, "", "", nullptr},
    {"SetOnTheSlipLayout", "SpeedButton7", 2, "8", "0", 0, false, 0, 0, "", "", "ไม่มีรายการนี้..."},
};

TEST_P(SalesWindow, ThePrintButtonsHandOverAndRunTheChosenLayout)
{
    for (const PrintCase &c : printCases) {
        SCOPED_TRACE(c.name);
        setHaveVat(c.kind == 2 ? "1" : "0");
        run(QStringLiteral("update tarnsys set LINE5 = '%1', VIEW1 = '%2' where OF_ID = 1")
                .arg(c.line5, c.view1));
        // Clears the print values of the round before, which could otherwise pass for this
        // round's. Connection, provider and language are cleared with them and have to be set
        // again before the window opens.
        resetGlobals();
        G.ConnString = db->connString();
        G.ProviderNo = providerNo(GetParam());
        G.setLanguageFlag(QStringLiteral("0"));
        const QString no =
            text(QStringLiteral("select max(inv_no) from invoice where inv_type = '%1'").arg(c.kind));
        // A header left by an earlier round of the same kind is used again.
        if (no.isEmpty())
            addHeader(c.kind);
        ScriptedMessages messages(ScriptedMessages::Strict);
        open(c.kind);
        std::vector<bool> runs;
        window->setReportRunner([&runs](std::unique_ptr<Report>, bool preview) { runs.push_back(preview); });
        click(c.button);
        // Has to stop the round on a mismatch, since front of an empty vector is undefined.
        ASSERT_EQ(int(runs.size()), c.jobs);
        if (c.jobs) {
            EXPECT_EQ(runs.front(), c.preview);
            EXPECT_EQ(G.PrnDocKind, c.docKind);
            EXPECT_EQ(G.PrnDocType, c.docType);
            EXPECT_EQ(G.PrnDocNo, boxText("DBEdit2"));
            EXPECT_EQ(G.PrnCust.CUST_NAME, QStringLiteral("นักเรียน หนึ่ง"));
        }
        EXPECT_EQ(G.PrnRowNo, QString::fromLatin1(c.rowNo));
        EXPECT_EQ(G.PrnAttribLine, QString::fromLatin1(c.attribLine));
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        delete window.data();
    }
}

} // namespace

// A sale from start to end as a desk enters it: the header, a line through
// the line editor, the totals stored with the header, and the Letter print.
TEST_P(SalesWindow, ASaleIsEnteredThroughTheLineEditorSavedAndPrinted)
{
    // Fixed settings: the Letter layout, a preview, and no registers opening on their own that
    // would take the input.
    run("update tarnsys set LINE5 = '3', VIEW1 = '0', SKIN_RENT = '0' where OF_ID = 1");
    ScriptedMessages messages(ScriptedMessages::Strict);
    std::vector<std::unique_ptr<Report>> printed;
    open(1);
    window->setReportRunner(
        [&printed](std::unique_ptr<Report> report, bool) { printed.push_back(std::move(report)); });
    click("SpeedButton1");
    fillHeader();
    // The one prompt of this test; the line entry that follows must ask nothing, which the count
    // of messages shows.
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    const QString no = boxText("DBEdit2");
    ASSERT_EQ(no, "INV-1000001");

    click("BitBtn1");
    auto *editor = child<SaleLineEditor>("Panel8");
    ASSERT_TRUE(editor->isVisible());
    auto *search = editor->findChild<QLineEdit *>(QStringLiteral("MaskEdit1"));
    search->setFocus();
    search->setText(QStringLiteral("P1"));
    // Enter looks up the product typed in the search box.
    QTest::keyClick(search, Qt::Key_Return);
    auto *qty = editor->findChild<QLineEdit *>(QStringLiteral("Edit5"));
    // Only the quantity is typed. The price comes with the product, so the total is compared with
    // twice the stored price.
    qty->setText(QStringLiteral("2"));
    editor->findChild<QAbstractButton *>(QStringLiteral("Button2"))->click();

    EXPECT_EQ(messages.shown().size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(no)), 1);
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1'").arg(no)), 2);
    const double total = number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(no));
    EXPECT_EQ(total, 2 * number("select unit_price from invoice1"));
    // Without this a price of 0 would pass the comparison above.
    EXPECT_GT(total, 0);
    const QString shownTotal = labelText("Panel3");
    // The label groups thousands and this text does not, so the comparison holds for totals below
    // 1,000.
    EXPECT_EQ(shownTotal, QString::number(total, 'f', 2));
    EXPECT_EQ(child<QTableView>("DBGrid2")->model()->rowCount(), 1);
    // Saving the line closes the editor and gives the toolbar back.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(enabled("SpeedButton1"));

    click("SpeedButton9");
    ASSERT_EQ(printed.size(), 1u);
    const QStringList texts = printed.front()->preparePages().texts(0);
    // The words are made from the label's text, so window, page figures and page words have to
    // agree.
    EXPECT_TRUE(texts.contains(QStringLiteral("<") + BahtTextThai(shownTotal) + QStringLiteral(">")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(shownTotal));
}

TEST_P(SalesWindow, TheShortParcelCoverPrintsTheLineTheGridStandsOn)
{
    run("update tarnsys set VIEW1 = '0' where OF_ID = 1");
    const QString no = addHeader(1);
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "1")).outcome, LineWriteAnswer::Saved);
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "1", "P2", "")).outcome, LineWriteAnswer::Saved);
    std::vector<std::unique_ptr<Report>> runs;
    open(1);
    window->setReportRunner(
        [&runs](std::unique_ptr<Report> report, bool) { runs.push_back(std::move(report)); });
    auto *grid = child<QTableView>("DBGrid2");
    // Puts the grid on the second line, P2, whose name has to be on the cover while that of P1 is
    // not.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click("BitBtn5");
    ASSERT_EQ(runs.size(), 1u);
    const QString printed = runs.front()->preparePages().texts(0).join('|');
    EXPECT_TRUE(printed.contains(QStringLiteral("คอร์สเรียน"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("สมุด"))) << printed.toStdString();
}

// Covers the tests after the unnamed namespace as well, since they belong to the same suite.
KADRILO_ON_BOTH_BACKENDS(SalesWindow);
