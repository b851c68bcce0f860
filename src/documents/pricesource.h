#pragma once

#include "platform/money/money.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class SqlConnection;

// Where the line editor takes a product's cost and five sale prices from:
// for a stock-kept product the oldest lot still in stock, else the product
// register itself.
struct PriceSource
{
    Money cost;
    std::array<Money, 5> prices; // price 1 (pro_sprice) to price 5
    QString lot;
    bool found = false;
};

// nullopt when a select fails; found false when the product has no price row.
std::optional<PriceSource> priceSourceOf(SqlConnection &db, const QString &proNo);

// What the quantity price levels choose one of the five prices from.
struct LevelPriceQuery
{
    QString typePrice; // "1" by customer grade, "0" by quantity level
    QString grade;     // "A" to "E"
    Money quantity;
    std::array<Money, 5> prices;
    std::array<Money, 5> thresholds; // the one row of scale
    Money current;                   // the unit price shown before
};

// The price level rule of the product register, handed in by the caller so
// that the document engine and the register share one rule.
using LevelPriceRule = std::function<Money(const LevelPriceQuery &)>;

// The one-row scale table's thresholds; nullopt when the select fails.
std::optional<std::array<Money, 5>> scaleThresholds(SqlConnection &db);
