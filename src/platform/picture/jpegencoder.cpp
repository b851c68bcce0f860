/*
 * Compresses a QImage to JPEG bytes in memory with libjpeg, and draws a placeholder picture.
 * encodeJpeg brings the image to RGB888 and hands its rows to encode, then copies the malloc'ed
 * result and frees it. A fatal libjpeg error jumps back into encode, which turns it into false and
 * a message.
 */
#include "platform/picture/jpegerror.h"
#include "platform/picture/picture.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Compresses RGB888 rows; `out`/`outSize` receive a malloc'ed buffer.
bool encode(const QImage &rgb, int quality, unsigned char **out, unsigned long *outSize, char *message)
{
    jpeg_compress_struct cinfo;
    JpegError::Manager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = JpegError::install(err);
    // The first pass returns 0 and goes on; a fatal error comes back here with 1. It must stand
    // before the first libjpeg call, since onError jumps to this frame.
    if (setjmp(err.jump)) {
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&cinfo);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first; the quality follows because the defaults would
    // overwrite its tables.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // QImage pads rows to four bytes (5 pixels take 15 bytes but lie 16 apart), so each row is
        // fetched by its own address. libjpeg only reads it, which makes the const_cast
        // acceptable.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

namespace Picture {

QByteArray encodeJpeg(const QImage &image, int quality, QString *error)
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char *data = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    if (!encode(rgb, qBound(1, quality, 100), &data, &size, message)) {
        if (error)
            *error = QString::fromLatin1(message);
        return {};
    }
    QByteArray out(reinterpret_cast<const char *>(data), qsizetype(size));
    std::free(data);
    return out;
}

QImage placeholder(QSize size)
{
    // A light grey card with a darker head and shoulders, drawn pixel by
    // pixel so that no font or paint device is needed (the installer has no
    // screen).
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xe4, 0xe4, 0xe4));
    const QRgb figure = qRgb(0xa8, 0xa8, 0xa8);
    const double w = size.width(), h = size.height();
    // For 100 x 100 the head is a circle of radius 20 around (50, 36). The shoulders are an
    // ellipse around (50, 95) that rises 33 to y = 62, and the lower edge cuts it off.
    const double headX = w / 2, headY = h * 0.36, headR = std::min(w, h) * 0.2;
    const double shoulderY = h * 0.95, shoulderRx = w * 0.4, shoulderRy = h * 0.33;
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double hx = (x - headX) / headR, hy = (y - headY) / headR;
            const double sx = (x - headX) / shoulderRx, sy = (y - shoulderY) / shoulderRy;
            if (hx * hx + hy * hy <= 1 || sx * sx + sy * sy <= 1)
                line[x] = figure;
        }
    }
    return image;
}

} // namespace Picture
