#include "app/quitquestion.h"

#include "platform/local/sqlitebackup.h"
#include "platform/messages.h"
#include "platform/text/paths.h"

#include <QDir>

namespace {

// A path that a message box keeps on one line: a word joiner between its
// characters, since the line breaking would otherwise break after a "/" or
// "-" and leave "/home/" alone at the end of a line.
QString unbroken(const QString &path)
{
    QString out;
    out.reserve(path.size() * 2);
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (i > 0 && !path.at(i).isLowSurrogate())
            out += QChar(0x2060);
        out += path.at(i);
    }
    return out;
}

} // namespace

namespace QuitQuestion {

QString backupPath(const QString &appPath, const QDate &today)
{
    return Paths::join(appPath, QStringLiteral("backup\\data%1.s3db").arg(today.day()));
}

bool confirm(const QString &langque, const QString &appPath, const QDate &today)
{
    const bool thai = langque == QLatin1String("0");
    if (!thai && langque != QLatin1String("1"))
        return true;
    if (!Messages::ask(thai ? QStringLiteral("ต้องการเลิกการทำงาน ?")
                            : QStringLiteral("To Close the program Yes/No ?")))
        return false;

    // The question names where the copy really goes.
    const QString pattern =
        unbroken(QDir::toNativeSeparators(Paths::join(appPath, QStringLiteral("backup\\dataxx.s3db"))));
    const QString offer =
        thai ? QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ %1 "
                              "อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ ")
                   .arg(pattern)
             : QStringLiteral(
                   "Backup data now Yes/No ? (for SQlite Database only) data store at %1  ( xx = date ) "
                   "When restore must delete xx. ")
                   .arg(pattern);
    if (!Messages::ask(offer))
        return true;

    QString error;
    QDir().mkpath(Paths::join(appPath, QStringLiteral("backup")));
    if (backupSqliteDatabase(Paths::join(appPath, QStringLiteral("data.s3db")), backupPath(appPath, today),
                             &error))
        return true;
    const QString target = unbroken(QDir::toNativeSeparators(backupPath(appPath, today)));
    return Messages::ask(
        thai ? QStringLiteral("สำรองข้อมูลไปที่ %1 ไม่สำเร็จ (%2) ต้องการเลิกการทำงานหรือไม่ ?").arg(target, error)
             : QStringLiteral("Backup to %1 failed (%2). Close the program anyway Yes/No ?")
                   .arg(target, error));
}

} // namespace QuitQuestion
