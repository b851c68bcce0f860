#pragma once

#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>

class DataSet;

// The booking lines of a period: documents of the sales tables of kind 5
// (no VAT) or 6 (VAT), with the promised delivery date, the customer (inner
// join: a customer missing from the register drops the line) and the
// product with quantity and amount. The document windows keep bookings in
// the purchase-order tables, so on the data they write this listing finds
// nothing; it reads the sales tables as the window always has.
struct BookingRequest
{
    enum class Sort
    {
        DocumentNo,
        ProductNo,
        ProductName,
        Customer,
    };

    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    Sort sort = Sort::DocumentNo;
    QString vatFlag; // HAVE_VAT: "0", "1"; anything else lists every kind
};

struct BookingTotals
{
    double quantity = 0; // floating point, as the window always added them
    double amount = 0;
};

namespace BookingListing {

// The dialect for the provider number (G.ProviderNo): the reserved provider
// "1" writes this listing's substrings with from and for.
SqlDialect dialect(const QString &providerNo);
// INV_NO, RET_DATE, CUST_NO, CUST_NAME, PRO_NO, PRO_NAME, PRO_QTY, PRICE in
// the sort order, no further key.
SqlText listingSql(const SqlDialect &dialect, const BookingRequest &request, SqlParams &params);
// The sums of PRO_QTY and PRICE; the listing is on its first row again after.
BookingTotals totals(DataSet &listing);

// The window's caption and the title line of the layout.
QString caption(bool english);
// The message of a run that finds no line.
QString notFoundMessage(bool english);

} // namespace BookingListing
