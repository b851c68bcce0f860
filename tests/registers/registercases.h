#pragma once

#include "app/globals.h"
#include "registers/pickmode.h"
#include "registers/registerwindow.h"

#include <QString>
#include <functional>
#include <vector>

// What a test needs to know of each person register to drive the parts of
// the window pattern they share.
struct RegisterCase
{
    const char *name;
    std::function<RegisterWindow *()> fromMenu;
    std::function<RegisterWindow *(RegisterOpener *)> forPick;
    QString table;
    QString codeColumn;
    QString nameColumn;
    QString AppGlobals::*flag;
    QString pickFlag;
    bool cancelKeepsPick;
    // Inserts one row with code :c and name :n.
    QString insertSql;
    QString emptyCodeMessage;
    QString duplicateMessage;
    // Object names of the search choices and their prompts in Thai.
    QStringList searchColumns;
    QStringList searchPrompts;
    // The entry boxes in their Enter order.
    QStringList enterOrder;
    // The envelope's recipient columns: name, address 1, address 2,
    // province, zip.
    QStringList envelopeColumns;
};

const std::vector<RegisterCase> &registerCases();
