#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqltext.h"
#include "reports/reportframe.h"

#include <QString>

class SqlConnection;

// What one run of the purchase or sale line listing asks for.
// (haveVat, the start-up copy, gives Total_rate_vat.)
struct LineListingRequest : ReportRequest
{
    bool sales = false; // window mode 1: invoice/invoice1, else order0/order1
    QString vatFlag;    // have_vat of the settings row: picks the kind digit
};

// The five totals of a run, shown on the window and in the layouts'
// summaries.
struct LineListingTotals
{
    Money sum;           // Total_price of every listed line
    Money discount;      // header discounts of the period and kind, lines or not
    Money afterDiscount; // sum - discount
    Money tax;           // TAX_1 of every line, each rounded to cents first
    Money grandTotal;    // sum - discount + tax, whichever captions show
};

// One row per document line of a period, with the per-row figures computed
// in the statement (tt_price, Total_price, Total_rate_vat). The fields, in
// this order, are the grid's and the CSV's columns.
class LineListing
{
public:
    explicit LineListing(SqlConnection &db);

    static QString headerTable(bool sales)
    {
        return sales ? QStringLiteral("invoice") : QStringLiteral("order0");
    }
    static QString lineTable(bool sales)
    {
        return sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
    }
    static SqlText query(const LineListingRequest &request, SqlParams &params);
    static SqlText discountQuery(const LineListingRequest &request, SqlParams &params);

    // Runs both statements and adds the totals; false with the reason in
    // error() when a statement fails (the rows are then closed).
    bool run(const LineListingRequest &request);
    DataSet &rows() { return mRows; }
    const LineListingTotals &totals() const { return mTotals; }
    QString error() const { return mError; }

    // File name of the CSV by mode and language.
    static QString csvFileName(bool sales, bool english);

private:
    SqlConnection &mDb;
    DataSet mRows;
    LineListingTotals mTotals;
    QString mError;
};
