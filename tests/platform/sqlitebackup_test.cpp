/*
 * Runs backupSqliteDatabase on real files in a temporary folder and judges it by what the target
 * holds afterwards. The first two tests fill a source through one connection, back it up and read
 * the copy through another. The last one gives a source that does not exist and checks that the
 * file already at the target keeps its bytes.
 */
#include "platform/local/sqlitebackup.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqliteextension.h"
#include "support/printqstring.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opens its own connection on each call, so it sees what is in the file and not the state of a
// writer. The marker entry keeps a file that cannot be opened apart from a table without rows.
QStringList names(const QString &database)
{
    SqlConnection db;
    QStringList out;
    if (!db.openSqliteFile(database, true))
        return {QStringLiteral("<cannot open>")};
    DataSet rows(db);
    if (rows.open(SqlText("select name from t order by name")))
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value("name").toString();
    return out;
}

TEST(SqliteBackup, CopiesTheCommittedStateWhileAnotherConnectionWrites)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("data.s3db"), target = dir.filePath("data7.s3db");
    SqlConnection desk;
    ASSERT_TRUE(desk.openSqliteFile(source));
    ASSERT_TRUE(desk.exec(SqlText("create table t (name varchar(20))")));
    ASSERT_TRUE(desk.exec(SqlText("insert into t (name) values ('saved')")));
    // This transaction stays open during the first backup, so 'half-way' is written but not
    // committed and must be missing from that copy. The second backup runs after the commit and
    // must hold both rows.
    ASSERT_TRUE(desk.begin());
    ASSERT_TRUE(desk.exec(SqlText("insert into t (name) values ('half-way')")));

    QString error;
    ASSERT_TRUE(backupSqliteDatabase(source, target, &error)) << error.toStdString();
    ASSERT_TRUE(desk.commit());
    EXPECT_EQ(names(target), QStringList{"saved"});
    // Readable by its owner only, like the database itself.
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // The mask leaves zero only if all four bits are clear: mode 0600 passes, 0640 would leave
    // ReadGroup.
    EXPECT_FALSE(QFileInfo(target).permissions() & others);
    EXPECT_TRUE(QFileInfo(target).permissions() & QFileDevice::ReadOwner);

    // The next copy replaces the old one.
    ASSERT_TRUE(backupSqliteDatabase(source, target, &error)) << error.toStdString();
    EXPECT_EQ(names(target), (QStringList{"half-way", "saved"}));
    EXPECT_FALSE(QFileInfo::exists(target + ".part"));
}

TEST(SqliteBackup, CopiesNamesDeclaredWithTheThaiCollationAndTheirIndex)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("data.s3db"), target = dir.filePath("data7.s3db");
    {
        SqlConnection desk;
        ASSERT_TRUE(desk.openOdbc(QStringLiteral("DRIVER=SQLite3;Database=%1;Timeout=3000").arg(source)));
        ASSERT_TRUE(desk.exec(SqlText("create table t (name varchar(20) collate thai)")));
        ASSERT_TRUE(desk.exec(SqlText("create index ix_t_name on t (name)")));
        for (const char *name : {"นาย", "เด็กหญิง", "กมล"})
            ASSERT_TRUE(
                desk.exec(SqlText("insert into t (name) values (:n)"), {{"n", QString::fromUtf8(name)}}));
    }
    QString error;
    ASSERT_TRUE(backupSqliteDatabase(source, target, &error)) << error.toStdString();

    SqlConnection copy;
    ASSERT_TRUE(copy.openSqliteFile(target, true));
    // Must come before the check and the sorted query: both compare names by the thai collation,
    // which a plain Qt connection lacks.
    ASSERT_TRUE(SqliteExtension::load(copy.database(), &error)) << error.toStdString();
    EXPECT_EQ(copy.scalar(SqlText("pragma integrity_check")).toString(), "ok");
    DataSet rows(copy);
    ASSERT_TRUE(rows.open(SqlText("select name from t order by name"))) << rows.lastError().toStdString();
    QStringList names;
    for (rows.first(); !rows.eof(); rows.next())
        names << rows.value("name").toString();
    // Thai order sorts เด็กหญิง under its consonant ด, before น. Binary order would put it last,
    // since the leading vowel เ (U+0E40) is above น (U+0E19).
    EXPECT_EQ(names, (QStringList{"กมล", "เด็กหญิง", "นาย"}));
}

TEST(SqliteBackup, AFailureKeepsTheOldCopyAndTellsWhy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("data7.s3db");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old copy");
    old.close();
    QString error;
    EXPECT_FALSE(backupSqliteDatabase(dir.filePath("missing.s3db"), target, &error));
    EXPECT_TRUE(error.contains("missing.s3db")) << error.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old copy");
    EXPECT_FALSE(
        backupSqliteDatabase(dir.filePath("missing.s3db"), dir.filePath("no/folder/x.s3db"), &error));
}

} // namespace
