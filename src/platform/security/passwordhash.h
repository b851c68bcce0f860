#pragma once

#include <QString>

// Salted password hashes in the self-describing form of the system's own
// passwords (libxcrypt, yescrypt: "$y$..."). The clear text is never kept:
// callers pass it in and drop it.
namespace PasswordHash {

// A new hash with a fresh random salt; empty when hashing failed.
QString make(const QString &password);
// True when `stored` is a hash made by make() and `password` matches it.
bool verify(const QString &password, const QString &stored);
// True when `stored` has the form of a hash (as opposed to an old clear value).
bool isHash(const QString &stored);

} // namespace PasswordHash
