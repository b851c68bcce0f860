#pragma once

#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DataSet;
class SqlConnection;

// The lookups of the sales window's line editor without its panel: the
// product and its lots, the stock of a lot, the cost and unit price a line
// starts from, and the boxes they fill. Every value goes to SQL as a named
// parameter; each routine gives nullopt when a select fails.

// The product columns the line editor shows and writes.
struct EditorProduct
{
    bool found = false;
    QString proNo, name, group, mix, unit, cutStock, typePrice, warnTerm, lotDefault;
    Money buyPrice, openingQty, taxRate;
};

std::optional<EditorProduct> readEditorProduct(SqlConnection &db, const QString &proNo);

// The line being entered or changed, as the editor keeps it.
struct EditorLine
{
    qint64 autoKey = 0;
    QString proNo, proName, proMix, cutStock, typePrice, attrib, attrib2, unit, warnTerm;
    Money qty = Money::whole(1);
    Money unitPrice, discount, sPrice, taxRate;
    Money earn = Money::whole(1);
    int fgBill = 0;
};

// Opens `set` on every column of the stored line `autoKey` of a document of
// `kind` (no row when it is gone); false when the select fails.
bool openStoredLine(DataSet &set, int kind, qint64 autoKey);
// The stored line `autoKey` of a document of `kind`; found false when it is gone.
std::optional<std::optional<EditorLine>> storedLine(SqlConnection &db, int kind, qint64 autoKey);

// Purchased less sold of the product and exactly that lot; 0 for a product
// whose `cutStock` is not "1".
std::optional<Money> LotBalanceQty(SqlConnection &db, const QString &proNo, const QString &lot,
                                   const QString &cutStock);
// The stock a sale of the lot is checked against when it is written: the
// lot's balance, and for a line without a lot the opening quantity too.
std::optional<Money> lineStock(SqlConnection &db, const EditorProduct &product, const QString &lot);
// The cost of the product's oldest lot still in stock: the unit price of
// the last in-stock purchase line of that lot, 0 when there is none.
std::optional<Money> InStockLotCost(SqlConnection &db, const QString &proNo);
// The first sale price of the first purchase line of the product and lot
// (0 when none).
std::optional<Money> LotSalePrice(SqlConnection &db, const QString &proNo, const QString &lot);
// The lots of the product still in stock, in lot order.
std::optional<QStringList> inStockLots(SqlConnection &db, const QString &proNo);
// Unit prices the customer paid for the product on earlier lines of
// documents of the same table, oldest first.
std::optional<std::vector<Money>> previousPrices(SqlConnection &db, int kind, const QString &proNo,
                                                 const QString &custNo);

// What a product lookup puts into the editor.
struct LineFill
{
    bool found = false; // false: no such product, nothing changed
    EditorLine line;
    Money stock; // what the remaining box shows
    bool searchByName = false;
    QString lotBox; // the lot, or for kinds 3 and 4 the date that names the new lot
    QString remainingLabel;
    QString unitPriceText, costText;
};

// The editor's state a lookup starts from.
struct LookupRequest
{
    int kind = 1;
    bool edit = false;
    QString proNo;
    bool searchByName = false;
    Money custDisc;
    QString grade;
    QString today;
    // The line being changed (edit), or the line as the editor holds it.
    EditorLine current;
    // PickProductFromList: the lot box as it reads.
    QString lot;
};

// A product chosen in the list: the price source's lot and cost, the price
// level for the quantity (sales kinds), the customer's discount and the
// stock of the lot. A changed line keeps its own lot, cost and unit price
// while its product stays the same.
std::optional<LineFill> ShowChosenProduct(SqlConnection &db, const LookupRequest &request);
// A product typed into the search box or a lot typed into the lot box: the
// lot of the box, its stock and its first sale price.
std::optional<LineFill> PickProductFromList(SqlConnection &db, const LookupRequest &request);
// The unit price of the line for the typed quantity: the price level of the
// product (by quantity, or by the customer's grade), else `current`.
// nullopt when a select fails or the quantity is not a number.
std::optional<Money> ApplyPriceLevel(SqlConnection &db, const QString &proNo, const QString &grade,
                                     const QString &qtyText, Money current);

// The display masks of the editor's boxes.
QString costText(Money value);    // "###,###,##0.00"
QString boxText(Money value);     // plain decimal text
QString taxLabelText(Money rate); // "7 %"
