#pragma once

#include "platform/sql/sqlfailure.h"

#include <QString>
#include <optional>

// The branch code of this installation, kept in table branch of the local
// file "data_dunmere.abs" (the order import reads it there).
namespace BranchCode {

// The trimmed BRANCH of the first row; nullopt with `error` set when the
// file is missing or cannot be read.
std::optional<QString> read(const QString &appPath, QString *error = nullptr);

// Sets BRANCH of every row to the trimmed `code`. A missing file is an
// error (it is never created empty), and so is a table without a row;
// `failure` tells why in the words shown to the user.
bool write(const QString &appPath, const QString &code, QString *error = nullptr,
           SqlFailure *failure = nullptr);

// Shown when a save failed: the failure message with its reason.
QString saveFailedMessage(SqlFailure failure, const QString &detail);

// Shown after a save; the code takes effect at the next start.
QString savedMessage(const QString &code);

} // namespace BranchCode
