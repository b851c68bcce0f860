/*
 * Pushes the wait cursor on Qt's override stack and pops it again, so guards can nest.
 */
#include "platform/ui/busycursor.h"

#include <QApplication>

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}
