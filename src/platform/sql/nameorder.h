#pragma once

#include "platform/sql/sqldialect.h"

#include <QString>

// Names of people, products and sets: the columns both schemas declare with
// the collation "thai", so that they order as a Thai dictionary does.
namespace NameOrder {

// The collation's name, the same in both schemas.
inline constexpr char collation[] = "thai";

// `column` may be qualified ("customer.cust_name"); letter case is ignored.
bool isNameColumn(const QString &column);

// An expression built on `column` (coalesce(column, '') ...) ordered and
// compared as the column itself. SQLite gives a function's result the binary
// order unless the collation is named; PostgreSQL keeps the column's, so its
// expression is left as it is.
QString ordered(const SqlDialect &dialect, const QString &column, const QString &expression);

} // namespace NameOrder
