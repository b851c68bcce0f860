/*
 * Finds what a document line starts from when a product or lot is chosen: register columns, lot,
 * cost, unit price and stock. ShowChosenProduct and PickProductFromList both read the product
 * first, copy it over the request's line with filledFrom, and then complete the LineFill from
 * further selects. The smaller lookups beside them each answer one question and can be called
 * alone. No state is kept between calls, and a failed select ends the routine with nullopt before
 * a partly filled result can reach the caller.
 */
#include "documents/productlookup.h"

#include "documents/documentkind.h"
#include "documents/documenttotals.h"
#include "documents/levelprice.h"
#include "documents/lotstock.h"
#include "documents/pricesource.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

namespace {

QString text(const DataSet &set, const char *column)
{
    return set.text(QLatin1String(column));
}

// The amounts this code takes from a row itself all pass through here, so they share one rounding
// rule, half to even.
Money moneyOf(const DataSet &set, const char *column)
{
    return set.money(QLatin1String(column), RoundingMode::HalfEven);
}

// Kinds whose lines take the price level: everything but the purchases.
bool takesPriceLevel(int kind)
{
    // Only the last digit counts, so kinds 13 and 14 are treated like 3 and 4 and take no price
    // level.
    const int k = kind % 10;
    return k != 3 && k != 4;
}

bool buysStock(int kind)
{
    return documentKind(kind).buysStock;
}

// The line as the request holds it, with the product's own columns.
LineFill filledFrom(const EditorProduct &product, const LookupRequest &r)
{
    LineFill f;
    f.found = true;
    f.searchByName = r.searchByName;
    EditorLine &l = f.line;
    // The whole request line is copied first, so its key, lot, quantity, prices and discount
    // survive; the product's columns are then laid over it. In the reverse order the copy would
    // wipe out the product's values.
    l = r.current;
    l.proNo = product.proNo;
    l.proName = product.name;
    l.proMix = product.mix;
    l.cutStock = product.cutStock;
    l.typePrice = product.typePrice;
    l.unit = product.unit;
    l.warnTerm = product.warnTerm;
    l.taxRate = product.taxRate;
    return f;
}

} // namespace

std::optional<EditorProduct> readEditorProduct(SqlConnection &db, const QString &proNo)
{
    EditorProduct p;
    // An empty code is answered as not found without a select.
    if (proNo.isEmpty())
        return p;
    DataSet set(db);
    if (!set.open(SqlText(" select pro_no, pro_name, pro_group, pro_mix, pro_unit, cut_stock, type_price, "
                          " warn_term, lot_default, pro_bprice, pro_total, tax_rate "
                          " from product where pro_no = :m_Pro_No "),
                  {{QStringLiteral("m_Pro_No"), proNo}}))
        return std::nullopt;
    if (set.isEmpty())
        return p;
    p.found = true;
    p.proNo = text(set, "pro_no");
    p.name = text(set, "pro_name");
    p.group = text(set, "pro_group");
    p.mix = text(set, "pro_mix");
    p.unit = text(set, "pro_unit");
    p.cutStock = text(set, "cut_stock");
    p.typePrice = text(set, "type_price");
    p.warnTerm = text(set, "warn_term");
    p.lotDefault = text(set, "lot_default");
    p.buyPrice = moneyOf(set, "pro_bprice");
    p.openingQty = moneyOf(set, "pro_total");
    p.taxRate = moneyOf(set, "tax_rate");
    return p;
}

bool openStoredLine(DataSet &set, int kind, qint64 autoKey)
{
    // A table name cannot be bound as an SQL parameter, so it is put into the text from the kind's
    // own description; the key is still bound.
    return set.open(SqlText(QStringLiteral(" select * from %1 where auto = :pauto ")
                                .arg(QLatin1String(documentKind(kind).lineTable))),
                    {{QStringLiteral("pauto"), autoKey}});
}

// Two levels of optional keep two cases apart: the outer one is empty when the select failed, the
// inner one when the row is gone. Test the outer one first. The line's typePrice and warnTerm are
// not read here and stay empty.
std::optional<std::optional<EditorLine>> storedLine(SqlConnection &db, int kind, qint64 autoKey)
{
    DataSet set(db);
    if (!openStoredLine(set, kind, autoKey))
        return std::nullopt;
    if (set.isEmpty())
        return std::optional<EditorLine>();
    EditorLine l;
    l.autoKey = autoKey;
    l.proNo = text(set, "pro_no");
    l.proName = text(set, "pro_name");
    l.proMix = text(set, "pro_mix");
    l.cutStock = text(set, "cut_stock");
    l.attrib = text(set, "attrib");
    l.attrib2 = text(set, "attrib2");
    l.unit = text(set, "pro_unit");
    l.qty = moneyOf(set, "pro_qty");
    l.unitPrice = moneyOf(set, "unit_price");
    l.discount = moneyOf(set, "discount");
    l.sPrice = moneyOf(set, "s_price");
    l.taxRate = moneyOf(set, "tax_rate");
    l.earn = moneyOf(set, "earn");
    l.fgBill = set.value(QStringLiteral("fg_bill")).toInt();
    return std::optional<EditorLine>(l);
}

std::optional<Money> LotBalanceQty(SqlConnection &db, const QString &proNo, const QString &lot,
                                   const QString &cutStock)
{
    if (cutStock != QLatin1String("1"))
        return Money();
    return LotStock::balance(db, proNo, lot);
}

// With a lot balance of 4 and an opening quantity of 10, an empty lot gives 14 and a named lot 4.
// A product whose cut_stock is not "1" has no lot query at all and gives the opening quantity.
std::optional<Money> lineStock(SqlConnection &db, const EditorProduct &product, const QString &lot)
{
    if (product.cutStock != QLatin1String("1"))
        return product.openingQty;
    const auto b = LotStock::balance(db, product.proNo, lot);
    if (!b)
        return std::nullopt;
    return lot.isEmpty() ? *b + product.openingQty : *b;
}

// The first select finds the oldest lot, the second the newest in-stock row of that same lot. Rows
// 3 ("A", 50), 5 ("B", 55) and 8 ("A", 60) give lot "A" and cost 60.
std::optional<Money> InStockLotCost(SqlConnection &db, const QString &proNo)
{
    const SqlParams byProduct{{QStringLiteral("qpro_no"), proNo}};
    DataSet first(db);
    if (!first.open(SqlText(" select attrib from order1 where pro_no = :qpro_no and on_stock = '1' "
                            " order by pro_no, auto "),
                    byProduct))
        return std::nullopt;
    // With nothing in stock the second select still runs with an empty lot; it asks for on_stock =
    // '1' as well, finds no row, and the cost becomes 0.
    const QString lot = first.isEmpty() ? QString("") : first.text(QStringLiteral("attrib"));
    DataSet last(db);
    if (!last.open(SqlText(" select unit_price from order1 where pro_no = :qpro_no and attrib = :p_sn "
                           " and on_stock = '1' order by auto desc "),
                   {{QStringLiteral("qpro_no"), proNo}, {QStringLiteral("p_sn"), lot}}))
        return std::nullopt;
    return last.isEmpty() ? Money() : moneyOf(last, "unit_price");
}

// There is no on_stock condition here, so a lot that is used up still gives its sale price. A
// result of 0 can mean no row or a price of zero.
std::optional<Money> LotSalePrice(SqlConnection &db, const QString &proNo, const QString &lot)
{
    DataSet set(db);
    if (!set.open(SqlText(" select pro_sprice from order1 where pro_no = :mPro_No and attrib = :p_sn "
                          " order by auto "),
                  {{QStringLiteral("mPro_No"), proNo}, {QStringLiteral("p_sn"), lot}}))
        return std::nullopt;
    return set.isEmpty() ? Money() : moneyOf(set, "pro_sprice");
}

// In-stock rows without lot text are not filtered out, so the list can hold an empty entry.
std::optional<QStringList> inStockLots(SqlConnection &db, const QString &proNo)
{
    DataSet set(db);
    if (!set.open(SqlText(" select distinct attrib from order1 where pro_no = :qpro_no and on_stock = '1' "
                          " order by attrib "),
                  {{QStringLiteral("qpro_no"), proNo}}))
        return std::nullopt;
    QStringList lots;
    for (; !set.eof(); set.next())
        lots << text(set, "attrib");
    return lots;
}

// The customer stands on the document header, not on the line, hence the join on inv_no. The last
// entry is the newest price.
std::optional<std::vector<Money>> previousPrices(SqlConnection &db, int kind, const QString &proNo,
                                                 const QString &custNo)
{
    const DocumentKind &k = documentKind(kind);
    DataSet set(db);
    if (!set.open(SqlText(QStringLiteral(" select l.unit_price from %1 l, %2 h where l.inv_no = h.inv_no ")
                              .arg(QLatin1String(k.lineTable), QLatin1String(k.headerTable)))
                      << " and l.pro_no = :p_pro_no and h.cust_no = :m_cust_no order by l.auto ",
                  {{QStringLiteral("p_pro_no"), proNo}, {QStringLiteral("m_cust_no"), custNo}}))
        return std::nullopt;
    std::vector<Money> prices;
    for (; !set.eof(); set.next())
        prices.push_back(moneyOf(set, "unit_price"));
    return prices;
}

std::optional<LineFill> ShowChosenProduct(SqlConnection &db, const LookupRequest &r)
{
    const auto product = readEditorProduct(db, r.proNo);
    if (!product)
        return std::nullopt;
    LineFill f;
    if (!product->found)
        return f;
    f = filledFrom(*product, r);
    EditorLine &l = f.line;

    // The comparison uses the code read from the register. An edit that moves to another product
    // is therefore filled from the price source like a new line, except that it keeps its
    // quantity.
    const bool sameLine = r.edit && r.current.proNo == product->proNo;
    if (sameLine) {
        // The line keeps its lot, cost, price and discount; only the stock is read.
    } else {
        // The quantity has to be settled before lineLevelPrice is called below, since the level
        // can depend on it.
        l.qty = r.edit ? r.current.qty : Money::whole(1);
        const auto source = priceSourceOf(db, product->proNo);
        if (!source)
            return std::nullopt;
        // A product with no price row still gets through: its lot is empty and its cost 0.
        l.attrib = source->found ? source->lot : QString("");
        l.sPrice = source->cost;
        l.discount = r.custDisc;
        if (takesPriceLevel(r.kind)) {
            // Where no level applies a new line starts from the first sale price.
            const Money start = r.edit ? l.unitPrice : source->prices[0];
            const auto price = lineLevelPrice(db, product->proNo, r.grade, l.qty, start);
            if (!price)
                return std::nullopt;
            l.unitPrice = *price;
        } else if (!r.edit) {
            // A kind without price levels starts a new line at price 0; an edit keeps the price it
            // came with.
            l.unitPrice = Money();
        }
    }
    // The stock is read for the price source's lot, before a stock-buying kind replaces attrib
    // with today's date. Swapping these steps would count the stock of the new lot instead.
    const auto stock = lineStock(db, *product, l.attrib);
    if (!stock)
        return std::nullopt;
    f.stock = *stock;
    f.lotBox = buysStock(r.kind) && !sameLine ? r.today : l.attrib;
    if (buysStock(r.kind) && !sameLine)
        l.attrib = r.today;
    f.remainingLabel = QStringLiteral("คงเหลือ : ") + boxText(f.stock);
    f.unitPriceText = boxText(l.unitPrice);
    f.costText = costText(l.sPrice);
    return f;
}

std::optional<LineFill> PickProductFromList(SqlConnection &db, const LookupRequest &r)
{
    const auto product = readEditorProduct(db, r.proNo);
    if (!product)
        return std::nullopt;
    LineFill f;
    if (!product->found)
        return f;
    f = filledFrom(*product, r);
    EditorLine &l = f.line;
    // The lot comes from the box as typed, not from the price source, and the sale price and stock
    // below are read for exactly this lot.
    l.attrib = r.lot;
    // A new line gets quantity 1, an edit that changes the product gets 0, and an edit of the same
    // product keeps its own quantity.
    if (!r.edit)
        l.qty = Money::whole(1);
    else if (r.current.proNo != product->proNo)
        l.qty = Money();
    // The cost belongs to the product's oldest in-stock lot, which need not be the lot in r.lot.
    const auto cost = InStockLotCost(db, product->proNo);
    // This key tells a lot without a purchase line (0) from a lot whose sale price is zero;
    // LotSalePrice gives 0 for both.
    const auto lotKey = LotStock::firstLotAuto(db, product->proNo, r.lot);
    const auto price = LotSalePrice(db, product->proNo, r.lot);
    const auto stock = lineStock(db, *product, r.lot);
    if (!cost || !lotKey || !price || !stock)
        return std::nullopt;
    l.sPrice = *cost;
    // A lot with a purchase line gives its sale price; otherwise the price stays.
    if (*lotKey != 0)
        l.unitPrice = *price;
    f.stock = *stock;
    f.lotBox = r.lot;
    // This label carries the product's name here, whereas ShowChosenProduct puts the balance into
    // it.
    f.remainingLabel = product->name;
    f.unitPriceText = costText(l.unitPrice);
    f.costText = costText(l.sPrice);
    return f;
}

std::optional<Money> ApplyPriceLevel(SqlConnection &db, const QString &proNo, const QString &grade,
                                     const QString &qtyText, Money current)
{
    // The text is parsed before the database is used, so a quantity that is not a number costs no
    // select.
    const auto qty = readNumberBox(qtyText);
    if (!qty)
        return std::nullopt;
    return lineLevelPrice(db, proNo, grade, *qty, current);
}

// Thousands are grouped and two decimals kept: 1234.5 reads 1,234.50.
QString costText(Money value)
{
    return MoneyFormat::format(value, QStringLiteral("###,###,##0.00"));
}

QString boxText(Money value)
{
    return value.toPlainText();
}

QString taxLabelText(Money rate)
{
    return rate.toPlainText() + QStringLiteral(" %");
}
