#pragma once

#include "platform/sql/rowversion.h"
#include "platform/sql/sqlfailure.h"
#include "registers/registertable.h"

#include <QString>

class SqlConnection;

// The writes and the key check of a register, on the window's connection.
// A register writes with single statements; the staff register wraps each
// in a transaction of its own, the others run it as it is.
class RegisterStore
{
public:
    RegisterStore(SqlConnection &connection, const RegisterTable &table, bool inTransaction);

    // The key check: true when a row holds exactly this code. A failed
    // query counts as no hit (the write that follows reports the failure).
    bool codeExists(const QString &code);

    // `values` holds the text of every written column's box. A numeric
    // column takes its trimmed text as a number ("." decimal point, an empty
    // box is 0); other text fails the save and nothing is written. A failed
    // write tells why in lastError().
    bool insert(const RegisterValues &values);
    // Sets every written column, the code included, on the row of `oldCode`.
    // A row that another desk deleted meanwhile makes the update fail rather
    // than report a save that wrote nothing.
    bool update(const QString &oldCode, const RegisterValues &values);
    // The same, written only while the row still holds `read` (the values
    // the window showed when the edit began): when another desk changed it
    // meanwhile nothing is written and failure() is RowChanged; RowGone
    // when another desk deleted it.
    bool update(const QString &oldCode, const RegisterValues &values, const RowVersion &read);
    bool remove(const QString &code);

    QString lastError() const { return mError; }
    // Why the last write failed.
    SqlFailure failure() const { return mFailure; }

private:
    bool bindValues(const RegisterValues &values, SqlParams &params);
    bool run(const SqlText &sql, const SqlParams &params, bool needsRow);

    SqlConnection &mConn;
    const RegisterTable &mTable;
    bool mInTransaction;
    QString mError;
    SqlFailure mFailure = SqlFailure::None;
};
