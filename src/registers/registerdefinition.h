#pragma once

#include "layouts/envelopelayout.h"
#include "platform/text/language.h"
#include "registers/pickmode.h"
#include "registers/registertable.h"

#include <QString>
#include <QStringList>
#include <vector>

// A text of the system in its two languages.
struct Caption
{
    QString thai;
    QString english;

    QString text() const { return lang(thai, english); }
    bool isEmpty() const { return thai.isEmpty() && english.isEmpty(); }
};

// One choice of the search panel: the column searched and ordered by, its
// item, the prompt shown while it is chosen and its grid title.
struct SearchChoice
{
    QString column;
    Caption item;
    Caption prompt;
    Caption title;
};

// The columns an envelope is addressed from.
struct EnvelopeColumns
{
    QString name, add1, add2, province, zip;
};

// Where a register's window lives: the person registers are top-level
// windows of fixed size; the product register and the small registers are
// children of the main window's MDI area.
enum class RegisterWindowKind
{
    TopLevel,
    MdiChild
};

// Everything in which registers differ that is data rather than behaviour:
// the table, the messages, the search panel, the window kind and, for the
// person registers, the pick and the envelope.
struct RegisterDefinition
{
    explicit RegisterDefinition(RegisterTable t) : table(std::move(t)) {}

    RegisterTable table;
    RegisterWindowKind windowKind = RegisterWindowKind::TopLevel;
    // Staff: the flag may also be "2", and every write and delete runs in a
    // transaction of its own.
    bool staffRegister = false;
    // A party register (student, supplier): what it hands back, and the
    // credit-term check and zero discount of its save.
    bool partyRegister = false;
    PickedParty::Source partySource = PickedParty::Source::Student;

    // The texts a new record starts with (column -> text).
    RegisterValues addDefaults;
    // A code whose row cannot be deleted and whose code an edit cannot
    // change (the walk-in customer), with the messages that say so.
    QString fixedCode;
    Caption fixedCodeEdit;
    Caption fixedCodeDelete;

    Caption emptyCode;
    Caption duplicate;
    Caption saveFailed;
    // The save failure message adds the reason (the box that holds no
    // number, the server's error).
    bool saveFailedNamesReason = false;
    // Shown when a delete fails; empty: the database's own error is shown.
    Caption deleteFailed;

    std::vector<SearchChoice> search;
    int openingChoice = 1; // the name
    // Enter in the search grid copies the code when the code is chosen and
    // the name for any other choice (student register); otherwise the
    // chosen column.
    bool gridCopiesCodeOrName = false;

    EnvelopeColumns envelope;
    EnvelopePaper envelopePaper = EnvelopePaper::A4;
    // Opens the register's help video (ShowHelpVideoRefSale and the like).
    void (*helpVideo)() = nullptr;
};
