#pragma once

class MenuOpeners;

// The menu items of the report windows.
void addReportOpeners(MenuOpeners &openers);
