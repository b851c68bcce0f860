#pragma once

class MenuOpeners;

// The menu items of the billing windows.
void addBillingOpeners(MenuOpeners &openers);
