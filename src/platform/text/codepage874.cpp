/*
 * Converts between UTF-8 and CP874 through one iconv helper that takes the whole input in a single
 * call.
 */
#include "platform/text/codepage874.h"

#include <cerrno>
#include <iconv.h>

namespace {

std::optional<QByteArray> convert(const char *to, const char *from, const QByteArray &in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray out;
    // Four bytes for one is more than enough: a Thai character grows from one CP874 byte to three
    // in UTF-8. The 16 keeps the buffer non-empty for empty input.
    out.resize(in.size() * 4 + 16);
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return std::nullopt;
    // dstLeft is the unused room: 3 bytes in give a 28-byte buffer, and 19 left over mean 9 were
    // written.
    out.resize(out.size() - qsizetype(dstLeft));
    return out;
}

} // namespace

namespace Cp874 {

std::optional<QByteArray> encode(const QString &text)
{
    return convert("CP874", "UTF-8", text.toUtf8());
}

std::optional<QString> decode(const QByteArray &bytes)
{
    auto utf8 = convert("UTF-8", "CP874", bytes);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

} // namespace Cp874
