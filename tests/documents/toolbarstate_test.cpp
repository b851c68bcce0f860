// The sales window's toolbar states: what each state turns on and off, and
// the print buttons each kind offers after a cancel (4) and a save (5).
#include "documents/toolbarstate.h"

#include <gtest/gtest.h>

namespace {

// One row of expected results: toolbarState is run for this kind and state, and the four flags are
// compared with the deposit, delivery, receipt and set buttons. For example, {3, 4, false, true,
// false, false} expects delivery alone to be on.
struct PrintCase
{
    // Rows give kind before state, while toolbarState takes the state first. Both are ints, so a
    // swapped pair would compile without complaint.
    int kind, state;
    bool deposit, delivery, receipt, set;
};

// State 4 leaves the buttons a kind does not name as they were: start
// from all off so that "unchanged" reads as off.
const PrintCase printCases[] = {
    {1, 4, true, true, true, false},   {2, 4, true, true, true, true},    {3, 4, false, true, false, false},
    {4, 4, false, true, false, false}, {7, 4, true, true, false, false},  {8, 4, true, true, false, false},
    {9, 4, true, false, false, false}, {0, 4, true, false, false, false}, {1, 5, true, true, true, false},
    {2, 5, true, true, true, true},    {4, 5, true, true, false, false},  {9, 5, true, true, true, true},
};

TEST(SaleToolbarState, PrintButtonsFollowTheKind)
{
    for (const PrintCase &c : printCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
        SaleToolbar off;
        off.depositOn = off.deliveryOn = off.receiptOn = off.setOn = false;
        const SaleToolbar b = toolbarState(off, c.state, c.kind);
        EXPECT_EQ(b.depositOn, c.deposit);
        EXPECT_EQ(b.deliveryOn, c.delivery);
        EXPECT_EQ(b.receiptOn, c.receipt);
        EXPECT_EQ(b.setOn, c.set);
        EXPECT_TRUE(b.addOn && b.editOn && b.deleteOn && b.searchOn && b.exitOn);
        EXPECT_FALSE(b.saveOn || b.discardOn);
        EXPECT_TRUE(b.coversShown);
        // The transfer button needs both state 5 and kind 9 or 0. Among the rows only {9, 5} meets
        // this; kind 0 is listed with state 4 alone, so it expects the button hidden.
        EXPECT_EQ(b.transferShown, c.state == 5 && (c.kind == 9 || c.kind == 0));
    }
}

TEST(SaleToolbarState, EditingAHeaderLocksBrowsingAndOpensSaving)
{
    // Starts from the browse toolbar of kind 2, where delivery, receipt and set are on, so finding
    // them off below shows that state 1 turns them off itself.
    const SaleToolbar editing = toolbarState(browseToolbar({}, 2), 1, 2);
    EXPECT_FALSE(editing.addOn || editing.exitOn || editing.editOn || editing.searchOn || editing.deleteOn);
    EXPECT_TRUE(editing.saveOn && editing.discardOn && editing.partySearchOn);
    EXPECT_FALSE(editing.depositOn || editing.deliveryOn || editing.receiptOn || editing.setOn);
    EXPECT_FALSE(editing.lineButtonsShown || editing.coversShown || editing.navigationOn);
    // A save brings browsing back; the line buttons are the window's to show.
    const SaleToolbar saved = toolbarState(editing, 5, 2);
    EXPECT_TRUE(saved.addOn && saved.editOn && !saved.saveOn && !saved.discardOn);
}

TEST(SaleToolbarState, TheBrowseStateByKind)
{
    struct Case
    {
        int kind;
        bool delivery, receipt, set, transfer;
    } const cases[] = {{1, true, true, false, false},   {2, true, true, true, false},
                       {3, false, false, false, false}, {4, false, false, false, false},
                       {9, true, true, false, true},    {0, true, true, false, true}};
    // Each case starts from a default toolbar, so nothing carries over from one kind to the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const SaleToolbar b = browseToolbar({}, c.kind);
        EXPECT_EQ(b.deliveryOn, c.delivery);
        EXPECT_EQ(b.receiptOn, c.receipt);
        EXPECT_EQ(b.setOn, c.set);
        EXPECT_EQ(b.transferShown, c.transfer);
        EXPECT_FALSE(b.saveOn || b.discardOn || b.partySearchOn);
    }
}

TEST(SaleToolbarState, TheLineEditorDisablesTheToolbarWhileItIsOpen)
{
    const SaleToolbar open = lineEditorToolbar(browseToolbar({}, 1), true);
    EXPECT_FALSE(open.addOn || open.deleteOn || open.editOn || open.exitOn || open.searchOn);
    // Closing works on the toolbar that opening returned, whose five buttons are off. They pass
    // below only if the call with false turns them back on.
    const SaleToolbar closed = lineEditorToolbar(open, false);
    EXPECT_TRUE(closed.addOn && closed.deleteOn && closed.editOn && closed.exitOn && closed.searchOn);
}

} // namespace
