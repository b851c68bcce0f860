/*
 * Folds to lower case both when making and when verifying a hash, so the two stay comparable;
 * stored text that is no hash is compared directly.
 */
#include "admin/userpasswords.h"

#include "platform/security/passwordhash.h"

namespace UserPasswords {

QString hash(const QString &typed)
{
    return PasswordHash::make(typed.toLower());
}

Match check(const QString &typed, const QString &stored)
{
    if (PasswordHash::isHash(stored))
        return PasswordHash::verify(typed.toLower(), stored) ? Match::Hashed : Match::No;
    return typed.compare(stored, Qt::CaseInsensitive) == 0 ? Match::Clear : Match::No;
}

} // namespace UserPasswords
