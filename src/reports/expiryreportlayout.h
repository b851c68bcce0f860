#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// The expiry report: one line per row of `rows` (document, code, name, lot,
// on hand, unit, expiry date) in their order; US Letter portrait. `rows`
// stays the caller's.
std::unique_ptr<Report> makeExpiryReport(DataSet &rows, bool english);
