#include "platform/ui/programend.h"

#include <QApplication>
#include <QMdiArea>
#include <QWidget>

namespace {
std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void setProgramEndHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

void endProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // Children first, so that no window outlives the loop with an open
    // connection; the main window is told not to ask its quit question.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        for (QMdiArea *area : w->findChildren<QMdiArea *>())
            area->closeAllSubWindows();
    for (QWidget *w : windows)
        w->setProperty("kadriloEnding", true);
    QApplication::closeAllWindows();
    QApplication::quit();
}
