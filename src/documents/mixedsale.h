#pragma once

#include "documents/levelprice.h"

#include <QString>

struct DocumentContext;

// Mixed-sale repricing: the products of one group (product.pro_mix) are
// priced together by the group's combined quantity in a document. From the
// group's first level (scale_mix.pro_qty1) every line of the group takes its
// own product's price1_mix, price2_mix or price3_mix, the highest level the
// combined quantity reaches; below it (or without a group row) each line
// goes back to its product's quantity level (the product's sale prices and
// scale1..scale5 against the product's quantity in the document, each line
// rounded to a whole number), keeping its price below the first of those.

// True when lines of `kind` are repriced at all: sales, registrations,
// quotations and attendance, never purchases or purchase orders.
bool repricesMixedSale(int kind);

// Reprices, inside the caller's write transaction, the lines of document
// `docNo` whose group is `group` and rewrites their price, VAT (the VAT
// that entered the total, as a line write stores it) and total; the header
// totals are left to the caller. Does nothing unless the settings turn the
// groups on (AUTO_MIX "1") and `group` is not empty. False when a statement
// fails.
bool repriceMixedSale(const DocumentContext &ctx, int kind, const QString &docNo, const QString &group,
                      const LevelPriceRule &rule = levelPriceRule());
