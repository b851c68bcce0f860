#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>

class SqlConnection;

// Income and expense of a period and an office: the grand totals of every
// sale document (registrations and sales with and without VAT, partial
// registrations at their full total, credit notes) against those of every
// purchase and expense document, and the balance. Each document total is
// taken to four decimals, halves to even, before it is added; the server
// adds them, so a year of documents costs one row.
struct IncomeExpenseRequest
{
    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    QString office;   // an office code, or empty for all offices
};

struct IncomeExpenseTotals
{
    Money sales;
    Money purchases;
    Money balance() const { return sales - purchases; }
};

namespace IncomeExpense {

// The sum of sum_total over `table` ("invoice" or "order0") in the period
// and office, as the text of a whole number of ten-thousandths in the
// column "units".
// Dialect: ReportFrame::dialect(G.ProviderNo).
SqlText sumSql(const SqlDialect &dialect, const QString &table, const IncomeExpenseRequest &request,
               SqlParams &params);
// Both sums; false with `error` set when a query fails.
bool run(SqlConnection &db, const SqlDialect &dialect, const IncomeExpenseRequest &request,
         IncomeExpenseTotals &totals, QString *error = nullptr);

} // namespace IncomeExpense
