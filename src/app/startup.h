#pragma once

#include "platform/sql/sqlfailure.h"

#include <QString>

// What the main window's creation learns before the first window opens: the
// application folder from "app_path.txt" in the working folder, the provider
// number, the connection string from the control database, the branch code,
// the cash-drawer port and the settings row. Everything goes into the
// globals (see globals.h); failures are told through the message seam.
struct StartupResult
{
    enum Outcome {
        Ready, // connected, settings read
        FilesUnreadable, // a folder file or the control database could not be read: the rest was skipped
        EndProgram, // the database is not usable: the program must end now
    };
    Outcome outcome = Ready;
    bool englishCaptions = false; // LANGQUE "1"
};

// Runs the start-up steps in their order. `workingFolder` is where
// "app_path.txt" is looked for.
StartupResult runStartup(const QString &workingFolder);

// The application folder from the content of "app_path.txt": the content as
// it stands, less one trailing line break (editors end their files with one).
QString appPathFromFile(const QString &content);

// The second line of the message that ends start-up: what failed (the file
// is missing, the server cannot be reached) and the driver's words for it.
QString startupFailureReason(SqlFailure failure, const QString &detail);
