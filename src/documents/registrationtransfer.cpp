/*
 * Moves a stored registration to another number series inside one transaction: it issues the
 * number, renames the header row in invoice, then the lines in invoice1, and commits. The answer
 * starts as Failed, so a return that sets only messages reports a failure. The new number is put
 * in the answer only after the commit has succeeded.
 */
#include "documents/registrationtransfer.h"

#include "core/creditterm.h"
#include "core/padding.h"
#include "documents/documentkind.h"
#include "documents/documentnumber.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

int transferredKind(int partialKind)
{
    // Only the last digit decides: 0 % 10 is 0 and gives 2, while 9 % 10 is 9 and gives 1.
    return partialKind % 10 == 0 ? 2 : 1;
}

TransferAnswer transferPartial(const DocumentContext &ctx, const TransferRequest &r)
{
    TransferAnswer a;
    const int newKind = transferredKind(r.kind);
    Transaction t(ctx.db);
    if (!startWrite(ctx, t)) {
        a.messages = {DocMessage::Lock};
        return a;
    }
    const auto issued = DocumentNumber::issue(ctx.db, ctx.settings, newKind, ctx.dialect(), r.firstRunning);
    // Copied before the checks, so a NeedsFirstNumber answer already carries the proposal when the
    // caller has to ask and call again with firstRunning set.
    a.proposal = issued.proposal;
    if (issued.needsFirstNumber) {
        a.outcome = TransferAnswer::NeedsFirstNumber;
        return a;
    }
    if (issued.number.isEmpty()) {
        a.messages = issued.messages;
        // Lock as the sole message gives Failed; any other set of messages gives Refused.
        a.outcome = issued.messages == DocMessages{DocMessage::Lock} ? TransferAnswer::Failed
                                                                     : TransferAnswer::Refused;
        return a;
    }
    // The header keeps its money values, party, staff, billing key and
    // money status; payable keeps its stored value.
    const QString cash = r.english ? QStringLiteral("Cash") : QStringLiteral("สด");
    // The old number is bound twice, as the new reference and as the key that finds the row,
    // because the update overwrites inv_no itself.
    SqlParams header{{QStringLiteral("pinv_no"), issued.number},
                     {QStringLiteral("pinv_type"), QString::number(newKind)},
                     {QStringLiteral("pinv_date"), r.today},
                     {QStringLiteral("pinv_time"), PadTimeText(r.time)},
                     {QStringLiteral("pref_order"), r.number},
                     {QStringLiteral("pcust_cre"), cash},
                     {QStringLiteral("pdue_date"), DueDateFromTerm(r.today, cash)},
                     {QStringLiteral("pget_bill"), QString::number(r.kind % 10)},
                     {QStringLiteral("pold_inv_no"), r.number}};
    header.set(QStringLiteral("pearn"), Money());
    int rows = 0;
    if (!ctx.db.exec(
            SqlText(" update invoice set inv_no = :pinv_no, inv_type = :pinv_type, inv_date = :pinv_date, "
                    "inv_time = :pinv_time, ref_order = :pref_order, cust_cre = :pcust_cre, "
                    "due_date = :pdue_date, get_bill = :pget_bill, earn = :pearn "
                    " where inv_no = :pold_inv_no "),
            header, &rows)) {
        a.messages = {DocMessage::Lock};
        return a;
    }
    // With 0 rows the old number is not in the table; returning here leaves the lines untouched
    // and the transaction uncommitted.
    if (rows != 1) {
        a.outcome = TransferAnswer::Refused;
        a.messages = {DocMessage::HeaderMissing};
        return a;
    }
    // The || stops at the first failure, so the commit is tried only after the lines took the new
    // number.
    if (!ctx.db.exec(
            SqlText(" update invoice1 set inv_no = :pinv_no where inv_no = :pold_inv_no "),
            {{QStringLiteral("pinv_no"), issued.number}, {QStringLiteral("pold_inv_no"), r.number}}) ||
        !t.commit()) {
        a.messages = {DocMessage::Lock};
        return a;
    }
    a.outcome = TransferAnswer::Transferred;
    a.number = issued.number;
    return a;
}

QString transferDoneText(const QString &number, bool english)
{
    return english ? QStringLiteral("Registration transfer certificate is required ") + number
                   : QStringLiteral("โอนข้อมูลลงทะเบียนบางส่วนเป็นใบลงทะเบียนเต็ม เลขที่ ") + number +
                         QStringLiteral(" เรียบร้อยแล้ว ...");
}

QString transferFailedText()
{
    return QStringLiteral("ไม่สามารถโอนข้อมูลเป็นใบขายได้ ...");
}
