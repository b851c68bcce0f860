#pragma once

#include "platform/report/report.h"
#include "reports/profitreport.h"

#include <memory>

class DataSet;

// The profit report: one line per sold line of `rows` (date, code, name,
// lot, quantity, cost, sale value, difference) and the five totals; US
// Letter portrait. `rows` stays the caller's.
std::unique_ptr<Report> makeProfitReport(DataSet &rows, const ProfitReport::Totals &totals, bool english);
