#pragma once

class MenuOpeners;

// The menu item of the cheque printing window.
void addChequeOpeners(MenuOpeners &openers);
