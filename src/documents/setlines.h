#pragma once

#include "documents/documentcontext.h"
#include "documents/linewrite.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class SqlConnection;

// The lines a course or product set adds to a sales document, without the
// chooser's window.

// One item of a set as its line takes it.
struct SetItem
{
    QString proNo, proName, unit;
    Money qty, unitPrice, discount, earn;
};

// Set codes in code order.
std::optional<QStringList> setCodes(SqlConnection &db);
// The items of the set in the order they were added.
std::optional<std::vector<SetItem>> setItems(SqlConnection &db, const QString &suitNo);

// The line requests of the items for document `docNo` of `kind`: the set's
// quantities and prices, the product's default lot and purchase price. An
// item whose product is gone becomes a free-text line of its name.
std::optional<std::vector<LineWriteRequest>> setLineRequests(SqlConnection &db, int kind,
                                                             const QString &docNo, const QString &today,
                                                             const std::vector<SetItem> &items);

struct SetWriteAnswer
{
    LineWriteAnswer::Outcome outcome = LineWriteAnswer::Refused;
    // What to show: the engine's message, or for a product the set would
    // oversell "สินค้ารหัส  " + code + "  มีจำนวนไม่พอ ...".
    QString message;
    bool written = false;
};

// Writes every item of the set in one transaction: the items of one
// product are checked together against its stock as it is inside the
// transaction, and the first refusal writes nothing.
SetWriteAnswer writeSet(const DocumentContext &ctx, int kind, const QString &docNo, const QString &today,
                        const std::vector<SetItem> &items);
