/*
 * Two tests that drive a shown RegisterComboBox with key clicks and popup calls, to hold that
 * read-only mode blocks the keys and the list, and that closing the list emits listClosed once.
 */
#include "platform/ui/registercombobox.h"
#include "shownwindow.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RegisterComboBox, ReadOnlyWhileBrowsing)
{
    // Both kinds are tried because the editable one has a line edit that must be locked as well. A
    // list-only box returns null from lineEdit(), hence the guards below.
    for (bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "list only");
        RegisterComboBox box(editable);
        box.addItems({QStringLiteral("สด"), QStringLiteral("30 ว."), QStringLiteral("60 ว.")});
        showActive(&box);
        box.setFocus();
        box.setReadOnly(true);
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_End);
        EXPECT_EQ(box.currentIndex(), 0) << "keys do not change the item";
        box.showPopup();
        EXPECT_FALSE(box.view()->isVisible()) << "the list does not open";
        if (editable) {
            EXPECT_TRUE(box.lineEdit()->isReadOnly());
        }

        // The same key now moves the item from 0 to 1, so it was the read-only state, not a
        // missing focus, that held it back.
        box.setReadOnly(false);
        QTest::keyClick(&box, Qt::Key_Down);
        EXPECT_EQ(box.currentIndex(), 1);
        if (editable) {
            EXPECT_FALSE(box.lineEdit()->isReadOnly());
        }
        box.hide();
    }
}

TEST(RegisterComboBox, TellsWhenItsListCloses)
{
    RegisterComboBox box(true);
    box.addItems({QStringLiteral("A"), QStringLiteral("B")});
    showActive(&box);
    QSignalSpy closed(&box, &RegisterComboBox::listClosed);
    box.showPopup();
    EXPECT_EQ(closed.count(), 0);
    box.hidePopup();
    EXPECT_EQ(closed.count(), 1);
    // Typed text is the register's to check, never added to the list.
    box.lineEdit()->setText(QStringLiteral("C"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 2);
}

} // namespace
