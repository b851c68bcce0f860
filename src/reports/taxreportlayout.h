#pragma once

#include "platform/report/report.h"
#include "reports/taxreport.h"

#include <memory>

class DataSet;

struct TaxReportPrint
{
    bool sales = false;
    bool english = false;
    QString officeName; // OF_NAME and OF_TAXID of the settings row
    QString officeTaxId;
    TaxReportTotals totals;
};

// The reference tax report on Letter portrait: every page's footer holds the
// totals of the whole month. It prints its headers and zero totals for a
// month without documents.
std::unique_ptr<Report> makeTaxReport(DataSet &rows, const TaxReportPrint &print);
