/*
 * Reads the cost, the five sale prices and the lot text a document line starts from, and the five
 * thresholds of the scale table. The product row is read first, and its cut_stock column decides
 * whether the answer comes from that row or from the in-stock rows of order1. A failed select
 * gives nullopt, while a missing product or an empty stock gives a PriceSource with found left
 * false, so a caller has to test both.
 */
#include "documents/pricesource.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

namespace {

const char *const priceColumns[5] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};

// The caller names the cost column because product keeps it in pro_bprice and order1 in
// unit_price; the sale price columns are named alike in both.
PriceSource fromRow(const DataSet &set, const char *costColumn)
{
    PriceSource s;
    s.found = true;
    s.cost = set.money(QLatin1String(costColumn), RoundingMode::HalfEven);
    for (std::size_t i = 0; i < 5; ++i)
        s.prices[i] = set.money(QLatin1String(priceColumns[i]), RoundingMode::HalfEven);
    s.lot = set.text(QStringLiteral("attrib"));
    return s;
}

} // namespace

std::optional<PriceSource> priceSourceOf(SqlConnection &db, const QString &proNo)
{
    DataSet product(db);
    if (!product.open(SqlText(" select * from product where pro_no = :m_Pro_No "),
                      {{QStringLiteral("m_Pro_No"), proNo}}))
        return std::nullopt;
    if (product.isEmpty())
        return PriceSource();
    if (product.text(QStringLiteral("cut_stock")) != QLatin1String("1")) {
        PriceSource s = fromRow(product, "pro_bprice");
        // The product row stands for no lot, so whatever fromRow put there is replaced.
        s.lot = QString("");
        return s;
    }
    const SqlParams params{{QStringLiteral("qpro_no"), proNo}};
    const char *const columns =
        " select unit_price, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, attrib from order1 ";
    DataSet lots(db);
    if (!lots.open(SqlText(columns) << " where pro_no = :qpro_no and on_stock = '1' order by auto ", params))
        return std::nullopt;
    if (lots.isEmpty())
        return PriceSource();
    // Rows 5 "A" and 9 "" give row 5; rows 5 "", 7 "A" and 9 "" give row 9.
    if (!lots.text(QStringLiteral("attrib")).isEmpty())
        return fromRow(lots, "unit_price");
    // The oldest lot has no lot text: the newest in-stock row without one.
    DataSet plain(db);
    if (!plain.open(SqlText(columns)
                        << " where pro_no = :qpro_no and on_stock = '1' and attrib = '' order by auto desc ",
                    params))
        return std::nullopt;
    return fromRow(plain, "unit_price");
}

std::optional<std::array<Money, 5>> scaleThresholds(SqlConnection &db)
{
    DataSet set(db);
    if (!set.open(SqlText(" select scale1, scale2, scale3, scale4, scale5 from scale order by auto ")))
        return std::nullopt;
    std::array<Money, 5> t;
    for (std::size_t i = 0; i < 5; ++i)
        t[i] = set.money(QStringLiteral("scale%1").arg(i + 1), RoundingMode::HalfEven);
    return t;
}
