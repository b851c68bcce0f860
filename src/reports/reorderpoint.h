#pragma once

#include <QString>

class DataSet;
class SqlConnection;
class SqlParams;
class SqlText;

// The re-order point report: the stock-tracked products whose quantity on
// hand (purchased minus sold over every line) is below their re-order level,
// with the quantity to order. The rows go to the server table
// rep_pro_point under the desk's own key, so that desks running the report
// at the same time never see or clear each other's rows.
namespace ReorderPoint {

enum class Order
{
    Code,
    Name,
    FillAscending,
    FillDescending
};

enum class Outcome
{
    Shown,      // the result is open (possibly empty)
    NoProducts, // no stock-tracked product: nothing written, nothing to show
    Failed      // the refill failed: nothing shown, the reason in `error`
};

// A key for one desk's scratch rows (one per window), used by this report
// and the member points report.
QString newDeskKey();
// The scratch rows of one desk in `table` (rep_pro_point, rep_point):
// replaced by what `insert` writes (its parameters bind ":desk" to the
// key) in one transaction, or removed.
bool refillDeskRows(SqlConnection &db, const QString &table, const QString &desk, const SqlText &insert,
                    const SqlParams &params, QString *error);
bool clearDeskRows(SqlConnection &db, const QString &table, const QString &desk);

// Replaces the desk's rows with one row per stock-tracked product, in one
// statement of grouped sums inside one transaction.
bool refill(SqlConnection &db, const QString &desk, QString *error);
// The desk's rows with something to order, in `order`.
bool openResult(DataSet &rows, const QString &desk, Order order);
// Removes the desk's rows (when its window closes).
bool clear(SqlConnection &db, const QString &desk);

// The report button: refill, then open the result. A failure closes
// `rows` and clears the desk's rows, so no earlier run is shown as this one.
Outcome run(SqlConnection &db, DataSet &rows, const QString &desk, Order order, QString *error);

} // namespace ReorderPoint
