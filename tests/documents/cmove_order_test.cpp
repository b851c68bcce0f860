// The order-import window driven offscreen on an installed folder's
// order-import file: activation with and without the office's settings
// row, browsing the purchase orders, imports of kind 3 and 4 with the first
// number asked, a second import of one order, refused and locked saves and
// the completion message only once the import is committed.
#include "support/installedfolder.h"
#include "support/scriptedmessages.h"

#include "core/globals.h"
#include "documents/cmove_order.h"
#include "documents/documentmessages.h"
#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The number is PREFIX3 from the office row, a 3, and the digits 000001 that the tests answer to
// the input question. Changing the prefix in SetUp or the scripted answer means changing this text
// too.
const QString completionKind3 =
    QStringLiteral("นำข้อมูลเข้า  โดยเปิดใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย...เลขที่ PUR-3000001  เรียบร้อยแล้ว");

// The fixture keeps its own connection to the data file next to the window's session, so rows are
// prepared and checked independently of what the window holds in memory. Widgets are found by
// object name, which makes those names part of what the tests depend on.
class MoveOrderWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is handed over before anything else, and each test body returns at once while
        // it is null.
        KADRILO_MAKE_INSTALLED_FOLDER(made, Backend::Sqlite);
        folder = std::move(made);
        ASSERT_TRUE(file.openSqliteFile(folder->appFolder() + "data_dunmere.abs"));
        // HAVE_VAT decides the kind: with '0' the window lists orders of kind 3 and numbers with
        // PREFIX3, with '1' kind 4 and PREFIX4. The office number must equal G.BranchNo below, or
        // activation closes the window.
        run("update tarnsys set OF_NO = '003', PREFIX3 = 'PUR-', PREFIX4 = 'PVT-', HAVE_VAT = '0', "
            "TYPE_VAT = '0', OF_NAME = 'ร้านทดสอบ'");
        // The two suppliers differ in term and discount on purpose, so a test can tell whose
        // values reached the boxes. V01 brings "30 ว." and 2, V02 brings "สด" and 3.
        run("insert into supply (cust_no, cust_name, cust_add1, cust_cre, cust_disc) values "
            "('V01', 'ร้านส่ง', 'ถนนหนึ่ง', '30 ว.', 2), ('V02', 'ร้านสอง', 'ถนนสอง', 'สด', 3)");
        run("insert into sale (sale_no, sale_name) values ('S01', 'สมชาย ใจดี'), ('S02', 'สมหญิง ดีใจ')");
        // Two orders without VAT, one with VAT, one of another prefix that
        // is never listed.
        run("insert into tmpord (inv_no, of_no, inv_date, cust_no, cust_name, sale_no, sale_name, cust_cre, "
            "ref_order, total, discount, tax, sum_total, tax_rate) values "
            "('TORD5000001', '003', '01/12/2569', 'V01', 'ร้านส่ง', 'S01', 'สมชาย ใจดี', '30 ว.', 'R1', 100, 0, "
            "0, 100, 0),"
            "('TORD5000002', '003', '02/12/2569', 'V02', 'ร้านสอง', 'S02', 'สมหญิง ดีใจ', 'สด', 'R2', 110, 0, "
            "0, 110, 0),"
            "('TORD6000001', '003', '03/12/2569', 'V01', 'ร้านส่ง', 'S01', 'สมชาย ใจดี', '30 ว.', 'R3', 110, 0, "
            "7.7, 117.7, 7),"
            "('XORD5000009', '003', '04/12/2569', 'V01', 'ร้านส่ง', 'S01', 'สมชาย ใจดี', 'สด', '', 1, 0, 0, 1, "
            "0)");
        // TORD5000001 has no lines here, so its shown total can come from the header alone. For
        // TORD6000001 the lines give 90 + 20 = 110 and 6.3 of tax, while its header stores 7.7 and
        // 117.7. An import expected at 116.3 therefore proves that the totals are worked out from
        // the lines and not copied from the header.
        run("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, price, tax_rate, "
            "tax, total, cut_stock) values "
            "('TORD5000002', 'P1', 'สมุด', 2, 50, 10, 90, 0, 0, 90, '1'),"
            "('TORD5000002', 'P2', 'ปากกา', 1, 20, 0, 20, 0, 0, 20, '1'),"
            "('TORD6000001', 'P1', 'สมุด', 2, 50, 10, 90, 7, 6.3, 96.3, '1'),"
            "('TORD6000001', 'P2', 'ปากกา', 1, 20, 0, 20, 0, 0, 20, '1')");
        // G is shared by all tests in the process, so it is cleared before this test's values go
        // in and again in TearDown.
        resetGlobals();
        G.AppPath = folder->appFolder();
        G.BranchNo = QStringLiteral("003");
        G.ProviderNo = QStringLiteral("4"); // the business database's, which the window must not take
        G.setLanguageFlag(QStringLiteral("0"));
    }
    void TearDown() override
    {
        // The window goes before the globals are reset. The QPointer is null if the window has
        // already deleted itself, and deleting null does nothing.
        delete window.data();
        // Objects released with deleteLater wait for a DeferredDelete event, which is delivered
        // explicitly here because no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobals();
    }

    // ASSERT_TRUE leaves this helper and not its caller. A failed statement in SetUp still keeps
    // the test body from running, but one inside a test body is recorded and the test goes on.
    void run(const QString &sql) { ASSERT_TRUE(file.exec(SqlText(sql))) << file.lastError().toStdString(); }
    QVariant scalar(const QString &sql) { return file.scalar(SqlText(sql)); }

    // The kind is just the value G holds when the window is built; activation may replace it from
    // the office row, as when open(3) ends in kind 4. The events are processed so that activation,
    // with its message, is over when this returns.
    Tmove_order *open(int kind = 3)
    {
        G.DocKind = kind;
        window = new Tmove_order;
        window->show();
        QCoreApplication::processEvents();
        return window;
    }
    // The name must belong to an existing child of type W. findChild gives null otherwise, and the
    // helpers below use the result directly.
    template <class W> W *child(const char *name) { return window->findChild<W *>(QLatin1String(name)); }
    QString text(const char *name) { return child<QLineEdit>(name)->text(); }
    QString label(const char *name) { return child<QLabel>(name)->text(); }
    // QPushButton ignores click() while disabled, so the state is asserted first; otherwise a
    // click without effect would surface later as a puzzling mismatch. The click runs its handler
    // before returning, so results can be read on the next line.
    void click(const char *name)
    {
        auto *b = child<QPushButton>(name);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    bool enabled(const char *name) { return child<QPushButton>(name)->isEnabled(); }
    int lineRows() { return child<QTableView>("DBGrid2")->model()->rowCount(); }
    // setText alone does not press Return, and it is the key that starts the lookup. An empty code
    // opens the supplier search page instead.
    void typeSupplier(const QString &code)
    {
        auto *box = child<QLineEdit>("Edit2");
        box->setText(code);
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::unique_ptr<InstalledFolder> folder;
    SqlConnection file;
    QPointer<Tmove_order> window;
};

// Office 003 is announced as branch 2 and 001 as the head office, so the shown branch number is
// one less than the office number. The third case has no matching office row; its message speaks
// of closing the program, yet the test goes on running and finds just the window closed.
TEST_F(MoveOrderWindow, ActivationTakesTheOfficeRowOrClosesOnlyTheWindow)
{
    if (!folder)
        return;
    struct Case
    {
        const char *officeNo, *haveVat;
        int kind;           // 0: the window closes
        const char *shown;  // the message of the activation
        const char *number; // the order shown first
    } cases[] = {
        {"003", "0", 3, "        สาขาที่  2        ", "TORD5000002"},
        {"001", "1", 4, "        สำนักงานใหญ่...        ", "TORD6000001"},
        {"004", "0", 0, "สาขาไม่ถูกต้อง  ปิดโปรแกรมนี้ทันทีแล้วแก้ไขสำนักงานให้ถูกต้องก่อน ค่าสำนักงานคือ 1-5 เท่านั้น...", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.officeNo);
        // For 004 the row keeps 003 while G.BranchNo becomes 004, which produces the mismatch. The
        // std::string makes the comparison one of contents and not of pointers.
        run(QStringLiteral("update tarnsys set OF_NO = '%1', HAVE_VAT = '%2'")
                .arg(QLatin1String(c.officeNo == std::string("004") ? "003" : c.officeNo),
                     QLatin1String(c.haveVat)));
        G.BranchNo = QLatin1String(c.officeNo);
        ScriptedMessages messages(ScriptedMessages::Strict);
        open(3);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.shown)});
        QCoreApplication::processEvents();
        // A window that closed itself during activation may still be waiting for its deletion.
        // Delivering it here settles the pointer before the checks, which accept a window that is
        // gone as well as one that is hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.kind == 0) {
            EXPECT_FALSE(window && window->isVisible());
            EXPECT_FALSE(G.MoveOrderOpen);
            delete window.data();
            continue;
        }
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_TRUE(G.MoveOrderOpen);
        // The window was opened with 3 each time, so a 4 here can only have come from HAVE_VAT.
        EXPECT_EQ(G.DocKind, c.kind);
        EXPECT_EQ(text("DBEdit2"), QLatin1String(c.number));
        // The discount box belongs to kind 3 and Label16 to kind 4. isVisibleTo asks about the
        // widget's own state relative to the window, whatever the window's own visibility is.
        EXPECT_EQ(child<QLineEdit>("Edit20")->isVisibleTo(window), c.kind == 3);
        EXPECT_EQ(child<QLabel>("Label16")->isVisibleTo(window), c.kind == 4);
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("ร้านทดสอบ.")));
        window->close();
        EXPECT_FALSE(G.MoveOrderOpen);
        delete window.data();
    }
}

// The list opens on its last order, so the walk goes backwards first. Both ends are then tried:
// Prior on the first order and Next on the last one leave the position unchanged.
TEST_F(MoveOrderWindow, BrowsingShowsEachOrderOfTheKindWithItsSupplierLinesAndStoredTotals)
{
    if (!folder)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    EXPECT_EQ(text("DBEdit2"), "TORD5000002");
    EXPECT_EQ(text("Edit3"), "ร้านสอง");
    auto *staff = child<QComboBox>("ComboBox3");
    // The box's entries are collected just for the failure text of the next check, to show whether
    // the name was missing or merely not selected.
    QStringList items;
    for (int i = 0; i < staff->count(); ++i)
        items << staff->itemText(i);
    EXPECT_EQ(staff->currentText(), "สมหญิง ดีใจ") << items.join("|").toStdString();
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "สด");
    EXPECT_EQ(lineRows(), 2);
    EXPECT_EQ(label("Label60"), "110.00");
    EXPECT_EQ(G.PrnDocNo, "TORD5000002");
    click("Prior");
    EXPECT_EQ(text("DBEdit2"), "TORD5000001");
    EXPECT_EQ(text("Edit23"), "ถนนหนึ่ง");
    EXPECT_EQ(text("DBEdit4"), "R1");
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "30 ว.");
    EXPECT_EQ(child<QComboBox>("ComboBox3")->currentText(), "สมชาย ใจดี");
    EXPECT_EQ(lineRows(), 0);
    // This order has no lines, so 100.00 must be the total stored in its header; a sum over the
    // lines would give zero.
    EXPECT_EQ(label("Label31"), "100.00");
    // Neither the VAT order nor another prefix is in this kind's list.
    click("Prior");
    EXPECT_EQ(text("DBEdit2"), "TORD5000001");
    click("Last");
    click("Next");
    EXPECT_EQ(text("DBEdit2"), "TORD5000002");
    // During an import the list stays where it is.
    click("Button11");
    // An import starts under a provisional TEMP number and takes over the date of the order it
    // came from. The real number is given when it is saved.
    EXPECT_TRUE(text("DBEdit2").startsWith("TEMP"));
    EXPECT_EQ(child<ThaiDateBox>("DBEdit1")->dateText(), "02/12/2569");
    for (const char *move : {"First", "Prior", "Next", "Last", "Refresh", "Button11"})
        EXPECT_FALSE(enabled(move)) << move;
    // Cancelling returns to the order the import was started from and frees the browsing buttons.
    click("SpeedButton6");
    EXPECT_EQ(text("DBEdit2"), "TORD5000002");
    EXPECT_TRUE(enabled("First"));
    EXPECT_TRUE(messages.texts().size() == 1); // the office line only
}

// Each case continues from the order the previous one left on show. The last search starts from
// TORD5000002, so ending on TORD5000001 is a real move to the head of the list.
TEST_F(MoveOrderWindow, TheSearchPageFindsAnOrderOfTheKindByNumberOrNameAndShowsIt)
{
    if (!folder)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    struct Case
    {
        // The value is the index in RadioGroup3: 0 searches by order number, 2 by name.
        // TORD6000001 does exist, but as an order with VAT it is outside the list of kind 3, so
        // "TORD6" finds nothing.
        int field;
        const char *typed, *found, *shown;
    } cases[] = {
        {0, "TORD5000001", "TORD5000001", "TORD5000001"},
        {2, "ร้านสอ", "ร้านสอง", "TORD5000002"},
        {0, "TORD6", "TORD6", "TORD5000001"}, // not found: the first order of the list
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        click("SpeedButton5");
        EXPECT_FALSE(child<QWidget>("Panel2")->isVisibleTo(window));
        child<RadioGroup>("RadioGroup3")->setItemIndex(c.field);
        EXPECT_EQ(child<QTableView>("DBGrid4")->model()->rowCount(), 2)
            << window->session().lastError().toStdString();
        auto *box = child<QLineEdit>("Edit15");
        box->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        // A hit completes the typed beginning to the full value, as "ร้านสอ" becomes "ร้านสอง"; a
        // miss leaves the text as typed.
        EXPECT_EQ(box->text(), QString::fromUtf8(c.found));
        click("Button6");
        EXPECT_TRUE(child<QWidget>("Panel2")->isVisibleTo(window));
        EXPECT_EQ(text("DBEdit2"), QLatin1String(c.shown));
    }
    EXPECT_EQ(messages.texts().size(), 1); // the office line only
}

// The supplier search is reached while an import is open, because the choice is written into that
// import. Lower case "v02" must find V02, so the code search ignores case.
TEST_F(MoveOrderWindow, ThePartySearchPageHandsASupplierToTheImport)
{
    if (!folder)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    click("Button11");
    struct Case
    {
        int by; // 0 code, 1 name
        const char *typed, *located, *custNo;
    } cases[] = {
        {1, "ร้านส่", "ร้านส่ง", "V01"},
        {0, "v02", "V02", "V02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // A reference is put in first so that its clearing can be seen: taking a supplier empties
        // the box, and an already empty box would prove nothing.
        child<QLineEdit>("DBEdit4")->setText(QStringLiteral("อ้างอิงเดิม"));
        typeSupplier(QString());
        EXPECT_FALSE(child<QWidget>("Panel2")->isVisibleTo(window));
        child<RadioGroup>("RadioGroup2")->setItemIndex(c.by);
        auto *box = child<QLineEdit>("Edit26");
        box->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.located));
        click("Button7");
        EXPECT_TRUE(child<QWidget>("Panel2")->isVisibleTo(window));
        EXPECT_EQ(text("Edit2"), QLatin1String(c.custNo));
        EXPECT_TRUE(text("DBEdit4").isEmpty());
    }
    // "ยกเลิก" comes back without a choice.
    typeSupplier(QString());
    click("Button3");
    // The code box was emptied to open the page, so V02 here means that leaving without a choice
    // restores the previous supplier. The import is still open and can be saved.
    EXPECT_EQ(text("Edit2"), "V02");
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_EQ(messages.texts().size(), 1); // the office line only
}

// Kind 3 expects 110 less the typed discount of 5, an amount and not a percentage, giving 105
// without tax. Kind 4 adds the 6.3 of tax from the lines to 110, giving 116.3. Each kind numbers
// from its own column of que.
TEST_F(MoveOrderWindow, ImportsOfEachKindAskTheFirstNumberThenNumberOnAndCopyTheLines)
{
    if (!folder)
        return;
    struct Case
    {
        const char *haveVat, *first, *second, *counter;
        double sumTotal, tax;
    } cases[] = {
        {"0", "PUR-3000001", "PUR-3000002", "que_ord_n", 105.0, 0.0},
        {"1", "PVT-4000001", "PVT-4000002", "que_ord_v", 116.3, 6.3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.haveVat);
        // The row is changed before the window opens because activation is what reads it. The
        // window is deleted at the end of each round for the same reason.
        run(QStringLiteral("update tarnsys set HAVE_VAT = '%1'").arg(QLatin1String(c.haveVat)));
        ScriptedMessages messages(ScriptedMessages::Strict);
        open(3);
        const QString order = text("DBEdit2");
        click("Button11");
        if (QByteArray(c.haveVat) == "0")
            child<QLineEdit>("Edit20")->setText(QStringLiteral("5"));
        messages.clear();
        // The answer is queued before the click, since the question is asked and answered while
        // click() is still running.
        messages.answerInput(QStringLiteral("000001"));
        click("Button88");
        const int kind = QByteArray(c.haveVat) == "0" ? 3 : 4;
        EXPECT_EQ(messages.last(), QStringLiteral("นำข้อมูลเข้า  โดยเปิด") +
                                       (kind == 4 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม")
                                                  : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย")) +
                                       QStringLiteral("...เลขที่ ") + QLatin1String(c.first) +
                                       QStringLiteral("  เรียบร้อยแล้ว"));
        // The counter column stores the whole number last given, prefix included, and the next
        // import counts on from it.
        EXPECT_EQ(scalar(QStringLiteral("select %1 from que").arg(QLatin1String(c.counter))).toString(),
                  QLatin1String(c.first));
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sum_total from order0 where inv_no = '%1'")
                                    .arg(QLatin1String(c.first)))
                             .toDouble(),
                         c.sumTotal);
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("select tax from order0 where inv_no = '%1'").arg(QLatin1String(c.first)))
                .toDouble(),
            c.tax);
        // Back to browsing on the list's last order, the buttons switched.
        EXPECT_EQ(text("DBEdit2"), order);
        EXPECT_TRUE(enabled("Button11"));
        EXPECT_FALSE(enabled("Button88"));
        EXPECT_TRUE(child<QLineEdit>("Edit2")->isReadOnly());

        // The same order again: the next number, no question, same lines.
        click("Button11");
        // No answer is queued this time: with a number in the counter, the window continues from
        // it by itself.
        messages.clear();
        click("Button88");
        EXPECT_TRUE(messages.last().contains(QLatin1String(c.second)));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from order1 where inv_no = '%1' and stk_post = 2")
                             .arg(QLatin1String(c.second)))
                      .toInt(),
                  2);
        // An import copies the order and leaves the source row, which is why the same order can be
        // imported twice.
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from tmpord where inv_no = '%1'").arg(order)).toInt(), 1);
        delete window.data();
    }
    // Two kinds with two imports each make four headers.
    EXPECT_EQ(scalar("select count(*) from order0").toInt(), 4);
}

// One import is taken through all its obstacles in turn: unknown supplier, no supplier, bad
// discount, locked file. It is finally saved from the same window, so anything lost on the way
// would show in the stored row.
TEST_F(MoveOrderWindow, ARefusedOrLockedSaveKeepsTheTypedWorkAndTheButtons)
{
    if (!folder)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    click("Button11");
    child<QLineEdit>("DBEdit4")->setText(QStringLiteral("ตามที่ตกลง"));
    messages.clear();
    typeSupplier(QStringLiteral("NOBODY"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ไม่พบ รหัสลูกค้านี้..")});
    EXPECT_TRUE(text("Edit2").isEmpty());
    messages.clear();
    click("Button88");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")});
    EXPECT_EQ(text("DBEdit4"), "ตามที่ตกลง");
    EXPECT_TRUE(text("DBEdit2").startsWith("TEMP"));
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));

    // A supplier found: its term, discount and an emptied reference.
    typeSupplier(QStringLiteral("V01"));
    EXPECT_EQ(text("Edit3"), "ร้านส่ง");
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "30 ว.");
    // The 2 is V01's cust_disc. The order came from V02, whose discount is 3, so the value was
    // replaced by the lookup.
    EXPECT_DOUBLE_EQ(text("Edit20").toDouble(), 2.0);
    EXPECT_TRUE(text("DBEdit4").isEmpty());
    child<QLineEdit>("DBEdit4")->setText(QStringLiteral("ตามที่ตกลง"));
    // A discount that is no number: the number message, nothing else.
    child<QLineEdit>("Edit20")->setText(QStringLiteral("5x"));
    messages.clear();
    click("Button88");
    EXPECT_EQ(messages.texts(), QStringList{docMessageText(DocMessage::NotANumber)});
    EXPECT_TRUE(enabled("Button88"));
    child<QLineEdit>("Edit20")->setText(QStringLiteral("2"));
    // The staff saved is the one the box shows, whatever the term box did.
    child<QComboBox>("ComboBox3")->setCurrentText(QStringLiteral("สมชาย ใจดี"));

    // Another desk holds the file: nothing stored, the work and buttons kept.
    SqlConnection other;
    ASSERT_TRUE(other.openSqliteFile(folder->appFolder() + "data_dunmere.abs"));
    ASSERT_TRUE(other.begin());
    // In SQLite a plain begin may take no lock until something is written. This update changes no
    // value but makes the connection hold the write lock.
    ASSERT_TRUE(other.exec(SqlText("update que set que_ord_n = que_ord_n")));
    messages.clear();
    click("Button88");
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้")))
        << messages.last().toStdString();
    // The lock is released before the checks and the second save. Both tables must be empty, since
    // the attempt may not leave a header without its lines.
    other.rollback();
    EXPECT_EQ(scalar("select count(*) from order0").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from order1").toInt(), 0);
    EXPECT_TRUE(enabled("Button88"));
    EXPECT_TRUE(enabled("SpeedButton6"));
    EXPECT_EQ(text("DBEdit4"), "ตามที่ตกลง");
    EXPECT_EQ(text("Edit2"), "V01");

    // Saved once the lock is gone, under the reference typed.
    messages.clear();
    // The first number is asked again because the failed attempt did not use one up, and the saved
    // number is still PUR-3000001.
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    EXPECT_EQ(messages.last(), completionKind3);
    EXPECT_EQ(scalar("select ref_order from order0").toString(), "ตามที่ตกลง");
    EXPECT_EQ(scalar("select cust_no from order0").toString(), "V01");
    // The order itself names S02. S01 shows that the staff code is derived from the name chosen in
    // the box.
    EXPECT_EQ(scalar("select sale_no from order0").toString(), "S01");
    EXPECT_EQ(scalar("select sale_name from order0").toString(), "สมชาย ใจดี");
    EXPECT_DOUBLE_EQ(scalar("select discount from order0").toDouble(), 2.0);
}

// Notes what another desk sees of the import when the completion message
// comes up.
class CommitWitness final : public Messages::Handler
{
public:
    // The handler in force is remembered and replaced, so the object must be created after the
    // ScriptedMessages it wraps and destroyed before it. Declaring it later in the same scope
    // gives that order.
    CommitWitness(SqlConnection &other) : mOther(other), mInner(Messages::handler())
    {
        Messages::setHandler(this);
    }
    ~CommitWitness() override { Messages::setHandler(mInner); }
    void show(Messages::Kind kind, const QString &text) override
    {
        // The count is taken before the message is passed on, through a second connection that
        // sees just committed rows. A message shown inside the open transaction would record 0.
        if (text.startsWith(QStringLiteral("นำข้อมูลเข้า")))
            seen = mOther.scalar(SqlText("select count(*) from order0")).toInt();
        mInner->show(kind, text);
    }
    bool ask(const QString &text) override { return mInner->ask(text); }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value) override
    {
        return mInner->input(caption, prompt, value);
    }
    // It stays -1 when the completion message never came, which differs from 0, a message that
    // came before the commit.
    int seen = -1;

private:
    SqlConnection &mOther;
    Messages::Handler *mInner;
};

TEST_F(MoveOrderWindow, TheCompletionMessageComesAfterTheCommit)
{
    if (!folder)
        return;
    ScriptedMessages messages(ScriptedMessages::Strict);
    open(3);
    click("Button11");
    // The witness keeps a reference to this connection, so it is declared first and outlives it.
    SqlConnection other;
    ASSERT_TRUE(other.openSqliteFile(folder->appFolder() + "data_dunmere.abs"));
    CommitWitness witness(other);
    messages.answerInput(QStringLiteral("000001"));
    click("Button88");
    EXPECT_EQ(messages.last(), completionKind3);
    EXPECT_EQ(witness.seen, 1);
}

} // namespace
