#pragma once

#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class SqlConnection;

// The lookups of the purchase window's line editor without its panel: the
// line being entered or changed, the product chosen for it with the prices
// it was last bought at, its balance, its lots and the labels and texts of
// the sale-price boxes. Every value goes to SQL as a named parameter; each
// routine gives nullopt when a select fails.

using SalePrices = std::array<Money, 5>; // pro_sprice, pro_sp2 .. pro_sp5

// The purchase line being entered or changed, as the editor keeps it.
struct PurchaseLine
{
    qint64 autoKey = 0;
    QString proNo, proName, typePrice, attrib, attrib2, unit, expDate;
    QString cutStock = QStringLiteral("0");
    Money qty = Money::whole(1);
    Money unitPrice, discount, sPrice;
    SalePrices salePrices{};
    Money earn = Money::whole(1);
    int fgBill = 0;
};

// The stored line `autoKey` of a purchase (kinds 3, 4) or purchase order
// (5, 6); an empty optional inside when it is gone.
std::optional<std::optional<PurchaseLine>> storedPurchaseLine(SqlConnection &db, int kind, qint64 autoKey);

// The captions over the sale-price boxes: customer grades when the product
// is priced by grade (`typePrice` "1"), else "x " and each threshold.
QStringList salePriceLabels(const QString &typePrice, const SalePrices &thresholds);

// The editor's state a product lookup starts from.
struct PurchaseLookupRequest
{
    int kind = 3;
    bool edit = false;
    QString proNo;      // the chosen row's code
    QString openedWith; // the product of the line the editor opened on
    QString today;      // the new lot's name, "dd/mm/yyyy" Buddhist era
    PurchaseLine current;
};

// What a product lookup puts into the editor.
struct PurchaseFill
{
    bool found = false; // false: no such product; the price boxes show 0
    PurchaseLine line;
    Money balance;    // the register's opening quantity and the lot's balance
    QString lotBox;   // the line's lot, or for a new line the date naming the new lot
    QString warnTerm; // the product's warranty term, for the warranty box
    bool tracksStock = false;
};

// A product chosen for the line. A new line takes the prices the product
// was last bought at when its stock is kept (zeros when never bought), else
// the register's purchase and sale prices; a changed line keeps its own lot,
// quantity, prices and discount.
std::optional<PurchaseFill> purchaseProductLookup(SqlConnection &db, const PurchaseLookupRequest &request);

// Every lot the product was ever bought in, in lot order.
std::optional<QStringList> purchasedLots(SqlConnection &db, const QString &proNo);

// A sale-price box after it is left: its value, 0 when negative or
// unreadable, as the shortest decimal text.
QString salePriceBoxText(const QString &typed);
// The unit-price box: "########0.00".
QString purchasePriceText(Money value);
