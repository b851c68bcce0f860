#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqldialect.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DataSet;
class SqlConnection;

// What every dated report's run takes from its window.
struct ReportRequest
{
    QString beginDate; // Buddhist-era "dd/mm/yyyy", both days included
    QString endDate;
    QString office;  // the window's office filter; empty for all
    QString haveVat; // the start-up copy of the settings
    QString providerNo;
};

// What every report window shares and needs no screen: the dialect of the
// report statements, the office list and its normalised choice, the VAT
// flag source, the kind digit of a listing, totals in Money and the CSV
// step. A report's own file gives its query, fields, totals and layouts on
// top of these.
namespace ReportFrame {

// The dialect of the report statements: provider "1" writes the period in
// concat( , ), as the report windows do.
SqlDialect dialect(const QString &providerNo);

// The period of the windows that open on a whole month: the first and the
// last day of the month of `day`, "dd/mm/yyyy" Buddhist era.
QString firstDayOfMonth(const QDate &day);
QString lastDayOfMonth(const QDate &day);
// The last day of the month of a date text; the text itself when it holds
// no date (the end box follows the start box only to a real month).
QString lastDayOfMonthOf(const QString &dateText);

// The first item of every office list: "ทั้งหมด" or "All".
QString allOfficesText(bool english);
// The office filter of a combo text: empty (all offices) for "ทั้งหมด" or
// "All", otherwise the text trimmed of blanks. The window keeps it; nothing
// program-wide is written.
QString NormalizeOfficeChoice(const QString &comboText);
// "ทั้งหมด" / "All", then every office code found in the header table, in
// order. Only the first item when the statement fails (`error` tells why).
QStringList officeChoices(SqlConnection &db, const QString &headerTable, bool english,
                          QString *error = nullptr);

// have_vat of the settings row, read at the window's first activation.
QString readHaveVat(SqlConnection &db);

// The kind digit a listing selects by its mode and VAT flag: purchases "3"
// without VAT and "4" with it, sales "1" and "2"; -1 (no kind condition) for
// any other flag.
int listingKindDigit(bool sales, const QString &vatFlag);

// The mask of totals on the window and of the grid's money columns, and the
// mask of the layouts' fields and sums.
inline const QString windowMask = QStringLiteral("###,###,##0.00");
inline const QString layoutMask = QStringLiteral("##,###,##0.00");
QString shown(const Money &amount);

// A column (by its index, looked up once per run) of a row as the report
// totals add it: the stored double taken to four decimals (Currency), NULL
// as 0.
Money amountAt(const DataSet &rows, int row, int column);

// The kind test of the VAT setting: `withoutVat` for "0", `withVat` for
// "1"; empty (every kind) for any other value.
QString vatKindTest(const SqlDialect &dialect, const QString &column, const QString &vatFlag, int withoutVat,
                    int withVat);

// A grouping column that SQLite must not reach through an index: it would
// walk the index to save the grouping's sort and read every line at random
// (seven times slower over a year of lines); the unary plus leaves it the
// scan. Other dialects take the column as it is.
QString groupedWithoutIndex(const SqlDialect &dialect, const QString &column);

// Rounding done by the server, so that a listing's per-row figure and a sum
// over a year of documents come out as the fixed-point amount (Money) gives
// them, without reading every row into the program.

// `expression` rounded to a whole number, halves to the even neighbour. A
// double that stands for a half (2.5 written as 2.4999999999999996) counts
// as the half: SQLite takes a value within a millionth (and fifteen
// significant digits) of a half as one, the other dialects take the value
// to four decimals first. An integer in SQLite, a whole double elsewhere.
QString halfEvenWhole(const SqlDialect &dialect, const QString &expression);

// An amount column (NULL as 0) as a whole number of ten-thousandths, halves
// to even: Money::fromDouble(value, RoundingMode::HalfEven).units().
QString amountUnits(const SqlDialect &dialect, const QString &column);

// A whole number of ten-thousandths back as the amount, a double.
QString unitsToAmount(const QString &units);

// "where" and "and" before the conditions that are not empty.
SqlText &addConditions(SqlText &sql, const QStringList &conditions);

// Opens the rows; false with the reason in `error`.
bool openRows(DataSet &rows, const SqlText &sql, const SqlParams &params, QString &error);
// Calls `eachRow` with the number (0-based) of every record, then makes the
// first current again; false with the reason in `error` when a row fails.
bool walkRows(DataSet &rows, const std::function<void(int row)> &eachRow, QString &error);

// The first column of a sum statement as an amount into `sum` (NULL, no
// rows: 0); false with the reason in `error` when the statement fails.
bool sumOf(SqlConnection &db, const SqlText &sql, const SqlParams &params, Money &sum, QString &error);

// The CSV file of a report: AppPath + "CSV\" + name.
QString csvPath(const QString &fileName);
// "ดำเนินการสร้างแฟ้ม " + AppPath + "CSV\" + name + " เรียบร้อยแล้ว...": the
// confirmation several windows add in Thai.
QString thaiCsvConfirmation(const QString &fileName);
// Writes the rows with ExportDataSetToText under csvPath(fileName). The
// window's own confirmation (empty for none) is shown only when the file was
// written; a failure raised on the way shows `failure`. The rows are on
// their first record again afterwards. True when the file was written.
bool exportCsv(DataSet &rows, const QString &fileName, const QString &confirmation, const QString &failure);
// "ไม่สามารถดำเนินการได้..." / "Cannot Process...".
QString cannotProcessText(bool english);

} // namespace ReportFrame
