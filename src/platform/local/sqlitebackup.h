#pragma once

#include <QString>

// A consistent copy of an SQLite database file, made by SQLite itself
// (VACUUM INTO) while other connections may have it open: the copy holds
// the last committed state, never a file caught half-way through a write.
// The copy is made beside `target`, readable by its owner only, and renamed
// over it when complete; on failure `target` is left as it was and `error`
// receives the reason.
bool backupSqliteDatabase(const QString &source, const QString &target, QString *error = nullptr);
