#pragma once

#include <QDate>
#include <QString>

// What closing the main window asks, and the copy of the single-file
// database it offers: "data.s3db" of the application folder into its
// "backup" folder as "data" + day of the month + ".s3db", so that one
// month's copies rotate over at most 31 files.
namespace QuitQuestion {

QString backupPath(const QString &appPath, const QDate &today);

// Runs the questions for the report language flag `langque` and makes the
// backup when asked. True when the program may end. A failed copy is told
// with its reason and the user chooses whether to quit anyway.
bool confirm(const QString &langque, const QString &appPath, const QDate &today);

} // namespace QuitQuestion
