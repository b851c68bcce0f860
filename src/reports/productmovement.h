#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqltext.h"

#include <QString>
#include <QVariant>

class SqlConnection;
class DataSet;

// The product movement report: purchase or sale lines of a period, read from
// the MySQL-family server into a work table of an in-memory database, where
// the grid, the cell filter, the totals and the layouts read them.
namespace ProductMovement {

enum class Direction
{
    Purchases,
    Sales
};

// Always descending.
enum class Order
{
    Date,
    Code,
    Name
};

struct Request
{
    Direction direction = Direction::Purchases;
    QString from, to; // Buddhist-era "dd/mm/yyyy"
    Order order = Order::Date;
};

// The select run on the server (MySQL syntax), with the kinds and the date
// keys as the parameters mType1, mType2, mBegin and mEnd.
SqlText serverSelect(Direction direction, Order order);
SqlParams serverParams(const Request &request);

// Runs the select on `server` and fills the work table "movement" of `work`
// (an in-memory SQLite database) with its rows in the server's order, in
// one transaction. False with the reason in `error` (the old rows are gone
// either way, so a failure never shows the previous period).
bool fill(SqlConnection &server, SqlConnection &work, const Request &request, QString *error);

// The grid columns a click can filter on.
enum class Column
{
    ProNo,
    ProName,
    InvNo,
    InvDate,
    ProQty,
    Price
};
// The column a grid field name is, false for others.
bool columnOfField(const QString &field, Column *column);
QString fieldOf(Column column);
// The condition label of a clicked column ("รหัสสินค้า =" ...).
QString conditionLabel(Column column);
// The box text of a clicked value: texts as they are, numbers as general
// numbers ("2.5").
QString conditionText(Column column, const QVariant &value);

// The cell filter: rows whose value in `column` equals `value`.
struct Filter
{
    bool on = false;
    Column column = Column::ProNo;
    QVariant value;
};

// Opens the rows the result shows (all, or the filtered ones) on the work
// table, in the server's order.
bool openRows(DataSet &rows, const Filter &filter);

struct Totals
{
    Money qty, amount, vat;
};
// Quantity, amount and VAT over the rows `rows` shows: kinds 1 and 3 add the
// amount, kinds 2 and 4 add it with a fixed 7 % VAT; each addition rounded
// to four decimals.
Totals totals(DataSet &rows);

} // namespace ProductMovement
