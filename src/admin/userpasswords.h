#pragma once

#include <QString>

// The rule for the passwords of the users table: a password is folded to
// lower case before it is hashed, so it matches whatever letter case it is
// typed in. Older rows hold the clear password; they match without regard to
// letter case and are then stored as a hash.
namespace UserPasswords {

QString hash(const QString &typed);

enum class Match { No, Hashed, Clear };
// Clear means the stored value was an old clear password that matched: the
// caller replaces it with hash(typed).
Match check(const QString &typed, const QString &stored);

} // namespace UserPasswords
