#pragma once

// The toolbar of the sales window as data: which buttons are enabled and
// shown in each state. A state changes only the buttons it names; the rest
// keep what they had, so a state is applied to the buttons as they are.
struct SaleToolbar
{
    bool addOn = true, exitOn = true, editOn = true, searchOn = true, deleteOn = true;
    bool addShown = true, exitShown = true;
    bool discardOn = false, saveOn = false; // SpeedButton6 "ไ&ม่บันทึก", Button88 "บัน&ทึก"
    bool depositOn = false, deliveryOn = false, receiptOn = false, setOn = false;
    bool partySearchOn = false;   // Button10, Button27
    bool lineButtonsShown = true; // BitBtn1 to BitBtn4
    bool coversShown = true;      // BitBtn5, BitBtn6
    bool transferShown = false;   // SpeedButton11, kinds 9 and 0 only
    bool navigationOn = true;

    friend bool operator==(const SaleToolbar &, const SaleToolbar &) = default;
};

// States 0 to 5 of the window's toolbar routine: 1 while a header is added
// or edited, 4 after a cancel or delete, 5 after a save.
SaleToolbar toolbarState(SaleToolbar buttons, int state, int kind);
// The browse state at activation.
SaleToolbar browseToolbar(SaleToolbar buttons, int kind);
// While the line editor is open: add, delete, edit, exit and search off.
SaleToolbar lineEditorToolbar(SaleToolbar buttons, bool open);
