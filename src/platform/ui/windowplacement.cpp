#include "platform/ui/windowplacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QWidget *outermostOwner(QWidget *window)
{
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    while (owner && owner->parentWidget())
        owner = owner->parentWidget()->window();
    return owner;
}

QRect freeArea(QWidget *window)
{
    QScreen *screen = nullptr;
    if (QWidget *owner = window->parentWidget())
        screen = owner->window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The title bar and border around `window`: the real ones once it is shown,
// before that room for a usual desktop's.
QMargins frameOf(const QWidget *window)
{
    if (window->isVisible()) {
        const QRect f = window->frameGeometry(), g = window->geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }
    return {4, 32, 4, 4};
}

void placeCentred(QWidget *window, const QPoint &centre, const QRect &area)
{
    if (area.isEmpty())
        return;
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    QRect r = QRect(QPoint(0, 0), window->size()).marginsAdded(frame);
    r.moveCenter(centre);
    // Within the free area, the top left corner first.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    // move() places the frame of a top-level window.
    window->move(r.topLeft());
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QRect area = freeArea(window);
    placeCentred(window, area.center(), area);
}

void centreOnOwner(QWidget *window)
{
    QWidget *owner = outermostOwner(window);
    const QRect area = freeArea(window);
    placeCentred(window, owner ? owner->frameGeometry().center() : area.center(), area);
}
