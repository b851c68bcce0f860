/*
 * Builds the query for the booking lines of a period and adds up its rows, and supplies the texts
 * that go with them. The parameters filled by listingSql() belong to its text and must be used
 * together with it. totals() then works on the opened listing.
 */
#include "reports/bookinglisting.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"

namespace BookingListing {

SqlDialect dialect(const QString &providerNo)
{
    return SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::ConcatFromFor);
}

// Gives one row per document line, so the document and customer fields repeat for a booking of
// several products, and a document without lines does not appear.
SqlText listingSql(const SqlDialect &dialect, const BookingRequest &request, SqlParams &params)
{
    SqlText sql(" select invoice.inv_no as \"INV_NO\", invoice.ret_date as \"RET_DATE\", ");
    sql << " invoice.cust_no as \"CUST_NO\", customer.cust_name as \"CUST_NAME\", ";
    sql << " invoice1.pro_no as \"PRO_NO\", invoice1.pro_name as \"PRO_NAME\", ";
    sql << " invoice1.pro_qty as \"PRO_QTY\", invoice1.price as \"PRICE\" ";
    sql << " from invoice join customer on customer.cust_no = invoice.cust_no ";
    sql << " join invoice1 on invoice1.inv_no = invoice.inv_no ";
    ReportFrame::addConditions(
        sql, {dialect.periodCondition(QStringLiteral("invoice.inv_date"), request.from, request.to, params),
              ReportFrame::vatKindTest(dialect, QStringLiteral("invoice.inv_no"), request.vatFlag, 5, 6)});
    // Indexed by the value of Sort, so the sequence must follow that enum: ProductName is 2 and
    // selects invoice1.pro_name. A new sort value needs an entry here.
    const char *const orders[] = {"invoice.inv_no", "invoice1.pro_no", "invoice1.pro_name",
                                  "customer.cust_name"};
    sql << QStringLiteral(" order by %1 ").arg(QString::fromLatin1(orders[int(request.sort)]));
    return sql;
}

// PRICE is added as it stands, not multiplied by the quantity: lines of 2 at 100 and 1 at 250 give
// quantity 3 and amount 350. An empty listing gives zeros.
BookingTotals totals(DataSet &listing)
{
    BookingTotals t;
    for (listing.first(); !listing.eof(); listing.next()) {
        t.quantity += listing.value(QStringLiteral("PRO_QTY")).toDouble();
        t.amount += listing.value(QStringLiteral("PRICE")).toDouble();
    }
    listing.first();
    return t;
}

QString caption(bool english)
{
    return english ? QStringLiteral(" Report Booking") : QStringLiteral(" รายงานการจองสินค้า");
}

QString notFoundMessage(bool english)
{
    return english ? QStringLiteral("Cannot find data...") : QStringLiteral("ไม่พบข้อมูลที่ค้นหา...");
}

} // namespace BookingListing
