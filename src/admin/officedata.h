#pragma once

#include "core/settingsrow.h"

#include <QString>

class SqlConnection;

// The saves of the office data window: the business name, tax number and
// address that every printed document shows, and the office number.
namespace OfficeDataSave {

enum class Outcome
{
    Refused, // no business name: nothing written
    Failed,  // the update failed: nothing changed
    Changed, // another desk changed the row since it was read: nothing
             // written; the window shows the stored row
    Saved,   // written; the program must end now
};

// Writes the office columns of `row`, with OF_NO and OF_BRANCH both set to
// `officeNo` (the current office of this installation, never the office
// number box), while the stored row still holds what `row.read` holds of
// those columns. Shows the refusal, the failure with its reason, or the
// program-end message.
Outcome save(SqlConnection &db, SettingsRow row, const QString &officeNo);

// "Make this the current office": OF_NO and OfficeNo := the trimmed
// `typed`. Shows the failure message when the update fails.
bool setCurrentOffice(SqlConnection &db, const QString &typed, int ofId);

QString noNameMessage();

} // namespace OfficeDataSave
