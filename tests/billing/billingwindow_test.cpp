/*
 * Clicks through the debtor and supplier billing windows by widget name against a test database,
 * and checks what the user sees and what the rows hold afterwards. The fixture fills the global
 * settings before a window is built, because the windows take no arguments. A test then chooses a
 * status and a period, clicks Process, and reads the grids through their models. Editing, saving
 * and printing build on the group left current by that step, so the order of clicks matters.
 * Messages are captured by a recorder made before the click, and a second connection plays another
 * desk.
 */
#include "billingfixture.h"

#include "billing/billingmenu.h"
#include "billing/cP_Bill.h"
#include "billing/cR_Bill.h"
#include "core/globals.h"
#include "platform/report/report.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/menuopeners.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BillingWindows : public BillingTest
{
protected:
    void SetUp() override
    {
        BillingTest::SetUp();
        // The base set-up may end without a connection; stopping here keeps the lines below from
        // using the database object in that case.
        if (!conn)
            return;
        G.ConnString = db->connString();
        G.ProviderNo = provider();
        G.AppPath = db->folder();
        // With "1" the windows list the VAT documents. The setting shows up in the expected group
        // keys: 067012C1 holds 6701 for January 2567, then kind digit 2 for debtors with VAT,
        // while the supplier keys have 4 in that place.
        G.SysSettings.HAVE_VAT = QStringLiteral("1");
        G.SysSettings.OF_NAME = QStringLiteral("โรงเรียนกวดวิชา ก");
        G.setLanguageFlag(QStringLiteral("0"));
    }
    void TearDown() override
    {
        // G outlives the test, and some tests switch it to English. Without this reset their
        // language would leak into whatever runs next in the same process.
        G.setLanguageFlag(QStringLiteral("0"));
        BillingTest::TearDown();
    }

    // Looks the widget up by its object name. An unknown name gives null and the callers use the
    // result at once, so renaming a widget in a window crashes these tests instead of failing an
    // expectation.
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QLatin1String(name));
    }
    static RadioGroup *radio(QWidget *w, const char *name)
    {
        return w->findChild<RadioGroup *>(QLatin1String(name));
    }
    static QTableView *grid(QWidget *w, const char *name)
    {
        return w->findChild<QTableView *>(QLatin1String(name));
    }
    // Reads the display text of one column, counted from 0, in model order. The result is
    // therefore the formatted figure the user sees, such as 50.01 for a stored sum of 50.005.
    static QStringList column(QWidget *w, const char *gridName, int c)
    {
        QStringList texts;
        QAbstractItemModel *m = grid(w, gridName)->model();
        for (int row = 0; row < m->rowCount(); ++row)
            texts << m->index(row, c).data().toString();
        return texts;
    }
    // Builds a debtor window set to January 2567 but does not run Process, so a caller can still
    // check the state before it. A negative status leaves the radio group as the window built it,
    // with nothing chosen.
    static std::unique_ptr<TP_Bill2> debtorWindow(int status)
    {
        auto w = std::make_unique<TP_Bill2>();
        // The unique_ptr owns the window. If closing also deleted it, the pointer would delete it
        // a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->picker1()->setDateText(QStringLiteral("01/01/2567"));
        w->picker2()->setDateText(QStringLiteral("31/01/2567"));
        if (status >= 0)
            radio(w.get(), "RadioGroup1")->setItemIndex(status);
        return w;
    }
};

TEST_P(BillingWindows, DebtorProcessListsGroupsAndEnablesPrintingOnlyWhenFound)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    struct Case
    {
        const char *name;
        int status;
        QStringList keys;
        const char *grandTotal;
    };
    // The open case adds 300.01, 50.01 and 0 to 350.02. The other case chooses no status at all,
    // which must end with empty lists and a zero total, not with every document.
    const Case cases[] = {
        {"open", 0, {"067012C1", "067012C2", "067012C9"}, "350.02"},
        {"no-status", -1, {}, "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto w = debtorWindow(c.status);
        // Nothing can be printed or edited before the first Process, whatever status is already
        // chosen.
        for (const char *b : {"SpeedButton6", "SpeedButton5", "BitBtn4", "BitBtn1", "BitBtn2", "BitBtn3"})
            EXPECT_FALSE(button(w.get(), b)->isEnabled()) << b;
        EXPECT_FALSE(radio(w.get(), "RadioGroup2")->isEnabled());
        button(w.get(), "SpeedButton2")->click();
        const bool found = !c.keys.isEmpty();
        EXPECT_EQ(column(w.get(), "DBGrid2", 0), c.keys);
        EXPECT_EQ(w->grandTotalText(), c.grandTotal);
        for (const char *b : {"SpeedButton6", "SpeedButton5", "BitBtn4"})
            EXPECT_EQ(button(w.get(), b)->isEnabled(), found) << b;
        if (found) {
            // The current group is the last; its documents are all fg_bill 1.
            EXPECT_EQ(grid(w.get(), "DBGrid2")->currentIndex().row(), 2);
            // Group totals appear rounded to two decimals: 300.009 as 300.01 and 50.005 as 50.01.
            // A zero group reads 00.00 in the grid, unlike the 0.00 of an empty grand total.
            EXPECT_EQ(column(w.get(), "DBGrid2", 2), (QStringList{"300.01", "50.01", "00.00"}));
            EXPECT_EQ(grid(w.get(), "DBGrid1")->model()->rowCount(), 0);
            // Edit stays off although groups were found, because the current group lists no
            // document whose status could be changed.
            EXPECT_FALSE(button(w.get(), "BitBtn1")->isEnabled());
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Edit, choose a status, Save: the same documents with their new status;
// a save over a document another desk changed keeps the editing state and
// writes nothing.
TEST_P(BillingWindows, StatusSaveShowsTheSameDocumentsOrKeepsEditing)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto w = debtorWindow(0);
    button(w.get(), "SpeedButton2")->click();
    // Process leaves the last group current, and that one has no documents to edit. Choosing the
    // first group is what fills the documents grid and enables Edit.
    w->chooseGroup(0);
    EXPECT_EQ(column(w.get(), "DBGrid1", 0), (QStringList{"VAT-2000001", "VAT-2000002"}));
    ASSERT_TRUE(button(w.get(), "BitBtn1")->isEnabled());

    button(w.get(), "BitBtn1")->click();
    RadioGroup *editor = radio(w.get(), "RadioGroup2");
    EXPECT_TRUE(editor->isEnabled());
    // The editor opens on the status the documents have now, here 0, so the choice of 1 below is a
    // real change.
    EXPECT_EQ(editor->itemIndex(), 0);
    EXPECT_TRUE(button(w.get(), "BitBtn2")->isEnabled());
    editor->setItemIndex(1);

    SqlConnection otherDesk;
    ASSERT_TRUE(otherDesk.openOdbc(db->connString()));
    // This comes after the window has listed the row with status 0, so the save meets a row that
    // no longer matches its list.
    ASSERT_TRUE(otherDesk.exec(SqlText("update invoice set fg_ok = 2 where inv_no = 'VAT-2000002'")));
    button(w.get(), "BitBtn2")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().startsWith("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")) << messages.last().toStdString();
    EXPECT_TRUE(button(w.get(), "BitBtn2")->isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    // VAT-2000001 was not touched by the other desk, yet it must keep 0 too: the save covers the
    // whole group or nothing.
    EXPECT_EQ(statusOf("invoice", "VAT-2000001"), 0);

    // Once the row holds its listed value again, the same window can save by a second click,
    // without a new Process or a new choice of status.
    ASSERT_TRUE(otherDesk.exec(SqlText("update invoice set fg_ok = 0 where inv_no = 'VAT-2000002'")));
    button(w.get(), "BitBtn2")->click();
    // The count is still 1 from the failed save, so a successful save shows no message.
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(column(w.get(), "DBGrid1", 0), (QStringList{"VAT-2000001", "VAT-2000002"}));
    // Column 4 shows the status. Both rows now read 1 and remain in the grid, although the
    // window's filter still asks for status 0.
    EXPECT_EQ(column(w.get(), "DBGrid1", 4), (QStringList{"1", "1"}));
    EXPECT_EQ(statusOf("invoice", "VAT-2000002"), 1);
    EXPECT_FALSE(button(w.get(), "BitBtn2")->isEnabled());
    EXPECT_FALSE(button(w.get(), "BitBtn3")->isEnabled());
    EXPECT_TRUE(button(w.get(), "BitBtn1")->isEnabled());
    EXPECT_FALSE(editor->isEnabled());
    // The group stays listed until the next Process.
    EXPECT_EQ(column(w.get(), "DBGrid2", 0).first(), "067012C1");
}

// A query the server cannot run: one message in the window's words and
// nothing to print, on either window.
TEST_P(BillingWindows, QueryErrorIsShownOnceAndDisablesTheReports)
{
    run("drop table supply");
    run("drop table customer");
    for (const bool debtors : {true, false}) {
        SCOPED_TRACE(debtors ? "debtors" : "creditors");
        // The recorder is made before the window, so the count of one below also covers building
        // it: only the click on Process may report the missing tables.
        ScriptedMessages messages(ScriptedMessages::Strict);
        std::unique_ptr<BillingWindow> w;
        if (debtors) {
            w = debtorWindow(0);
        } else {
            auto r = std::make_unique<TR_Bill>();
            r->setAttribute(Qt::WA_DeleteOnClose, false);
            radio(r.get(), "RadioGroup1")->setItemIndex(0);
            w = std::move(r);
        }
        button(w.get(), "SpeedButton2")->click();
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().startsWith("ไม่สามารถอ่านข้อมูลการวางบิลได้ ..."))
            << messages.last().toStdString();
        EXPECT_EQ(messages.shown().front().kind, Messages::Kind::Error);
        EXPECT_FALSE(button(w.get(), "BitBtn4")->isEnabled());
        if (debtors) {
            EXPECT_FALSE(button(w.get(), "SpeedButton6")->isEnabled());
            EXPECT_FALSE(button(w.get(), "SpeedButton5")->isEnabled());
        }
        // A failed Process shows the same zero total as one that finds nothing; the error message
        // is what tells them apart.
        EXPECT_EQ(w->grandTotalText(), "0.00");
    }
}

// One window passes through all its states in order: before any Process, nothing found, a group
// found, another month, a cancelled edit and a printed list. Each step starts from what the one
// before it left, so moving a step changes what the later ones see.
TEST_P(BillingWindows, SupplierWindowByMonthWithItsMessagesAndTitle)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    TR_Bill w;
    // The window lives on the stack, so it must not delete itself when closed.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.windowTitle(), "  การรับวางบิล / จ่ายเงิน");
    w.yearList()->setCurrentText("2567");
    w.monthList()->setCurrentIndex(0);
    // A month chosen before the first Process only sets the title.
    w.ComboBox1Change();
    EXPECT_EQ(w.windowTitle(), "การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ");
    EXPECT_TRUE(messages.shown().empty());

    // No status chosen: nothing found, said so, and the list still offered.
    button(&w, "SpeedButton2")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last(), "ไม่พบข้อมูลการรับวางบิลนี้..");
    // This differs from the debtor window, where the same button stays off when no group is found.
    EXPECT_TRUE(button(&w, "BitBtn4")->isEnabled());

    radio(&w, "RadioGroup1")->setItemIndex(0);
    button(&w, "SpeedButton2")->click();
    EXPECT_EQ(column(&w, "DBGrid2", 0), QStringList{"067014S1"});
    // The total includes a document of 10 with fg_bill 1 that the documents grid leaves out: the
    // two rows listed below make 150.01, and the group shows 160.01.
    EXPECT_EQ(column(&w, "DBGrid2", 2), QStringList{"160.01"});
    EXPECT_EQ(w.grandTotalText(), "160.01");
    EXPECT_EQ(column(&w, "DBGrid1", 0), (QStringList{"ORV-4000001", "ORV-4000002"}));
    EXPECT_TRUE(button(&w, "BitBtn1")->isEnabled());

    // Choosing February after a Process runs it again.
    w.monthList()->setCurrentIndex(1);
    w.ComboBox1Change();
    EXPECT_EQ(column(&w, "DBGrid2", 0), QStringList{"067024S2"});
    // Still the one message from the empty Process: the two runs that found a group added none.
    EXPECT_EQ(messages.shown().size(), 1u);

    // Cancel leaves the status editor enabled here.
    button(&w, "BitBtn1")->click();
    button(&w, "BitBtn3")->click();
    EXPECT_TRUE(radio(&w, "RadioGroup2")->isEnabled());
    EXPECT_TRUE(button(&w, "BitBtn1")->isEnabled());
    EXPECT_FALSE(button(&w, "BitBtn2")->isEnabled());

    const PreparedReport list = w.makeGroupList()->preparePages();
    ASSERT_EQ(list.pageCount(), 1);
    // The text list is searched for a whole entry, not for part of one, so the month line and the
    // figure must be printed exactly like this. February is the month chosen last.
    EXPECT_TRUE(list.texts(0).contains("เดือน กุมภาพันธ์ พ.ศ. 2567"));
    EXPECT_TRUE(list.texts(0).contains("80.00"));
}

TEST_P(BillingWindows, DebtorFormsAndListFromTheCurrentGroupInEnglish)
{
    // The language has to be set before the window is built, since the captions are checked
    // straight after that.
    G.setLanguageFlag(QStringLiteral("1"));
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto w = debtorWindow(0);
    EXPECT_EQ(w->windowTitle(), "Billing Note");
    EXPECT_EQ(button(w.get(), "SpeedButton6")->text(), "&Billing Note");
    EXPECT_EQ(grid(w.get(), "DBGrid2")->model()->headerData(1, Qt::Horizontal).toString(), "Customer Name");
    button(w.get(), "SpeedButton2")->click();
    w->chooseGroup(0);

    const PreparedReport note = w->makeBillingNote()->preparePages();
    ASSERT_EQ(note.pageCount(), 1);
    const QStringList texts = note.texts(0);
    EXPECT_TRUE(texts.contains("Billing Note"));
    EXPECT_TRUE(texts.contains("บริษัท หนึ่ง จำกัด"));
    // The note prints document numbers with other dashes than the database holds: VAT-2000002
    // comes out as VAT--2-000002.
    EXPECT_TRUE(texts.contains("VAT--2-000002"));
    // The words follow the rounded total: 300.009 becomes 300.01, hence one Stang. Cutting the
    // decimals off instead would lose it.
    EXPECT_TRUE(texts.contains("< three hundred  Baht and one Stang >")) << texts.join('|').toStdString();

    const PreparedReport receipt = w->makeReceipt()->preparePages();
    EXPECT_TRUE(receipt.texts(0).contains("1 ถนนหนึ่ง กรุงเทพฯ 10110"));

    // The list walks every group; the window still works on the one chosen.
    const PreparedReport list = w->makeGroupList()->preparePages();
    EXPECT_TRUE(list.texts(0).contains("350.02"));
    // Edit works here only if the first group is still current. Had printing the list left the
    // window on the last group, there would be no documents to edit.
    w->BitBtn1Click();
    EXPECT_TRUE(button(w.get(), "BitBtn2")->isEnabled());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(BillingWindows, FromDateSetsTheLastDayOfItsMonth)
{
    auto w = debtorWindow(0);
    // A double click on the "from" box does the same.
    w->picker1()->setDateText("05/11/2567");
    // 05/11/2567 must give 30/11/2567, which also replaces the end of January that debtorWindow
    // had put in the second box.
    QTest::mouseDClick(w->picker1(), Qt::LeftButton);
    EXPECT_EQ(w->picker2()->dateText(), "30/11/2567");
    // Years are Buddhist, 543 ahead: 2567 is 2024, a leap year, so February ends on the 29th,
    // while 2566 is 2023 and ends on the 28th.
    const char *cases[][2] = {
        {"10/02/2567", "29/02/2567"}, {"01/02/2566", "28/02/2566"}, {"15/04/2567", "30/04/2567"}};
    for (const auto &c : cases) {
        w->picker1()->setDateText(c[0]);
        w->Picker1CloseUp();
        EXPECT_EQ(w->picker2()->dateText(), c[1]);
    }
}

// Both windows take every caption in the language of the settings.
TEST_P(BillingWindows, CaptionsFollowTheLanguage)
{
    struct Case
    {
        bool debtors, english;
        const char *title, *process, *groupTitle, *documentTitle, *filterItem, *editorItem, *groupsLabel;
    };
    // In Thai the editor's items carry a shortcut prefix, "&0 : ", that the filter's items do not.
    // In English both show the same text, trailing space included.
    const Case cases[] = {
        {true, false, "ใบวางบิล", "ประมวลผล", "ชื่อลูกค้า", "เลขที่ใบสำคัญ", "ยังไม่ดำเนินการ", "&0 : ยังไม่ดำเนินการ",
         "บันทึกการรับเงิน"},
        {true, true, "Billing Note", "&Process", "Customer Name", "Invoice No", "No Receive ", "No Receive ",
         "Master"},
        {false, false, "  การรับวางบิล / จ่ายเงิน", "ประมวลผล", "ชื่อผู้ขาย", "เลขที่บิล", "ยังไม่ดำเนินการ",
         "&0 : ยังไม่ดำเนินการ", "รายละเอียดการรับวางบิล"},
        {false, true, "Planning Bill", "&Process", "Supply Name", "Invoice No", "No Receive ", "No Receive ",
         "Master"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.debtors ? "debtors " : "creditors ") + (c.english ? "english" : "thai"));
        G.setLanguageFlag(c.english ? QStringLiteral("1") : QStringLiteral("0"));
        std::unique_ptr<QWidget> w;
        if (c.debtors)
            w = std::make_unique<TP_Bill2>();
        else
            w = std::make_unique<TR_Bill>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(button(w.get(), "SpeedButton2")->text(), QString::fromUtf8(c.process));
        EXPECT_EQ(grid(w.get(), "DBGrid2")->model()->headerData(1, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.groupTitle));
        EXPECT_EQ(grid(w.get(), "DBGrid1")->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.documentTitle));
        EXPECT_EQ(radio(w.get(), "RadioGroup1")->button(0)->text(), QString::fromUtf8(c.filterItem));
        EXPECT_EQ(radio(w.get(), "RadioGroup2")->button(0)->text(), QString::fromUtf8(c.editorItem));
        EXPECT_EQ(w->findChild<QLabel *>("Label1")->text(), QString::fromUtf8(c.groupsLabel));
        // Neither window may start with a status chosen, in either language; the tests that
        // process without a status rely on this.
        EXPECT_EQ(radio(w.get(), "RadioGroup1")->itemIndex(), -1);
    }
}

// The two menu items open a new window for every click.
TEST_P(BillingWindows, MenuItemsOpenANewWindowEachClick)
{
    // Stands in for the main window: it keeps what the menu opens, in click order, so the test can
    // check the type of each window afterwards.
    struct Host : WindowHost
    {
        std::vector<std::unique_ptr<QWidget>> opened;
        QWidget *openChild(QWidget *window) override
        {
            // The vector takes ownership of the window, so deletion on close is switched off here
            // as well.
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            opened.emplace_back(window);
            return window;
        }
        QWidget *ownerWindow() override { return nullptr; }
        void applyRights(const std::array<int, 30> &) override {}
        void disableWorkMenus() override {}
    } host;
    MenuOpeners openers;
    addBillingOpeners(openers);
    for (const char *item : {"mmpbill", "mmpbill", "mmrbill", "mmrbill"}) {
        const MenuOpener *open = openers.find(QString::fromLatin1(item));
        ASSERT_TRUE(open) << item;
        (*open)(host);
    }
    ASSERT_EQ(host.opened.size(), 4u);
    EXPECT_TRUE(qobject_cast<TP_Bill2 *>(host.opened[0].get()));
    EXPECT_TRUE(qobject_cast<TP_Bill2 *>(host.opened[1].get()));
    // Two clicks on the same item must give two separate objects, not one window brought to the
    // front again.
    EXPECT_NE(host.opened[0].get(), host.opened[1].get());
    EXPECT_TRUE(qobject_cast<TR_Bill *>(host.opened[2].get()));
    EXPECT_TRUE(qobject_cast<TR_Bill *>(host.opened[3].get()));
}

// TEST_P bodies do not run until their suite is instantiated, so a new fixture needs a line like
// this of its own.
KADRILO_ON_BOTH_BACKENDS(BillingWindows);

} // namespace
