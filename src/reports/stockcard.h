#pragma once

#include "platform/money/money.h"
#include "platform/sql/keyeddataset.h"

#include <QString>
#include <QStringList>

class DataSet;
class SqlConnection;

// The stock card of one product for a period: the quantity brought forward
// from the purchases (kinds 3 and 4, received) and sales (kinds 1 and 2,
// issued) dated before the period, every such line of the period in date
// and time order with its received and issued quantity and the running
// balance, and the closing balance. Nothing is stored: the card is computed
// from the lines each time, whole products, lots not split.
//
// The period lines go into the in-memory table "stock" of a work connection
// (an SQLite memory database), where the CSV file and the printed card read
// them.
namespace StockCard {

struct Request
{
    QString providerNo; // the SQL dialect
    QString proNo;
    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    // The settings' PACK: "1" received and issued apart with the running
    // balance; "0" every quantity under both with a balance of 0; anything
    // else leaves the three columns empty.
    QString pack;
};

struct Balances
{
    Money openingIn, openingOut, opening;
    Money periodIn, periodOut, closing;
};

// The codes the product list offers: the empty entry, then every product
// with a purchase or sale line, in code order.
bool productCodes(SqlConnection &server, QStringList *codes, QString *error);
// The same products as a list browsed by code (pro_no, pro_name of the
// product register, those with a purchase or sale line), for a window
// that must not read every code to offer them.
KeyedQuery productList(const QString &providerNo);

// Runs the card. `periodRows` gets the period lines as the CSV file holds
// them (Inv_No, Inv_Date, Due_Date, Cust_No, Sum_Total, Fg_Ok, Pro_No,
// Pro_Name, Pro_Qty, Pro_Unit, Price, min, mout, mbalance of the row alone,
// INV_TIME, mcust_name); `printedRows` the same lines for the card, whose
// mbalance is the running balance. Both are data sets on `work`. False with
// the reason in `error`, the balances zero and both sets closed.
bool build(SqlConnection &server, SqlConnection &work, DataSet &periodRows, DataSet &printedRows,
           const Request &request, Balances *balances, QString *error);

QString csvFileName(bool english);
bool exportCsv(DataSet &periodRows, const QString &appPath, bool english);

} // namespace StockCard
