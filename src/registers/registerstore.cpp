/*
 * Runs the single-row writes and the key lookup of one register table, taking the SQL from
 * RegisterTable and sending it over the caller's connection. An insert or update first turns the
 * box texts into parameters; like a delete, it then goes through one common runner, which adds the
 * optional transaction and records the failure. Each write clears the stored error before it
 * starts, while the lookup leaves it alone. Connection and table are held by reference and must
 * outlive the store.
 */
#include "registers/registerstore.h"

#include "core/inputchecks.h"
#include "platform/sql/sqlconnection.h"

RegisterStore::RegisterStore(SqlConnection &connection, const RegisterTable &table, bool inTransaction)
    : mConn(connection), mTable(table), mInTransaction(inTransaction)
{
}

bool RegisterStore::codeExists(const QString &code)
{
    const QVariant hit = mConn.scalar(mTable.keyCheckSql(), {{QStringLiteral("m_cust_no"), code}});
    return hit.isValid();
}

bool RegisterStore::bindValues(const RegisterValues &values, SqlParams &params)
{
    for (const RegisterColumn &c : mTable.written()) {
        const QString text = values.value(c.name);
        if (!c.numeric) {
            // Empty boxes reach the table as empty text, never as NULL.
            params.set(RegisterTable::paramName(c.name), text.isNull() ? QStringLiteral("") : text);
            continue;
        }
        // A box of spaces alone binds 0.0 without being parsed; text that gives no number stops
        // the save here, before a transaction is begun or any SQL runs.
        const std::optional<double> number = text.trimmed().isEmpty() ? 0.0 : numberFromText(text);
        if (!number) {
            mError = QStringLiteral("%1: not a number: %2").arg(c.name, text);
            mFailure = SqlFailure::NotANumber;
            return false;
        }
        params.set(RegisterTable::paramName(c.name), *number);
    }
    return true;
}

bool RegisterStore::run(const SqlText &sql, const SqlParams &params, bool needsRow)
{
    if (mInTransaction && !mConn.begin()) {
        mError = mConn.lastError();
        mFailure = mConn.failure();
        return false;
    }
    // Starts at -1 so that a count left unset is not taken for "no row matched".
    int rows = -1;
    const bool ran = mConn.exec(sql, params, &rows);
    // Only update() asks for a row: an insert or delete passes false, so deleting a code that is
    // already gone succeeds.
    if (!ran || (needsRow && rows == 0)) {
        mError = ran ? QStringLiteral("the row is no longer there") : mConn.lastError();
        mFailure = ran ? SqlFailure::RowGone : mConn.failure();
        if (mInTransaction)
            mConn.rollback();
        return false;
    }
    if (mInTransaction && !mConn.commit()) {
        // The error is read before the rollback, which is another call on the same connection.
        mError = mConn.lastError();
        mFailure = mConn.failure();
        mConn.rollback();
        return false;
    }
    return true;
}

bool RegisterStore::insert(const RegisterValues &values)
{
    mError.clear();
    mFailure = SqlFailure::None;
    SqlParams params;
    return bindValues(values, params) && run(mTable.insertSql(), params, false);
}

bool RegisterStore::update(const QString &oldCode, const RegisterValues &values)
{
    return update(oldCode, values, RowVersion());
}

bool RegisterStore::update(const QString &oldCode, const RegisterValues &values, const RowVersion &read)
{
    mError.clear();
    mFailure = SqlFailure::None;
    SqlParams params;
    if (!bindValues(values, params))
        return false;
    // The old key has a parameter of its own beside the new code, so the row of "A1" can be given
    // the code "A2".
    params.set(QStringLiteral("mold_no"), oldCode);
    SqlText sql = mTable.updateSql();
    // An empty version leaves the key as the only condition, as in the overload without `read`.
    if (!read.isEmpty())
        sql << QStringLiteral("  and ") + read.condition(params);
    if (run(sql, params, true))
        return true;
    // Nothing matched: the row is there but no longer as it was read.
    if (mFailure == SqlFailure::RowGone && !read.isEmpty() && codeExists(oldCode)) {
        // run() can tell only that no row matched. Finding the old code still there means the
        // extra condition failed; if the lookup finds nothing, RowGone stands.
        mFailure = SqlFailure::RowChanged;
        mError = QStringLiteral("the row was changed by another desk");
    }
    return false;
}

bool RegisterStore::remove(const QString &code)
{
    mError.clear();
    mFailure = SqlFailure::None;
    return run(mTable.deleteSql(), {{RegisterTable::paramName(mTable.codeColumn()), code}}, false);
}
