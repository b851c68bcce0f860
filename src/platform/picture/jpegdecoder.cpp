#include "platform/picture/jpegerror.h"
#include "platform/picture/picture.h"

#include <cstdlib>
#include <cstring>

// The pixels go into a malloc'ed buffer that a QImage adopts once libjpeg is
// done (see jpegerror.h for why nothing with a destructor lives here).

namespace {

struct Decoded
{
    unsigned char *pixels = nullptr; // RGB888 or Grayscale8 rows, 4-byte aligned
    int width = 0;
    int height = 0;
    int stride = 0;
    bool gray = false;
    int densityUnit = 0; // 1 dots per inch, 2 dots per cm
    int xDensity = 0;
    int yDensity = 0;
    char message[JMSG_LENGTH_MAX] = {};
    bool tooLarge = false; // the header claims more than Picture::sizeAllowed
};

// Adobe writes CMYK JPEGs inverted; that is what the pictures of office
// programs are, so read them that way.
void cmykRowToRgb(const unsigned char *in, unsigned char *out, int width)
{
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        const int k = in[3];
        out[0] = static_cast<unsigned char>(in[0] * k / 255);
        out[1] = static_cast<unsigned char>(in[1] * k / 255);
        out[2] = static_cast<unsigned char>(in[2] * k / 255);
    }
}

bool decode(const unsigned char *data, unsigned long size, Decoded *out)
{
    jpeg_decompress_struct cinfo;
    JpegError::Manager err;
    // Read after a longjmp, so it must not live in a register.
    unsigned char *volatile cmykRow = nullptr;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = JpegError::install(err);
    if (setjmp(err.jump)) {
        std::memcpy(out->message, err.message, sizeof out->message);
        out->message[sizeof out->message - 1] = 0;
        jpeg_destroy_decompress(&cinfo);
        std::free(out->pixels);
        std::free(cmykRow);
        out->pixels = nullptr;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // The header alone gives the size; refuse before any pixel buffer exists.
    // (libjpeg keeps both sides under 65536.)
    if (!Picture::sizeAllowed(QSize(int(cinfo.image_width), int(cinfo.image_height)))) {
        out->width = int(cinfo.image_width);
        out->height = int(cinfo.image_height);
        out->tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else if (cinfo.jpeg_color_space == JCS_GRAYSCALE)
        cinfo.out_color_space = JCS_GRAYSCALE;
    else
        cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);

    out->width = static_cast<int>(cinfo.output_width);
    out->height = static_cast<int>(cinfo.output_height);
    out->gray = cinfo.out_color_space == JCS_GRAYSCALE;
    out->stride = ((out->gray ? out->width : out->width * 3) + 3) & ~3;
    out->densityUnit = cinfo.density_unit;
    out->xDensity = cinfo.X_density;
    out->yDensity = cinfo.Y_density;
    out->pixels = static_cast<unsigned char *>(std::malloc(size_t(out->stride) * size_t(out->height)));
    if (cmyk)
        cmykRow = static_cast<unsigned char *>(std::malloc(size_t(out->width) * 4));
    if (!out->pixels || (cmyk && !cmykRow)) {
        std::snprintf(out->message, sizeof out->message, "out of memory");
        jpeg_destroy_decompress(&cinfo);
        std::free(out->pixels);
        std::free(cmykRow);
        out->pixels = nullptr;
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char *row = out->pixels + size_t(cinfo.output_scanline) * size_t(out->stride);
        JSAMPROW target = cmyk ? static_cast<unsigned char *>(cmykRow) : row;
        jpeg_read_scanlines(&cinfo, &target, 1);
        if (cmyk)
            cmykRowToRgb(cmykRow, row, out->width);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::free(cmykRow);
    return true;
}

void freePixels(void *pixels)
{
    std::free(pixels);
}

} // namespace

namespace Picture {

bool looksLikeJpeg(const QByteArray &data)
{
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

QImage decodeJpeg(const QByteArray &data, QString *error)
{
    Decoded d;
    if (!decode(reinterpret_cast<const unsigned char *>(data.constData()),
                static_cast<unsigned long>(data.size()), &d)) {
        if (error)
            *error = d.tooLarge ? tooLargeReason(QSize(d.width, d.height)) : QString::fromLatin1(d.message);
        return {};
    }
    QImage image(d.pixels, d.width, d.height, d.stride,
                 d.gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888, freePixels, d.pixels);
    if (d.densityUnit == 1 && d.xDensity > 0 && d.yDensity > 0) {
        image.setDotsPerMeterX(qRound(d.xDensity / 0.0254));
        image.setDotsPerMeterY(qRound(d.yDensity / 0.0254));
    } else if (d.densityUnit == 2 && d.xDensity > 0 && d.yDensity > 0) {
        image.setDotsPerMeterX(d.xDensity * 100);
        image.setDotsPerMeterY(d.yDensity * 100);
    }
    return image;
}

} // namespace Picture
