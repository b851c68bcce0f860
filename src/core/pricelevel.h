#pragma once

#include "platform/money/money.h"

#include <QString>
#include <array>
#include <optional>

// The five sale prices of a product, or of the purchase line of the lot
// being sold: level 1 / grade A first (pro_sprice, pro_sp2 .. pro_sp5).
using LevelPrices = std::array<Money, 5>;
// The least line quantity at which each level's price applies.
using LevelThresholds = std::array<Money, 5>;

// The price a document line gets. Pricing kind "1" prices by the customer's
// grade ("A" to "E"); kind "0" by the line quantity against the thresholds,
// from level 5 down, so that with thresholds out of order the highest level
// the quantity reaches wins. Quantities and thresholds are compared as the
// four-decimal amounts they are (5.9999 stays below 6). nullopt: no price
// (another kind, another grade, a quantity below every threshold); the
// document window then keeps the unit price it had.
std::optional<Money> SelectLevelPrice(const QString &pricingKind, const QString &grade, Money quantity,
                                      const LevelThresholds &thresholds, const LevelPrices &prices);
