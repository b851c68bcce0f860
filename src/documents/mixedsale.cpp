/*
 * Reprices the lines of one product group in a document and stores their new amounts.
 * repriceMixedSale reads the group's lines and levels, adds up the quantity, and from that chooses
 * once for the whole group between the mix prices and each product's own quantity level. It then
 * walks the lines, reading each product at most once, and updates them one by one. A failure
 * returns false at once with earlier lines already updated, so the caller must roll its
 * transaction back.
 */
#include "documents/mixedsale.h"

#include "documents/documentcontext.h"
#include "documents/documentkind.h"
#include "documents/documenttotals.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

#include <map>
#include <vector>

namespace {

const auto rounding = RoundingMode::HalfEven;

struct GroupLine
{
    qint64 autoKey = 0;
    QString proNo;
    Money qty, unitPrice, discount, taxRate;
};

// What the repricing reads of a line's product.
struct ProductPrices
{
    bool found = false;
    std::array<Money, 5> prices, thresholds;
    std::array<Money, 3> mixPrices;
    Money documentQty; // the product's quantity in the document, lines rounded to whole numbers
};

QString lineTableOf(int kind)
{
    return QString::fromLatin1(documentKind(kind).lineTable);
}

// Collects all lines before returning, so the select is finished with before repriceMixedSale
// starts updating the same table.
std::optional<std::vector<GroupLine>> groupLines(SqlConnection &db, int kind, const QString &docNo,
                                                 const QString &group)
{
    DataSet set(db);
    SqlText sql(QStringLiteral(" select auto, pro_no, pro_qty, unit_price, discount, tax_rate from %1 ")
                    .arg(lineTableOf(kind)));
    sql << " where inv_no = :p_inv_no and pro_mix = :p_pro_mix order by auto ";
    if (!set.open(sql, {{QStringLiteral("p_inv_no"), docNo}, {QStringLiteral("p_pro_mix"), group}}))
        return std::nullopt;
    std::vector<GroupLine> lines;
    for (set.first(); !set.eof(); set.next())
        lines.push_back({set.value(QStringLiteral("auto")).toLongLong(), set.text(QStringLiteral("pro_no")),
                         set.money(QStringLiteral("pro_qty"), rounding),
                         set.money(QStringLiteral("unit_price"), rounding),
                         set.money(QStringLiteral("discount"), rounding),
                         set.money(QStringLiteral("tax_rate"), rounding)});
    // The loop also ends when a fetch breaks off; without this check a partial list would pass for
    // the whole group and give too small a combined quantity.
    if (set.readFailed())
        return std::nullopt;
    return lines;
}

// The group's three levels; an empty optional inside when the group has no row.
std::optional<std::optional<std::array<Money, 3>>> groupLevels(SqlConnection &db, const QString &group)
{
    // Two kinds of nothing are kept apart: the outer optional is empty when the select fails, the
    // inner one when the group has no row. The first aborts the repricing, the second only rules
    // out the mix prices.
    DataSet set(db);
    if (!set.open(SqlText(" select pro_qty1, pro_qty2, pro_qty3 from scale_mix where pro_mix = :p_pro_mix "),
                  {{QStringLiteral("p_pro_mix"), group}}))
        return std::nullopt;
    if (set.isEmpty())
        return std::optional<std::array<Money, 3>>();
    return std::array<Money, 3>{set.money(QStringLiteral("pro_qty1"), rounding),
                                set.money(QStringLiteral("pro_qty2"), rounding),
                                set.money(QStringLiteral("pro_qty3"), rounding)};
}

std::optional<ProductPrices> productPrices(SqlConnection &db, int kind, const QString &docNo,
                                           const QString &proNo)
{
    // An empty or unknown product code is not an error. The result keeps found false, and the
    // caller then leaves the line's unit price alone but still recalculates its amounts.
    ProductPrices p;
    if (proNo.isEmpty())
        return p;
    DataSet set(db);
    if (!set.open(SqlText(" select pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, "
                          " scale1, scale2, scale3, scale4, scale5, price1_mix, price2_mix, price3_mix "
                          " from product where pro_no = :p_pro_no "),
                  {{QStringLiteral("p_pro_no"), proNo}}))
        return std::nullopt;
    if (set.isEmpty())
        return p;
    p.found = true;
    static const char *const priceColumns[5] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    for (std::size_t i = 0; i < 5; ++i) {
        p.prices[i] = set.money(QLatin1String(priceColumns[i]), rounding);
        p.thresholds[i] = set.money(QStringLiteral("scale%1").arg(i + 1), rounding);
    }
    for (std::size_t i = 0; i < 3; ++i)
        p.mixPrices[i] = set.money(QStringLiteral("price%1_mix").arg(i + 1), rounding);

    // Counts every line of the product in the document, whatever group the line carries, unlike
    // the combined quantity, which covers the group's lines only.
    DataSet qty(db);
    if (!qty.open(SqlText(QStringLiteral(" select pro_qty from %1 ").arg(lineTableOf(kind)))
                      << " where inv_no = :p_inv_no and pro_no = :p_pro_no ",
                  {{QStringLiteral("p_inv_no"), docNo}, {QStringLiteral("p_pro_no"), proNo}}))
        return std::nullopt;
    // Each line is rounded before it is added, so the sum has to be made here and not over the raw
    // total: two lines of 1.4 count as 1 + 1 = 2, not as 2.8.
    for (qty.first(); !qty.eof(); qty.next())
        p.documentQty += qty.money(QStringLiteral("pro_qty"), rounding).rounded(0, RoundingMode::HalfEven);
    if (qty.readFailed())
        return std::nullopt;
    return p;
}

Money groupPrice(const std::array<Money, 3> &levels, const ProductPrices &p, Money groupQty)
{
    // Tests the third level, then the second, and falls back to the first, which the caller has
    // already found to be reached. With levels 10, 20 and 30, a quantity of 25 fails 30, passes 20
    // and takes mixPrices[1].
    for (std::size_t level = levels.size(); level-- > 1;)
        if (groupQty >= levels[level])
            return p.mixPrices[level];
    return p.mixPrices[0];
}

} // namespace

bool repricesMixedSale(int kind)
{
    // Only the last digit of the kind counts. Adding 10 brings a negative remainder back into 0 to
    // 9: -3 becomes 7, and 13 becomes 3, which is not repriced.
    switch (((kind % 10) + 10) % 10) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 0:
        return true;
    default:
        return false;
    }
}

bool repriceMixedSale(const DocumentContext &ctx, int kind, const QString &docNo, const QString &group,
                      const LevelPriceRule &rule)
{
    // Having nothing to reprice counts as success, so a caller may call this for any line without
    // testing first.
    if (ctx.settings.AUTO_MIX != QLatin1String("1") || group.isEmpty() || !repricesMixedSale(kind))
        return true;
    const auto lines = groupLines(ctx.db, kind, docNo, group);
    if (!lines)
        return false;
    const auto levels = groupLevels(ctx.db, group);
    if (!levels)
        return false;
    Money groupQty;
    for (const GroupLine &l : *lines)
        groupQty += l.qty;
    // The test for a group row must stay on the left, since the right side reads the inner
    // optional. Quantities are added unrounded here.
    const bool groupMode = levels->has_value() && groupQty >= (**levels)[0];

    // Products are kept by code, so a product on several lines is read once. The cached quantity
    // stays right during the loop because the update never changes pro_qty.
    std::map<QString, ProductPrices> products;
    SqlText update(QStringLiteral(" update %1 set ").arg(lineTableOf(kind)));
    update << " unit_price = :punit_price, price = :pprice, tax = :ptax, total = :ptotal "
           << " where auto = :pauto ";
    for (const GroupLine &l : *lines) {
        auto it = products.find(l.proNo);
        if (it == products.end()) {
            const auto p = productPrices(ctx.db, kind, docNo, l.proNo);
            if (!p)
                return false;
            it = products.emplace(l.proNo, *p).first;
        }
        const ProductPrices &p = it->second;
        Money unitPrice = l.unitPrice;
        if (p.found && groupMode) {
            unitPrice = groupPrice(**levels, p, groupQty);
        } else if (p.found) {
            // Below the first level the rule decides, from the product's five prices and
            // thresholds and its quantity in the document. The line's present price goes along as
            // current.
            LevelPriceQuery q;
            q.typePrice = QStringLiteral("0");
            q.quantity = p.documentQty;
            q.prices = p.prices;
            q.thresholds = p.thresholds;
            q.current = l.unitPrice;
            unitPrice = rule(q);
        }
        // Price, tax and total are worked out again from the chosen unit price even when it did
        // not change, so the four stored columns agree with each other.
        const LineAmounts a = lineAmounts(kind, ctx.settings.TYPE_VAT, l.qty, unitPrice, l.discount,
                                          l.taxRate, salesLineVatRounding(kind));
        int rows = 0;
        // Exactly one row must change. A line that has vanished since it was read gives 0 rows and
        // fails the whole repricing instead of being skipped.
        if (!ctx.db.exec(update,
                         {{QStringLiteral("punit_price"), unitPrice},
                          {QStringLiteral("pprice"), a.price},
                          {QStringLiteral("ptax"), a.tax},
                          {QStringLiteral("ptotal"), a.total},
                          {QStringLiteral("pauto"), l.autoKey}},
                         &rows) ||
            rows != 1)
            return false;
    }
    return true;
}
