#pragma once

#include "app/globals.h"

class SqlConnection;

// Reads the columns of the settings row that the program keeps for the whole
// run, from the first row " select * from tarnsys " returns. An empty table
// gives empty settings.
SystemSettings readStartupSettings(SqlConnection &db);
