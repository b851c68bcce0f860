#pragma once

class QWidget;

// Where a top-level window appears. Both keep the window wholly on the
// screen's free area (shrinking it when it is larger) and use the screen
// its owner is on, so that a window never opens half outside the screen or
// on another monitor than the main window.

// Centred on the screen of `window`'s owner (its parent), or on the
// primary screen.
void centreOnScreen(QWidget *window);
// Centred on the outermost window that owns `window` (the main window for
// a preview opened from a register), or on the screen when it has none.
void centreOnOwner(QWidget *window);
