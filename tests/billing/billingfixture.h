#pragma once

#include "billing/billinglists.h"
#include "support/testdatabase.h"

#include <QString>
#include <QVariant>

// A business database with two customers, two suppliers and credit
// documents of January and February 2567 (Buddhist era) on both sides:
//
// sales (invoice), billing keys of kind 2 unless said:
//   VAT-2000001  067012C1  due 15/01/2567  100.005  status 0
//   VAT-2000002  067012C1  due 20/01/2567  200.004  status 0
//   VAT-2000003  067012C1  due 10/01/2567   70      status 2
//   VAT-2000004  067012C2  due 31/01/2567   50.005  status 0
//   VAT-2000005  067012C2  due 31/01/2567 1000      status 0, fg_bill 1
//   VAT-2000006  067012C9  due 05/01/2567   40      status 0, fg_bill 1 (customer unknown)
//   INV-1000001  067011C1  due 12/01/2567   30      status 0 (kind 1)
//   VAT-2000007  067022C1  due 01/02/2567   25      status 0
//   VAT-2000008  0670       due 15/01/2567   99      status 0 (key too short)
//   VAT-2000009  (empty)    due 15/01/2567   98      status 0
//
// purchases (order0), billing keys of kind 4 unless said:
//   ORV-4000001  067014S1  due 15/01/2567  100.005  status 0
//   ORV-4000002  067014S1  due 03/03/2567   50.005  status 0 (key of January)
//   ORV-4000003  067014S1  due 20/01/2567   10      status 0, fg_bill 1
//   ORV-4000004  067014S2  due 25/01/2567   60      status 1
//   ORD-3000001  067013S1  due 15/01/2567   70      status 0 (kind 3)
//   ORV-4000005  067024S2  due 15/02/2567   80      status 0
class BillingTest : public DatabaseTest
{
protected:
    void SetUp() override;

    void run(const QString &sql, const SqlParams &params = {});
    QVariant scalar(const QString &sql, const SqlParams &params = {});
    void addDocument(const QString &table, const QString &no, const QString &key, const QString &due,
                     double total, int status, int fgBill = 0);
    int statusOf(const QString &table, const QString &no);
    QString provider() const { return providerNo(GetParam()); }

    static BillingFilter range(int status, const QString &from, const QString &to);
    static BillingFilter month(int status, const QString &key);
};

// The values of one column of every row of a data set, from the first.
QStringList columnTexts(DataSet &set, const QString &column);
