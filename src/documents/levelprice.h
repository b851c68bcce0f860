#pragma once

#include "documents/pricesource.h"

#include <QString>
#include <optional>

class SqlConnection;

// The price level rule of the product register as the document engine
// applies it: the level price when the query reaches one, else the price
// the line had.
LevelPriceRule levelPriceRule();

// The unit price of a line of `proNo` for `quantity`, as the line editor
// shows it: the product's pricing kind and the customer's grade over the
// prices of the line's price source and the thresholds of the scale row.
// nullopt when a select fails; `current` when the product is unknown or
// no level applies.
std::optional<Money> lineLevelPrice(SqlConnection &db, const QString &proNo, const QString &grade,
                                    Money quantity, Money current,
                                    const LevelPriceRule &rule = levelPriceRule());
