/*
 * Composes the select that lists partial registrations, together with its window caption and CSV
 * file name. The caller's request becomes conditions on date, office and VAT kind, whose values go
 * into `params`; the select and the filled `params` therefore belong together.
 */
#include "reports/partialreglisting.h"

#include "reports/reportframe.h"

namespace PartialRegListing {

SqlText listingSql(const SqlDialect &dialect, const PartialRegRequest &request, SqlParams &params)
{
    // The three null columns hold the leading places of the result, so the real columns keep their
    // positions.
    SqlText sql(" select cast(null as float) as \"tt_price\", cast(null as float) as \"Total_price\", ");
    sql << " cast(null as float) as \"Total_rate_vat\", ";
    sql << " invoice.inv_no as \"INV_NO\", invoice.inv_date as \"INV_DATE\", invoice.ref_order as "
           "\"REF_ORDER\", ";
    sql << " invoice.of_no as \"OF_NO\", invoice.cust_no as \"CUST_NO\", invoice.tax as \"TAX\", ";
    sql << " invoice.sum_total as \"SUM_TOTAL\", invoice.earn as \"EARN\", invoice.payable as \"PAYABLE\", ";
    // The outer join keeps an invoice whose customer row is gone; its null name becomes an empty
    // text here, and longer names are cut to 50 characters.
    sql << " substr(coalesce(customer.cust_name, ''), 1, 50) as \"mcust_name\" ";
    sql << " from invoice left outer join customer on customer.cust_no = invoice.cust_no ";
    ReportFrame::addConditions(
        sql, {dialect.periodCondition(QStringLiteral("invoice.inv_date"), request.from, request.to, params),
              dialect.officeCondition(QStringLiteral("invoice.of_no"), request.office, params),
              ReportFrame::vatKindTest(dialect, QStringLiteral("invoice.inv_no"), request.vatFlag, 9, 0)});
    sql << " order by invoice.inv_no ";
    return sql;
}

QString caption(bool english)
{
    return english ? QStringLiteral("Register Partial") : QStringLiteral("รายการลงทะเบียนบางส่วน");
}

QString csvFileName(bool english)
{
    // The English name as the users know it.
    return english ? QStringLiteral("Partial Regitration Report.csv")
                   : QStringLiteral("รายการลงทะเบียนบางส่วน.csv");
}

} // namespace PartialRegListing
