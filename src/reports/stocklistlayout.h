#pragma once

#include "layouts/listcolumns.h"
#include "platform/report/report.h"

#include <memory>
#include <span>

class DataSet;

// The frame the stock, cost, expiry, profit and points lists share: US
// Letter portrait with 10 mm margins in the list font, the title centred
// in the page header (with the print date or date and time at the right
// when asked), a line of column titles with a rule under it, one detail
// line of fields per row, and the page number in the footer.
namespace StockListLayout {

enum class Stamp
{
    None,
    Date,
    DateTime
};

std::unique_ptr<Report> newList(const QString &title, DataSet *rows, Stamp stamp = Stamp::None);
double width(const Report &report);
// The column header and the detail band; the columns' fields come from `rows`.
Band *addColumns(Report &report, DataSet *rows, std::span<const ListColumns::Column> columns,
                 std::span<const QString> titles);
// The page footer with `caption` + " " + the page number ("หน้า 1").
Band *addPageNumber(Report &report, const QString &caption);

} // namespace StockListLayout
