#pragma once

#include "platform/sql/keyeddataset.h"
#include "platform/sql/sqlfailure.h"
#include "registers/pickmode.h"
#include "registers/registertable.h"

#include <QString>
#include <optional>

class SqlConnection;

// The counterparty of a document as the document windows find and add it:
// the register the kind's party comes from, a party read by its code or
// name, the party list of the search page and a new party added from a
// window's page. Lookups only read; adding is the one write.
namespace PartyLookup {

// Which of the two document windows asks: they differ in small rules.
enum class Window
{
    Sales,
    Purchase
};

// Purchases, expenses and purchase orders (kinds 3 to 6) take a supplier
// from `supply`; every other kind a student or customer from `customer`.
QString partyTable(int kind);
PickedParty::Source partySource(int kind);

// A party read. `failed` when the select itself failed; then `failure`
// and `error` tell why, and `party` is empty.
struct Read
{
    std::optional<PickedParty> party;
    bool failed = false;
    SqlFailure failure = SqlFailure::None;
    QString error;
};

// The party whose code is exactly `code`.
Read byCode(SqlConnection &db, int kind, const QString &code);
// The first party, in code order, whose name matches the `like` pattern
// `name` (the search box as typed).
Read byName(SqlConnection &db, const SqlDialect &dialect, int kind, const QString &name);

// The purchase window takes no party discount in its VAT kinds (4, 6):
// the party's discount is then 0 whichever way the party came in.
void applyDiscountRule(PickedParty &party, Window window, int kind);

// Shown when no party has the code or name asked for.
QString notFoundMessage();
// `message` with the reason of a failed read under it.
QString readFailedMessage(const Read &read);

// The party search page's list: code and name of the kind's parties,
// ordered by name (then code), browsed by key.
KeyedQuery searchListQuery(int kind, const SqlDialect &dialect);
// Moves the list to the party whose code is the text (exactly, else in any
// letter case) or, by name, to the first name beginning with it. False,
// staying where it was, when none matches.
bool locateInList(KeyedDataSet &list, bool byName, const QString &text);

// The boxes of the add-party page, by column: cust_no, cust_name,
// cust_card, cust_birth, cust_group, cust_cre, cust_add1, cust_add2,
// cust_add4, cust_zip, cust_tel, cust_fax.
RegisterTable addedColumns(int kind);

enum class AddOutcome
{
    Added,
    EmptyCode,
    Taken,
    BadTerm,
    Failed
};
struct AddAnswer
{
    AddOutcome outcome = AddOutcome::Failed;
    // The message to show; empty when added.
    QString message;
};

// Adds the party of `values` to the kind's register with the register's
// own checks and texts: the code must not be empty nor held by another
// party, and a credit term must be one of the language in use. An empty credit term is stored as cash in the
// language in use, and the new party starts at head office with no discount, as one added in the register
// does.
AddAnswer addParty(SqlConnection &db, int kind, RegisterValues values);

} // namespace PartyLookup
