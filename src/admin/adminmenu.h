#pragma once

class MenuOpeners;

// The menu items of the administration windows: login, database choice,
// about box and the settings windows.
void addAdminOpeners(MenuOpeners &openers);
