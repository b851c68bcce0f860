#pragma once

#include "platform/report/report.h"
#include "reports/productmovement.h"

#include <memory>

class DataSet;

// What the product movement window hands its layouts: the rows it shows and
// the figures it shows beside them.
struct MovementPrintRequest
{
    DataSet *rows = nullptr; // outlives the report
    ProductMovement::Direction direction = ProductMovement::Direction::Purchases;
    QString from, to;
    ProductMovement::Totals totals;
    // The grouped layouts group by product name (sorted by code, and before
    // any sort) or by product code (sorted by name).
    bool groupByCode = false;
};

// " รายงาน 1": one line per row.
std::unique_ptr<Report> makeMovementLineReport(const MovementPrintRequest &request);
// "รายงาน 2": rows under a header per product; "สรุป" (summaryOnly): the
// group headers, totals and page numbers only.
std::unique_ptr<Report> makeMovementGroupReport(const MovementPrintRequest &request, bool summaryOnly);
