#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Every file the program writes over an old one goes through here: the new
// content is written beside the old file, flushed and checked, and only then
// renamed over it. On a full disk or any other failure the old file stays as
// it was and `error` receives the reason. (QSaveFile alone reports a commit
// as good after a flush that failed, which leaves an empty file.)
namespace FileWrite {

bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same with the content read from `source` to its end, a chunk at a time.
bool replaceFrom(const QString &path, QIODevice &source, QString *error = nullptr);

} // namespace FileWrite
