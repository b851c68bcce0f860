#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>
#include <QStringList>

class DataSet;
class SqlConnection;

// The commission listing: every sale document of a period with the teacher
// or salesperson named on it, that person's rate and the commission the
// document earns, for all teachers or one. Partial registrations (kinds 9
// and 0) earn no commission and are never listed, whatever the dialect, the
// date column or the teacher choice, so both databases give one total.
struct CommissionRequest
{
    enum class DateColumn
    {
        DocumentDate, // inv_date
        DueDate,      // due_date
    };

    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    DateColumn dateColumn = DateColumn::DocumentDate;
    bool oneTeacher = false;
    QString teacher; // the teacher code, when oneTeacher
};

struct CommissionTotals
{
    Money sales;      // sum of TOTAL
    Money commission; // sum of Value_Com
};

namespace CommissionReport {

// The listing: the header columns, the register row's columns and the two
// figures Value_Com (TOTAL x SALE_COM / 100, to four decimals, halves to
// even; no register row counts as rate 0) and msale_name (the teacher's
// name, empty without a register row), in the order of the CSV file, by
// document number. Dialect: ReportFrame::dialect(G.ProviderNo).
SqlText listingSql(const SqlDialect &dialect, const CommissionRequest &request, SqlParams &params);
// The teacher codes of the documents dated (by document date, whatever the
// listing's column) in the period, ascending, each once, without the empty
// code: the choices of the one-teacher listing.
SqlText teacherListSql(const SqlDialect &dialect, const CommissionRequest &request, SqlParams &params);
// Runs teacherListSql; an empty list with `error` set on failure.
QStringList teachers(SqlConnection &db, const SqlDialect &dialect, const CommissionRequest &request,
                     QString *error = nullptr);

// Both totals of an open listing, read from its first row to its last in
// four-decimal fixed point; the listing is on its first row again after.
CommissionTotals totals(DataSet &listing);

// The file under AppPath + "CSV\".
QString csvFileName(bool english);

} // namespace CommissionReport
