/*
 * Answers one question with a single select, whether a user may unlock line editing, and supplies
 * the one refusal text that covers every cause of a no.
 */
#include "documents/supervisoroverride.h"

#include "platform/security/passwordhash.h"
#include "platform/sql/dataset.h"

namespace SupervisorOverride {

std::optional<bool> allows(SqlConnection &db, const QString &user, const QString &password)
{
    DataSet set(db);
    if (!set.open(SqlText(" select passwd, ac9 from market where usrname = :pusrname "),
                  {{QStringLiteral("pusrname"), user}}))
        return std::nullopt;
    if (set.isEmpty())
        return false;
    // The right is tested first, so the password is verified only for a user whose ac9 is 1.
    return set.value(QStringLiteral("ac9")).toInt() == 1 &&
           PasswordHash::verify(password, set.text(QStringLiteral("passwd")));
}

QString refusedText()
{
    return QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...");
}

} // namespace SupervisorOverride
