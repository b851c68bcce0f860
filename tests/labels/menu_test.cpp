// The main menu's barcode and cheque items: each click opens another MDI
// child at the corner the window places itself in.
#include "app/cMAIN.h"
#include "core/globals.h"
#include "support/installedfolder.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TEST(LabelMenu, TheBarcodeAndChequeItemsOpenANewChildForEveryClick)
{
    // The globals outlive a test, so they are reset both before and after it.
    resetGlobals();
    QString why;
    const std::unique_ptr<InstalledFolder> folder = InstalledFolder::make(Backend::Sqlite, &why);
    ASSERT_TRUE(folder) << why.toStdString();
    ScriptedMessages box(ScriptedMessages::Strict);
    {
        // The inner block destroys the main window before box is checked, so a message raised
        // while it closes counts too.
        TMAIN main(folder->workingFolder());
        ASSERT_FALSE(main.endRequested());
        const struct
        {
            const char *item, *className;
            QPoint corner;
        } items[] = {{"mmprint_barcode", "Tprint_barcode", {1, 1}},
                     {"mmprint_cheque", "Tprn_cheque", {5, 5}}};
        for (const auto &i : items) {
            SCOPED_TRACE(i.item);
            main.trigger(QString::fromLatin1(i.item));
            // The second trigger must add a child rather than bring back the first, hence two
            // subwindows holding different widgets.
            main.trigger(QString::fromLatin1(i.item));
            const QList<QMdiSubWindow *> children = main.mdiArea()->subWindowList();
            ASSERT_EQ(children.size(), 2);
            EXPECT_STREQ(children[0]->widget()->metaObject()->className(), i.className);
            EXPECT_NE(children[0]->widget(), children[1]->widget());
            EXPECT_EQ(children[0]->pos(), i.corner);
            main.mdiArea()->closeAllSubWindows();
            // Closed children may still await deletion; delivering it now keeps them out of the
            // next item's count of 2.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    resetGlobals();
}

} // namespace
