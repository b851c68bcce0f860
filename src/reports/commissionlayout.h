#pragma once

#include "platform/report/report.h"
#include "reports/commissionreport.h"

#include <memory>

class DataSet;

// What the commission layout prints besides the listing's rows.
struct CommissionLayoutRequest
{
    QString from, to; // Buddhist-era "dd/mm/yyyy"
    CommissionRequest::DateColumn dateColumn = CommissionRequest::DateColumn::DocumentDate;
    bool english = false;
    CommissionTotals totals; // the figures the window shows
};

// The commission listing, one line per document with a line to write on,
// and on every page the two totals the window shows. US Letter portrait,
// printed also when empty. The listing stays the caller's and must outlive
// the report.
std::unique_ptr<Report> makeCommissionReport(DataSet &listing, const CommissionLayoutRequest &request);

// The period line of the page header.
QString commissionPeriodLine(const CommissionLayoutRequest &request);
