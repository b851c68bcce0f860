#include "core/globals.h"
#include "historyfixture.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/crep_attend.h"
#include "reports/crep_attend_subject.h"
#include "reports/crep_history_group.h"
#include "reports/crep_history_na.h"
#include "reports/crep_history_pro.h"
#include "reports/crep_history_pro2.h"
#include "reports/crep_history_supply.h"
#include "reports/reportframe.h"
#include "reportwindowfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// History windows on the history documents; each window a test opens is
// freed at its end.
class HistoryWindows : public HistoryTest
{
protected:
    // The windows open their own connection on the test database.
    void SetUp() override
    {
        HistoryTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        G.ProviderNo = providerNo(GetParam());
        G.ConnString = db->connString();
        G.setLanguageFlag(QStringLiteral("0"));
    }
    void TearDown() override
    {
        mWindows.clear();
        HistoryTest::TearDown();
    }
    template <class T> T *open(T *w)
    {
        mWindows.emplace_back(w);
        w->show();
        return w;
    }
    template <class T> T *open() { return open(new T); }
    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void period(QWidget *w, const char *begin, const char *end)
    {
        child<ThaiDateBox>(w, "DateTimePicker1")->setDateText(QLatin1String(begin));
        child<ThaiDateBox>(w, "DateTimePicker2")->setDateText(QLatin1String(end));
    }
    // The report buttons the window has and the CSV button: each enabled
    // (or each disabled).
    static bool followers(QWidget *w, bool enabled)
    {
        bool all = true;
        for (const char *name : {"SpeedButton4", "SpeedButton3", "BitBtnCsv"})
            if (auto *b = w->findChild<QPushButton *>(QLatin1String(name)))
                all = all && b->isEnabled() == enabled;
        return all;
    }
    static bool followersEnabled(QWidget *w) { return followers(w, true); }
    static bool followersDisabled(QWidget *w) { return followers(w, false); }
    static void clickRow(QWidget *w, int row)
    {
        QTableView *grid = child<QTableView>(w, "DBGrid1");
        emit grid->clicked(grid->model()->index(row, 0));
    }
    QByteArray fileBytes(const QString &name) const
    {
        QFile file(db->folder() + QStringLiteral("CSV/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<std::unique_ptr<QWidget>> mWindows;
};

// The report and CSV buttons follow the row count, the office filter stays
// in the window (BranchNo untouched), and an empty result says so.
TEST_P(HistoryWindows, ByProductFollowsRowsAndFiltersByOffice)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    G.BranchNo = "009";
    auto *w = open<Trep_history_pro>();
    EXPECT_TRUE(followersDisabled(w));
    QComboBox *offices = child<QComboBox>(w, "ComboBox1");
    EXPECT_EQ(offices->itemText(0), QString::fromUtf8("ทั้งหมด"));
    EXPECT_NE(offices->findText("002"), -1);

    period(w, "01/06/2567", "30/06/2567");
    child<QPushButton>(w, "Button1")->click();
    EXPECT_EQ(w->rows().recordCount(), 5);
    EXPECT_TRUE(followersEnabled(w));

    offices->setCurrentIndex(offices->findText("002"));
    child<QPushButton>(w, "Button1")->click();
    EXPECT_EQ(rowsOf(w->rows(), {"inv_no_1", "pro_no"}), (QStringList{"ORV-4000002|P1", "ORV-4000002|P3"}));
    EXPECT_EQ(G.BranchNo, "009");
    EXPECT_TRUE(messages.texts().isEmpty());

    period(w, "01/01/2560", "02/01/2560");
    child<QPushButton>(w, "Button1")->click();
    EXPECT_EQ(w->rows().recordCount(), 0);
    EXPECT_TRUE(followersDisabled(w));
    EXPECT_EQ(messages.last(), QString::fromUtf8("ไม่พบข้อมูลที่ค้นหา..."));
}

// The sale choice reads the sale documents and names the window after them.
TEST_P(HistoryWindows, ByProductSaleChoice)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    auto *w = open<Trep_history_pro>();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" ประวัติการซื้อสินค้า (โดยชื่อสินค้า)"));
    child<RadioGroup>(w, "group1")->button(1)->click();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" ประวัติการขายสินค้า (โดยชื่อสินค้า)"));
    period(w, "01/06/2567", "30/06/2567");
    child<QPushButton>(w, "Button1")->click();
    for (const QString &no : rowsOf(w->rows(), {"inv_no_1"}))
        EXPECT_TRUE(no.startsWith("VAT-")) << no.toStdString();
    EXPECT_GT(w->rows().recordCount(), 0);
}

// The period opens on the current month; a double-click on its start moves
// the end to the last day of the start's month.
TEST_P(HistoryWindows, StartDateMovesTheEndToItsMonthEnd)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open<Trep_history_na>();
    auto *begin = child<ThaiDateBox>(w, "DateTimePicker1");
    auto *end = child<ThaiDateBox>(w, "DateTimePicker2");
    EXPECT_EQ(begin->dateText(), ReportFrame::firstDayOfMonth(QDate::currentDate()));
    EXPECT_EQ(end->dateText(), ReportFrame::lastDayOfMonth(QDate::currentDate()));
    const struct
    {
        const char *start, *end;
    } cases[] = {{"15/02/2567", "29/02/2567"}, {"03/02/2566", "28/02/2566"}, {"10/12/2566", "31/12/2566"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        begin->setDateText(QLatin1String(c.start));
        QTest::mouseDClick(begin, Qt::LeftButton);
        EXPECT_EQ(end->dateText(), QLatin1String(c.end));
    }
}

// One history window: how it is made and opened, and what the fixture's
// June gives it.
struct WindowCase
{
    const char *name;
    std::function<HistoryWindow *()> make;
    const char *menuItem, *title, *englishTitle;
    int rows;                   // every subject, every office
    int office002Rows;          // -1: no office list
    const char *clickedSubject; // the subject the first row's click gives
    int oneRows;                // the rows of that subject
    const char *csvFile, *englishCsvFile;
    bool confirmsCsv; // the window's own word after a Thai write
    // A text the preview's first page holds; none: the net total the panel
    // shows.
    const char *printed = nullptr;
};

const WindowCase windowCases[] = {
    {"ByProduct", [] { return new Trep_history_pro; }, "mmrep_ana_name", " ประวัติการซื้อสินค้า (โดยชื่อสินค้า)",
     " Report History Buy by Product", 5, 2, "สมุด", 4, "ประวัติการซื้อ (โดยการลงทะเบียนและซื้อ-ขายสินค้า).csv",
     "Analysis Buying history by Product.csv", false},
    {"BySupplierGroup", [] { return new Trep_history_supply; }, "mmrep_ana_group_supply",
     " ประวัติการซื้อสินค้า (โดยกลุ่มผู้ขาย)", " Report History Buy by Group", 5, -1, "A", 3,
     "ประวัติการซื้อ - ขาย (โดยผู้ขาย).csv", "Analysis Buying history by Supply.csv", true},
    // Purchases of both kinds; the first row is the kind-3 document's.
    {"ByProductGroup", [] { return new Trep_history_group; }, "mmrep_ana_group",
     " ประวัติการซื้อสินค้า (โดยกลุ่มสินค้า)", " Report History Buy by Group Product", 6, -1, "G2", 1,
     "ประวัติการซื้อ (โดยกลุ่มสินค้า).csv", "Analysis Buying history by Product Group.csv", false},
    {"ByName", [] { return new Trep_history_na; }, "mmrep_ana_cust", " ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)",
     " Report History Buy by Name", 5, 2, "ร้านหนึ่ง", 3, "ประวัติการซื้อโดยชื่อนักเรียน.csv",
     "Analysis Buying history by Customer name.csv", false},
    // The click gives the course code, which the sheet's subject is.
    {"SignInSheet", [] { return new Trep_history_pro2; }, "mmin_class", " ประวัติการขายสินค้า (โดยชื่อสินค้า)",
     " Report History Sale by Product", 4, 1, "P2", 2, "ประวัติการขาย (โดยการลงทะเบียนและซื้อ-ขายสินค้า).csv",
     "Analysis Sales history by Product.csv", false, "วิชา คอร์สเรียน  อาจารย์ "},
    {"AttendanceByStudent", [] { return new Trep_attend; }, "mmrep_attend", " รายงานประวัติการเข้าเรียน",
     " Report History Attend Buy by Name", 4, 1, "นักเรียน สาม", 1, "ประวัติการเข้าเรียนโดยชื่อนักเรียน.csv",
     "Analysis history Attend by Student name.csv", false, "5"},
    {"AttendanceBySubject", [] { return new Trep_attend_subject; }, "N14", " รายงานประวัติการเข้าเรียน",
     " Report History Attend Buy by Name", 4, 1, "คอร์สเรียน", 3, "ประวัติการเข้าเรียนโดยชื่อนักเรียน.csv",
     "Analysis history Attend by Student name.csv", false, "5"},
};

// Each window: the buttons follow the row count, the office filter is the
// window's own, a row click gives the subject that "one" then lists.
TEST_P(HistoryWindows, EachWindowListsFiltersAndTakesARowsSubject)
{
    G.SysSettings.HAVE_VAT = "1";
    G.BranchNo = "009";
    for (const WindowCase &c : windowCases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages(ScriptedMessages::Strict);
        HistoryWindow *w = open(c.make());
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(followersDisabled(w));
        period(w, "01/06/2567", "30/06/2567");
        child<RadioGroup>(w, "RadioGroup2")->button(0)->click();
        w->process();
        EXPECT_EQ(w->rows().recordCount(), c.rows);
        EXPECT_TRUE(followersEnabled(w));

        auto *offices = w->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        EXPECT_EQ(offices != nullptr && offices->isVisible(), c.office002Rows >= 0);
        if (c.office002Rows >= 0) {
            offices->setCurrentIndex(offices->findText("002"));
            w->process();
            EXPECT_EQ(w->rows().recordCount(), c.office002Rows);
            offices->setCurrentIndex(0);
            w->process();
        }
        EXPECT_EQ(G.BranchNo, "009");

        child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
        clickRow(w, 0);
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), QString::fromUtf8(c.clickedSubject));
        w->process();
        EXPECT_EQ(w->rows().recordCount(), c.oneRows);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

        // A subject of no row: the message, the buttons off.
        child<QLineEdit>(w, "Edit1")->setText("none such");
        w->process();
        EXPECT_EQ(w->rows().recordCount(), 0);
        EXPECT_TRUE(followersDisabled(w));
        EXPECT_EQ(messages.texts().size(), 1);
    }
}

// Each window's preview carries the totals its panel shows, and its CSV
// file is written under the window's name, confirmed only when written.
TEST_P(HistoryWindows, EachWindowPreviewsItsTotalsAndWritesItsCsv)
{
    G.SysSettings.HAVE_VAT = "1";
    for (const WindowCase &c : windowCases) {
        SCOPED_TRACE(c.name);
        HistoryWindow *w = open(c.make());
        period(w, "01/06/2567", "30/06/2567");
        child<RadioGroup>(w, "RadioGroup2")->button(0)->click();
        w->process();

        ScriptedMessages messages(ScriptedMessages::Strict);
        child<QPushButton>(w, "SpeedButton4")->click();
        const QStringList printed = shownPreviewTexts();
        ASSERT_FALSE(printed.isEmpty());
        const QString want = c.printed ? QString::fromUtf8(c.printed) : child<QLabel>(w, "LabelNet")->text();
        EXPECT_TRUE(printed.contains(want)) << want.toStdString() << "\n" << printed.join("|").toStdString();
        if (auto *count = w->findChild<QLabel *>(QStringLiteral("LabelCount")))
            EXPECT_EQ(count->text(), "4");

        for (bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Thai");
            G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
            const QString file = QString::fromUtf8(english ? c.englishCsvFile : c.csvFile);
            const QString confirmation =
                "ดำเนินการสร้างแฟ้ม " + db->folder() + "CSV\\" + file + " เรียบร้อยแล้ว...";
            for (bool folder : {true, false}) {
                SCOPED_TRACE(folder);
                ASSERT_TRUE(folder ? QDir().mkpath(db->folder() + QStringLiteral("CSV"))
                                   : QDir(db->folder() + QStringLiteral("CSV")).removeRecursively());
                messages.clear();
                child<QPushButton>(w, "BitBtnCsv")->click();
                EXPECT_EQ(!fileBytes(file).isEmpty(), folder);
                EXPECT_EQ(messages.texts().contains(confirmation), folder && c.confirmsCsv && !english)
                    << messages.texts().join("|").toStdString();
            }
        }
        G.setLanguageFlag(QStringLiteral("0"));
    }
}

// The search panel lists its register by code or name, Enter moves to the
// first row that begins with the text, and "กลับ ใช้งาน" runs the window on
// the row's value (the name, the group or the code the window takes).
TEST_P(HistoryWindows, SearchPanelTakesTheWindowsSubject)
{
    G.SysSettings.HAVE_VAT = "1";
    const struct
    {
        const char *name;
        std::function<HistoryWindow *()> make;
        bool byName;
        const char *typed, *subject;
        int rows;
    } cases[] = {
        {"product by code", [] { return new Trep_history_pro; }, false, "P1", "สมุด", 4},
        {"product by name", [] { return new Trep_history_pro; }, true, "สม", "สมุด", 4},
        {"supplier group by name", [] { return new Trep_history_supply; }, true, "ร้านส", "B", 2},
        {"supplier by code, a namesake", [] { return new Trep_history_na; }, false, "S3", "ร้านหนึ่ง", 3},
        {"course by name", [] { return new Trep_history_pro2; }, true, "คอร์ส", "P2", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages(ScriptedMessages::Strict);
        HistoryWindow *w = open(c.make());
        period(w, "01/06/2567", "30/06/2567");
        QPushButton *search = child<QPushButton>(w, "ButtonSearch");
        child<RadioGroup>(w, "RadioGroup2")->button(0)->click();
        EXPECT_FALSE(search->isEnabled());
        child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
        ASSERT_TRUE(search->isEnabled());
        search->click();
        QWidget *panel = child(w, "SearchPanel");
        EXPECT_TRUE(panel->isVisible());
        child<RadioGroup>(panel, "RadioGroup4")->button(c.byName ? 1 : 0)->click();
        QLineEdit *text = child<QLineEdit>(panel, "Edit2");
        // No row begins so: the list stays on its first row.
        text->setText("~~");
        QTest::keyClick(text, Qt::Key_Return);
        auto *list = child<QTableView>(panel, "DBGrid2");
        EXPECT_EQ(list->selectionModel()->selectedRows().value(0).row(), 0);
        text->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(text, Qt::Key_Return);
        child<QPushButton>(panel, "Button3")->click();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), QString::fromUtf8(c.subject));
        EXPECT_EQ(w->rows().recordCount(), c.rows);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    }
}

// The sign-in sheet is titled after the course of the row last clicked, or
// of the first row after a run.
TEST_P(HistoryWindows, SignInSheetTitleFollowsTheClickedRow)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    auto *w = open<Trep_history_pro2>();
    period(w, "01/06/2567", "30/06/2567");
    child<RadioGroup>(w, "RadioGroup2")->button(0)->click();
    w->process();
    const int row = rowsOf(w->rows(), {"pro_no"}).indexOf("P1");
    ASSERT_GT(row, 0);
    clickRow(w, row);
    child<QPushButton>(w, "SpeedButton4")->click();
    EXPECT_TRUE(shownPreviewTexts().contains(QString::fromUtf8("วิชา สมุด  อาจารย์ ครูเอ")));
    w->process();
    child<QPushButton>(w, "SpeedButton4")->click();
    EXPECT_TRUE(shownPreviewTexts().contains(QString::fromUtf8("วิชา คอร์สเรียน  อาจารย์ ")));
}

// The history by name: its totals take the discounts of the documents
// listed; a switch of side keeps the last result, puts the subject back to
// "all", and its subject texts follow the side.
TEST_P(HistoryWindows, ByNameTotalsAndSideSwitch)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    auto *w = open<Trep_history_na>();
    period(w, "01/06/2567", "30/06/2567");
    w->process();
    // Lines to cents 90.33, tax 6.3233 as it is; the discount-only document
    // of the period (40) is not listed and not taken.
    EXPECT_EQ(child<QLabel>(w, "LabelQty")->text(), "9.00");
    EXPECT_EQ(child<QLabel>(w, "LabelDiscount")->text(), "8.00");
    EXPECT_EQ(child<QLabel>(w, "LabelNet")->text(), "88.65");

    child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
    child<QLineEdit>(w, "Edit1")->setText(QString::fromUtf8("ร้านหนึ่ง"));
    child<RadioGroup>(w, "group1")->button(1)->click();
    EXPECT_EQ(w->rows().recordCount(), 5);
    EXPECT_EQ(child<RadioGroup>(w, "RadioGroup2")->itemIndex(), 0);
    EXPECT_TRUE(child<QLineEdit>(w, "Edit1")->text().isEmpty());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" ประวัติการลงทะเบียน/ขายสินค้า (โดยชื่อนักเรียน)"));
    EXPECT_EQ(child<RadioGroup>(w, "RadioGroup2")->title(), QString::fromUtf8("นักเรียน"));
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8("นักเรียน  ( คลิ๊กเลือกจากตาราง )"));

    w->process();
    // Sales of kind 2 in June, the credit note among them.
    EXPECT_EQ(w->rows().recordCount(), 4);
    child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
    child<QLineEdit>(w, "Edit1")->setText(QString::fromUtf8("นักเรียน หนึ่ง"));
    w->process();
    // Both namesakes are listed, and the discounts of their documents.
    EXPECT_EQ(w->rows().recordCount(), 4);
    EXPECT_EQ(child<QLabel>(w, "LabelDiscount")->text(), "10.00");
}

// The office list offers the offices of the documents the window lists:
// the attendance records' own, the side's after a switch.
TEST_P(HistoryWindows, OfficeListFollowsTheDocumentsListed)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    run("insert into quotation (inv_no, inv_date, of_no, cust_no) values ('TQUO7000009', '12/06/2567', "
        "'007', 'C1')");
    run("insert into invoice (inv_no, inv_date, of_no, cust_no) values ('VAT-2000010', '12/06/2567', '008', "
        "'C1')");
    const auto has = [](QWidget *w, const char *office) {
        return child<QComboBox>(w, "ComboBox1")->findText(QLatin1String(office)) >= 0;
    };
    auto *attendance = open<Trep_attend>();
    EXPECT_TRUE(has(attendance, "007"));
    EXPECT_FALSE(has(attendance, "008"));
    auto *byName = open<Trep_history_na>();
    EXPECT_FALSE(has(byName, "008"));
    child<RadioGroup>(byName, "group1")->button(1)->click();
    EXPECT_TRUE(has(byName, "008"));
    EXPECT_FALSE(has(byName, "007"));
}

// The history by product group runs on Enter in its group box, and
// choosing one group keeps the code typed or taken from a row.
TEST_P(HistoryWindows, ByProductGroupRunsOnEnter)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    auto *w = open<Trep_history_group>();
    period(w, "01/06/2567", "30/06/2567");
    QLineEdit *group = child<QLineEdit>(w, "Edit1");
    group->setText("G1");
    child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
    EXPECT_EQ(group->text(), "G1");
    QTest::keyClick(group, Qt::Key_Return);
    // P1's purchase lines; the kind-3 document's line is P2's.
    EXPECT_EQ(rowsOf(w->rows(), {"INV_NO_1", "PRO_GROUP"}),
              (QStringList{"ORV-4000001|G1", "ORV-4000001|G1", "ORV-4000001|G1", "ORV-4000002|G1"}));
    EXPECT_TRUE(followersEnabled(w));
}

TEST_P(HistoryWindows, MenuEntries)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    ReportHost host;
    for (bool english : {false, true}) {
        G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
        for (const WindowCase &c : windowCases)
            expectMenuOpens(host, {MenuCase{c.menuItem, english ? c.englishTitle : c.title}});
    }
}

KADRILO_ON_BOTH_BACKENDS(HistoryWindows);

} // namespace
