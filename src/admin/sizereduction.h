#pragma once

#include "platform/money/money.h"

#include <QString>
#include <functional>

class SqlConnection;

// Starting the books afresh: every product's stock is worked out from its
// register quantity and its purchase and sale lines, all sales and purchase
// documents are deleted, and the stock is posted as one opening-stock
// purchase under a new prefix. Quotations and purchase orders stay.
namespace SizeReduction {

struct Request
{
    QString prefix;  // the new prefix, at most 4 characters
    QString haveVat; // "1": the opening document is kind 4, else kind 3
    QString typeVat; // "1": buy prices include VAT
    QString today;   // Buddhist-era "dd/mm/yyyy"
};

// prefix + kind + "000001", each part trimmed.
QString openingNumber(const Request &request);

// The opening line's amounts of one product: price = buy price x stock;
// VAT only when the business has VAT and the rate is above 0, added on top
// when prices exclude it and contained in the price when they include it.
struct LineAmounts
{
    Money price, tax, total;
};
LineAmounts openingLine(const Request &request, Money buyPrice, Money stock, Money taxRate);

struct Answer
{
    bool ok = false;
    QString number; // the opening document
    int products = 0;
    QString error;
};

// Runs the whole reduction in one transaction: a failure at any step leaves
// every row as it was. The counter row takes the opening number as the last
// number of its kind. `progress` is told the products posted so far.
Answer run(SqlConnection &db, const Request &request, const std::function<void(int posted)> &progress = {});

// The number of products (the window's status bar).
int productCount(SqlConnection &db);

} // namespace SizeReduction
