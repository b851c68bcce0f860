#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/shell.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/filewrite.h"
#include "platform/text/textfile.h"
#include "support/scriptedmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Writes on a full disk: the old file stays and the failure is told. The
// cases run inside a private mount namespace (unshare) on a tmpfs of 64 KiB
// that a filler file has filled; outside it, the test starts itself there.
namespace {

const char *const folderVariable = "KADRILO_FULL_DISK_DIR";

QString fullFolder()
{
    return QString::fromLocal8Bit(qgetenv(folderVariable));
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Leaves the tmpfs with no free block.
void fillDisk(const QString &folder)
{
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (fullFolder().isEmpty())
            GTEST_SKIP() << "runs inside the full-disk namespace";
        folder = fullFolder();
        oldFile = folder + "/App_Database.txt";
        ASSERT_TRUE(TextFile::write(oldFile, "3"));
        fillDisk(folder);
    }
    void TearDown() override { QFile::remove(folder + "/filler"); }

    QString folder, oldFile;
    const QByteArray big = QByteArray(256 * 1024, 'a');
};

TEST_F(FullDisk, ATextFileKeepsItsOldContent)
{
    QString error;
    EXPECT_FALSE(TextFile::write(oldFile, QString::fromLatin1(big), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(oldFile), "3");
    // A short text fails as well: the disk has no block left for it.
    EXPECT_FALSE(FileWrite::replace(oldFile, "4", &error));
    EXPECT_EQ(contentOf(oldFile), "3");
}

TEST_F(FullDisk, ACsvExportSaysItFailedAndKeepsTheOldFile)
{
    resetGlobals();
    G.setLanguageFlag("1");
    G.AppPath = folder + "/";
    QDir().mkpath(folder + "/CSV");
    const QString csv = folder + "/CSV/list.csv";
    QFile::remove(folder + "/filler");
    ASSERT_TRUE(TextFile::write(csv, "old"));
    fillDisk(folder);

    SqlConnection memory;
    ASSERT_TRUE(memory.openSqliteMemory());
    ASSERT_TRUE(memory.exec(SqlText("create table t (a varchar(200))")));
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(memory.exec(SqlText("insert into t (a) values (:a)"), {{"a", QString(150, 'b')}}));
    DataSet data(memory);
    ASSERT_TRUE(data.open(SqlText("select a from t")));
    ScriptedMessages messages;
    EXPECT_FALSE(ExportDataSetToText(QStringLiteral("CSV\\list.csv"), data));
    EXPECT_EQ(contentOf(csv), "old");
    ASSERT_FALSE(messages.shown().empty());
    resetGlobals();
}

// A student's new picture copied over the old one: the old picture stays
// whole. The new picture comes from outside the full disk and is small
// enough to wait in the write buffer until the file is committed.
TEST_F(FullDisk, APictureCopyKeepsTheOldPicture)
{
    QFile::remove(folder + "/filler");
    const QByteArray oldPicture(8 * 1024, 'o');
    const QString target = folder + "/S001.jpg";
    ASSERT_TRUE(FileWrite::replace(target, oldPicture));
    fillDisk(folder);

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString chosen = elsewhere.filePath("new.jpg");
    {
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(4096, 'n')), 4096);
    }
    QString error;
    EXPECT_FALSE(Shell::copyFileOverwrite(chosen, target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(target), oldPicture);
}

// Outside the namespace: run the cases above inside one.
TEST(FullDiskNamespace, CasesPassOnAFullTmpfs)
{
    if (!fullFolder().isEmpty())
        GTEST_SKIP();
    const QString unshare = QStandardPaths::findExecutable("unshare");
    const bool required = !qgetenv("KADRILO_REQUIRE_PG").isEmpty();
    if (unshare.isEmpty()) {
        if (required)
            FAIL() << "unshare (util-linux) is needed for the full-disk test";
        GTEST_SKIP() << "unshare is not installed";
    }
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    QProcess inside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(folderVariable, mountPoint.path());
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(unshare, {"-rm", "sh", "-c",
                           "mount -t tmpfs -o size=64k tmpfs \"$1\" && exec \"$2\" --gtest_filter=FullDisk.*",
                           "sh", mountPoint.path(), QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(inside.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(inside.readAll());
    if (inside.exitCode() != 0 && output.contains("mount") && !output.contains("[  FAILED  ]")) {
        if (required)
            FAIL() << "cannot mount a tmpfs in a private namespace: " << output.toStdString();
        GTEST_SKIP() << "no private mount namespace here: " << output.toStdString();
    }
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
}

} // namespace
