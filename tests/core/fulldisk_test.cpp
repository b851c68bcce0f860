#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/shell.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/filewrite.h"
#include "platform/text/textfile.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

// Writes that the disk refuses: the old file stays and the failure is told.
// A file-size limit of the process stands in for a full disk: no file may
// grow, so every write of new content fails the way a full disk fails it
// (after QSaveFile has accepted the bytes into its buffer).
namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        oldFile = folder.filePath("App_Database.txt");
        ASSERT_TRUE(TextFile::write(oldFile, "3"));
    }
    void TearDown() override { diskHasRoom(); }

    // From here on no file can grow.
    void diskIsFull()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit none = saved;
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
        full = true;
    }
    void diskHasRoom()
    {
        if (full)
            setrlimit(RLIMIT_FSIZE, &saved);
        full = false;
    }

    QTemporaryDir folder;
    QString oldFile;
    rlimit saved{};
    bool full = false;
};

TEST_F(FullDisk, ATextFileKeepsItsOldContent)
{
    diskIsFull();
    QString error;
    EXPECT_FALSE(TextFile::write(oldFile, QString(100000, 'a'), &error));
    EXPECT_FALSE(error.isEmpty());
    // A short text sits in the buffer until the flush, which fails.
    EXPECT_FALSE(FileWrite::replace(oldFile, "4", &error));
    EXPECT_FALSE(error.isEmpty());
    diskHasRoom();
    EXPECT_EQ(contentOf(oldFile), "3");
}

TEST_F(FullDisk, ACsvExportSaysItFailedAndKeepsTheOldFile)
{
    resetGlobals();
    G.setLanguageFlag("1");
    G.AppPath = folder.path() + "/";
    QDir().mkpath(folder.filePath("CSV"));
    const QString csv = folder.filePath("CSV/list.csv");
    ASSERT_TRUE(TextFile::write(csv, "old"));

    SqlConnection memory;
    ASSERT_TRUE(memory.openSqliteMemory());
    ASSERT_TRUE(memory.exec(SqlText("create table t (a varchar(20))")));
    ASSERT_TRUE(memory.exec(SqlText("insert into t (a) values ('new')")));
    DataSet data(memory);
    ASSERT_TRUE(data.open(SqlText("select a from t")));
    ScriptedMessages messages;
    diskIsFull();
    EXPECT_FALSE(ExportDataSetToText(QStringLiteral("CSV\\list.csv"), data));
    diskHasRoom();
    EXPECT_EQ(contentOf(csv), "old");
    ASSERT_FALSE(messages.shown().empty());
    resetGlobals();
}

// A student's new picture copied over the old one: the old picture stays
// whole.
TEST_F(FullDisk, APictureCopyKeepsTheOldPicture)
{
    const QByteArray oldPicture(8 * 1024, 'o');
    const QString target = folder.filePath("S001.jpg");
    ASSERT_TRUE(FileWrite::replace(target, oldPicture));
    const QString chosen = folder.filePath("new.jpg");
    ASSERT_TRUE(FileWrite::replace(chosen, QByteArray(4096, 'n')));
    diskIsFull();
    QString error;
    EXPECT_FALSE(Shell::copyFileOverwrite(chosen, target, &error));
    EXPECT_FALSE(error.isEmpty());
    diskHasRoom();
    EXPECT_EQ(contentOf(target), oldPicture);
}

} // namespace
