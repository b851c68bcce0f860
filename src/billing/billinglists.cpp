/*
 * Finds the billing groups of one side, totals them, lists the documents of the current group and
 * writes a new money status to those documents. A group is the set of headers sharing a billing
 * key, and the key's fixed positions supply the kind and month conditions. process() comes first:
 * the current row of the group list then decides which documents, party and total the other calls
 * read. saveStatus() works on the document list as it was read, not on a fresh query. Failures are
 * copied into the object's error fields, from the data set or from the connection.
 */
#include "billing/billinglists.h"

#include "billing/billingtexts.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/rowversion.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace {

bool isDebtors(BillingSide side)
{
    return side == BillingSide::Debtors;
}

QString partyTable(BillingSide side)
{
    return isDebtors(side) ? QStringLiteral("customer") : QStringLiteral("supply");
}

// Headers marked fg_bill 1 stay out of the documents and the group totals;
// a header without the flag counts as 0.
const QString notBilledAside = QStringLiteral(" and coalesce(%1fg_bill,0) <> 1 ");

} // namespace

// "2568" and "05" give "6805", the form found at characters 2-5 of a billing key.
QString billingMonthKey(const QString &yearText, const QString &monthText)
{
    return yearText.mid(2, 2) + monthText;
}

// A setting of "1", blanks around it ignored, adds one to the side's base digit: debtors get "2"
// and creditors "4". Any other text leaves "1" or "3".
QString billingKindDigit(BillingSide side, const QString &haveVat)
{
    const int vat = haveVat.trimmed() == QLatin1String("1") ? 1 : 0;
    return QString::number((isDebtors(side) ? 1 : 3) + vat);
}

// The kind digit is worked out once here, so a changed VAT setting needs a new object.
BillingLists::BillingLists(SqlConnection &db, BillingSide side, const QString &providerNo,
                           const QString &haveVat)
    : mDb(db), mSide(side), mDialect(SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Substr)),
      mKind(billingKindDigit(side, haveVat)), mGroups(db), mDocuments(db)
{
}

// Serves both as the alias in the select and as the name the total is read back by, so the two
// cannot drift apart.
QString BillingLists::totalField() const
{
    return isDebtors(mSide) ? QStringLiteral("msum_sum_total") : QStringLiteral("mmsum_total");
}

QString BillingLists::table() const
{
    return isDebtors(mSide) ? QStringLiteral("invoice") : QStringLiteral("order0");
}

// The debtors filter on the due date itself, the creditors on the month in
// the billing key (the due date column is not looked at).
QString BillingLists::dateCondition(const QString &column, SqlParams &params,
                                    const BillingFilter &filter) const
{
    // No condition and no parameters for the creditors, so callers can append the result for
    // either side.
    if (!isDebtors(mSide))
        return {};
    // The column and both bounds are turned into date keys, since "dd/mm/yyyy" text would compare
    // by day first. Setting the parameters again for a second condition just repeats the same
    // values.
    params.set(QStringLiteral("mBegin"), SqlDialect::dateKeyOf(filter.dueFrom))
        .set(QStringLiteral("mEnd"), SqlDialect::dateKeyOf(filter.dueTo));
    return QStringLiteral(" and %1 between :mBegin and :mEnd ").arg(mDialect.dateKey(column));
}

BillingLists::Outcome BillingLists::process(const BillingFilter &filter)
{
    // Results of the previous run are dropped first, so that an early return leaves no old total
    // or documents behind.
    mProcessed = filter;
    mGrandTotal = Money();
    mDocuments.close();

    SqlParams params{{QStringLiteral("mFg_Ok"), filter.status}, {QStringLiteral("mKind"), mKind}};
    const QString groupDates = dateCondition(QStringLiteral("g.due_date"), params, filter);
    SqlText sql;
    sql << " select g.p_bill, g.cust_no, ";
    // max() keeps the subselect to one value, and coalesce gives an empty name for a party that is
    // not registered.
    sql << QStringLiteral(" coalesce((select %1 from %2 c where c.cust_no = g.cust_no), '') as mcust_name, ")
               .arg(mDialect.substr(QStringLiteral("max(c.cust_name)"), 1, 50), partyTable(mSide));
    // Summed per billing key in a subselect. A sum over no rows is null, which coalesce turns into
    // 0, so a group whose documents are all excluded is still listed.
    sql << QStringLiteral(" coalesce((select sum(d.sum_total) from %1 d ").arg(table());
    sql << "   where d.p_bill = g.p_bill and d.fg_ok = :mFg_Ok ";
    if (isDebtors(mSide))
        sql << notBilledAside.arg(QStringLiteral("d.")) +
                   dateCondition(QStringLiteral("d.due_date"), params, filter);
    sql << QStringLiteral(" ), 0) as %1 ").arg(totalField());
    sql << QStringLiteral(" from %1 g ").arg(table());
    sql << " where g.fg_ok = :mFg_Ok ";
    // In a key starting "068051", character 6 is the kind "1" and characters 2-5 are the month key
    // "6805".
    sql << QStringLiteral(" and %1 = :mKind ").arg(mDialect.substr(QStringLiteral("g.p_bill"), 6, 1));
    if (isDebtors(mSide)) {
        sql << groupDates;
    } else {
        params.set(QStringLiteral("mMonth"), filter.monthKey);
        sql << QStringLiteral(" and %1 = :mMonth ").arg(mDialect.substr(QStringLiteral("g.p_bill"), 2, 4));
    }
    // One row per key and party, however many headers carry the key.
    sql << " group by g.p_bill, g.cust_no ";
    sql << " order by g.p_bill ";
    if (!mGroups.open(sql, params)) {
        failWith(mGroups);
        return Outcome::Failed;
    }
    if (mGroups.isEmpty())
        return Outcome::NoGroups;

    // Walks every group (the debtors' current group is the last then).
    mGroups.last();
    // Reading can still fail after a successful open. The check has to come before the sum, which
    // would otherwise cover only the rows fetched so far.
    if (mGroups.readFailed()) {
        failWith(mGroups);
        mGroups.close();
        return Outcome::Failed;
    }
    const int column = mGroups.fieldIndex(totalField());
    Money total;
    for (int row = 0; row < mGroups.fetchedCount(); ++row) {
        if (isDebtors(mSide)) {
            // Each group as its two-decimal text shows it.
            const double value = mGroups.valueAt(row, column).toDouble();
            // Two groups of 10.004 count as 10.00 each and add up to 20.00, as the printed lines
            // do. A value that does not convert counts as zero.
            total += Money::fromDouble(MoneyFormat::roundedByFormat(value, 2), RoundingMode::HalfEven)
                         .value_or(Money());
        } else {
            total += mGroups.moneyAt(row, column, RoundingMode::HalfEven);
        }
    }
    // Must precede loadDocuments, which takes its key from the current row.
    if (!isDebtors(mSide))
        mGroups.first();
    if (!loadDocuments(filter)) {
        mGroups.close();
        return Outcome::Failed;
    }
    // Set only after the documents are loaded, so a failed run keeps the zero from the start.
    mGrandTotal = total;
    return Outcome::Groups;
}

bool BillingLists::showGroup(int recNo, const BillingFilter &filter)
{
    mGroups.moveTo(recNo);
    return loadDocuments(filter);
}

// Depends on the current row of mGroups for the key; the status and dates come from `filter`,
// which need not be the one process() ran with.
bool BillingLists::loadDocuments(const BillingFilter &filter)
{
    SqlParams params{{QStringLiteral("mP_Bill"), currentKey()}, {QStringLiteral("mFg_Ok"), filter.status}};
    SqlText sql;
    sql << QStringLiteral(" select * from %1 ").arg(table());
    sql << " where p_bill = :mP_Bill and fg_ok = :mFg_Ok ";
    sql << notBilledAside.arg(QString());
    sql << dateCondition(QStringLiteral("due_date"), params, filter);
    sql << " order by inv_no ";
    if (mDocuments.open(sql, params))
        return true;
    return failWith(mDocuments);
}

QString BillingLists::currentKey() const
{
    return mGroups.text(QStringLiteral("p_bill"));
}

QString BillingLists::currentPartyCode() const
{
    return mGroups.text(QStringLiteral("cust_no"));
}

QString BillingLists::currentPartyName() const
{
    return mGroups.text(QStringLiteral("mcust_name"));
}

Money BillingLists::currentGroupTotal() const
{
    return mGroups.money(totalField(), RoundingMode::HalfEven);
}

bool BillingLists::readCurrentParty(Party &party)
{
    // Cleared first, so that neither a failure nor a missing row leaves an earlier party's data in
    // place.
    party = {};
    DataSet row(mDb);
    SqlText sql(QStringLiteral(" select cust_name, cust_add1, cust_add2, cust_add4, cust_zip from %1 ")
                    .arg(partyTable(mSide)));
    sql << " where cust_no = :mcust_no ";
    if (!row.open(sql, {{QStringLiteral("mcust_no"), currentPartyCode()}}))
        return failWith(row);
    if (row.isEmpty())
        return true;
    party.name = row.text(QStringLiteral("cust_name"));
    party.address =
        billingCustomerAddress(row.text(QStringLiteral("cust_add1")), row.text(QStringLiteral("cust_add2")),
                               row.text(QStringLiteral("cust_add4")), row.text(QStringLiteral("cust_zip")));
    return true;
}

bool BillingLists::saveStatus(int status)
{
    QStringList numbers;
    std::vector<RowVersion> read;
    // With no documents listed, both lists stay empty and no row is updated.
    if (mDocuments.isOpen() && !mDocuments.isEmpty()) {
        // Going to the last row fetches the whole list, which the loop over fetchedCount() relies
        // on.
        mDocuments.last();
        if (mDocuments.readFailed())
            return failWith(mDocuments);
        const int noColumn = mDocuments.fieldIndex(QStringLiteral("inv_no"));
        const int okColumn = mDocuments.fieldIndex(QStringLiteral("fg_ok"));
        for (int row = 0; row < mDocuments.fetchedCount(); ++row) {
            numbers << mDocuments.valueAt(row, noColumn).toString();
            // Keeps the status as it was listed, for writeStatus to compare with the stored one.
            // Entry i of `read` belongs to entry i of `numbers`.
            read.push_back(RowVersion().add(QStringLiteral("fg_ok"), mDocuments.valueAt(row, okColumn)));
        }
    }
    if (!writeStatus(numbers, read, status))
        return false;

    // The same documents again, with the status they have now.
    SqlParams params;
    QStringList names;
    // One parameter per document, :pinv_no0, :pinv_no1 and so on. The rows are picked by number
    // because loadDocuments would filter on the status they may just have left.
    for (int i = 0; i < numbers.size(); ++i) {
        names << QStringLiteral(":pinv_no%1").arg(i);
        params.set(QStringLiteral("pinv_no%1").arg(i), numbers[i]);
    }
    SqlText sql(QStringLiteral(" select * from %1 ").arg(table()));
    sql << QStringLiteral(" where inv_no in (%1) ")
               .arg(names.isEmpty() ? QStringLiteral("''") : names.join(','));
    sql << " order by inv_no ";
    if (!mDocuments.open(sql, params))
        return failWith(mDocuments);
    return true;
}

// Updates the documents one by one inside a single transaction; the first that fails rolls back
// those before it.
bool BillingLists::writeStatus(const QStringList &numbers, const std::vector<RowVersion> &read, int status)
{
    Transaction t(mDb);
    const auto fail = [&] {
        // The connection's error is copied before the rollback, which is itself a call on the same
        // connection.
        mError = mDb.lastError();
        mFailure = mDb.failure();
        mReadFailed = false;
        t.rollback();
        return false;
    };
    if (!t.started())
        return fail();
    for (int i = 0; i < numbers.size(); ++i) {
        SqlParams params{{QStringLiteral("pfg_ok"), status}, {QStringLiteral("pinv_no"), numbers[i]}};
        SqlText sql(QStringLiteral(" update %1 ").arg(table()));
        sql << " set "
            << " fg_ok=:pfg_ok "
            << " where inv_no =:pinv_no ";
        // The update matches only while the row still holds the status read for the list.
        // condition() is given the parameters too, so it has to run before exec.
        sql << " and " + read[i].condition(params);
        int rows = 0;
        if (!mDb.exec(sql, params, &rows))
            return fail();
        if (rows != 1) {
            // Changed or deleted by another desk since it was listed.
            const SqlText there(
                QStringLiteral(" select count(*) from %1 where inv_no = :pinv_no ").arg(table()));
            const QVariant count = mDb.scalar(there, {{QStringLiteral("pinv_no"), numbers[i]}});
            // Zero rows under this number means the document was deleted, otherwise it was
            // changed. If the count itself fails, the connection's own error is kept.
            if (count.isValid())
                mDb.setFailure(count.toLongLong() == 0 ? SqlFailure::RowGone : SqlFailure::RowChanged,
                               numbers[i]);
            return fail();
        }
    }
    if (!t.commit())
        return fail();
    return true;
}

// Returns false so that callers can record the failure and leave in one statement.
bool BillingLists::failWith(const DataSet &set)
{
    mError = set.lastError();
    mFailure = set.failure();
    mReadFailed = set.readFailed();
    return false;
}
