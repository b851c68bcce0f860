// The credit note window driven offscreen: activation per language, a note
// numbered on the counter it shares with the tax invoices, credit lines
// picked from two invoices with the five totals, line edit and delete, the
// carry-over, refused saves and the cash flag.
#include "documentfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include "core/globals.h"
#include "documents/ccreditnote1.h"
#include "documents/documentmessages.h"
#include "layouts/creditnotelayout.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/thaidatebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// Each test drives one window against a database chosen by the test parameter and checks both the
// widgets and the stored rows. Widgets are reached by object name, so renaming one in the window
// breaks the tests that use it.
class CreditNoteWindow : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // A return from the base SetUp does not stop this one. Without a connection there is no
        // database to prepare, so the rest is skipped.
        if (!conn)
            return;
        resetGlobals();
        G.ConnString = db->connString();
        G.ProviderNo = providerNo(GetParam());
        G.AppPath = db->folder();
        setLanguage("0");
        // The starting point is VAT switched on and prices without VAT in them; a test that needs
        // TYPE_VAT '1' changes it before opening the window. S02 is a second staff member, so that
        // a changed name shows up as a changed sale_no.
        run("update tarnsys set HAVE_VAT = '1', TYPE_VAT = '0' where OF_ID = 1");
        run("insert into sale (sale_no, sale_name) values ('S02', 'สมหญิง รักดี')");
    }
    void TearDown() override
    {
        // The window goes first, while the settings and the database it was opened on still exist.
        // Deleting is harmless when a test has already destroyed it, because the pointer is then
        // null.
        delete window.data();
        // Objects released with deleteLater() wait for an event loop that these tests do not run;
        // this deletes them before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobals();
        DocumentTest::TearDown();
    }

    // Writes the flag to the table and to G together, so the two cannot disagree. Call it before
    // open(), since the captions are checked as they stand after opening.
    void setLanguage(const char *flag)
    {
        run(QStringLiteral("update tarnsys set LANGQUE = '%1' where OF_ID = 1").arg(QLatin1String(flag)));
        G.setLanguageFlag(QLatin1String(flag));
    }
    Tcreditnote1 *open()
    {
        // The old window must be gone before the new one is made: closing a window leaves
        // G.CreditNoteOpen false, which would otherwise hit the flag of its successor. Pointers to
        // the old window or its children are invalid from here on.
        delete window.data();
        G.DocKind = 0;
        window = new Tcreditnote1;
        window->show();
        return window;
    }
    // Looks through all descendants by type and name. ASSERT macros cannot be used in a function
    // that returns a value, so a miss is recorded as a failure and null is returned; the callers
    // use the result at once and count on the name existing.
    template <class T = QWidget> T *child(const char *name)
    {
        auto *w = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { child<QAbstractButton>(name)->click(); }
    // The line editor's buttons share names with the buttons of the shared
    // pages ("Button2" also prints the help text).
    void clickInEditor(const char *name)
    {
        auto *b = child("Panel8")->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(name); }
    QString labelText(const char *name) { return child<QLabel>(name)->text(); }
    // isHidden() looks at the widget's own state, so a widget on a page that is not showing still
    // counts as shown here. isVisible() would also depend on every parent.
    bool shown(const char *name) { return !child(name)->isHidden(); }
    // Also false when a parent is disabled, not only when the widget itself is.
    bool enabled(const char *name) { return child(name)->isEnabled(); }
    // The last number handed out, as full text such as "VAT-2000042"; the next document takes the
    // one after it.
    QString counter() { return text("select que_inv_v from que where que_id = 1"); }
    QString column(const char *col, const QString &number)
    {
        return text(
            QStringLiteral("select %1 from invoice where inv_no = '%2'").arg(QLatin1String(col), number));
    }

    // A tax invoice of the sales engine with its lines (product, qty, unit
    // price, price).
    QString taxInvoice(const QString &first, const QStringList &lines)
    {
        // The first running number matters only when a series begins. Two calls that both pass
        // "000001" give VAT-2000001 and VAT-2000002, so a note saved after them becomes
        // VAT-2000003.
        const QString number = addHeader(2, first);
        for (const QString &l : lines) {
            // Exactly four fields without quotes: "P1,2,100,200" is two of P1 at 100 each, price
            // 200. The price is stored as given and not worked out, so the caller keeps it in line
            // with quantity and unit price.
            const QStringList f = l.split(QLatin1Char(','));
            run(QStringLiteral(
                    "insert into invoice1 (inv_no, pro_no, pro_name, pro_unit, pro_qty, unit_price, "
                    "discount, price, tax_rate, cut_stock, stk_post) values ('%1', '%2', 'สินค้า', "
                    "'ชิ้น', %3, %4, 0, %5, 7, '1', 1)")
                    .arg(number, f[0], f[1], f[2], f[3]));
        }
        return number;
    }

    // A new note in the window: the customer, a term and a staff name.
    void fillHeader(const QString &term = QStringLiteral("สด"),
                    const QString &staff = QStringLiteral("สมชาย ใจดี"),
                    const QString &custNo = QStringLiteral("C0000001"))
    {
        // Starting a note works only while no entry is open, because this button is disabled
        // during an entry and click() on a disabled button does nothing. Save or cancel the
        // previous entry first.
        click("SpeedButton1");
        PickedParty p;
        p.CUST_NO = custNo;
        p.CUST_NAME = QStringLiteral("นักเรียน หนึ่ง");
        p.CUST_CRE = term;
        // Hands the customer over directly, without opening a register; the payment term travels
        // with it in CUST_CRE.
        window->takeParty(p);
        child<QComboBox>("ComboBox3")->setEditText(staff);
    }
    QString saveNew(ScriptedMessages &messages, const QString &firstRunning = {})
    {
        fillHeader();
        // The question would come up inside the click below, so its answer has to be queued
        // beforehand.
        if (!firstRunning.isEmpty())
            messages.answerInput(firstRunning);
        click("SpeedButton8");
        // After a refused save the box still holds the TEMP number, so callers compare the result
        // with the number they expect.
        return box("DBEdit2")->text();
    }

    // The line editor: one invoice's lines or all, a picked row, the boxes.
    void creditLine(const QString &invoice, int pickerRow, const QString &sold, const QString &credited,
                    const QString &discount = QStringLiteral("0"))
    {
        click("BitBtn1");
        box("Edit5")->setText(invoice);
        // An empty invoice number lists the lines of all invoices, and pickerRow then counts from
        // 0 across them: with two lines in the first invoice, row 2 is the first line of the
        // second.
        click(invoice.isEmpty() ? "Button11" : "Button10");
        // Raises the grid's clicked signal itself, so the pick does not depend on mouse positions
        // or on the row being scrolled into view.
        window->findChild<QTableView *>(QStringLiteral("DBGrid3"))
            ->clicked(
                window->findChild<QTableView *>(QStringLiteral("DBGrid3"))->model()->index(pickerRow, 0));
        // Typed after the pick, so that nothing the pick puts into the boxes can replace these
        // values.
        box("Edit10")->setText(sold);
        box("Edit16")->setText(credited);
        box("Edit19")->setText(discount);
        clickInEditor("Button2");
    }
    // In order: old value of the credited invoices, what is left of it after the credit, the
    // credit, its VAT, and the credit with VAT. The last three are negative: an old value of 250
    // with 180 credited at 7 % gives 250, 70, -180, -12.60 and -192.60.
    QStringList totals()
    {
        return {labelText("Label55"), labelText("Label56"), labelText("Label57"), labelText("Label16"),
                labelText("Panel3")};
    }
    qlonglong lineCount(const QString &number)
    {
        return scalar(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(number))
            .toLongLong();
    }
    // Editing and deleting act on the grid's current row, so select it before clicking either
    // button. Rows count from 0.
    void selectLine(int row)
    {
        auto *grid = child<QTableView>("DBGrid2");
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }

    // Turns null when the window is destroyed, whoever destroys it, so the fixture can delete
    // through it more than once.
    QPointer<Tcreditnote1> window;
};

// The expected texts are UTF-8 bytes and must go through fromUtf8() before a comparison. An "&"
// belongs to a button's text, where it marks the shortcut letter.
struct LanguageCase
{
    const char *flag;
    const char *customer, *save, *print, *oldTotal, *lineAdd, *firstTerm;
};

const LanguageCase languageCases[] = {
    {"0", "รหัสลูกค้า", "บัน&ทึก", "ใบลดหนี้", "มูลค่าเดิม", "เพิ่ม", "สด"},
    {"1", "Customer No.", "&Post", "&Print Note", "Old Total", "&1.Add", "Cash"},
};

TEST_P(CreditNoteWindow, ActivationSetsTheCaptionsOfTheLanguageAndAnEmptyListOffersOnlyAdd)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    for (const LanguageCase &c : languageCases) {
        SCOPED_TRACE(c.flag);
        setLanguage(c.flag);
        open();
        EXPECT_TRUE(G.CreditNoteOpen);
        EXPECT_EQ(labelText("Label17"), QString::fromUtf8(c.customer));
        EXPECT_EQ(child<QAbstractButton>("SpeedButton8")->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(child<QAbstractButton>("SpeedButton9")->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(labelText("Label50"), QString::fromUtf8(c.oldTotal));
        EXPECT_EQ(child<QAbstractButton>("BitBtn1")->text(), QString::fromUtf8(c.lineAdd));
        EXPECT_EQ(child<QComboBox>("ComboBox1")->itemText(0), QString::fromUtf8(c.firstTerm));
        EXPECT_EQ(child<QComboBox>("ComboBox3")->itemText(0), QStringLiteral("สมชาย ใจดี"));
        // No document: no carry-over, no edit; the delete button never shows.
        EXPECT_FALSE(shown("SpeedButton11"));
        EXPECT_FALSE(shown("SpeedButton3"));
        EXPECT_FALSE(enabled("SpeedButton4"));
        EXPECT_TRUE(enabled("SpeedButton1"));
        EXPECT_FALSE(enabled("SpeedButton8"));
        EXPECT_FALSE(enabled("SpeedButton6"));
        EXPECT_TRUE(box("DBEdit2")->text().isEmpty());
        EXPECT_EQ(labelText("Shape1"), "normal");
        // Destroyed here rather than in the next open(), so that the flag can be checked while no
        // window exists.
        delete window.data();
        EXPECT_FALSE(G.CreditNoteOpen);
    }
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
}

// The shared counter runs through the whole test: the tax invoice takes 41, the note 42 and the
// next tax invoice 43. A note that used its own counter, or left this one alone, would break the
// sequence.
TEST_P(CreditNoteWindow, ANoteIsNumberedBetweenTaxInvoicesOnTheirCounterAndStoredAsACreditNote)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString invoice = taxInvoice(QStringLiteral("000041"), {});
    ASSERT_EQ(invoice, "VAT-2000041");
    open();
    // The window opens on the newest document, and that may be a tax invoice, not just a note.
    EXPECT_EQ(box("DBEdit2")->text(), invoice);
    EXPECT_TRUE(shown("SpeedButton11"));

    // A customer code typed in the box: an unknown one is told and emptied.
    click("SpeedButton1");
    box("Edit2")->setText(QStringLiteral("C9"));
    // The signal is emitted directly, so the box needs no keyboard focus.
    emit box("Edit2")->returnPressed();
    EXPECT_EQ(messages.texts(), QStringList{"ไม่พบ รหัสลูกค้านี้.."});
    EXPECT_TRUE(box("Edit2")->text().isEmpty());
    box("Edit2")->setText(QStringLiteral("C0000001"));
    emit box("Edit2")->returnPressed();
    EXPECT_EQ(box("Edit3")->text(), "นักเรียน หนึ่ง");
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "สด");
    EXPECT_FALSE(box("DBEdit4")->text().isEmpty());
    // Cancelling must not use up a number: the next saved note still gets 42, right after the
    // invoice's 41.
    click("SpeedButton6");
    messages.clear();

    fillHeader();
    // The entry carries a temporary number until it is saved; only the save takes one from the
    // counter.
    EXPECT_TRUE(box("DBEdit2")->text().startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(labelText("Shape1"), "add");
    EXPECT_FALSE(enabled("SpeedButton1"));
    EXPECT_FALSE(shown("BitBtn1"));
    click("SpeedButton8");
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
    const QString note = box("DBEdit2")->text();
    EXPECT_EQ(note, "VAT-2000042");
    EXPECT_EQ(counter(), note);
    EXPECT_EQ(column("inv_type", note), "0");
    EXPECT_EQ(column("cust_no", note), "C0000001");
    EXPECT_EQ(column("sale_no", note), "S01");
    EXPECT_EQ(column("of_no", note), "001");
    EXPECT_EQ(column("tax_rate", note).toDouble(), 7);
    EXPECT_EQ(column("sum_total", note).toDouble(), 0);
    // The first five characters are left out of the comparison; the rest must end in the customer
    // number.
    EXPECT_EQ(column("p_bill", note).mid(5), "2C0000001");
    EXPECT_EQ(labelText("Shape1"), "normal");
    EXPECT_TRUE(enabled("SpeedButton9"));
    EXPECT_TRUE(shown("BitBtn1"));
    EXPECT_FALSE(enabled("SpeedButton8"));
    EXPECT_EQ(G.NoteDocNo, note);

    // Printing hands the note on to the credit note layout: previewed with
    // "0", printed with "1", nothing otherwise.
    struct PrintCase
    {
        const char *view;
        QStringList runs;
    } printCases[] = {{"0", {"TfprnNOTE8_1_1 preview"}}, {"1", {"TfprnNOTE8_1_1 print"}}, {"", {}}};
    for (const PrintCase &c : printCases) {
        SCOPED_TRACE(c.view);
        run(QStringLiteral("update tarnsys set VIEW1 = '%1' where OF_ID = 1").arg(QLatin1String(c.view)));
        // A new window for every VIEW1 value, and with it a new report runner, since the runner is
        // set on the window that open() replaces.
        open();
        QStringList runs;
        // The runner takes the place of a real preview or printout and receives ownership of the
        // report, which is destroyed when the runner returns. It writes to the local list, so the
        // click has to happen while that list is in scope.
        window->setReportRunner([&](std::unique_ptr<Report> report, bool preview) {
            ASSERT_NE(dynamic_cast<TfprnNOTE8_1_1 *>(report.get()), nullptr);
            runs << report->title() + (preview ? QStringLiteral(" preview") : QStringLiteral(" print"));
        });
        messages.clear();
        // Emptied so that the check below proves the print button itself sets the number, even for
        // the value that runs no report.
        G.NoteDocNo.clear();
        click("SpeedButton9");
        EXPECT_EQ(runs, c.runs);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(G.NoteDocNo, note);
        EXPECT_EQ(G.NoteDocKind, 0);
        EXPECT_EQ(G.NoteDocType, 1);
    }
    messages.clear();

    // The sales engine goes on after it, and the list holds all three.
    EXPECT_EQ(addHeader(2), "VAT-2000043");
    open();
    EXPECT_EQ(box("DBEdit2")->text(), "VAT-2000043");
    click("NavPrior");
    EXPECT_EQ(box("DBEdit2")->text(), note);
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), "สมชาย ใจดี");

    // An edit keeps the number and leaves the counter alone.
    click("SpeedButton4");
    EXPECT_EQ(labelText("Shape1"), "edit");
    child<QComboBox>("ComboBox3")->setEditText(QStringLiteral("สมหญิง รักดี"));
    click("SpeedButton8");
    EXPECT_EQ(box("DBEdit2")->text(), note);
    EXPECT_EQ(column("sale_no", note), "S02");
    EXPECT_EQ(counter(), "VAT-2000043");
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
}

TEST_P(CreditNoteWindow, LinesOfTwoInvoicesGiveTheFiveTotalsAndAreEditedAndDeleted)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString a = taxInvoice(QStringLiteral("000001"), {"P1,2,100,200", "P2,1,50,50"});
    const QString b = taxInvoice(QStringLiteral("000001"), {"P1,1,300,300"});
    open();
    // With both invoices numbered first, the note is the third document on the counter.
    const QString note = saveNew(messages);
    ASSERT_EQ(note, "VAT-2000003");

    // Two of A's first line at 10 % off, one of B's line, one of A's second
    // line after B's: A counts once in the old value.
    creditLine(a, 0, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("10"));
    EXPECT_EQ(labelText("Shape2"), "normal");
    // 2 x 100 less 10 % is 180. Invoice A is worth 200 + 50 = 250, which leaves 70; VAT is 12.60
    // and the credit with VAT 192.60.
    EXPECT_EQ(totals(), (QStringList{"250.00", "70.00", "-180.00", "-12.60", "-192.60"}));
    // Row 2 of the list of all lines is B's only line, after A's two.
    creditLine(QString(), 2, QStringLiteral("1"), QStringLiteral("1"));
    creditLine(a, 1, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
    // Ordering by auto puts the line entered first on top, and that one refers to A.
    EXPECT_EQ(
        text(QStringLiteral("select inv_ref from invoice1 where inv_no = '%1' order by auto").arg(note)), a);
    EXPECT_EQ(lineCount(note), 3);
    // Old 550; credit -180 - 300 - 50 = -530; VAT 7 % of it.
    EXPECT_EQ(totals(), (QStringList{"550.00", "20.00", "-530.00", "-37.10", "-567.10"}));
    EXPECT_DOUBLE_EQ(column("sum_total", note).toDouble(), -567.1);
    EXPECT_DOUBLE_EQ(column("tax", note).toDouble(), -37.1);
    // Credited quantities are stored negative, though the editor takes and shows them as positive.
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1' and inv_ref = '%2'")
                         .arg(note, b)),
              -1);

    // An edit of the first line shows it as stored and credits one only.
    selectLine(0);
    click("BitBtn3");
    EXPECT_EQ(labelText("Shape2"), "edit");
    EXPECT_EQ(box("Edit16")->text(), "2");
    // The price before the discount: 2 x 100, not the 180 credited.
    EXPECT_EQ(box("Edit7")->text(), "200");
    EXPECT_TRUE(box("Edit6")->isReadOnly());
    box("Edit16")->setText(QStringLiteral("1"));
    clickInEditor("Button2");
    // The first line now credits 90, so the credit is 90 + 300 + 50 = 440 and its VAT 30.80. The
    // old value stays 550 because both invoices are still referred to.
    EXPECT_EQ(totals(), (QStringList{"550.00", "110.00", "-440.00", "-30.80", "-470.80"}));

    // A header edit writes the credit totals back.
    click("SpeedButton4");
    click("SpeedButton8");
    EXPECT_DOUBLE_EQ(column("sum_total", note).toDouble(), -470.8);
    EXPECT_DOUBLE_EQ(column("total", note).toDouble(), -440);
    EXPECT_DOUBLE_EQ(column("discount", note).toDouble(), 0);

    // A declined delete keeps the line; a confirmed one rewrites the totals.
    messages.answerNo();
    click("BitBtn2");
    EXPECT_EQ(lineCount(note), 3);
    selectLine(1);
    messages.answerYes();
    click("BitBtn2");
    EXPECT_EQ(lineCount(note), 2);
    // The deleted line was the only one from B, so B's 300 leaves the old value as well: 250
    // remains. The credit is 90 + 50 = 140, VAT 9.80.
    EXPECT_EQ(totals(), (QStringList{"250.00", "110.00", "-140.00", "-9.80", "-149.80"}));
    EXPECT_DOUBLE_EQ(column("sum_total", note).toDouble(), -149.8);
    // Just the two questions; neither the declined nor the confirmed delete adds a message.
    EXPECT_EQ(messages.texts().size(), 2);
}

TEST_P(CreditNoteWindow, WithPricesIncludingVatTheHeaderKeepsTheVatHeldInTheCreditThroughAnEdit)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Set before open(), so the window starts with prices that already include VAT.
    run("update tarnsys set TYPE_VAT = '1' where OF_ID = 1");
    const QString a = taxInvoice(QStringLiteral("000001"), {"P1,2,100,200"});
    open();
    const QString note = saveNew(messages);
    creditLine(a, 0, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("10"));
    // 180 holds 11.7757 of VAT at 7 %.
    const QStringList expected{"200.00", "20.00", "-168.22", "-11.78", "-180.00"};
    EXPECT_EQ(totals(), expected);
    // 180 x 7 / 107 = 11.7757, which leaves 168.2243 without VAT. The labels round to two
    // decimals, the header keeps four.
    EXPECT_DOUBLE_EQ(column("tax", note).toDouble(), -11.7757);
    // Saving the header unchanged must not put VAT on top a second time; 7 % of 180 would turn the
    // tax into 12.60 and the total into 192.60.
    click("SpeedButton4");
    click("SpeedButton8");
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(totals(), expected);
    EXPECT_DOUBLE_EQ(column("tax", note).toDouble(), -11.7757);
    EXPECT_DOUBLE_EQ(column("total", note).toDouble(), -168.2243);
    EXPECT_DOUBLE_EQ(column("sum_total", note).toDouble(), -180);
}

TEST_P(CreditNoteWindow, ANoteWithoutLinesToldSoAndAFailedDeleteShowsTheLockMessage)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString a = taxInvoice(QStringLiteral("000001"), {"P1,2,100,200"});
    open();
    const QString note = saveNew(messages);
    // With no line to work on, both buttons only show a message and the line editor stays closed.
    click("BitBtn3");
    click("BitBtn2");
    EXPECT_EQ(messages.texts(), (QStringList{"ไม่พบข้อมูลให้แก้ไข...", "ไม่พบข้อมูลให้ลบ..."}));
    EXPECT_FALSE(shown("Panel8"));

    // A box that holds no number keeps the editor open with what was typed.
    messages.clear();
    click("BitBtn1");
    box("Edit5")->setText(a);
    click("Button10");
    child<QTableView>("DBGrid3")->clicked(child<QTableView>("DBGrid3")->model()->index(0, 0));
    box("Edit16")->setText(QStringLiteral("สอง"));
    clickInEditor("Button2");
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::NotANumber)});
    EXPECT_TRUE(shown("Panel8"));
    EXPECT_EQ(box("Edit16")->text(), "สอง");
    // Correcting this one box is enough to store the line, so the refusal kept the picked row and
    // the other values.
    box("Edit16")->setText(QStringLiteral("1"));
    clickInEditor("Button2");
    ASSERT_EQ(lineCount(note), 1);

    // Another desk holds the note's header: the delete rolls back and says so.
    messages.clear();
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString()));
    // The open transaction keeps the row locked until the rollback; a lone update would commit and
    // release it at once.
    ASSERT_TRUE(other.begin());
    // Sets the total to itself: the row is locked but no value changes, so the checks afterwards
    // see only what the window did.
    ASSERT_TRUE(other.exec(
        SqlText(QStringLiteral("update invoice set total = total where inv_no = '%1'").arg(note))));
    messages.answerYes();
    click("BitBtn2");
    other.rollback();
    // The question about deleting comes first in the list, so only the last message is compared.
    EXPECT_EQ(messages.last(), docMessageText(DocMessage::Lock));
    EXPECT_EQ(lineCount(note), 1);
}

TEST_P(CreditNoteWindow, ACarryOverMovesTheLinesToANewNoteOrChangesNothing)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    const QString a = taxInvoice(QStringLiteral("000001"), {"P1,2,100,200"});
    open();
    const QString note = saveNew(messages);
    creditLine(a, 0, QStringLiteral("2"), QStringLiteral("2"));
    ASSERT_EQ(lineCount(note), 1);

    messages.answerNo();
    click("SpeedButton11");
    EXPECT_EQ(messages.last(), "ยกเลิกการลดหนี้ และการฝากต่อ...");
    EXPECT_EQ(counter(), note);
    // The invoice and the note only: declining creates no new header and takes no number.
    EXPECT_EQ(scalar("select count(*) from invoice").toLongLong(), 2);
    EXPECT_EQ(labelText("Shape1"), "normal");

    // A new series asks for its first number; a short one stops it all.
    run("update que set que_inv_v = 'OLD-2000009' where que_id = 1");
    messages.clear();
    messages.answerYes();
    // Two digits where the series wants six.
    messages.answerInput(QStringLiteral("12"));
    click("SpeedButton11");
    const QStringList told = messages.texts();
    ASSERT_EQ(told.size(), 4) << told.join('\n').toStdString();
    EXPECT_EQ(told[0], "ต้องการ Clear ข้อมูล เพื่อลดหนี้ และทำรายการฝากต่อ หรือไม่?... ");
    // Skips the second message, which is not compared, and checks the two refusals at the end.
    EXPECT_EQ(told.mid(2), (QStringList{docMessageText(DocMessage::FirstNumberLength),
                                        docMessageText(DocMessage::NumberingFailed)}));
    EXPECT_EQ(counter(), "OLD-2000009");
    EXPECT_EQ(scalar("select count(*) from invoice").toLongLong(), 2);
    // The old note still holds its credited quantity, so nothing was moved before the numbering
    // failed.
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1'").arg(note)), -2);

    messages.clear();
    messages.answerYes();
    messages.answerInput(QStringLiteral("000010"));
    click("SpeedButton11");
    const QString carried = box("DBEdit2")->text();
    // The six digits typed become the end of the number: "VAT-2" and "000010".
    EXPECT_EQ(carried, "VAT-2000010");
    EXPECT_EQ(counter(), carried);
    EXPECT_EQ(column("ref_order", carried), note);
    EXPECT_EQ(column("inv_type", carried), "0");
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1'").arg(carried)), -2);
    // The line stays on the old note with quantity 0, while the new note has the -2 and refers
    // back through ref_order.
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1'").arg(note)), 0);
    EXPECT_EQ(column("sum_total", note).toDouble(), 0);
    EXPECT_DOUBLE_EQ(column("sum_total", carried).toDouble(), -214);
    // The credit is 200 with 14 VAT, so the new note carries the whole 214 and the old one is left
    // at 0.
    EXPECT_EQ(totals(), (QStringList{"200.00", "0.00", "-200.00", "-14.00", "-214.00"}));
    EXPECT_EQ(labelText("Shape1"), "normal");
    EXPECT_TRUE(enabled("SpeedButton1"));
}

struct RefusedCase
{
    const char *name;
    const char *date, *term, *staff, *discount, *custNo;
    DocMessage message;
};

// Each row spoils one field and keeps the others valid, so the message can only come from that
// field. In "31/02/2567" the day does not exist in that month, while the year is an ordinary
// Buddhist-era one.
const RefusedCase refusedCases[] = {
    {"BadDate", "31/02/2567", "สด", "สมชาย ใจดี", "0", "C0000001", DocMessage::DateIncorrect},
    {"NoTerm", "15/06/2567", "", "สมชาย ใจดี", "0", "C0000001", DocMessage::CreditEmpty},
    {"UnknownStaff", "15/06/2567", "สด", "ไม่มี ผู้นี้", "0", "C0000001", DocMessage::StaffUnknown},
    {"DiscountNoNumber", "15/06/2567", "สด", "สมชาย ใจดี", "ห้า", "C0000001", DocMessage::NotANumber},
    {"NoCustomer", "15/06/2567", "สด", "สมชาย ใจดี", "0", "", DocMessage::CustomerMissing},
};

TEST_P(CreditNoteWindow, ARefusedSaveKeepsTheTypedWorkAndTheEntryButtons)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    taxInvoice(QStringLiteral("000001"), {});
    open();
    for (const RefusedCase &c : refusedCases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        fillHeader(QString::fromUtf8(c.term), QString::fromUtf8(c.staff), QString::fromUtf8(c.custNo));
        // Date and discount are set after the header is filled, so that starting the new entry
        // cannot replace them.
        child<ThaiDateBox>("DBEdit1")->setDateText(QString::fromUtf8(c.date));
        box("DBEdit6")->setText(QString::fromUtf8(c.discount));
        click("SpeedButton8");
        EXPECT_EQ(messages.texts(), QStringList{docMessageText(c.message)});
        EXPECT_EQ(labelText("Shape1"), "add");
        EXPECT_TRUE(enabled("SpeedButton8"));
        EXPECT_TRUE(enabled("SpeedButton6"));
        EXPECT_FALSE(enabled("SpeedButton1"));
        EXPECT_TRUE(box("DBEdit2")->text().startsWith(QStringLiteral("TEMP")));
        EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), QString::fromUtf8(c.staff));
        EXPECT_EQ(box("DBEdit6")->text(), QString::fromUtf8(c.discount));
        EXPECT_EQ(scalar("select count(*) from invoice").toLongLong(), 1);
        EXPECT_EQ(counter(), "VAT-2000001");
        // Leaves the entry, because the next fillHeader() can start one only from the normal
        // state.
        click("SpeedButton6");
    }

    // Another desk holds the counter: the save rolls back and the entry
    // stays open as typed.
    messages.clear();
    fillHeader(QStringLiteral("30 ว."));
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString()));
    ASSERT_TRUE(other.begin());
    // Writes the counter back unchanged inside an open transaction, which locks its row without
    // altering the number the window would take next.
    ASSERT_TRUE(other.exec(SqlText("update que set que_inv_v = que_inv_v where que_id = 1")));
    click("SpeedButton8");
    // Releases the lock before the checks below read the database.
    other.rollback();
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::Lock)});
    EXPECT_EQ(labelText("Shape1"), "add");
    EXPECT_TRUE(enabled("SpeedButton8"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "30 ว.");
    EXPECT_EQ(scalar("select count(*) from invoice").toLongLong(), 1);
    click("SpeedButton6");

    // Mended, the same entry saves; the staff saved is the name shown, not
    // the last one a register handed over.
    messages.clear();
    fillHeader(QStringLiteral("สด"), QStringLiteral("ไม่มี ผู้นี้"));
    click("SpeedButton8");
    // Hands over S01 and then types the name of S02. The stored sale_no must follow the typed
    // name.
    window->takeStaff({QStringLiteral("S01"), QStringLiteral("สมชาย ใจดี")});
    child<QComboBox>("ComboBox3")->setEditText(QStringLiteral("สมหญิง รักดี"));
    click("SpeedButton8");
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::StaffUnknown)});
    // None of the refused or rolled back saves used a number, so the first one to succeed gets the
    // number right after the invoice's.
    EXPECT_EQ(box("DBEdit2")->text(), "VAT-2000002");
    EXPECT_EQ(column("sale_no", QStringLiteral("VAT-2000002")), "S02");
}

TEST_P(CreditNoteWindow, ACashTermMarksTheNoteInEitherLanguage)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    struct Case
    {
        const char *flag, *term;
        // Expected to be 1 only for the cash term, written "สด" under flag "0" and "Cash" under
        // flag "1".
        int fgOk;
    } cases[] = {{"0", "สด", 1}, {"1", "Cash", 1}, {"0", "30 ว.", 0}, {"1", "6 M.", 0}};
    // Puts a number on the counter, so that the saves below continue its series and need no first
    // number typed in.
    taxInvoice(QStringLiteral("000001"), {});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.term);
        setLanguage(c.flag);
        open();
        fillHeader(QString::fromUtf8(c.term));
        click("SpeedButton8");
        const QString note = box("DBEdit2")->text();
        ASSERT_TRUE(note.startsWith(QStringLiteral("VAT-2"))) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(column("fg_ok", note).toInt(), c.fgOk);
        EXPECT_EQ(column("cust_cre", note), QString::fromUtf8(c.term));
    }
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('\n').toStdString();
}

} // namespace

// A TEST_P suite runs nothing until it is instantiated with parameter values; this line supplies
// the ones that GetParam() returns in SetUp.
KADRILO_ON_BOTH_BACKENDS(CreditNoteWindow);
