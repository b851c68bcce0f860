/*
 * Copies an SQLite database by letting SQLite write a compacted copy into a ".part" file beside
 * the target and then renaming it into place. The target is touched only by that last rename, and
 * a failure after the part file is created removes it again.
 */
#include "platform/local/sqlitebackup.h"

#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqliteextension.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

bool backupSqliteDatabase(const QString &source, const QString &target, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("%1: No such file").arg(source));

    // An empty file of the owner only, which SQLite fills.
    const QString part = target + QStringLiteral(".part");
    // A leftover must go first: VACUUM INTO refuses a file that is not empty, and the owner-only
    // permissions apply when the file is created.
    QFile::remove(part);
    {
        QFile empty(part);
        if (!empty.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(empty.errorString());
    }
    bool copied = false;
    QString why;
    {
        SqlConnection db;
        // The copy rebuilds the tables and indexes, so it needs the collation
        // the name columns are declared with.
        copied = db.openSqliteFile(source, true) && SqliteExtension::load(db.database(), &why) &&
                 db.exec(SqlText("vacuum into :target"), {{"target", QFileInfo(part).absoluteFilePath()}});
        // A failed extension load may have filled in its own reason; otherwise the connection's
        // last error is taken, before close().
        if (!copied && why.isEmpty())
            why = db.lastError();
        db.close();
    }
    if (copied && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (copied)
        why = QStringLiteral("%1: cannot replace the old copy").arg(target);
    QFile::remove(part);
    return fail(why);
}
