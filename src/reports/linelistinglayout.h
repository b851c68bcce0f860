#pragma once

#include "platform/report/report.h"
#include "reports/linelisting.h"

#include <memory>

class DataSet;

// What the line listing's layouts print besides the rows.
struct LineListingPrint
{
    bool sales = false;
    bool english = false;
    QString vatFlag; // the window's: which totals the summaries of reports 1 and 2 print
    LineListingTotals totals;
};

// Report 1 (portrait, a subtotal after each document), 2 (landscape, with
// the party and S/N 2) or 3 (portrait, with the reference; all five totals
// always). The rows stay the caller's and must outlive the report.
std::unique_ptr<Report> makeLineListingReport(int number, DataSet &rows, const LineListingPrint &print);
QString lineListingTitle(bool sales, bool english);
