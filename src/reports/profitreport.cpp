/*
 * Works out the profit on sold lines by setting each line's net selling price against a purchase
 * cost found in the same query. The select does the arithmetic per line, and run() then walks the
 * rows once to add up the totals and leaves them open at the first row for display or export.
 * Document discounts are kept out of the line figures and taken off at the end.
 */
#include "reports/profitreport.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"
#include "reports/stockreportcsv.h"

#include <QSet>

namespace ProfitReport {

namespace {

SqlText select(const Request &request, SqlParams &params)
{
    const SqlDialect dialect = SqlDialect::fromProvider(request.providerNo, SqlDialect::ReservedForm::Concat);
    QStringList conditions{
        dialect.periodCondition(QStringLiteral("h.inv_date"), request.from, request.to, params)};
    const QString haveVat = request.haveVat.trimmed();
    // Setting "0" asks for kind 1 and "1" for kind 2. With another value no kind condition is
    // added and both are listed.
    if (haveVat == QLatin1String("0") || haveVat == QLatin1String("1"))
        conditions << dialect.kindTest(QStringLiteral("h.inv_no"), haveVat.toInt() + 1);
    if (request.oneName) {
        // No wildcard is added to the name, so it must match in full unless the text itself
        // contains one. The lot below gets a trailing %, so "A12" also finds "A12-3".
        conditions << QStringLiteral("l.pro_name like :ppro_name");
        params.set(QStringLiteral("ppro_name"), request.name.trimmed());
    }
    if (request.oneLot) {
        conditions << QStringLiteral("l.attrib like :pattrib");
        params.set(QStringLiteral("pattrib"), request.lot.trimmed() + QLatin1Char('%'));
    }
    // Empty conditions are dropped before joining; one left in would put two "and" side by side
    // and break the statement.
    conditions.removeAll(QString());

    // The inner select works out munit_price and min_price, and the outer one can then use them by
    // name. A line with a lot costs the net price of that lot's first purchase, or 0 if none is
    // found. A line without one costs the average over purchases without a lot: 10 at 100 and 30
    // at 120 give 4600 / 40 = 115. The test for a quantity of 0 prevents a division by zero.
    SqlText sql(
        "select auto, inv_no, inv_date, inv_time, cust_no, sale_no, pro_no, pro_name, attrib, attrib2,");
    // Traced for 3 pieces at 200 with 10 % line discount and a cost of 120: munit_price is 180,
    // msum_total 540, msum_aver_price_in 360 and mbalance 180.
    sql << "  pro_qty, pro_unit, unit_price, discount, v_status, price, s_price, munit_price,"
        << "  pro_qty * min_price as msum_aver_price_in, tax_rate, tax, total, munit_price * pro_qty as "
           "msum_total,"
        << "  munit_price * pro_qty - pro_qty * min_price as mbalance, min_price, bprice, \"DISCOUNT_1\""
        << "from (select l.auto as auto, h.inv_no as inv_no, h.inv_date as inv_date, h.inv_time as inv_time,"
        << "  h.cust_no as cust_no, h.sale_no as sale_no, l.pro_no as pro_no, l.pro_name as pro_name,"
        << "  l.attrib as attrib, l.attrib2 as attrib2, l.pro_qty as pro_qty, l.pro_unit as pro_unit,"
        << "  l.unit_price as unit_price, h.discount as discount, l.v_status as v_status, l.price as price,"
        << "  l.s_price as s_price, l.tax_rate as tax_rate, l.tax as tax, l.total as total, null as bprice,"
        << "  l.discount as \"DISCOUNT_1\","
        << "  case when l.discount > 0 then l.unit_price - l.discount * l.unit_price / 100"
        << "    else l.unit_price end as munit_price,"
        << "  case when coalesce(l.attrib, '') <> '' then coalesce(lc.net, 0)"
        << "    when coalesce(av.qty, 0) = 0 then 0 else av.val / av.qty end as min_price"
        << "  from invoice h join invoice1 l on l.inv_no = h.inv_no"
        // The first purchase line of each product and lot.
        << "  left join (select o.pro_no, o.attrib, o.unit_price - o.unit_price * coalesce(o.discount, 0) / "
           "100 as net"
        << "    from order1 o join (select min(auto) as first_line from order1 where coalesce(attrib, '') <> "
           "''"
        << "    group by pro_no, attrib) f on f.first_line = o.auto) lc on lc.pro_no = l.pro_no and "
           "lc.attrib = l.attrib"
        // The products' purchases without a lot.
        << "  left join (select pro_no, sum(pro_qty) as qty,"
        << "    sum(pro_qty * unit_price - pro_qty * unit_price * coalesce(discount, 0) / 100) as val"
        << "    from order1 where coalesce(attrib, '') = '' group by pro_no) av on av.pro_no = l.pro_no"
        << (conditions.isEmpty() ? QString()
                                 : QStringLiteral("  where ") + conditions.join(QStringLiteral(" and ")))
        << ") x";
    // `auto` comes last in both orders and keeps the lines of a document in a fixed sequence.
    sql << (request.order == Order::Bill ? "order by inv_no, auto" : "order by pro_no, inv_no, auto");
    return sql;
}

Money amount(const DataSet &rows, const char *column)
{
    return rows.money(QString::fromLatin1(column), RoundingMode::HalfEven);
}

} // namespace

bool run(DataSet &rows, const Request &request, Totals *totals, QString *error)
{
    *totals = {};
    SqlParams params;
    if (!rows.open(select(request, params), params)) {
        *error = rows.lastError();
        return false;
    }
    // The join repeats the document's discount on each of its lines. Remembering the numbers
    // already seen counts it once: three lines of a document with discount 50 add 50, not 150.
    // This also holds when sorting by product scatters a document's lines.
    QSet<QString> documents;
    for (rows.first(); !rows.eof(); rows.next()) {
        totals->sumIn += amount(rows, "msum_aver_price_in");
        totals->sumOut += amount(rows, "msum_total");
        if (!documents.contains(rows.text(QStringLiteral("inv_no")))) {
            documents.insert(rows.text(QStringLiteral("inv_no")));
            totals->discount += amount(rows, "discount");
        }
    }
    // The loop also ends when a read fails. The sums so far would cover only part of the rows, so
    // they are cleared and the rows closed.
    if (rows.readFailed()) {
        *error = rows.lastError();
        *totals = {};
        rows.close();
        return false;
    }
    rows.first();
    // With sales of 1000, costs of 700 and discounts of 50, profit is 300 and the grand total 250.
    // A loss comes out negative.
    totals->profit = totals->sumOut - totals->sumIn;
    totals->grandTotal = totals->profit - totals->discount;
    return true;
}

QString csvFileName(bool english)
{
    return english ? QStringLiteral("Report Profit.csv") : QStringLiteral("รายการกำไร-ขาดทุน.csv");
}

bool exportCsv(DataSet &rows, const QString &appPath, bool english)
{
    return StockReportCsv::write(rows, StockReportCsv::path(appPath, csvFileName(english)));
}

} // namespace ProfitReport
