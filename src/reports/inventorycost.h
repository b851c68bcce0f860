#pragma once

#include "platform/money/money.h"

#include <QString>

class DataSet;
class SqlConnection;

// Cost of remaining inventory: one row per product and lot found on a
// purchase line (a NULL lot and the empty lot are the one "no lot"), with
// the quantity on hand (purchased minus sold of that product and lot, over
// every document), a unit cost and the cost of the quantity on hand.
//
// One costing rule serves the shown unit cost and the row cost: the
// quantity-weighted average unit price of the purchase lines of the lot, or,
// for the row without a lot, of every purchase line of the product whatever
// its lot. Purchases that add up to a quantity of 0 give the cost 0. The
// row cost is the quantity on hand times that unit cost (four decimals).
//
// The rows are built from one statement of grouped sums into the in-memory
// table "cost" of a work connection (an SQLite memory database), where the
// grid, the layout and the CSV file read them.
namespace InventoryCost {

enum class Order
{
    Name,
    Code
};

struct Request
{
    bool oneProduct = false; // only the lots of products named `name`
    QString name;
    Order order = Order::Name;
};

struct Totals
{
    Money quantity;  // Σ quantity on hand
    Money cost;      // Σ cost of the quantity on hand
    Money unitCosts; // Σ unit cost (the layout's summary prints it)
};

// Purchased and sold quantity per product and lot ("lot" the empty text
// for a NULL lot), as subqueries to join on (pro_no, lot); the expiry
// report uses the same balance.
QString purchasedByLot();
QString soldByLot();

// Fills "cost" on `work` and opens `rows` (a data set on `work`) on it in
// the chosen order. False with the reason in `error`; the table is empty
// after a failure.
bool build(SqlConnection &server, SqlConnection &work, DataSet &rows, const Request &request, Totals *totals,
           QString *error);

QString csvFileName(bool english);
bool exportCsv(DataSet &rows, const QString &appPath, bool english);

} // namespace InventoryCost
