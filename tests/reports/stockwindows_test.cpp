#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "reports/cexpire_product.h"
#include "reportwindowfixture.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The stock report windows on the stock lines: A1 bought with an expiry
// date in the range, B1 outside it.
class StockWindowsTest : public StockLinesTest
{
protected:
    void fill() override
    {
        G.AppPath = db->folder();
        G.ProviderNo = providerNo(GetParam());
        G.ConnString = db->connString();
        header({buy, QStringLiteral("01/12/2567")});
        line({buy, QStringLiteral("A1"), QString::fromUtf8("ยาแก้ไอ"), QStringLiteral("L1"), 10, 1, 0,
              QStringLiteral("20/12/2567")});
        line({buy, QStringLiteral("B1"), QString::fromUtf8("ยาดม"), QStringLiteral("L2"), 4, 1, 0,
              QStringLiteral("20/02/2568")});
    }
    void TearDown() override
    {
        for (QPointer<QWidget> &w : mWindows)
            delete w.data();
        mWindows.clear();
        StockLinesTest::TearDown();
    }

    template <class T> T *open(T *window)
    {
        mWindows.emplace_back(window);
        window->show();
        return window;
    }
    // The window fixture's finders, on these lines.
    struct Parts : ReportWindowTest
    {
        using ReportWindowTest::child;
        using ReportWindowTest::period;
    };
    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        return Parts::child<T>(w, name);
    }
    static bool enabled(QWidget *w, const char *name) { return child<QPushButton>(w, name)->isEnabled(); }

    const QString buy = docNo(3, 1);
    std::vector<QPointer<QWidget>> mWindows;
};

// Report and CSV follow the row count; the second report never enables;
// the search box opens only for a code or name search.
TEST_P(StockWindowsTest, ExpiryWindowFollowsTheRows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open(new Texpire_product);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" สินค้าหมดอายุ"));
    EXPECT_FALSE(child<QLineEdit>(w, "Edit1")->isEnabled());
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8("สินค้าทั้งหมด"));
    const struct
    {
        const char *begin, *end;
        QStringList codes;
    } cases[] = {
        {"20/12/2567", "10/01/2568", {"A1"}},
        {"01/01/2568", "10/01/2568", {}},
        {"01/12/2567", "28/02/2568", {"A1", "B1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin);
        Parts::period(w, c.begin, c.end);
        w->process();
        QStringList codes;
        for (w->rows().first(); !w->rows().eof(); w->rows().next())
            codes << w->rows().text(QStringLiteral("pro_no"));
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(enabled(w, "SpeedButton8"), !c.codes.isEmpty());
        EXPECT_EQ(enabled(w, "BitBtnCsv"), !c.codes.isEmpty());
        EXPECT_FALSE(enabled(w, "SpeedButton1"));
    }
    // A code search opens the box; its pattern is used as typed.
    w->searchChoice()->button(1)->click();
    EXPECT_TRUE(child<QLineEdit>(w, "Edit1")->isEnabled());
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8("รหัสสินค้า"));
    child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("B%"));
    w->process();
    EXPECT_EQ(w->rows().text(QStringLiteral("pro_no")), QStringLiteral("B1"));
    EXPECT_EQ(w->rows().recordCount(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// Each click of the menu item opens a new window.
TEST_P(StockWindowsTest, MenuOpensTheWindows)
{
    ReportHost host;
    expectMenuOpens(host, {MenuCase{"mmrep_expire", " สินค้าหมดอายุ"}});
}

} // namespace

KADRILO_ON_BOTH_BACKENDS(StockWindowsTest);
