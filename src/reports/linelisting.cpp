/*
 * Lists the document lines of a period and works out their totals with two statements. run() opens
 * the joined header and line rows, walks them for the sum and the tax, fetches the header
 * discounts with the second statement and derives the last two totals. The statement builders are
 * static and put their values into the caller's SqlParams, so a statement must be run with the
 * parameters it was built with.
 */
#include "reports/linelisting.h"

#include "platform/sql/sqlconnection.h"
#include "reports/reportframe.h"

LineListing::LineListing(SqlConnection &db) : mDb(db), mRows(db) {}

SqlText LineListing::query(const LineListingRequest &r, SqlParams &params)
{
    const SqlDialect d = ReportFrame::dialect(r.providerNo);
    const QString h = headerTable(r.sales), l = lineTable(r.sales);
    // The header's tax stands for the row's VAT only with VAT on.
    const QString rateVat =
        r.haveVat == QLatin1String("1") ? h + QStringLiteral(".tax") : QStringLiteral("0");
    SqlText sql(
        QStringLiteral("select %1.inv_no as \"inv_no\", %1.inv_date as \"inv_date\", %1.of_no as \"of_no\", "
                       "%1.cust_disc as \"cust_disc\",")
            .arg(h));
    // The line's price is selected twice, as price and as Total_price. tt_price leaves the
    // discount out: 3 pieces at 10.00 give 30.00. TAX is the header's tax, TAX_1 the line's.
    sql << QStringLiteral(
               "%1.auto as \"AUTO\", %1.pro_no as \"PRO_NO\", %1.pro_name as \"PRO_NAME\", "
               "%1.attrib as \"ATTRIB\", %1.attrib2 as \"ATTRIB2\", %1.pro_qty as \"PRO_QTY\", "
               "%1.pro_unit as \"PRO_UNIT\", %1.unit_price as \"UNIT_PRICE\", %1.price as \"price\", "
               "%1.discount as \"DISCOUNT\",")
               .arg(l)
        << QStringLiteral("%1.pro_qty * %1.unit_price as \"tt_price\", %1.price as \"Total_price\", "
                          "%2 as \"Total_rate_vat\", %1.total as \"total\",")
               .arg(l, rateVat)
        << QStringLiteral("%1.ref_order as \"REF_ORDER\", %1.cust_no as \"CUST_NO\", %1.tax as \"TAX\", "
                          "%2.tax_rate as \"TAX_RATE\", %2.tax as \"TAX_1\"")
               .arg(h, l)
        << QStringLiteral("from %1 inner join %2 on %1.inv_no = %2.inv_no").arg(h, l);
    // A negative digit means that no kind test is made.
    const int kind = ReportFrame::listingKindDigit(r.sales, r.vatFlag);
    // The office codes come from the headers (the lines hold none), so the
    // filter tests the header.
    ReportFrame::addConditions(
        sql, {d.periodCondition(h + QStringLiteral(".Inv_date"), r.beginDate, r.endDate, params),
              d.officeCondition(h + QStringLiteral(".of_no"), r.office, params),
              kind < 0 ? QString() : d.kindTest(h + QStringLiteral(".Inv_No"), kind)});
    // Keeps the lines of a document together, which the subtotals of the printed report 1 depend
    // on.
    sql << QStringLiteral("order by %1.inv_no, %2.auto").arg(h, l);
    return sql;
}

// Reads the header table alone: joined to the lines, a discount of 10 on a document with three
// lines would count as 30.
SqlText LineListing::discountQuery(const LineListingRequest &r, SqlParams &params)
{
    const SqlDialect d = ReportFrame::dialect(r.providerNo);
    const QString h = headerTable(r.sales);
    const int kind = ReportFrame::listingKindDigit(r.sales, r.vatFlag);
    SqlText sql(QStringLiteral("select sum(%1.discount) from %1").arg(h));
    ReportFrame::addConditions(
        sql, {d.periodCondition(h + QStringLiteral(".Inv_date"), r.beginDate, r.endDate, params),
              kind < 0 ? QString() : d.kindTest(h + QStringLiteral(".Inv_No"), kind)});
    return sql;
}

bool LineListing::run(const LineListingRequest &request)
{
    // Reset before anything can fail, so a failed run does not leave the totals of the run before.
    mTotals = {};
    SqlParams params;
    if (!ReportFrame::openRows(mRows, query(request, params), params, mError))
        return false;
    const int price = mRows.fieldIndex(QStringLiteral("Total_price"));
    const int tax = mRows.fieldIndex(QStringLiteral("TAX_1"));
    if (!ReportFrame::walkRows(
            mRows,
            [&](int row) {
                mTotals.sum += ReportFrame::amountAt(mRows, row, price);
                // Rounding comes before adding: three lines with a tax of 0.334 give 0.99, not
                // 1.002.
                mTotals.tax += ReportFrame::amountAt(mRows, row, tax).roundedToCents();
            },
            mError))
        return false;

    // A fresh set, because the second statement binds its own values.
    SqlParams discountParams;
    if (!ReportFrame::sumOf(mDb, discountQuery(request, discountParams), discountParams, mTotals.discount,
                            mError))
        return false;
    // With sum 1000, discount 50 and tax 66.50 this gives 950 after discount and a grand total of
    // 1016.50.
    mTotals.afterDiscount = mTotals.sum - mTotals.discount;
    mTotals.grandTotal = mTotals.sum - mTotals.discount + mTotals.tax;
    return true;
}

QString LineListing::csvFileName(bool sales, bool english)
{
    if (english)
        return sales ? QStringLiteral("sale.csv") : QStringLiteral("buy.csv");
    return sales ? QStringLiteral("รายงานการขาย.csv") : QStringLiteral("รายงานการซื้อ.csv");
}
