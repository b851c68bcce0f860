#include "platform/picture/picture.h"

#include "platform/text/paths.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// What Qt's readers may allocate for one picture, in megabytes: the largest
// allowed picture at four bytes a pixel, with some room for the reader's own
// buffers. It stops a reader whose format gives no size before decoding.
constexpr int QtAllocationLimitMb = int(Picture::MaxPixels * 4 / (1024 * 1024)) + 64;

} // namespace

namespace Picture {

bool sizeAllowed(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxSide && size.height() <= MaxSide &&
           qint64(size.width()) * size.height() <= MaxPixels;
}

QString tooLargeReason(QSize size)
{
    return QStringLiteral("picture too large: %1 x %2 pixels (at most %3 on a side and %4 megapixels)")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxSide)
        .arg(MaxPixels / 1'000'000);
}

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
    reader.setAllocationLimit(QtAllocationLimitMb);
    // Most formats tell their size from the header alone; check it before
    // any pixel is decoded.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !sizeAllowed(claimed))
        return fail(tooLargeReason(claimed));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    if (!sizeAllowed(image.size()))
        return fail(tooLargeReason(image.size()));
    return image;
}

} // namespace Picture
