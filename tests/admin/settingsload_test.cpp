/*
 * Opens the three settings windows through one table and checks how they behave when the row they
 * load is absent. Changing of_id from 1 to 2 hides the row from them without losing its values,
 * and changing it back lets a Refresh find it again.
 */
#include "admin/cRef_Office_Sql.h"
#include "admin/cRef_Print.h"
#include "admin/cRef_Sys_Sql.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SettingsLoad : public SettingsWindowTest
{
};

struct Window
{
    const char *name;
    std::function<QWidget *()> open;
    const char *box;    // a box filled from the row
    const char *column; // the column it shows
};

// The order matters: the Refresh test takes the first two entries by index and pairs them with its
// expected texts.
const Window windows[] = {
    {"office", [] { return new TRef_Office_Sql; }, "Edit1", "of_name"},
    {"print", [] { return new TRef_Print; }, "Edit12", "prn_top"},
    {"system", [] { return new TRef_Sys_Sql; }, "Edit2", "prefix1"},
};

TEST_P(SettingsLoad, ARowThatCannotBeReadIsToldOnceAndShowsNothing)
{
    // Filled before the row is hidden, so a window that ignored of_id would show these values and
    // fail.
    run("update tarnsys set of_name = 'Ban Lek School', prn_top = 2.5, prefix1 = 'INVA'");
    run("update tarnsys set of_id = 2");
    for (const Window &win : windows) {
        SCOPED_TRACE(win.name);
        ScriptedMessages box(ScriptedMessages::Strict);
        const std::unique_ptr<QWidget> w(win.open());
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.shown()[0].kind, Messages::Kind::Error);
        EXPECT_FALSE(box.last().isEmpty());
        const QString shown = child<QLineEdit>(w.get(), win.box)->text();
        // "0" is accepted as well as an empty box, because one of the boxes shows a number.
        EXPECT_TRUE(shown.isEmpty() || shown == QLatin1String("0")) << shown.toStdString();
    }
}

TEST_P(SettingsLoad, RefreshAfterTheRowIsBackFillsTheBoxes)
{
    run("update tarnsys set of_name = 'Ban Lek School', prn_top = 2.5");
    run("update tarnsys set of_id = 2");
    const QString expected[] = {QStringLiteral("Ban Lek School"), QStringLiteral("2.5")};
    for (int i = 0; i < 2; ++i) { // the windows with a Refresh button
        const Window &win = windows[i];
        SCOPED_TRACE(win.name);
        ScriptedMessages box(ScriptedMessages::Strict);
        const std::unique_ptr<QWidget> w(win.open());
        // Drops the message from the failed load, leaving only what Refresh itself reports.
        box.clear();
        run("update tarnsys set of_id = 1");
        click(w.get(), "BtnRefresh");
        EXPECT_TRUE(box.shown().empty()) << box.last().toStdString();
        EXPECT_EQ(child<QLineEdit>(w.get(), win.box)->text(), expected[i]);
        // Hides the row again so that the next window also opens without it.
        run("update tarnsys set of_id = 2");
    }
}

} // namespace

KADRILO_ON_BOTH_BACKENDS(SettingsLoad);
