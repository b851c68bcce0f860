/*
 * Reads and changes the branch code in a small local database. Both ways go through openLocal,
 * which refuses a missing file, and each call uses a connection of its own. Errors come back
 * through optional pointers, and the message functions turn the outcome of a save into text for
 * the user.
 */
#include "admin/branchcode.h"

#include "admin/settingsmessages.h"
#include "platform/local/localfiles.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/paths.h"

#include <QFileInfo>

namespace BranchCode {

namespace {

// Opening a missing SQLite file for writing would create an empty one
// without the branch table, which the order import then trips over.
bool openLocal(SqlConnection &db, const QString &appPath, QString *error, SqlFailure *failure = nullptr)
{
    const QString name = QString::fromLatin1(LocalFiles::OrderImportDatabase);
    const QString path = Paths::join(appPath, name);
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path);
        // Kept apart from other failures so that saveFailedMessage can give the user this reason.
        if (failure)
            *failure = SqlFailure::FileMissing;
        return false;
    }
    if (!LocalFiles::open(db, appPath, name, false)) {
        if (error)
            *error = db.lastError();
        if (failure)
            *failure = db.failure();
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> read(const QString &appPath, QString *error)
{
    SqlConnection db;
    // No SqlFailure is passed, so a reader gets the error text only.
    if (!openLocal(db, appPath, error))
        return std::nullopt;
    DataSet set(db);
    if (!set.open(SqlText(" select BRANCH from branch "))) {
        if (error)
            *error = set.lastError();
        return std::nullopt;
    }
    // An empty code comes back as an empty string, which is not the same as the nullopt of a
    // failure.
    return set.text(QStringLiteral("BRANCH")).trimmed();
}

bool write(const QString &appPath, const QString &code, QString *error, SqlFailure *failure)
{
    SqlConnection db;
    if (!openLocal(db, appPath, error, failure))
        return false;
    SqlText sql(" update branch ");
    sql << " set Branch = :pbranch_no ";
    int changed = 0;
    // The code is bound as a value, so a quote in it cannot break the statement. `changed`
    // receives the number of rows the update touched.
    if (!db.exec(sql, {{QStringLiteral("pbranch_no"), code.trimmed()}}, &changed)) {
        if (error)
            *error = db.lastError();
        if (failure)
            *failure = db.failure();
        return false;
    }
    // A table without its row would take the code nowhere.
    if (changed == 0) {
        // An update that meets no row still succeeds in SQL, so the count is the only sign that
        // nothing was stored.
        if (error)
            *error = QStringLiteral("table branch has no row");
        if (failure)
            *failure = SqlFailure::Other;
        return false;
    }
    return true;
}

QString saveFailedMessage(SqlFailure failure, const QString &detail)
{
    return withFailureReason(SettingsMessages::saveFailedShort(), failure, detail);
}

QString savedMessage(const QString &code)
{
    return QStringLiteral("คุณได้เลือกรหัสสาขา ") + code +
           QStringLiteral(" ให้เป็นสาขาหลักของการใช้งาน...ปิดโปรแกรมนี้แล้วเปิดใหม่ จึงจะมีผล...");
}

} // namespace BranchCode
