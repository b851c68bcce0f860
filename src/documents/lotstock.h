#pragma once

#include "platform/money/money.h"

#include <QString>
#include <optional>

class SqlConnection;

// Lot stock. There is no stock table: the stock of a product and lot is
// what its purchase lines (order1) brought in less what its sale lines
// (invoice1) took out. The in-stock flag on_stock sits on the lot's
// purchase line; lot lists for sales show only lots flagged "1".
namespace LotStock {

// Purchased less sold over the lines of exactly that product and lot (an
// empty lot matches lines with an empty lot); nullopt when a select fails.
std::optional<Money> balance(SqlConnection &db, const QString &proNo, const QString &lot);
// auto of the first purchase line of the product and lot, 0 when none.
std::optional<qint64> firstLotAuto(SqlConnection &db, const QString &proNo, const QString &lot);
// Inside a write transaction: takes the lock of the lot's purchase lines
// by writing them, so that two desks selling from one lot run one after
// the other and each sees what the other sold.
bool lock(SqlConnection &db, const QString &proNo, const QString &lot);
// Sets the in-stock flag: on the lot's first purchase line, or for a
// product without lots on all its purchase lines without a lot.
bool setFlag(SqlConnection &db, const QString &proNo, const QString &lot, const QString &flag);

// The stock check of a line and the flag it leaves on the lot.
struct Decision
{
    bool sufficient = true;
    QString flag; // "1" still in stock, "0" sold out
};
// A sale of `qty` from a lot holding `stock`, where an edited line already
// holds `oldQty` of it (0 for a new line).
Decision saleDecision(Money stock, Money qty, Money oldQty);
// A purchase line: a new one is always stored and in stock; an edited one
// may not fall below what has been sold from its lot.
Decision purchaseDecision(bool edit, Money stock, Money qty, Money oldQty);

} // namespace LotStock
