#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// The member points list (Thai only): running number, code, name, amount,
// rate and points (whole numbers) of each row of `rows`; US Letter
// portrait, printed also when empty. `rows` stays the caller's.
std::unique_ptr<Report> makeMemberPointsReport(DataSet &rows);
