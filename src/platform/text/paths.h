#pragma once

#include <QString>

// File names are written the way the system always wrote them, folder and
// name joined with "\" ("picture\" + code + ".jpg"). These helpers turn such
// names into paths of this platform.
namespace Paths {

// Replaces every "\" with the platform's separator.
QString native(const QString &name);
// `folder` (with or without a trailing separator) + `name`, with "\" turned
// into the platform's separator.
QString join(const QString &folder, const QString &name);

} // namespace Paths
