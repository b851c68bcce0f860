#pragma once

#include "platform/sql/sqltext.h"

#include <QString>
#include <optional>

class SqlConnection;
class SqlDialect;

// A kind's documents by their 0-based place in number order, for the
// window that shows one document at a time: the count of the kind's head
// and the one number at a place, both selecting only that head.
namespace DocumentPosition {

// The statements, with the head as the named parameter `pprefix`. The
// place is a number the window counted, never a value typed by the user.
SqlText countStatement(const QString &table, const SqlDialect &dialect);
SqlText numberAtStatement(const QString &table, const SqlDialect &dialect, int position);

// The number of documents whose number starts with `head`; nullopt when the
// select fails.
std::optional<int> count(SqlConnection &db, const QString &table, const QString &head,
                         const SqlDialect &dialect);
// The number at `position` (a negative one counts as 0); empty when there
// is none, nullopt when the select fails.
std::optional<QString> numberAt(SqlConnection &db, const QString &table, const QString &head,
                                const SqlDialect &dialect, int position);

// The place of `number` among the numbers of `head`: how many come before
// it. nullopt when the select fails.
std::optional<int> placeOf(SqlConnection &db, const QString &table, const QString &head,
                           const SqlDialect &dialect, const QString &number);

} // namespace DocumentPosition
