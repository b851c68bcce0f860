#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// Report 1 of the product report window: the products listed there, one
// line each (code, name, Ref1, Ref2, group, first sale price, remaining),
// with their count and the sum of the remaining quantities at the end. US
// Letter portrait. The list stays the caller's and must outlive the report.
std::unique_ptr<Report> makeProductListReport(DataSet &products, bool english);
