/*
 * Reads the product register and the purchase lines through SQL and turns the rows into values the
 * line editor can show. Each routine opens its own data sets on the connection it is given and
 * stops at the first select that fails, so a caller gets a complete result or none. The product
 * lookup starts from a copy of the caller's line, overwrites what the product decides, and only
 * then asks for the balance, which depends on the lot settled before it.
 */
#include "documents/purchaselookup.h"

#include "documents/linewrite.h"
#include "documents/lotstock.h"
#include "documents/productlookup.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

namespace {

// The order here is the slot order of SalePrices. The same names are read from both product and
// order1, so a select feeding salePricesOf must return all five.
const char *const salePriceColumns[5] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};

Money moneyOf(const DataSet &set, const char *column)
{
    return set.money(QLatin1String(column), RoundingMode::HalfEven);
}

SalePrices salePricesOf(const DataSet &set)
{
    SalePrices prices{};
    for (std::size_t i = 0; i < prices.size(); ++i)
        prices[i] = moneyOf(set, salePriceColumns[i]);
    return prices;
}

} // namespace

std::optional<std::optional<PurchaseLine>> storedPurchaseLine(SqlConnection &db, int kind, qint64 autoKey)
{
    DataSet set(db);
    if (!openStoredLine(set, kind, autoKey))
        return std::nullopt;
    // The inner optional is spelled out because a plain std::nullopt would empty the outer one,
    // and a missing line would look like a failed select.
    if (set.isEmpty())
        return std::optional<PurchaseLine>();
    PurchaseLine l;
    l.autoKey = autoKey;
    l.proNo = set.text(QStringLiteral("pro_no"));
    l.proName = set.text(QStringLiteral("pro_name"));
    l.typePrice = set.text(QStringLiteral("type_price"));
    l.cutStock = set.text(QStringLiteral("cut_stock"));
    l.attrib = set.text(QStringLiteral("attrib"));
    l.attrib2 = set.text(QStringLiteral("attrib2"));
    l.unit = set.text(QStringLiteral("pro_unit"));
    l.expDate = set.text(QStringLiteral("exp_date"));
    l.qty = moneyOf(set, "pro_qty");
    l.unitPrice = moneyOf(set, "unit_price");
    l.discount = moneyOf(set, "discount");
    l.sPrice = moneyOf(set, "s_price");
    l.salePrices = salePricesOf(set);
    l.earn = moneyOf(set, "earn");
    l.fgBill = set.value(QStringLiteral("fg_bill")).toInt();
    return std::optional<PurchaseLine>(l);
}

QStringList salePriceLabels(const QString &typePrice, const SalePrices &thresholds)
{
    QStringList labels;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Slot 0 gives grade A and slot 4 grade E; without grades, a threshold of 12 gives "x 12".
        const QChar grade(QLatin1Char(char('A' + i)));
        labels << (typePrice == QLatin1String("1")
                       ? lang(QStringLiteral("เกรด "), QStringLiteral("Grade ")) + grade
                       : QStringLiteral("x ") + thresholds[i].toPlainText());
    }
    return labels;
}

std::optional<PurchaseFill> purchaseProductLookup(SqlConnection &db, const PurchaseLookupRequest &r)
{
    DataSet product(db);
    if (!product.open(SqlText(" select * from product where pro_no = :m_Pro_No "),
                      {{QStringLiteral("m_Pro_No"), r.proNo}}))
        return std::nullopt;
    PurchaseFill f;
    if (product.isEmpty())
        return f;
    f.found = true;
    PurchaseLine &l = f.line;
    // The whole copy comes first, so fields not set below, such as attrib2, expDate and earn,
    // carry over from the boxes.
    l = r.current;
    l.proNo = product.text(QStringLiteral("pro_no"));
    l.proName = product.text(QStringLiteral("pro_name"));
    f.warnTerm = product.text(QStringLiteral("warn_term"));

    // Unit, stock flag and price type also stay those of the line here, not the register's.
    if (r.edit) {
        // The changed line keeps its lot, quantity, prices and discount.
        l.sPrice = Money();
    } else {
        l.attrib.clear();
        l.unit = product.text(QStringLiteral("pro_unit"));
        l.cutStock = product.text(QStringLiteral("cut_stock"));
        l.typePrice = product.text(QStringLiteral("type_price"));
        l.discount = Money();
        // Looking up the opening product again keeps a typed quantity of 5; switching to another
        // product resets it to 1.
        if (l.proNo != r.openedWith)
            l.qty = Money::whole(1);
        if (l.cutStock == QLatin1String("1")) {
            // The prices the product was last bought at.
            DataSet last(db);
            // The newest purchase is the row with the highest auto. With no purchases max gives
            // NULL, which matches no row, so the set is empty and the prices become zero.
            if (!last.open(SqlText(" select unit_price, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5 "
                                   " from order1 where auto = "
                                   " (select max(auto) from order1 where pro_no = :m_Pro_No) "),
                           {{QStringLiteral("m_Pro_No"), l.proNo}}))
                return std::nullopt;
            const bool bought = !last.isEmpty();
            l.unitPrice = bought ? moneyOf(last, "unit_price") : Money();
            l.salePrices = bought ? salePricesOf(last) : SalePrices{};
        } else {
            l.unitPrice = moneyOf(product, "pro_bprice");
            l.salePrices = salePricesOf(product);
        }
    }
    // Any flag but "0" counts as tracked, while the last-bought prices need exactly "1".
    f.tracksStock = l.cutStock != QLatin1String("0");
    const auto lotBalance = LotStock::balance(db, l.proNo, l.attrib);
    if (!lotBalance)
        return std::nullopt;
    // An opening quantity of 10 and a lot balance of 3 show 13.
    f.balance = moneyOf(product, "pro_total") + *lotBalance;
    f.lotBox = r.edit ? l.attrib : r.today;
    return f;
}

// A product never bought gives an empty list, distinct from the nullopt of a failed select.
std::optional<QStringList> purchasedLots(SqlConnection &db, const QString &proNo)
{
    DataSet set(db);
    if (!set.open(SqlText(" select distinct(attrib) as attrib from order1 where pro_no = :qpro_no "
                          " order by attrib "),
                  {{QStringLiteral("qpro_no"), proNo}}))
        return std::nullopt;
    QStringList lots;
    for (; !set.eof(); set.next())
        lots << set.text(QStringLiteral("attrib"));
    return lots;
}

QString salePriceBoxText(const QString &typed)
{
    return salePriceOf(typed).toPlainText();
}

// Two decimals are always shown: 12.5 becomes "12.50" and zero "0.00".
QString purchasePriceText(Money value)
{
    return MoneyFormat::format(value, QStringLiteral("########0.00"));
}
