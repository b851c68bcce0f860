#pragma once

class MenuOpeners;

// The menu items of the label windows.
void addLabelOpeners(MenuOpeners &openers);
