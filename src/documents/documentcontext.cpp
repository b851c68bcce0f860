/*
 * Limits the lock wait on PostgreSQL; set local lasts only until the transaction ends, so it must
 * have begun.
 */
#include "documents/documentcontext.h"

#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

bool startWrite(const DocumentContext &ctx, Transaction &t)
{
    if (!t.started())
        return false;
    if (!ctx.isPostgres())
        return true;
    return ctx.db.exec(SqlText(QStringLiteral(" set local lock_timeout = %1 ").arg(ctx.lockWaitMs)));
}
