#pragma once

#include "platform/sql/sqldialect.h"

#include <QString>

#include "platform/sql/sqltext.h"

#include <QStringList>

// Pieces the report listings share in their statements.
namespace ListingSql {

// Appends " where " and the conditions joined by "and", leaving out empty
// ones (a dialect that adds no period or kind); nothing when none is left.
void addWhere(SqlText &sql, QStringList conditions);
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
// them, without reading every row into the program. A value is first taken
// to four decimals, so that a double standing for 2.5 rounds as 2.5 does;
// then the whole number below it is raised when the rest is above one half,
// or is one half and that number is odd.

// `expression` to four decimals.
QString fourDecimals(const SqlDialect &dialect, const QString &expression);
// The whole number at or below `value` (SQLite has no floor() in every build).
QString wholeBelow(const SqlDialect &dialect, const QString &value);
// `value` (already to four decimals) rounded to a whole number, halves to
// even, given `below`, its wholeBelow(); each may be a column of a derived
// table, so that a sum over many rows computes them once per row.
QString halfEvenOf(const SqlDialect &dialect, const QString &value, const QString &below);
// The three steps in one expression.
QString halfEvenWhole(const SqlDialect &dialect, const QString &expression);
// What keeps a derived table from being merged into the select around it,
// so that its columns are computed once per row: " limit -1 " in SQLite,
// " offset 0 " in PostgreSQL.
QString fence(const SqlDialect &dialect);

// An amount column (NULL as 0) as a whole number of ten-thousandths, halves
// to even: Money::fromDouble(value, RoundingMode::HalfEven).units().
QString amountUnits(const SqlDialect &dialect, const QString &column);

// A whole number of ten-thousandths back as the amount, a double.
QString unitsToAmount(const QString &units);

} // namespace ListingSql
