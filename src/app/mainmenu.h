#pragma once

#include <QString>
#include <array>
#include <vector>

// The main menu as data: every item of the tree in display order, with its
// captions, the right that enables it at login and whether it is hidden.
// Hidden items stay in the tree (their windows exist) but are never shown.
// The main window builds its menu from this table; what an item does is
// wired there by name.
struct MenuItemDef
{
    const char *name;
    int level; // 0 for the menu bar, 1 for its submenus, 2 below
    const char *thai;
    const char *english; // nullptr: the Thai caption stays in English mode
    int right; // 1..30 (ac1..ac30), 0 for none
    bool hidden;
};

namespace MainMenu {

const std::vector<MenuItemDef> &items();
const MenuItemDef *find(const QString &name);

// Items that start-up and logout disable: every item a right enables, and
// the two analysis items that are never enabled.
bool disabledUntilLogin(const MenuItemDef &item);
// After a login: whether the item is enabled by the user's rights
// (`rights[i]` is ac<i+1>); items without a right keep their state.
bool enabledByRights(const MenuItemDef &item, const std::array<int, 30> &rights);
// Always disabled, whatever the rights.
bool alwaysDisabled(const MenuItemDef &item);

QString caption(const MenuItemDef &item, bool english);

} // namespace MainMenu
