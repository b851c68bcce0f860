/*
 * Builds and runs the queries behind the commission listing and adds up its rows. listingSql()
 * joins each invoice to its seller and computes the commission in SQL, and teacherListSql()
 * collects the distinct seller codes. Both get their period and document kinds from
 * addConditions(), so a change there affects the two queries together. The functions keep no
 * state: the caller passes the dialect, the request and the parameters, which must go to the query
 * along with the SQL text.
 */
#include "reports/commissionreport.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"

namespace {

// Header columns of the listing in the order of the CSV file.
const char *const headerColumns[] = {
    "INV_NO",    "OF_NO",     "RET_NO",    "REF_BILL", "P_BILL",    "INV_TYPE",  "INV_DATE", "INV_TIME",
    "WARN_DATE", "RET_DATE",  "CUST_NO",   "SALE_NO",  "REF_ORDER", "TAX_RATE",  "TOTAL",    "DISCOUNT",
    "TAX",       "SUM_TOTAL", "DUE_DATE",  "GET_BILL", "FG_BILL",   "GET_MONEY", "FG_MONEY", "MONEY_OK",
    "FG_OK",     "CUST_CRE",  "CUST_DISC", "EARN",     "FP",        "FG_END",    "FG_BYE",
};
// Taken from the sale table, so they are null when an invoice has no matching seller.
const char *const registerColumns[] = {"SALE_COM",  "SALE_ADD1", "SALE_ADD2", "SALE_ADD3",
                                       "SALE_ADD4", "SALE_ZIP",  "SALE_TEL",  "SALARY"};

// The alias is quoted so that the database keeps its letter case; the grid and layout ask for
// mixed-case names such as Value_Com.
QString as(const QString &expression, const QString &name)
{
    return expression + QStringLiteral(" as \"") + name + QLatin1Char('"');
}

// The period and the kinds that earn commission, then `more`.
void addConditions(SqlText &sql, const SqlDialect &dialect, const QString &dateColumn,
                   const CommissionRequest &request, SqlParams &params, const QStringList &more = {})
{
    // The period condition also puts its values into params, so SQL and parameters have to be used
    // as a pair.
    QStringList conditions;
    conditions << dialect.periodCondition(dateColumn, request.from, request.to, params);
    // Documents of these two kinds are left out. An empty test adds no condition, as "not ()"
    // would be invalid SQL.
    for (int kind : {9, 0}) {
        const QString test = dialect.kindTest(QStringLiteral("invoice.inv_no"), kind);
        if (!test.isEmpty())
            conditions << QStringLiteral("not (%1)").arg(test);
    }
    ReportFrame::addConditions(sql, conditions + more);
}

} // namespace

namespace CommissionReport {

SqlText listingSql(const SqlDialect &dialect, const CommissionRequest &request, SqlParams &params)
{
    QStringList columns;
    for (const char *c : headerColumns)
        columns << as(QStringLiteral("invoice.") + QString::fromLatin1(c).toLower(), QString::fromLatin1(c));
    // The invoice already supplies SALE_NO, so the seller's own code needs a different alias.
    columns << as(QStringLiteral("sale.sale_no"), QStringLiteral("SALE_NO_1"));
    for (const char *c : registerColumns)
        columns << as(QStringLiteral("sale.") + QString::fromLatin1(c).toLower(), QString::fromLatin1(c));
    // The value to four decimals first, then the commission on it.
    const QString rate = QStringLiteral("coalesce(sale.sale_com, 0)");
    // Works in whole units, so the rounding is done half to even on an integer and only then
    // turned back into an amount. A total of 1,000 at a rate of 5 gives 1,000 * 5 / 100 = 50. The
    // coalesce in the rate makes it 0 for an invoice without a seller.
    const QString units = ReportFrame::halfEvenWhole(
        dialect,
        ReportFrame::amountUnits(dialect, QStringLiteral("invoice.total")) + " * " + rate + " / 100");
    columns << as(ReportFrame::unitsToAmount(units), QStringLiteral("Value_Com"));
    columns << as(QStringLiteral("substr(coalesce(sale.sale_name, ''), 1, 40)"),
                  QStringLiteral("msale_name"));

    SqlText sql(" select " + columns.join(QStringLiteral(", ")));
    sql << " from invoice left outer join sale on invoice.sale_no = sale.sale_no ";
    const QString dateColumn = request.dateColumn == CommissionRequest::DateColumn::DueDate
                                   ? QStringLiteral("invoice.due_date")
                                   : QStringLiteral("invoice.inv_date");
    QStringList teacher;
    // The teacher's code is bound as a parameter and not pasted into the SQL. The name set here
    // must match the placeholder in the condition.
    if (request.oneTeacher) {
        teacher << QStringLiteral("invoice.sale_no = :mSale_No");
        params.set(QStringLiteral("mSale_No"), request.teacher);
    }
    addConditions(sql, dialect, dateColumn, request, params, teacher);
    sql << " order by invoice.inv_no ";
    return sql;
}

SqlText teacherListSql(const SqlDialect &dialect, const CommissionRequest &request, SqlParams &params)
{
    SqlText sql(" select distinct invoice.sale_no from invoice ");
    // The comparison with '' drops empty codes and nulls alike, since a comparison with null is
    // not true.
    addConditions(sql, dialect, QStringLiteral("invoice.inv_date"), request, params,
                  {QStringLiteral("invoice.sale_no <> ''")});
    sql << " order by invoice.sale_no ";
    return sql;
}

QStringList teachers(SqlConnection &db, const SqlDialect &dialect, const CommissionRequest &request,
                     QString *error)
{
    SqlParams params;
    const SqlText sql = teacherListSql(dialect, request, params);
    DataSet codes(db);
    QStringList out;
    // A null error pointer is allowed; the caller then just gets an empty list.
    if (!codes.open(sql, params)) {
        if (error)
            *error = codes.lastError();
        return out;
    }
    for (; !codes.eof(); codes.next())
        out << codes.value(0).toString();
    // The loop also ends when reading breaks off, so this check is needed. The codes read so far
    // are dropped, because a partial list would look complete.
    if (codes.readFailed()) {
        if (error)
            *error = codes.lastError();
        return {};
    }
    return out;
}

// Reads both amounts of each row as Money with half-even rounding and adds them. It moves the
// listing's cursor and puts it back on the first row, so the caller's own position is lost.
CommissionTotals totals(DataSet &listing)
{
    CommissionTotals t;
    for (listing.first(); !listing.eof(); listing.next()) {
        t.sales += listing.money(QStringLiteral("TOTAL"), RoundingMode::HalfEven);
        t.commission += listing.money(QStringLiteral("Value_Com"), RoundingMode::HalfEven);
    }
    listing.first();
    return t;
}

QString csvFileName(bool english)
{
    return english ? QStringLiteral("Teacher Commission.csv") : QStringLiteral("ผลงานครู.csv");
}

} // namespace CommissionReport
