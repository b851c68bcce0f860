/*
 * Adds up the sale and the purchase document totals of a period and an office, one query for each
 * table. run() calls sumOf() twice; sumOf() has sumSql() build the statement and turns the text it
 * returns back into Money.
 */
#include "reports/incomeexpense.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"

namespace IncomeExpense {

SqlText sumSql(const SqlDialect &dialect, const QString &table, const IncomeExpenseRequest &request,
               SqlParams &params)
{
    // As text: the SQLite driver reads a whole number into 32 bits.
    const QString units = ReportFrame::amountUnits(dialect, table + QStringLiteral(".sum_total"));
    SqlText sql(
        QStringLiteral(" select cast(cast(coalesce(sum(%1), 0) as bigint) as varchar(20)) as units from %2 ")
            .arg(units, table));
    ReportFrame::addConditions(
        sql, {dialect.periodCondition(table + QStringLiteral(".inv_date"), request.from, request.to, params),
              dialect.officeCondition(table + QStringLiteral(".of_no"), request.office, params)});
    return sql;
}

namespace {

bool sumOf(SqlConnection &db, const SqlDialect &dialect, const QString &table,
           const IncomeExpenseRequest &request, Money &sum, QString *error)
{
    // sumSql() fills these while it writes the conditions, so statement and parameters belong
    // together.
    SqlParams params;
    const SqlText sql = sumSql(dialect, table, request, params);
    DataSet data(db);
    // A sum without grouping gives one row even when no document matches, and coalesce makes it 0.
    // No row therefore counts as a failure.
    if (!data.open(sql, params) || data.eof()) {
        if (error)
            *error = data.lastError();
        return false;
    }
    bool ok = false;
    const qlonglong units = data.value(0).toLongLong(&ok);
    if (!ok) {
        if (error)
            *error = data.value(0).toString();
        return false;
    }
    // The text "1234567" becomes 123.4567.
    sum = Money::fromUnits(units);
    return true;
}

} // namespace

bool run(SqlConnection &db, const SqlDialect &dialect, const IncomeExpenseRequest &request,
         IncomeExpenseTotals &totals, QString *error)
{
    totals = {};
    // A failed sales query skips the purchases.
    return sumOf(db, dialect, QStringLiteral("invoice"), request, totals.sales, error) &&
           sumOf(db, dialect, QStringLiteral("order0"), request, totals.purchases, error);
}

} // namespace IncomeExpense
