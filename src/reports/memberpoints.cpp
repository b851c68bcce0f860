/*
 * Works out the customers' points inside the database and reads them back for display. run() first
 * counts the customers, then refill() replaces the desk's rows in rep_point with one insert from a
 * select, and openResult() reads them filtered and sorted. The helpers of ReorderPoint do the
 * replacing and clearing; table name and desk key must be the same in all these steps.
 */
#include "reports/memberpoints.h"

#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "reports/reorderpoint.h"
#include "reports/stockreportcsv.h"

namespace MemberPoints {

namespace {

const QString failedText = QStringLiteral("ไม่สามารถดำเนินการได้... ");

// The statement uses :desk but does not bind it: refill() puts it into `params` beforehand, and
// the period condition adds its own values.
SqlText insertStatement(const Request &request, SqlParams &params)
{
    const SqlDialect dialect = SqlDialect::fromProvider(request.providerNo, SqlDialect::ReservedForm::Concat);
    QStringList conditions;
    if (!request.allDates)
        conditions << dialect.periodCondition(QStringLiteral("inv_date"), request.from, request.to, params);
    const QString haveVat = request.haveVat.trimmed();
    // Any other setting adds no test, so documents of every kind count. The comparison also guards
    // toInt(), which gives 0 for text that is no number and would pick kind 1.
    if (haveVat == QLatin1String("0") || haveVat == QLatin1String("1"))
        conditions << dialect.kindTest(QStringLiteral("inv_no"), haveVat.toInt() + 1);
    // An empty condition would leave a stray "and" in the joined text.
    conditions.removeAll(QString());
    const QString where =
        conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(" and ");

    SqlText sql("insert into rep_point (sess_no, cust_no, cust_name, mbath, mrate, mpoint, mbonus)");
    // An amount of 1250 at rate 25 earns 50 points. The conditions stand inside the grouped
    // subquery, so a customer without matching documents stays in with amount 0. The rates come
    // from a single row joined on 1 = 1; with no row in point the left join still keeps the
    // customers, at rate 0.
    sql << "select :desk, cust_no, cust_name, mbath, mrate,"
        << "  case when mbath > 0 and mrate <> 0 then mbath / mrate else 0 end, 0"
        << "from (select c.cust_no, c.cust_name, coalesce(a.amount, 0) as mbath,"
        << "  coalesce(case c.cust_group when 'A' then r.A when 'B' then r.B when 'C' then r.C"
        << "    when 'D' then r.D when 'E' then r.E end, 0) as mrate"
        << "  from customer c"
        << QStringLiteral("  left join (select cust_no, sum(after_discount) as amount from invoice%1 "
                          "group by cust_no) a on a.cust_no = c.cust_no")
               .arg(where)
        << "  left join (select A, B, C, D, E from point limit 1) r on 1 = 1) x";
    return sql;
}

} // namespace

bool refill(SqlConnection &db, const QString &desk, const Request &request, QString *error)
{
    SqlParams params{{QStringLiteral("desk"), desk}};
    const SqlText insert = insertStatement(request, params);
    return ReorderPoint::refillDeskRows(db, QStringLiteral("rep_point"), desk, insert, params, error);
}

bool openResult(DataSet &rows, const QString &desk, const Request &request)
{
    SqlText sql(
        "select cust_no, cust_name, mbath, mrate, mpoint, mbonus from rep_point where sess_no = :desk");
    if (request.condition == Condition::WithPoints)
        sql << "and mpoint > 0";
    // cust_no as second key gives customers with equal names or points a fixed order.
    switch (request.order) {
    case Order::Code:
        sql << "order by cust_no";
        break;
    case Order::Name:
        sql << "order by cust_name, cust_no";
        break;
    case Order::PointsAscending:
        sql << "order by mpoint, cust_no";
        break;
    case Order::PointsDescending:
        sql << "order by mpoint desc, cust_no";
        break;
    }
    return rows.open(sql, {{QStringLiteral("desk"), desk}});
}

bool clear(SqlConnection &db, const QString &desk)
{
    return ReorderPoint::clearDeskRows(db, QStringLiteral("rep_point"), desk);
}

Outcome run(SqlConnection &db, DataSet &rows, const QString &desk, const Request &request)
{
    QString error;
    const QVariant customers = db.scalar(SqlText("select count(*) from customer"));
    // isValid() has to be tested too, since the invalid value of a failed query also converts to 0
    // and would pass for an empty customer table.
    if (customers.isValid() && customers.toLongLong() == 0) {
        rows.close();
        return Outcome::NoCustomers;
    }
    if (!customers.isValid())
        error = db.lastError();
    else if (refill(db, desk, request, &error) && openResult(rows, desk, request))
        return Outcome::Shown;
    // Still empty when the refill went through and openResult() failed, as that one leaves its
    // reason with the data set.
    if (error.isEmpty())
        error = rows.lastError();
    rows.close();
    clear(db, desk);
    Messages::error(failedText + QLatin1Char('\n') + error);
    return Outcome::Failed;
}

QString csvFileName()
{
    return QStringLiteral("รายการแต้มสะสม.csv");
}

bool exportCsv(DataSet &rows, const QString &appPath)
{
    return StockReportCsv::writeAndConfirm(rows, StockReportCsv::path(appPath, csvFileName()), false);
}

} // namespace MemberPoints
