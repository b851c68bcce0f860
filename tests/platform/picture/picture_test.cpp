#include "platform/picture/picture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

// A test picture: left half red, right half blue.
QImage twoColours(int w = 64, int h = 32)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    return img;
}

bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Writes a CMYK JPEG the way Adobe programs do (inverted values), through
// libjpeg itself: Qt cannot write one.
QByteArray cmykJpeg(int w, int h, const unsigned char inverted[4])
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(w) * 4);
    for (int x = 0; x < w; ++x)
        std::copy(inverted, inverted + 4, row.begin() + x * 4);
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    free(buffer);
    return out;
}

class PictureFiles : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, JpegDecodesThroughLibjpegWithItsColoursAndResolution)
{
    QImage source = twoColours();
    source.setDotsPerMeterX(qRound(300 / 0.0254));
    source.setDotsPerMeterY(qRound(300 / 0.0254));
    ASSERT_TRUE(source.save(path("product.jpg"), "JPG", 95));

    QString error;
    const QImage img = Picture::load(path("product.jpg"), &error);
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    EXPECT_EQ(img.size(), source.size());
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    EXPECT_TRUE(near(img.pixel(5, 16), qRgb(220, 20, 20)));
    EXPECT_TRUE(near(img.pixel(58, 16), qRgb(20, 20, 220)));
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 300, 1);
}

TEST_F(PictureFiles, FormatIsToldByContentNotByName)
{
    // A JPEG saved under the logo's BMP name, and a real BMP.
    ASSERT_TRUE(twoColours().save(path("jpeg-inside.jpg"), "JPG"));
    QFile::rename(path("jpeg-inside.jpg"), path("logo.bmp"));
    ASSERT_TRUE(twoColours(10, 10).save(path("real.bmp"), "BMP"));

    const QImage fromJpeg = Picture::load(path("logo.bmp"));
    EXPECT_EQ(fromJpeg.format(), QImage::Format_RGB888); // decoded by libjpeg
    const QImage bmp = Picture::load(path("real.bmp"));
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.size(), QSize(10, 10));
    EXPECT_EQ(bmp.pixel(1, 1), qRgb(220, 20, 20));
}

TEST_F(PictureFiles, GrayAndAdobeCmykJpegsGiveTheirColours)
{
    QImage gray(16, 16, QImage::Format_Grayscale8);
    gray.fill(QColor(100, 100, 100));
    ASSERT_TRUE(gray.save(path("gray.jpg"), "JPG", 95));
    const QImage g = Picture::load(path("gray.jpg"));
    EXPECT_EQ(g.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(g.pixel(8, 8)), 100, 4);

    const unsigned char red[4] = {255, 0, 0, 255}; // C=0 M=1 Y=1 K=0, stored inverted
    write("cmyk.jpg", cmykJpeg(16, 8, red));
    const QImage c = Picture::load(path("cmyk.jpg"));
    ASSERT_FALSE(c.isNull());
    EXPECT_TRUE(near(c.pixel(4, 4), qRgb(255, 0, 0))) << std::hex << c.pixel(4, 4);
}

TEST_F(PictureFiles, MissingOrDamagedPicturesGiveAnEmptyPictureAndAReason)
{
    const QByteArray jpegHead("\xFF\xD8\xFF\xE0", 4);
    write("empty.jpg", {});
    write("garbage.jpg", jpegHead + QByteArray(200, 'x'));
    write("notapicture.bmp", "hello, this is text");
    QByteArray truncated;
    {
        ASSERT_TRUE(twoColours(200, 200).save(path("whole.jpg"), "JPG"));
        QFile f(path("whole.jpg"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        truncated = f.read(f.size() / 3);
    }
    write("truncated.jpg", truncated);

    struct Case
    {
        const char *file;
        bool image; // a picture comes back (libjpeg fills the rows of a cut file)
    };
    const Case cases[] = {
        {"no-such-file.jpg", false}, {"empty.jpg", false},    {"garbage.jpg", false},
        {"notapicture.bmp", false},  {"truncated.jpg", true},
    };
    for (const Case &c : cases) {
        QString error;
        const QImage img = Picture::load(path(c.file), &error);
        EXPECT_EQ(!img.isNull(), c.image) << c.file;
        if (!c.image) {
            EXPECT_FALSE(error.isEmpty()) << c.file;
        }
    }
    EXPECT_TRUE(Picture::load(QString()).isNull());
}

TEST_F(PictureFiles, BackslashNamesOfTheSystemAreFound)
{
    ASSERT_TRUE(dir.path().size() > 0);
    QDir().mkpath(path("picture"));
    ASSERT_TRUE(twoColours().save(path("picture/P001.jpg"), "JPG"));
    EXPECT_FALSE(Picture::load(dir.path() + QStringLiteral("/picture\\P001.jpg")).isNull());
}

// A small JPEG whose frame header claims `claimed` pixels: the program's
// own 8 x 8 picture with the sides of its SOF0 marker rewritten.
QByteArray jpegClaiming(QSize claimed)
{
    QByteArray jpeg = Picture::encodeJpeg(twoColours(8, 8));
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    // marker, length (2), precision (1), height (2), width (2)
    jpeg[sof + 5] = char(claimed.height() >> 8);
    jpeg[sof + 6] = char(claimed.height() & 0xFF);
    jpeg[sof + 7] = char(claimed.width() >> 8);
    jpeg[sof + 8] = char(claimed.width() & 0xFF);
    return jpeg;
}

// A 24-bit BMP whose header claims `claimed` pixels, followed by a few bytes.
QByteArray bmpClaiming(QSize claimed)
{
    QByteArray bmp(54 + 64, '\0');
    const auto put = [&bmp](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, quint32(bmp.size()), 4);
    put(10, 54, 4); // pixels start after the headers
    put(14, 40, 4); // BITMAPINFOHEADER
    put(18, quint32(claimed.width()), 4);
    put(22, quint32(claimed.height()), 4);
    put(26, 1, 2);  // planes
    put(28, 24, 2); // bits per pixel
    return bmp;
}

// A file of a few hundred bytes may claim a picture of gigabytes: it is
// refused from its header, like a damaged file, with the reason; a picture
// at the limit still loads. (Qt's own readers refuse the largest claims by
// themselves; the limit is the same for every format.)
TEST_F(PictureFiles, PicturesClaimingMoreThanACameraPhotoAreRefused)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case refused[] = {
        {"huge.jpg", jpegClaiming({20000, 20000})},
        {"largest.jpg", jpegClaiming({65500, 65500})},
        {"wide.jpg", jpegClaiming({12001, 8})},
        {"many-pixels.jpg", jpegClaiming({11000, 11000})}, // 121 megapixels
        {"wide.bmp", bmpClaiming({13000, 10})},
        {"many-pixels.bmp", bmpClaiming({10500, 10500})},
    };
    for (const Case &c : refused) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
        EXPECT_LT(c.bytes.size(), 1024) << c.name;
        write(c.name, c.bytes);
        QString error;
        EXPECT_TRUE(Picture::load(path(c.name), &error).isNull()) << c.name;
        EXPECT_TRUE(error.contains("too large")) << c.name << ": " << error.toStdString();
    }

    ASSERT_TRUE(twoColours(Picture::MaxSide, 4).save(path("at-the-limit.jpg"), "JPG"));
    QString error;
    EXPECT_EQ(Picture::load(path("at-the-limit.jpg"), &error).size(), QSize(Picture::MaxSide, 4))
        << error.toStdString();
    ASSERT_TRUE(twoColours(4, Picture::MaxSide).save(path("tall.png"), "PNG"));
    EXPECT_EQ(Picture::load(path("tall.png"), &error).size(), QSize(4, Picture::MaxSide))
        << error.toStdString();
}

TEST(PictureLimits, SidesAndPixelCount)
{
    struct Case
    {
        QSize size;
        bool allowed;
    };
    const Case cases[] = {
        {{9504, 6336}, true},  {{12000, 8333}, true}, {{8333, 12000}, true},   {{10000, 10000}, true},
        {{12001, 100}, false}, {{100, 12001}, false}, {{10001, 10000}, false}, {{12000, 12000}, false},
        {{0, 0}, false},       {{1, 1}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Picture::sizeAllowed(c.size), c.allowed) << c.size.width() << " x " << c.size.height();
}

// What the program writes (the installer's placeholder) reads back through
// the same decoder, with its size and colours.
TEST(PictureEncoding, JpegWrittenByTheProgramReadsBack)
{
    const QImage source = twoColours(63, 31); // odd sizes: rows with padding
    QString error;
    const QByteArray jpeg = Picture::encodeJpeg(source, 90, &error);
    ASSERT_TRUE(Picture::looksLikeJpeg(jpeg)) << error.toStdString();
    const QImage back = Picture::decodeJpeg(jpeg, &error);
    ASSERT_EQ(back.size(), source.size()) << error.toStdString();
    EXPECT_TRUE(near(back.pixel(5, 15), qRgb(220, 20, 20)));
    EXPECT_TRUE(near(back.pixel(58, 15), qRgb(20, 20, 220)));

    EXPECT_TRUE(Picture::encodeJpeg(QImage(), 90, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    const QImage stand = Picture::decodeJpeg(Picture::encodeJpeg(Picture::placeholder({150, 200})));
    ASSERT_EQ(stand.size(), QSize(150, 200));
    EXPECT_TRUE(near(stand.pixel(2, 2), qRgb(0xe4, 0xe4, 0xe4), 12));   // the card
    EXPECT_TRUE(near(stand.pixel(75, 72), qRgb(0xa8, 0xa8, 0xa8), 12)); // the head
}

} // namespace
