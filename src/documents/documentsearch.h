#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "platform/sql/keyeddataset.h"

#include <QString>
#include <optional>

// The search page of the sales window: the headers of the window's kind
// listed by one field, all of them ("ดูทั้งหมด") or those that match the
// search box ("ดูรายการที่ค้นหา"). The list is a keyed data set, so its grid
// reads the rows it shows and no more.
namespace DocumentSearch {

// The items of the radio group "  ค้นหาโดย  ".
enum class Field
{
    Number = 0,
    Customer = 1,
    Date = 2,
    Time = 3,
    GrandTotal = 4
};

// What the search box holds when the item is chosen: the kind's head for
// the number, empty for the others.
QString prefill(const DocumentContext &ctx, int kind, Field field);

// The column the item searches and orders by.
QString columnOf(Field field);

// Opens `list` on inv_no, cust_no, inv_date, inv_time, sum_total of the
// kind's headers ordered by the field (then by number). False when the
// select failed.
bool showAll(KeyedDataSet &list, const DocumentContext &ctx, int kind, Field field);

// The same list of the headers that match `text`: number, date and time
// beginning with it, customer code containing it, grand total equal to the
// number typed. An empty box lists nothing and gives NoSearchData.
struct Found
{
    bool ok = false;
    DocMessages messages;
};
Found showFound(KeyedDataSet &list, const DocumentContext &ctx, int kind, Field field, const QString &text);

} // namespace DocumentSearch
