#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/sqlfailure.h"

#include <QString>
#include <QStringList>
#include <vector>

class RowVersion;
class SqlConnection;

// The two billing windows work on the same shape of data: credit documents
// grouped by their billing key ("0" + two-digit Buddhist year + month of the
// due date + kind digit + party code), one money status at a time.
// Debtors are the sales (invoice, customer), creditors the purchases
// (order0, supply).
enum class BillingSide
{
    Debtors,
    Creditors
};

// What a Process asks for, and what the documents list of a group is
// filtered by.
struct BillingFilter
{
    int status = -1; // money status fg_ok; -1 when no item is chosen
    // Debtors: the due-date range, Buddhist-era "dd/mm/yyyy", both days in.
    QString dueFrom, dueTo;
    // Creditors: the month key of the billing key, two-digit year + month.
    QString monthKey;
};

// The month key of the creditors' month and year lists: characters 3-4 of
// the year text, as typed, followed by the month text.
QString billingMonthKey(const QString &yearText, const QString &monthText);
// The kind digit the side lists under the VAT setting: sales "1" or "2",
// purchases "3" or "4".
QString billingKindDigit(BillingSide side, const QString &haveVat);

// The groups of one Process, the documents of the current group and the
// status save. Both lists are data sets on the caller's connection, shown
// by the windows' grids and printed by the layouts.
//
// Groups carry p_bill, cust_no, the party name cut to 50 characters and the
// group total (totalField()), computed in the same select. The grand total
// of the debtors adds the group totals each rounded to two decimals first;
// that of the creditors adds them exactly.
class BillingLists
{
public:
    BillingLists(SqlConnection &db, BillingSide side, const QString &providerNo, const QString &haveVat);

    BillingSide side() const { return mSide; }
    // "msum_sum_total" (debtors) or "mmsum_total" (creditors).
    QString totalField() const;
    QString table() const;

    enum class Outcome
    {
        Groups,
        NoGroups,
        Failed
    };
    // Runs the groups of `filter` and their grand total, then loads the
    // documents of the group it leaves current: the last for the debtors
    // (their totals walk to it), the first for the creditors. Failed
    // leaves both lists closed and the grand total 0; readFailed() tells
    // whether the data set has shown its message already.
    Outcome process(const BillingFilter &filter);
    const BillingFilter &processed() const { return mProcessed; }
    Money grandTotal() const { return mGrandTotal; }

    DataSet &groups() { return mGroups; }
    DataSet &documents() { return mDocuments; }

    // Makes group `recNo` (1-based) current and loads its documents under
    // `filter` (the debtors' range and the status as they stand now).
    bool showGroup(int recNo, const BillingFilter &filter);
    bool loadDocuments(const BillingFilter &filter);

    QString currentKey() const;
    QString currentPartyCode() const;
    QString currentPartyName() const;
    Money currentGroupTotal() const;
    // The name and one-line address of the current group's party, read
    // afresh for a print; both empty when the party is not registered.
    // False when the read fails (lastError() tells why).
    struct Party
    {
        QString name, address;
    };
    bool readCurrentParty(Party &party);

    // Writes `status` into fg_ok of every listed document in one
    // transaction. A document another desk changed or deleted since it was
    // listed fails the whole save (RowChanged, RowGone) and nothing is
    // written. On success the documents list shows the same documents again
    // with their new status, its first document current.
    bool saveStatus(int status);

    QString lastError() const { return mError; }
    SqlFailure failure() const { return mFailure; }
    // The last failure was a data set's read part-way, already shown.
    bool readFailed() const { return mReadFailed; }

private:
    bool failWith(const DataSet &set);
    bool writeStatus(const QStringList &numbers, const std::vector<RowVersion> &read, int status);
    QString dateCondition(const QString &column, SqlParams &params, const BillingFilter &filter) const;

    SqlConnection &mDb;
    BillingSide mSide;
    SqlDialect mDialect;
    QString mKind;
    DataSet mGroups;
    DataSet mDocuments;
    BillingFilter mProcessed;
    Money mGrandTotal;
    QString mError;
    SqlFailure mFailure = SqlFailure::None;
    bool mReadFailed = false;
};
