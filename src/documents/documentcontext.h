#pragma once

#include "core/settingsrow.h"
#include "platform/sql/sqldialect.h"

#include <QString>

class SqlConnection;
class Transaction;

// What every request of the document engine runs with: the desk's own
// connection, the settings row as the window loaded it (prefixes, VAT type)
// and the provider number that picks the SQL dialect.
struct DocumentContext
{
    SqlConnection &db;
    SettingsRow settings;
    QString providerNo;
    // How long a write waits for another desk's lock before it gives up
    // with the LOCK message (PostgreSQL waits for ever by default; SQLite
    // takes the driver's Timeout from the connection string).
    int lockWaitMs = 5000;

    SqlDialect dialect() const
    {
        return SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Substr);
    }
    bool isPostgres() const { return dialect().code() == SqlDialect::Postgres; }
};

// Sets up a write transaction the guard has begun: false when it did not
// begin or the lock wait cannot be limited.
bool startWrite(const DocumentContext &ctx, Transaction &t);
