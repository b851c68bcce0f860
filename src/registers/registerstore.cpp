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
        const std::optional<double> number = text.trimmed().isEmpty() ? 0.0 : numberFromText(text);
        if (!number) {
            mError = QStringLiteral("%1: not a number: %2").arg(c.name, text);
            return false;
        }
        params.set(RegisterTable::paramName(c.name), *number);
    }
    return true;
}

bool RegisterStore::run(const SqlText &sql, const SqlParams &params, bool needsRow)
{
    mError.clear();
    if (mInTransaction && !mConn.begin()) {
        mError = mConn.lastError();
        return false;
    }
    int rows = -1;
    const bool ran = mConn.exec(sql, params, &rows);
    if (!ran || (needsRow && rows == 0)) {
        mError = ran ? QStringLiteral("the row is no longer there") : mConn.lastError();
        if (mInTransaction)
            mConn.rollback();
        return false;
    }
    if (mInTransaction && !mConn.commit()) {
        mError = mConn.lastError();
        mConn.rollback();
        return false;
    }
    return true;
}

bool RegisterStore::insert(const RegisterValues &values)
{
    SqlParams params;
    return bindValues(values, params) && run(mTable.insertSql(), params, false);
}

bool RegisterStore::update(const QString &oldCode, const RegisterValues &values)
{
    SqlParams params;
    if (!bindValues(values, params))
        return false;
    params.set(QStringLiteral("mold_no"), oldCode);
    return run(mTable.updateSql(), params, true);
}

bool RegisterStore::remove(const QString &code)
{
    return run(mTable.deleteSql(), {{RegisterTable::paramName(mTable.codeColumn()), code}}, false);
}
