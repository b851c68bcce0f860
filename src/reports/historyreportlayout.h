#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>
#include <vector>

class DataSet;

// The printed history lists: US Letter portrait, the title and the period
// centred, one line per listed row, the totals between two rules and the
// page number at the foot. Each report gives its columns and totals.
namespace HistoryLayout {

struct PrintColumn
{
    const char *field;
    History::Text heading;
    double left, width;
    Qt::Alignment align = Qt::AlignLeft;
    bool number = false; // "###,###,##0.00"
};

// One line of the totals: a caption and its value as the window shows it.
struct SummaryLine
{
    QString caption, value;
};

struct Print
{
    DataSet *rows = nullptr; // outlives the report
    QString title, period;
    std::vector<PrintColumn> columns;
    std::vector<SummaryLine> summary;
    // The sum of this field, as a plain number, after the summary caption
    // (the attendance lists); empty for none.
    const char *sumField = nullptr;
    QString sumCaption;
    double rightMargin = 12;
    bool english = false;
};

// A print of `rows` under `title`, with the period line and the language
// of `request`.
Print printOf(DataSet &rows, const History::Request &request, const QString &title);
std::unique_ptr<Report> makeReport(const Print &print);

// "##,###,##0.00", as the totals panel shows an amount.
QString amountText(Money value);

// The totals of the history by product and its kin: the amount before VAT,
// the tax (left out when HAVE_VAT is "0"), the discount and the net total
// under `netCaption`. The amount prints empty when not above zero if
// `emptyAmountUnlessPositive`.
std::vector<SummaryLine> moneySummary(const History::Totals &totals, const History::Request &request,
                                      const History::Text &netCaption,
                                      bool emptyAmountUnlessPositive = false);

// The history by product: code, name, document, date, quantity, amount.
std::unique_ptr<Report> makeByProductReport(DataSet &rows, const History::Request &request,
                                            const History::Totals &totals);

} // namespace HistoryLayout
