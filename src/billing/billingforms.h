#pragma once

#include "core/globals.h"
#include "platform/money/money.h"
#include "platform/report/report.h"

#include <QString>

class DataSet;

// What the billing window hands to the billing note and the receipt of one
// group: its key and total, its documents (the window's list, walked from
// the first to the last while the pages are prepared), the customer and
// the office record.
struct BillingFormRequest
{
    DataSet *documents = nullptr;
    QString billingKey;
    Money groupTotal;
    QString customerName;
    QString customerAddress;
    SystemSettings office;
    bool english = false;
};

// The billing note of a group: US Letter portrait, a line per document with
// its number as "####-#-######", the total and its words in the footer.
class TprnBill1 : public Report
{
    Q_OBJECT
public:
    explicit TprnBill1(const BillingFormRequest &request, QObject *parent = nullptr);
};

// The receipt of a group: the same documents with their numbers as stored,
// the total in words and the payment part left blank to be filled by hand.
class TReceipt : public Report
{
    Q_OBJECT
public:
    explicit TReceipt(const BillingFormRequest &request, QObject *parent = nullptr);
};
