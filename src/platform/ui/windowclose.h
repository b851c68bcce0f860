#pragma once

#include <QMdiSubWindow>
#include <QWidget>

// Closes the window `w` stands in: its MDI frame when it has one (which
// closes `w` too), else `w` itself.
inline void closeWindow(QWidget *w)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        frame->close();
    else
        w->close();
}
