/*
 * Reads and writes whole files as UTF-8 text, leaving the replacement of the old file to
 * FileWrite.
 */
#include "platform/text/textfile.h"

#include "platform/text/filewrite.h"

#include <QFile>

namespace TextFile {

std::optional<QString> read(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    // Bytes that are not UTF-8 do not count as a failure; fromUtf8() puts replacement characters
    // in their place.
    return QString::fromUtf8(f.readAll());
}

bool write(const QString &path, const QString &text, QString *error)
{
    return FileWrite::replace(path, text.toUtf8(), error);
}

} // namespace TextFile
