/*
 * Checks that EditButtons enables one set of widgets while browsing and the other while editing,
 * and that SettingsButtons builds a captioned bar following the same two states. In both,
 * setEditing switches the sets together and leaves a widget of neither set as it was. The last
 * test closes a window through the bar's exit button.
 */
#include "platform/ui/editbuttons.h"
#include "shownwindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(EditButtons, EachSetIsEnabledOnlyInItsState)
{
    QWidget window;
    auto *add = namedButton("add", QStringLiteral("Add"), &window);
    auto *save = namedButton("save", QStringLiteral("Save"), &window);
    auto *selectAll = new QCheckBox(&window);
    auto *neither = namedButton("print", QStringLiteral("Print"), &window);
    // Disabled beforehand, so that a switch which wrongly enabled it would show.
    neither->setEnabled(false);
    EditButtons states;
    states.addBrowsing({add});
    states.addEditing({save, selectAll});
    // Covers the change in both directions, not just the first call.
    for (bool editing : {true, false, true}) {
        states.setEditing(editing);
        EXPECT_EQ(states.isEditing(), editing);
        EXPECT_EQ(add->isEnabled(), !editing);
        EXPECT_EQ(save->isEnabled(), editing);
        EXPECT_EQ(selectAll->isEnabled(), editing);
        EXPECT_FALSE(neither->isEnabled()) << "a widget of neither set is left alone";
    }
    delete save; // a set outlives a widget the window dropped
    states.setEditing(false);
    EXPECT_TRUE(add->isEnabled());
}

TEST(EditButtons, SettingsBarCaptionsAndStates)
{
    const struct
    {
        bool english;
        QStringList captions; // edit, cancel, save, exit, refresh
    } cases[] = {
        {false, {"แ&ก้ไข", "&ยกเลิก", "บัน&ทึก", "เ&ลิก", "แสดงใหม่"}},
        {true, {"&Edit", "&Cancel", "&Save", "E&xit", "&Refresh"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Thai");
        QWidget window;
        // The last argument asks for the refresh button; without it the pointer stays null, as
        // checked at the end.
        SettingsButtons bar(&window, c.english, true);
        QStringList captions;
        for (QPushButton *b : {bar.edit, bar.cancel, bar.save, bar.exit, bar.refresh})
            captions << b->text();
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(window.findChild<QPushButton *>("BtnSave"), bar.save);
        bar.setEditing(true);
        // Edit and exit belong to browsing, so the window's exit button is off until the edit is
        // saved or cancelled.
        EXPECT_FALSE(bar.edit->isEnabled());
        EXPECT_FALSE(bar.exit->isEnabled());
        EXPECT_TRUE(bar.cancel->isEnabled());
        EXPECT_TRUE(bar.save->isEnabled());
        EXPECT_TRUE(bar.refresh->isEnabled()) << "refresh belongs to neither state";
    }
    QWidget window;
    EXPECT_EQ(SettingsButtons(&window, false, false).refresh, nullptr);
}

TEST(EditButtons, ExitClosesTheWindow)
{
    // On the heap because WA_DeleteOnClose deletes it; a local widget would be destroyed twice.
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> alive(window);
    SettingsButtons bar(window, false, false);
    showActive(window);
    bar.exit->click();
    // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
