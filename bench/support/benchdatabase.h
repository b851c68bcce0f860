#pragma once

#include <QString>

// A fresh business database for a benchmark: on SQLite a file in `folder`,
// on PostgreSQL the database `name` (dropped and made again) on the server
// that KADRILO_PG_PORT, _USER and _PASSWORD name. The connection string, or
// an empty one when no server is named or it cannot make the database.
// It also points the SQL layer at the build's SQLite extension.
QString freshBenchDatabase(bool postgres, const QString &folder, const QString &name);

// The folder of the schema scripts for the backend: ".../db/postgres/" or ".../db/sqlite/".
QString benchSchemaFolder(bool postgres);

// Resident memory of the process in bytes (0 where /proc cannot tell).
qint64 residentBytes();
