#pragma once

#include "platform/money/money.h"
#include "platform/report/report.h"

#include <QString>

class DataSet;

// What a billing window hands to its list of groups: the groups of the last
// Process (the window's list, walked from the first to the last while the
// pages are prepared), the field of their totals, the key of the group
// current when the list was asked for (it names the month) and the grand
// total.
struct BillingListRequest
{
    DataSet *groups = nullptr;
    QString totalField;
    QString currentKey;
    Money grandTotal;
    bool english = false;
};

// The debtors' list of billing groups, US Letter portrait.
class TrBillRE : public Report
{
    Q_OBJECT
public:
    explicit TrBillRE(const BillingListRequest &request, QObject *parent = nullptr);
};

// The creditors' list of received bills, US Letter portrait.
class TrPbill1 : public Report
{
    Q_OBJECT
public:
    explicit TrPbill1(const BillingListRequest &request, QObject *parent = nullptr);
};
