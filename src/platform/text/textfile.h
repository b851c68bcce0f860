#pragma once

#include <QString>
#include <optional>

// The folder's small text files (provider number, branch code, cash-drawer
// port, application folder) are read whole.
namespace TextFile {

// The whole content as UTF-8, or nullopt with `error` set to the system's
// reason ("No such file or directory").
std::optional<QString> read(const QString &path, QString *error = nullptr);
// Writes `text` as the whole content, replacing the file atomically.
bool write(const QString &path, const QString &text, QString *error = nullptr);

} // namespace TextFile
