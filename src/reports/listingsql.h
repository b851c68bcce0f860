#pragma once

#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>
#include <QStringList>

// What the report listings share in their statements.
namespace ListingSql {

// The dialect of the listings' statements for the provider number
// (G.ProviderNo); the reserved provider "1" writes its period keys with
// concat().
SqlDialect dialect(const QString &providerNo);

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

} // namespace ListingSql
