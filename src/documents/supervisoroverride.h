#pragma once

#include <QString>
#include <optional>

class SqlConnection;

// The supervisor override of the sales window: a user who holds the right
// to change document lines (ac9 = 1) unlocks line editing by name and
// password, without logging in.
namespace SupervisorOverride {

// True when `user` exists, `password` verifies against its stored hash and
// it holds the line right; false for any of them failing (one message
// covers all); nullopt when the select fails.
std::optional<bool> allows(SqlConnection &db, const QString &user, const QString &password);

// "ไม่พบข้อมูลผู้มีอำนาจนี้..."
QString refusedText();

} // namespace SupervisorOverride
