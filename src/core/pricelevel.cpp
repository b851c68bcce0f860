/*
 * Picks one of five prices, either by the position of the grade letter or by the highest threshold
 * reached.
 */
#include "core/pricelevel.h"

std::optional<Money> SelectLevelPrice(const QString &pricingKind, const QString &grade, Money quantity,
                                      const LevelThresholds &thresholds, const LevelPrices &prices)
{
    if (pricingKind == QLatin1String("1")) {
        static const QString grades = QStringLiteral("ABCDE");
        if (grade.size() != 1 || !grades.contains(grade.at(0)))
            return std::nullopt;
        return prices[size_t(grades.indexOf(grade.at(0)))];
    }
    if (pricingKind != QLatin1String("0"))
        return std::nullopt;
    // The test comes before the decrement, so the unsigned index runs from 4 to 0 and stops
    // without wrapping.
    for (size_t level = thresholds.size(); level-- > 0;) {
        if (quantity >= thresholds[level])
            return prices[level];
    }
    return std::nullopt;
}
