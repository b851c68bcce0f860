#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pictures by file name: product and student pictures, the logo, the help
// pictures. JPEG files are decoded with libjpeg (the system's listed
// dependency for pictures), every other format through Qt's image readers.
// The format is told by the file's first bytes, not by its name, so a
// "logo.bmp" that holds a JPEG still loads.
//
// A missing, unreadable or damaged file gives a null image and never stops
// the caller: a layout whose logo is missing prints without it. So does a
// picture whose header claims more pixels than a camera photo has: a file
// of a few hundred bytes may claim 20000 x 20000 pixels, which would take
// gigabytes to decode.
namespace Picture {

// The largest picture that is decoded: no side over 12,000 pixels and no
// more than 100 megapixels in all (a 60-megapixel camera gives 9504 x 6336).
constexpr int MaxSide = 12000;
constexpr qint64 MaxPixels = 100'000'000;
// True when a picture of `size` is within those limits.
bool sizeAllowed(QSize size);
// The reason given for a picture refused by its size.
QString tooLargeReason(QSize size);

// `fileName` may use the system's "\" joins ("picture\P001.jpg"). `error`,
// when given, receives the reason for a null image.
QImage load(const QString &fileName, QString *error = nullptr);

// Decodes JPEG data held in memory; null on damaged data.
QImage decodeJpeg(const QByteArray &data, QString *error = nullptr);

// True when `data` starts like a JPEG file (the SOI marker).
bool looksLikeJpeg(const QByteArray &data);

// The picture as JPEG file data (libjpeg, `quality` 1-100); empty with
// `error` set when it cannot be encoded.
QByteArray encodeJpeg(const QImage &image, int quality = 85, QString *error = nullptr);

// The stand-in of a missing picture ("temp.jpg"): a grey head and shoulders
// on a light grey card.
QImage placeholder(QSize size);

} // namespace Picture
