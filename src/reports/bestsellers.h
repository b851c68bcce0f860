#pragma once

#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>

class DataSet;

// The products of a period ranked by the quantity or the value in which they
// were sold (best sellers, from the sale documents) or bought (best buys,
// from the purchase and expense documents) under the kind of the VAT
// setting; one row per product code and name.
struct BestSellersRequest
{
    enum class Mode
    {
        Buys = 0,    // order0 / order1, kind 3 (no VAT) or 4 (VAT)
        Sellers = 1, // invoice / invoice1, kind 1 or 2
    };
    enum class RankBy
    {
        Quantity,
        Value,
    };

    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    Mode mode = Mode::Sellers;
    RankBy rankBy = RankBy::Quantity;
    QString vatFlag; // HAVE_VAT: "0", "1"; anything else ranks every kind
};

namespace BestSellers {

// pro_no, pro_name, sqty, st, then mcount_pro_no (always empty) and the
// product's quantity and value over every line of the mode's line table,
// whatever their date or kind (msum_pro_qty, msum_total), in the order of
// the CSV file; ranked descending, no further key. Dialect:
// ReportFrame::dialect(G.ProviderNo).
SqlText rankingSql(const SqlDialect &dialect, const BestSellersRequest &request, SqlParams &params);

// The sum of st over the ranking, in floating point; the ranking is on its
// first row again after.
double grandTotal(DataSet &ranking);

// The window's caption.
QString caption(BestSellersRequest::Mode mode, bool english);
// The file under AppPath + "CSV\".
QString csvFileName(BestSellersRequest::Mode mode, bool english);

} // namespace BestSellers
