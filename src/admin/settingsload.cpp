/*
 * Reads into an optional first, so a failed read never half fills the caller's row.
 */
#include "admin/settingsload.h"

#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"

void reloadSettingsRow(SqlConnection &db, SettingsRow &row)
{
    QString error;
    if (auto read = readSettingsRow(db, &error))
        row = *read;
    else if (db.isOpen())
        Messages::error(error);
}
