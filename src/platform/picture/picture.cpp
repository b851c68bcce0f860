#include "platform/picture/picture.h"

#include "platform/text/paths.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace Picture {

QImage load(const QString &fileName, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (fileName.trimmed().isEmpty())
        return fail(QStringLiteral("no file name"));
    QFile file(Paths::native(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return fail(QStringLiteral("empty file"));
    if (looksLikeJpeg(data))
        return decodeJpeg(data, error);

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    return image;
}

} // namespace Picture
