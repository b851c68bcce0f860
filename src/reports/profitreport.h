#pragma once

#include "platform/money/money.h"

#include <QString>

class DataSet;
class SqlConnection;

// Profit per sold line: the sale lines of a period, each set against a
// purchase cost taken from the purchase lines of its product, before VAT.
//
// The purchase unit cost of a line with a lot is the net price (unit price
// less the line discount percent) of the first purchase line of that
// product and lot; of a line without a lot (NULL or empty, one and the
// same) the quantity-weighted average net price of the product's purchase
// lines without a lot, 0 when their quantities add up to 0. A lot never
// bought costs 0.
//
// Every cost comes from grouped sums joined in the one statement of the
// result, never a query per line.
namespace ProfitReport {

enum class Order
{
    Bill,
    Product
};

struct Request
{
    QString providerNo; // the SQL dialect
    QString haveVat;    // "0" kind 1, "1" kind 2
    QString from, to;   // Buddhist-era "dd/mm/yyyy", both days included
    bool oneName = false;
    QString name; // a LIKE pattern as typed
    bool oneLot = false;
    QString lot; // lots that begin with it
    Order order = Order::Bill;
};

struct Totals
{
    Money sumIn, sumOut, profit;
    Money discount; // header discounts of the documents listed, once each
    Money grandTotal;
};

// Opens `rows` (auto, inv_no, inv_date, inv_time, cust_no, sale_no,
// pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price,
// discount (the header's), v_status, price, s_price, munit_price,
// msum_aver_price_in, tax_rate, tax, total, msum_total, mbalance,
// min_price, bprice, DISCOUNT_1 (the line's percent)) and sums it.
bool run(DataSet &rows, const Request &request, Totals *totals, QString *error);

QString csvFileName(bool english);
bool exportCsv(DataSet &rows, const QString &appPath, bool english);

} // namespace ProfitReport
