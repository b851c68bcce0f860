#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <functional>

class QWidget;

// The main window as the menu openers of the subsystems see it.
class WindowHost
{
public:
    virtual ~WindowHost() = default;
    // Shows a window as an MDI child (modeless); it frees itself on close.
    virtual QWidget *openChild(QWidget *window) = 0;
    // The window that owns the top-level windows (registers, dialogs), so
    // they stay in front of it.
    virtual QWidget *ownerWindow() = 0;
    // The login tells the menu who logged in and out.
    virtual void applyRights(const std::array<int, 30> &rights) = 0;
    virtual void disableWorkMenus() = 0;
};

// What a menu item does, by its name in the menu table. Each subsystem adds
// the openers of its own windows, so the main window knows no window.
using MenuOpener = std::function<void(WindowHost &)>;

class MenuOpeners
{
public:
    void add(const char *item, MenuOpener opener) { mOpeners.insert(QString::fromLatin1(item), std::move(opener)); }
    const MenuOpener *find(const QString &item) const
    {
        const auto it = mOpeners.constFind(item);
        return it == mOpeners.cend() ? nullptr : &*it;
    }

private:
    QHash<QString, MenuOpener> mOpeners;
};
