/*
 * Finds a document line's price by product, grade and quantity. lineLevelPrice() gathers the
 * figures from the database, and the rule handed to it, such as the one from levelPriceRule(),
 * chooses among them without touching the database.
 */
#include "documents/levelprice.h"

#include "core/pricelevel.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

LevelPriceRule levelPriceRule()
{
    return [](const LevelPriceQuery &q) {
        // When no level price is selected, the line keeps its current price.
        return SelectLevelPrice(q.typePrice, q.grade, q.quantity, q.thresholds, q.prices).value_or(q.current);
    };
}

std::optional<Money> lineLevelPrice(SqlConnection &db, const QString &proNo, const QString &grade,
                                    Money quantity, Money current, const LevelPriceRule &rule)
{
    const auto source = priceSourceOf(db, proNo);
    if (!source)
        return std::nullopt;
    // An unknown product is no error: nullopt is kept for failed reads.
    if (!source->found)
        return current;
    const auto thresholds = scaleThresholds(db);
    if (!thresholds)
        return std::nullopt;
    DataSet product(db);
    if (!product.open(SqlText(" select type_price from product where pro_no = :m_Pro_No "),
                      {{QStringLiteral("m_Pro_No"), proNo}}))
        return std::nullopt;
    LevelPriceQuery q;
    q.typePrice = product.isEmpty() ? QString() : product.text(QStringLiteral("type_price"));
    q.grade = grade;
    q.quantity = quantity;
    q.prices = source->prices;
    q.thresholds = *thresholds;
    q.current = current;
    return rule(q);
}
