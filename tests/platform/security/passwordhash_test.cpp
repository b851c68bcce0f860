/*
 * Checks that a password hash made by PasswordHash accepts the password it came from, Thai letters
 * included, and that stored values which are no hash are refused.
 */
#include "platform/security/passwordhash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, MatchesOnlyItsOwnPassword)
{
    const QString thai = QStringLiteral("รหัสผ่าน 123");
    const QString hash = PasswordHash::make(thai);
    ASSERT_TRUE(PasswordHash::isHash(hash)) << hash.toStdString();
    EXPECT_FALSE(hash.contains(thai));
    EXPECT_TRUE(PasswordHash::verify(thai, hash));
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("รหัสผ่าน 124"), hash));
    EXPECT_FALSE(PasswordHash::verify(QString(), hash));
    // A fresh salt each time: the same password never gives the same hash.
    const QString again = PasswordHash::make(thai);
    EXPECT_NE(again, hash);
    EXPECT_TRUE(PasswordHash::verify(thai, again));
}

TEST(PasswordHash, OldClearValuesAreNotHashesAndNeverMatch)
{
    // The last two open with dollar fields as crypt strings do, so isHash has to look past the
    // opening. Each value is also tried as its own password: equal text must not count as a match.
    for (const QString &stored : {QString(), QStringLiteral("secret"), QStringLiteral("$1$abc$def"),
                                  QStringLiteral("$y$not a hash")}) {
        EXPECT_FALSE(PasswordHash::isHash(stored)) << stored.toStdString();
        EXPECT_FALSE(PasswordHash::verify(stored, stored)) << stored.toStdString();
    }
}

} // namespace
