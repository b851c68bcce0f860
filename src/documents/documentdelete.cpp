/*
 * Deletes a header without lines and sets the counters from the numbers that remain, or does the
 * rebuild alone. Both ways run in one transaction and lock the counter row before they read
 * anything. The commit comes last, so each earlier return leaves the work uncommitted.
 */
#include "documents/documentdelete.h"

#include "admin/counterrebuild.h"
#include "documents/documentkind.h"
#include "documents/documentlines.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace {

// Writing the counter row first holds off every save that issues a number.
bool lockCounters(SqlConnection &db)
{
    // The update changes no value; it is there for the lock. A missing counter row gives rows == 0
    // and counts as a failure.
    int rows = 0;
    return db.exec(SqlText(" update que set que_id = que_id where que_id = 1 "), {}, &rows) && rows == 1;
}

bool rebuildInside(const DocumentContext &ctx)
{
    const auto numbers = CounterRebuild::highestNumbers(ctx.db, ctx.settings, ctx.providerNo);
    return numbers && CounterRebuild::writeCounters(ctx.db, 1, *numbers);
}

} // namespace

DocumentDeleteAnswer deleteDocument(const DocumentContext &ctx, int kind, const QString &number)
{
    DocumentDeleteAnswer a;
    const auto fail = [&a](DocumentDeleteAnswer::Outcome o, DocMessage m) {
        a.outcome = o;
        a.messages = {m};
        return a;
    };
    Transaction t(ctx.db);
    if (!startWrite(ctx, t) || !lockCounters(ctx.db))
        return fail(DocumentDeleteAnswer::Failed, DocMessage::Lock);
    // Counted under the lock and before the delete, so a header with lines is refused while
    // nothing has been written.
    const auto lines = DocumentLines::count(ctx.db, kind, number);
    if (!lines)
        return fail(DocumentDeleteAnswer::Failed, DocMessage::Lock);
    if (*lines > 0)
        return fail(DocumentDeleteAnswer::Refused, DocMessage::HasLines);
    int rows = 0;
    if (!ctx.db.exec(SqlText(QStringLiteral(" delete from %1 where inv_no = :pdoc_no ")
                                 .arg(QLatin1String(documentKind(kind).headerTable))),
                     {{QStringLiteral("pdoc_no"), number}}, &rows))
        return fail(DocumentDeleteAnswer::Failed, DocMessage::Lock);
    if (rows != 1)
        return fail(DocumentDeleteAnswer::Refused, DocMessage::HeaderMissing);
    // Must follow the delete, since the highest number is read from what is left. A failure here
    // gives up the delete as well.
    if (!rebuildInside(ctx))
        return fail(DocumentDeleteAnswer::Failed, DocMessage::RebuildFailed);
    if (!t.commit())
        return fail(DocumentDeleteAnswer::Failed, DocMessage::Lock);
    a.outcome = DocumentDeleteAnswer::Deleted;
    return a;
}

bool rebuildCounters(const DocumentContext &ctx)
{
    Transaction t(ctx.db);
    return startWrite(ctx, t) && lockCounters(ctx.db) && rebuildInside(ctx) && t.commit();
}
