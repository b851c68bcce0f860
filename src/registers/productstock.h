#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqldialect.h"

#include <QString>
#include <array>
#include <optional>

class SqlConnection;

// The stock of one product, from its purchase lines (order1) and sale lines
// (invoice1) on top of its base quantity pro_total; stock is never stored.
// Every question is asked by the product's code (and lot), so the lines are
// read through their (pro_no, attrib) index and never all of them.

// The product row's columns the display needs.
struct ProductStockRow
{
    QString code;
    bool tracked = false; // cut_stock "1"
    QString attrib;       // the lot written on the product row
    Money proTotal;
    // pro_bprice, pro_sprice, pro_sp2 .. pro_sp5
    std::array<Money, 6> prices;
};

// What the register shows for a product's stock and prices.
struct ProductStockView
{
    Money allLots;    // over every lot (a product not tracked: pro_total)
    QString lot;      // the current lot
    Money lotBalance; // of the current lot
    bool hasInStockLine = false;
    // The purchase price and the five sale prices shown: a tracked product's
    // from its oldest in-stock purchase line, zeros without one; another
    // product's own.
    std::array<Money, 6> prices;
};

// The oldest in-stock purchase line of a product: its lot and prices.
struct InStockLine
{
    QString lot;
    std::array<Money, 6> prices; // unit_price, pro_sprice, pro_sp2 .. pro_sp5
};

class ProductStock
{
public:
    ProductStock(SqlConnection &connection, const SqlDialect &dialect);

    // Purchases minus sales of `code` over every lot, plus `proTotal`
    // (credit-note lines carry negative quantities and so add back).
    std::optional<Money> balance(const QString &code, Money proTotal);
    // The same for the lines of one lot; the empty lot is the lines whose
    // attrib is the empty text.
    std::optional<Money> lotBalance(const QString &code, const QString &lot, Money proTotal);
    // The oldest purchase line of `code` still in stock (on_stock "1", in
    // the order of the server key auto); nullopt without one, or with
    // `failed` set when the statement failed.
    std::optional<InStockLine> inStockLine(const QString &code, bool *failed = nullptr);
    // Everything the register shows for `row`; nullopt when a statement
    // failed (lastError()).
    std::optional<ProductStockView> view(const ProductStockRow &row);

    QString lastError() const { return mError; }

private:
    std::optional<Money> sums(const QString &code, const QString *lot, Money proTotal);

    SqlConnection &mConn;
    SqlDialect mDialect;
    QString mError;
};
