#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// The re-order point list: code, name, re-order level, on hand and to
// order of each row of `rows`, numbers in the general format; US Letter
// portrait, printed also when empty. `rows` stays the caller's.
std::unique_ptr<Report> makeReorderPointReport(DataSet &rows, bool english);
