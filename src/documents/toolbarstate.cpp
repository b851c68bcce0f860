/*
 * Works out the toolbar as plain data: each function takes the buttons by value, changes some of
 * them and returns the copy, so nothing changes until the caller applies the result. The document
 * kind counts by its last digit and decides the print and transfer buttons.
 */
#include "documents/toolbarstate.h"

namespace {

bool partial(int kind)
{
    return kind % 10 == 9 || kind % 10 == 0;
}

// The print buttons of states 4 and 5 by kind; 5 turns all four on first.
void printButtonsByKind(SaleToolbar &b, int kind, bool afterSave)
{
    // The remainder of a negative number is negative in C++, so 10 is added to land in 0 to 9: 13
    // gives 3, and -7 gives 3 too.
    const int k = ((kind % 10) + 10) % 10;
    if (afterSave) {
        b.depositOn = b.deliveryOn = b.receiptOn = b.setOn = true;
        if (k == 1)
            b.setOn = false;
        if (k == 3 || k == 4)
            b.receiptOn = b.setOn = false;
        return;
    }
    // Buttons a case does not name keep their value: after state 1 turned all four off, a cancel
    // in kind 9 brings back the deposit button alone. Kinds 5 and 6 match no case and change
    // nothing.
    switch (k) {
    case 9:
    case 0:
        b.depositOn = true;
        break;
    case 1:
        b.depositOn = b.deliveryOn = b.receiptOn = true;
        b.setOn = false;
        break;
    case 2:
        b.depositOn = b.deliveryOn = b.receiptOn = b.setOn = true;
        break;
    case 3:
    case 4:
        b.deliveryOn = true;
        b.receiptOn = b.setOn = false;
        break;
    case 7:
    case 8:
        b.depositOn = b.deliveryOn = true;
        b.receiptOn = b.setOn = false;
        break;
    }
}

} // namespace

SaleToolbar toolbarState(SaleToolbar b, int state, int kind)
{
    switch (state) {
    case 0:
        b.addShown = b.exitShown = false;
        b.editOn = b.searchOn = true;
        b.discardOn = b.saveOn = false;
        b.depositOn = b.deliveryOn = b.receiptOn = b.setOn = true;
        b.lineButtonsShown = false;
        break;
    case 1:
        b.addOn = b.exitOn = false;
        b.editOn = b.searchOn = b.deleteOn = false;
        b.discardOn = b.saveOn = true;
        b.depositOn = b.deliveryOn = b.receiptOn = b.setOn = false;
        b.partySearchOn = true;
        b.lineButtonsShown = b.transferShown = b.coversShown = false;
        b.navigationOn = false;
        break;
    case 2:
        b.addOn = b.exitOn = false;
        // Edit, delete and deposit are not named in this state and stay as they were.
        b.searchOn = false;
        b.discardOn = b.saveOn = true;
        b.deliveryOn = b.receiptOn = b.setOn = false;
        break;
    case 3:
        b.addOn = b.exitOn = false;
        b.searchOn = false;
        b.discardOn = b.saveOn = false;
        b.deliveryOn = b.setOn = false;
        break;
    case 4:
    case 5:
        b.addOn = b.exitOn = b.editOn = b.searchOn = b.deleteOn = true;
        b.addShown = b.exitShown = true;
        b.discardOn = b.saveOn = false;
        printButtonsByKind(b, kind, state == 5);
        b.coversShown = true;
        // State 4 leaves the transfer button alone, so after state 1 hid it a cancel keeps it
        // hidden.
        if (state == 5)
            b.transferShown = partial(kind);
        break;
    default:
        break;
    }
    return b;
}

SaleToolbar browseToolbar(SaleToolbar b, int kind)
{
    const int k = ((kind % 10) + 10) % 10;
    b.addOn = b.exitOn = b.searchOn = b.deleteOn = b.editOn = true;
    b.discardOn = b.saveOn = false;
    b.partySearchOn = false;
    b.deliveryOn = b.receiptOn = k != 3 && k != 4;
    b.setOn = k == 2;
    b.transferShown = partial(kind);
    return b;
}

SaleToolbar lineEditorToolbar(SaleToolbar b, bool open)
{
    // Closing the editor turns all five on, whatever they were before it opened.
    b.addOn = b.deleteOn = b.editOn = b.exitOn = b.searchOn = !open;
    return b;
}
