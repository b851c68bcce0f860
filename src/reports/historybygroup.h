#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>

class DataSet;

// The purchase or sale history by product group (product.pro_group): one
// row per line, as every history lists them, with the group of the line's
// product. Purchases of both kinds are listed, sales of the kind the VAT
// setting selects.
namespace HistoryByGroup {

const History::Config &config();
extern const History::SideText caption, title, csvFile;
std::vector<History::GridColumn> grid(History::Side side);

std::unique_ptr<Report> makeReport(DataSet &rows, const History::Request &request,
                                   const History::Totals &totals);

} // namespace HistoryByGroup
