/*
 * Makes and checks yescrypt password hashes through libxcrypt. make() hashes with a newly
 * generated setting and verify() with the stored hash as the setting, both by way of hashWith(),
 * where a failure becomes an empty string.
 */
#include "platform/security/passwordhash.h"

#include <crypt.h>
#include <cstring>
#include <memory>

namespace {

// Compares without an early exit, so the time taken does not tell how much
// of a guess was right.
bool sameText(const char *a, const char *b)
{
    const size_t la = std::strlen(a), lb = std::strlen(b);
    unsigned char diff = la == lb ? 0 : 1;
    for (size_t i = 0; i < la && i < lb; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QString hashWith(const QString &password, const char *setting)
{
    // crypt_data takes tens of kilobytes, too much to put on the stack lightly.
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const QByteArray phrase = password.toUtf8();
    const char *out = crypt_r(phrase.constData(), setting, data.get());
    QString result;
    if (out && out[0] != '*')
        result = QString::fromLatin1(out);
    std::memset(data.get(), 0, sizeof(crypt_data));
    return result;
}

} // namespace

namespace PasswordHash {

QString make(const QString &password)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // Null with a length of 0 lets the library fetch the salt's random bytes itself, and a count
    // of 0 picks its default cost.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting))
        return {};
    return hashWith(password, setting);
}

bool verify(const QString &password, const QString &stored)
{
    if (!isHash(stored))
        return false;
    const QByteArray setting = stored.toLatin1();
    // A stored hash begins with its own parameters and salt, so the same password hashed with it
    // as the setting gives the same string again.
    const QString again = hashWith(password, setting.constData());
    return !again.isEmpty() && sameText(again.toLatin1().constData(), setting.constData());
}

bool isHash(const QString &stored)
{
    if (!stored.startsWith(QLatin1String("$y$")))
        return false;
    const QByteArray s = stored.toLatin1();
    return crypt_checksalt(s.constData()) == CRYPT_SALT_OK;
}

} // namespace PasswordHash
