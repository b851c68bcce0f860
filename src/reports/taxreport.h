#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqltext.h"

#include <QString>

class SqlConnection;

struct TaxReportRequest
{
    bool sales = false; // window mode 1: output tax (invoice, customer, kind 2); else input tax
    QString month;      // the month box's text, "01".."12" (compared as typed)
    QString year;       // the Buddhist-era year box's text
    QString office;     // the window's office filter; empty for all
    QString providerNo;
};

struct TaxReportTotals
{
    Money value; // header total
    Money vat;   // header tax
    Money grandTotal;
};

// The VAT documents of one tax month, one row per document, with the party's
// taxpayer id and branch taken in the same statement. A document whose party
// is not in the register is listed with its code and an empty name: its VAT
// belongs to the month all the same.
class TaxReport
{
public:
    explicit TaxReport(SqlConnection &db);

    static SqlText query(const TaxReportRequest &request, SqlParams &params);
    bool run(const TaxReportRequest &request);
    DataSet &rows() { return mRows; }
    const TaxReportTotals &totals() const { return mTotals; }
    QString error() const { return mError; }

private:
    DataSet mRows;
    TaxReportTotals mTotals;
    QString mError;
};
