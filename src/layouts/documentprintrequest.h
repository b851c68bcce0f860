#pragma once

#include "core/printcustomer.h"
#include "platform/money/money.h"

#include <QString>

class SqlConnection;

// The sales window's totals record as its receipts print it: the window
// computes every value (the deposit receipt's payable too) and hands them
// over; a layout never writes them back.
struct WindowTotals
{
    Money total, discount, afterDiscount, tax, sumTotal, earn, payable;
};

// What a print button hands to a document layout: the document, how to
// print it, and where its data is. The layout reads the header, the lines
// and the settings row itself when it is prepared.
struct DocumentPrintRequest
{
    QString docNo;
    int docKind = 2; // 0 to 9; chooses title, tax lines and totals
    int docType = 1; // 0 document set, 1 delivery note / tax invoice, 2 receipt / tax invoice, 3 deposit
    QString rowNo = QStringLiteral("0");      // "1" running line numbers instead of codes
    QString attribLine = QStringLiteral("0"); // "1" lot/serial and detail line under a row
    PrintCustomer customer;
    double points = 0;
    WindowTotals windowTotals; // the receipts' amounts from the sales window
    qint64 coverAuto = 0;      // `auto` of the line of the one-line parcel cover
    int pageTotal = 0;         // page count of the stock in/out layout's first pass
    QString appPath;           // folder of "logo.bmp"
    // The connection: an open one the caller keeps alive while the layout
    // lives, else a connection string the layout opens its own with.
    SqlConnection *connection = nullptr;
    QString connString;
};
