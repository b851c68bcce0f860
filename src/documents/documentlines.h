#pragma once

#include "documents/documenttotals.h"

#include <QString>
#include <optional>
#include <vector>

class SqlConnection;

// The stored lines of a document as the header totals read them, and the
// rewrite of the header's totals from them.
namespace DocumentLines {

// pro_qty, unit_price, discount and tax_rate of the document's lines in
// auto order; nullopt when the select fails.
std::optional<std::vector<LineFigures>> figures(SqlConnection &db, int kind, const QString &number);
// Number of lines of the document; nullopt when the select fails.
std::optional<qint64> count(SqlConnection &db, int kind, const QString &number);

// Recomputes the totals from the stored lines, the stored header discount
// and amount paid, and writes total, discount, after_discount, tax,
// sum_total and payable into the header. nullopt when a statement fails or
// the header is gone.
std::optional<DocumentTotals> rewriteTotals(SqlConnection &db, int kind, const QString &number,
                                            const QString &typeVat);

} // namespace DocumentLines
