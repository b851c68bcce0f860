#pragma once

#include "platform/report/report.h"
#include "reports/stockcard.h"

#include <memory>

class DataSet;

// What the stock card window hands its layout.
struct StockCardPrintRequest
{
    DataSet *rows = nullptr; // the printed rows of StockCard::build; outlives the report
    bool english = false;
    QString from;              // the period start, on the opening line
    QString firstDate;         // date of the first period line: the tax month and year
    QString officeName, taxId; // OF_NAME, OF_TAXID of the settings row
    StockCard::Balances balances;
};

// The stock card: page header with the product, the columns and the
// opening line on every page, one line per printed row (document, date,
// received, issued, balance, counterparty); US Letter portrait.
std::unique_ptr<Report> makeStockCardReport(const StockCardPrintRequest &request);
