/*
 * Reads the tax documents of one month into mRows and adds up their value and VAT. run() builds
 * the statement with query(), opens the rows and walks them once; rows() and totals() then give
 * the results of the latest run. Sales and purchases share one statement shape and differ in the
 * tables and the document kind.
 */
#include "reports/taxreport.h"

#include "reports/reportframe.h"

TaxReport::TaxReport(SqlConnection &db) : mRows(db) {}

SqlText TaxReport::query(const TaxReportRequest &r, SqlParams &params)
{
    const SqlDialect d = ReportFrame::dialect(r.providerNo);
    const QString h = r.sales ? QStringLiteral("invoice") : QStringLiteral("order0");
    const QString p = r.sales ? QStringLiteral("customer") : QStringLiteral("supply");
    // The quoted aliases are the field names that run() and makeTaxReport() look up, so they have
    // to change together.
    SqlText sql(QStringLiteral("select %1.inv_date as \"inv_date\", %1.inv_no as \"inv_no\", "
                               "coalesce(%2.cust_name, '') as \"cust_name\", %1.ref_order as \"REF_ORDER\", "
                               "%1.total as \"total\", %1.tax as \"tax\",")
                    .arg(h, p));
    // The branch text prints in 40 characters.
    sql << QStringLiteral("coalesce(%1, '') as \"mcust_attn\", %2.cust_no as \"CUST_NO\", "
                          "coalesce(%3.cust_card, '') as \"mcust_card\"")
               .arg(d.substr(p + QStringLiteral(".cust_attn"), 1, 40), h, p)
        << QStringLiteral("from %1 left outer join %2 on %1.cust_no = %2.cust_no").arg(h, p);
    if (d.isKnown()) {
        const QString f = d.substrFunction();
        // SQL positions count from 1: in 15/02/2567 the year 2567 starts at 7 and the month 02 at
        // 4. mBegin carries the year and mEnd the month, not the two ends of a period.
        sql << QStringLiteral("where (%1(Inv_Date,7,4) = :mBegin)").arg(f)
            << QStringLiteral("and (%1(Inv_Date,4,2)= :mEnd)").arg(f)
            << QStringLiteral("and %1(Inv_No,5,1) = :mgroup").arg(f);
        params.set(QStringLiteral("mBegin"), r.year)
            .set(QStringLiteral("mEnd"), r.month)
            .set(QStringLiteral("mgroup"), r.sales ? QStringLiteral("2") : QStringLiteral("4"));
        const QString office = d.officeCondition(h + QStringLiteral(".of_no"), r.office, params);
        if (!office.isEmpty())
            sql << QStringLiteral("and ") + office;
    }
    sql << QStringLiteral("order by %1.Inv_No").arg(h);
    return sql;
}

bool TaxReport::run(const TaxReportRequest &request)
{
    // Cleared first, so a failed open leaves zero totals and not those of the run before.
    mTotals = {};
    SqlParams params;
    if (!ReportFrame::openRows(mRows, query(request, params), params, mError))
        return false;
    const int value = mRows.fieldIndex(QStringLiteral("total"));
    const int vat = mRows.fieldIndex(QStringLiteral("tax"));
    const bool ok = ReportFrame::walkRows(
        mRows,
        [&](int row) {
            mTotals.value += ReportFrame::amountAt(mRows, row, value);
            mTotals.vat += ReportFrame::amountAt(mRows, row, vat);
        },
        mError);
    // 1000.00 and 70.00 give 1070.00. When the walk fails, the sums may cover only part of the
    // rows.
    mTotals.grandTotal = mTotals.value + mTotals.vat;
    return ok;
}
