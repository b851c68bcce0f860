#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>

class DataSet;

// The purchase lines of one supplier or the registration and sale lines of
// one student (or of all of them), by the counterparty's name.
namespace HistoryByName {

const History::Config &config();
extern const History::SideText caption, partyHeading, csvFile;
std::vector<History::GridColumn> grid(History::Side side);
// Suppliers or customers (by the side) by code or name; "กลับ ใช้งาน" takes
// the name.
extern const History::SearchList search;

// "รายงาน 1"; "รายงาน 2" adds the reference column.
std::unique_ptr<Report> makeReport(DataSet &rows, const History::Request &request,
                                   const History::Totals &totals, bool withReference);

} // namespace HistoryByName
