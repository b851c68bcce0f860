#pragma once

#include <QApplication>
#include <QWidget>

// Shows a window and makes it the active one, so that the focus and the
// keys of a test reach it on the offscreen platform.
inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}
