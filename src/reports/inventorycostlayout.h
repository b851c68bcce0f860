#pragma once

#include "platform/report/report.h"
#include "reports/inventorycost.h"

#include <memory>

class DataSet;

// The cost report: one line per row of `rows` (code, name, lot, unit, unit
// cost, on hand, cost) and the line "รวม" with the three totals. The
// column headings are Thai in both languages, the title follows
// `english`. US Letter portrait. `rows` stays the caller's.
std::unique_ptr<Report> makeInventoryCostReport(DataSet &rows, const InventoryCost::Totals &totals,
                                                bool english);
