#pragma once

#include "platform/report/report.h"
#include "reports/bestsellers.h"

#include <memory>

class DataSet;

struct BestSellersLayoutRequest
{
    BestSellersRequest::Mode mode = BestSellersRequest::Mode::Sellers;
    bool english = false;
    double grandTotal = 0; // the run's sum of st
};

// The ranking in its order with the running row number and the grand total
// at the end. US Letter portrait, printed also when empty. The ranking
// stays the caller's and must outlive the report.
std::unique_ptr<Report> makeBestSellersReport(DataSet &ranking, const BestSellersLayoutRequest &request);
