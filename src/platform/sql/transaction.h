#pragma once

class SqlConnection;

// A transaction on one connection for the length of a scope: begun when the
// guard is made, rolled back when the guard goes out of scope unless commit()
// succeeded. Work that spans statements writes
//
//     Transaction t(db);
//     if (!t.started() || !firstStatement() || !secondStatement() || !t.commit())
//         return fail(db.lastError());
//
// and every early return, failed statement or failed commit leaves the
// database as it was.
class Transaction
{
public:
    explicit Transaction(SqlConnection &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // The begin succeeded (db.lastError() tells why it did not).
    bool started() const { return mStarted; }
    // Still open: started, and neither committed nor rolled back.
    bool isOpen() const;
    // False when the guard never started or the commit fails; a failed
    // commit leaves the guard open, so it still rolls back.
    bool commit();
    // Ends the transaction now, before a message box for instance, so that
    // no lock is held while the user reads it. Read db.lastError() first: a
    // rollback that fails replaces it.
    void rollback();

private:
    SqlConnection &mDb;
    bool mStarted = false;
    bool mDone = false;
};
