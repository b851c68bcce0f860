#pragma once

#include "platform/sql/sqltext.h"

#include <QString>

// The stock figures of the product report, computed by the server in
// grouped statements (one statement for a whole list, never one per row):
//
//   purchased  pro_qty summed over every order1 line of the product,
//   sold       pro_qty summed over every invoice1 line of the product
//              (credit notes carry negative quantities and lower it),
//   remaining  purchased - sold,
//
// on every document and lot, quotation and purchase-order lines not
// counting. These are the sums of the register's own balance; the report
// leaves out the base quantity pro_total, which the register adds. A
// product that is not stock-tracked (cut_stock other than "1") shows 0, 0, 0.

// The search modes of the product report: name = T, name like T%, code = T,
// code like T%, group like T (T as typed: the user may type "%"), all.
enum class ProductFind
{
    Name,
    PartOfName,
    Code,
    PartOfCode,
    Group,
    All
};

enum class ProductOrder
{
    Name,
    Code,
    Group
};

namespace ProductFigures {

// The search text `typed` as the parameter `pfind` of a mode.
SqlParams findParams(ProductFind find, const QString &typed);

// Every product column, named as the export writes them ("PRO_NO" ...),
// with the figures m_pro_in_all, m_pro_out_all, m_pro_total and the empty
// m_price_in, in the order of the product export file, for the products of
// the search, sorted by `order` (then by code).
SqlText productListSql(ProductFind find, ProductOrder order);

// Code, name and first sale price of the same products in the same order:
// the file the barcode printing reads.
SqlText barcodeListSql(ProductFind find, ProductOrder order);

// The order1 lines of product `mPro_No` in purchase order, each with its
// net cost mbprice (unit_price less its discount percent) and the lot's
// figures: m_pro_instock what this document brought of the lot,
// m_pro_outstock every sale of the lot, m_pro_total every purchase of the
// lot less every sale of it, whichever documents they sit on. The lines
// without a lot (attrib '') count as one lot of their own.
SqlText lotListSql();

// The figures alone (pro_no, m_pro_in_all, m_pro_out_all, m_pro_total) of
// every product: the floor the product list is measured against.
SqlText figuresSql();

} // namespace ProductFigures
