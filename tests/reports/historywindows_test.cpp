#include "core/globals.h"
#include "historyfixture.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/crep_history_pro.h"
#include "reportwindowfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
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
    template <class T> T *open()
    {
        auto *w = new T;
        mWindows.emplace_back(w);
        w->show();
        return w;
    }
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
    static bool followersEnabled(QWidget *w)
    {
        return child<QPushButton>(w, "SpeedButton4")->isEnabled() &&
               child<QPushButton>(w, "SpeedButton3")->isEnabled() &&
               child<QPushButton>(w, "BitBtnCsv")->isEnabled();
    }
    static bool followersDisabled(QWidget *w)
    {
        return !child<QPushButton>(w, "SpeedButton4")->isEnabled() &&
               !child<QPushButton>(w, "SpeedButton3")->isEnabled() &&
               !child<QPushButton>(w, "BitBtnCsv")->isEnabled();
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

// A click on a result row puts its product name into the subject box, and
// "one" then lists that product alone.
TEST_P(HistoryWindows, ByProductRowClickGivesTheSubject)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.SysSettings.HAVE_VAT = "1";
    auto *w = open<Trep_history_pro>();
    QLineEdit *subject = child<QLineEdit>(w, "Edit1");
    EXPECT_FALSE(subject->isEnabled());
    period(w, "01/06/2567", "30/06/2567");
    child<QPushButton>(w, "Button1")->click();
    const QStringList names = rowsOf(w->rows(), {"pro_name"});
    const int row = names.indexOf(QString::fromUtf8("สมุด"));
    ASSERT_GE(row, 0);
    QTableView *grid = child<QTableView>(w, "DBGrid1");
    emit grid->clicked(grid->model()->index(row, 0));
    EXPECT_EQ(subject->text(), QString::fromUtf8("สมุด"));

    child<RadioGroup>(w, "RadioGroup2")->button(1)->click();
    EXPECT_TRUE(subject->isEnabled());
    child<QPushButton>(w, "Button1")->click();
    const QStringList one = rowsOf(w->rows(), {"pro_no"});
    EXPECT_EQ(one.size(), 4);
    for (const QString &no : one)
        EXPECT_EQ(no, "P1");
}

TEST_P(HistoryWindows, MenuEntries)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    ReportHost host;
    expectMenuOpens(host, {MenuCase{"mmrep_ana_name", " ประวัติการซื้อสินค้า (โดยชื่อสินค้า)"}});
}

KADRILO_ON_BOTH_BACKENDS(HistoryWindows);

} // namespace
