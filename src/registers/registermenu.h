#pragma once

class MenuOpeners;

// The menu items of the registers.
void addRegisterOpeners(MenuOpeners &openers);
