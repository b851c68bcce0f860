/*
 * Streams a source into a QSaveFile, which collects the bytes in a temporary file and renames it
 * over the target on commit. A failure before the commit goes through one lambda that reports the
 * reason and cancels. replace() wraps its bytes in a QBuffer and takes the same path.
 */
#include "platform/text/filewrite.h"

#include <QBuffer>
#include <QSaveFile>

namespace FileWrite {

bool replaceFrom(const QString &path, QIODevice &source, QString *error)
{
    QSaveFile target(path);
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        target.cancelWriting();
        return false;
    };
    if (!target.open(QIODevice::WriteOnly))
        return fail(target.errorString());
    qint64 written = 0;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty()) {
            // An empty chunk is either an end that only the read revealed or a read error; atEnd()
            // tells them apart.
            if (source.atEnd())
                break;
            return fail(source.errorString());
        }
        if (target.write(chunk) != chunk.size())
            return fail(target.errorString());
        written += chunk.size();
    }
    // The buffered tail reaches the disk here; a full disk shows at the
    // latest now, or as a file shorter than what was written.
    if (!target.flush() || target.error() != QFileDevice::NoError)
        return fail(target.errorString());
    if (target.size() != written)
        return fail(QStringLiteral("No space left on device"));
    if (!target.commit()) {
        if (error)
            *error = target.errorString();
        return false;
    }
    return true;
}

bool replace(const QString &path, const QByteArray &bytes, QString *error)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    return replaceFrom(path, source, error);
}

} // namespace FileWrite
