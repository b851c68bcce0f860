#pragma once

#include "core/settingsrow.h"

class SqlConnection;

// The (re)load of the settings row by a settings window: `row` takes the
// row as it stands now. When it cannot be read, `row` keeps what it held
// and the reason is shown, except on a connection that never opened (the
// window told that when it opened).
void reloadSettingsRow(SqlConnection &db, SettingsRow &row);
