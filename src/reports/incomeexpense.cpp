#include "reports/incomeexpense.h"

#include "platform/sql/dataset.h"
#include "reports/listingsql.h"

namespace IncomeExpense {

SqlText sumSql(const SqlDialect &dialect, const QString &table, const IncomeExpenseRequest &request,
               SqlParams &params)
{
    // Each total to four decimals and the whole number below it once per
    // row, in derived tables; then the rounding and the sum. As text: the
    // SQLite driver reads a whole number into 32 bits.
    SqlText sql(QStringLiteral(" select cast(cast(coalesce(sum(%1), 0) as bigint) as varchar(20)) as units ")
                    .arg(ListingSql::halfEvenOf(dialect, QStringLiteral("v"), QStringLiteral("f"))));
    sql << QStringLiteral(" from (select v, %1 as f from ")
               .arg(ListingSql::wholeBelow(dialect, QStringLiteral("v")));
    sql << QStringLiteral(" (select %1 as v from %2 ")
               .arg(ListingSql::fourDecimals(dialect,
                                             QStringLiteral("coalesce(%1.sum_total, 0) * 10000").arg(table)),
                    table);
    ListingSql::addWhere(
        sql, {dialect.periodCondition(table + QStringLiteral(".inv_date"), request.from, request.to, params),
              dialect.officeCondition(table + QStringLiteral(".of_no"), request.office, params)});
    sql << ListingSql::fence(dialect) + ") a " + ListingSql::fence(dialect) + ") b ";
    return sql;
}

namespace {

bool sumOf(SqlConnection &db, const SqlDialect &dialect, const QString &table,
           const IncomeExpenseRequest &request, Money &sum, QString *error)
{
    SqlParams params;
    const SqlText sql = sumSql(dialect, table, request, params);
    DataSet data(db);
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
    sum = Money::fromUnits(units);
    return true;
}

} // namespace

bool run(SqlConnection &db, const SqlDialect &dialect, const IncomeExpenseRequest &request,
         IncomeExpenseTotals &totals, QString *error)
{
    totals = {};
    return sumOf(db, dialect, QStringLiteral("invoice"), request, totals.sales, error) &&
           sumOf(db, dialect, QStringLiteral("order0"), request, totals.purchases, error);
}

} // namespace IncomeExpense
