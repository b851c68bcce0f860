/*
 * Ties one begin and its commit or rollback to the guard's scope; the destructor reuses
 * rollback(), which does nothing once mDone is set.
 */
#include "platform/sql/transaction.h"

#include "platform/sql/sqlconnection.h"

Transaction::Transaction(SqlConnection &db) : mDb(db), mStarted(db.begin()) {}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::isOpen() const
{
    // A connection closed under the guard has rolled back already.
    return mStarted && !mDone && mDb.inTransaction();
}

bool Transaction::commit()
{
    if (!isOpen())
        return false;
    if (!mDb.commit())
        return false;
    mDone = true;
    return true;
}

void Transaction::rollback()
{
    if (!isOpen())
        return;
    // Set before the call, so a rollback that fails is not tried again by the destructor.
    mDone = true;
    mDb.rollback();
}
