#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>

class DataSet;

// The purchase history by supplier group: purchase lines of every supplier
// or of the suppliers of one group (supply.cust_group), with supplier code
// and name and the purchase-order reference of each document.
namespace HistoryBySupplier {

const History::Config &config();
// The request side is always purchase.
extern const History::Text caption, csvFile;
std::vector<History::GridColumn> grid();
// Suppliers by group or name; "กลับ ใช้งาน" takes the group in both.
extern const History::SearchList search;
// The window's own word after a Thai export.
QString csvWrittenMessage(const QString &appPath);

std::unique_ptr<Report> makeReport(DataSet &rows, const History::Request &request,
                                   const History::Totals &totals);

} // namespace HistoryBySupplier
