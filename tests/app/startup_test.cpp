/*
 * Runs the program's start-up against a prepared folder and checks what it leaves in the global G,
 * which messages it shows and which outcome it returns. A scenario first edits or spoils the
 * folder or its business database, then calls runStartup() or builds a TMAIN, and only then reads
 * G and the scripted message box. The box has to exist before start-up runs, so that it can catch
 * the messages. The last test looks only at how the text of the folder file is cleaned.
 */
#include "app/cMAIN.h"
#include "app/startup.h"
#include "core/globals.h"
#include "platform/sql/sqlconnection.h"
#include "support/installedfolder.h"
#include "support/scriptedmessages.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <gtest/gtest.h>

namespace {

const QString notSupported = QStringLiteral("ฐานข้อมูลไม่รองรับ ...");

class Startup : public ::testing::TestWithParam<Backend>
{
protected:
    // Start-up writes into the process-wide G, so it is cleared here and again in TearDown():
    // values left by one test would otherwise satisfy or break the checks of the next.
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }

    // Changes the business database before start-up runs. The connection is local and ends with
    // the call; false means that either the opening or the statement failed.
    bool execOnBusiness(const InstalledFolder &f, const char *sql)
    {
        SqlConnection c;
        return c.openOdbc(f.connString()) && c.exec(SqlText(sql));
    }
};

TEST_P(Startup, GoodStartFillsTheGlobals)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    ASSERT_TRUE(execOnBusiness(*folder, "update tarnsys set OF_NAME = 'โรงเรียนกวดวิชา', HAVE_VAT = '1', "
                                        "PRN_C_TOP = 2.5 where of_id = 1"));
    ScriptedMessages box(ScriptedMessages::Strict);
    const StartupResult r = runStartup(folder->workingFolder());
    EXPECT_EQ(r.outcome, StartupResult::Ready) << box.texts().join("\n").toStdString();
    EXPECT_TRUE(box.shown().empty()) << box.texts().join("\n").toStdString();
    EXPECT_EQ(G.AppPath, folder->appFolder());
    EXPECT_EQ(G.ProviderNo, providerNo(GetParam()));
    EXPECT_EQ(G.ConnString, folder->connString());
    EXPECT_EQ(G.BranchNo, "000");
    EXPECT_EQ(G.OfficeNo, "000");
    EXPECT_EQ(G.CashDrawerPort, "0");
    EXPECT_EQ(G.BrowseMode, "0");
    EXPECT_EQ(G.ProductVariant, "Quorin");
    EXPECT_EQ(G.SysSettings.OF_NAME, QStringLiteral("โรงเรียนกวดวิชา"));
    EXPECT_EQ(G.SysSettings.HAVE_VAT, "1");
    EXPECT_DOUBLE_EQ(G.SysSettings.PRN_C_TOP, 2.5);
    EXPECT_FALSE(r.englishCaptions);
}

TEST_P(Startup, MissingProviderIsToldAndTheProbeEndsTheProgram)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    // Provider 7 yields no connection string, yet start-up goes on to the probe after telling so.
    // The probe then fails too, which is why two messages are expected and not one.
    folder->writeAppFile("App_Database.txt", "7");
    ScriptedMessages box(ScriptedMessages::Strict);
    const StartupResult r = runStartup(folder->workingFolder());
    EXPECT_EQ(r.outcome, StartupResult::EndProgram);
    ASSERT_EQ(box.texts().size(), 2);
    EXPECT_EQ(box.texts()[0], QStringLiteral("7   ไม่พบข้อมูล PROVIDER ..."));
    EXPECT_EQ(box.texts()[1].section('\n', 0, 0), notSupported);
    EXPECT_FALSE(box.texts()[1].section('\n', 1).isEmpty());
    EXPECT_TRUE(G.ConnString.isEmpty());
}

TEST_P(Startup, FailedProbeEndsTheProgram)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    ASSERT_TRUE(execOnBusiness(*folder, "drop table tarnsys"));
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(runStartup(folder->workingFolder()).outcome, StartupResult::EndProgram);
    ASSERT_EQ(box.texts().size(), 1);
    // The second line says why: the server's words on the missing table.
    EXPECT_EQ(box.texts()[0].section('\n', 0, 0), notSupported);
    EXPECT_TRUE(box.texts()[0].section('\n', 1).contains("tarnsys")) << box.texts()[0].toStdString();
}

// The SQLite ODBC driver makes an empty database of a missing file when it
// connects; start-up must tell that the file is missing and leave none.
TEST_P(Startup, AMissingDatabaseFileIsToldAndNeverCreated)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "a database file is SQLite's";
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    // Cuts the file's path out of the connection string: the text after "Database=" up to the next
    // semicolon, so "Database=/tmp/a.db;X=1" gives "/tmp/a.db".
    const QString file = folder->connString().section("Database=", 1).section(';', 0, 0);
    ASSERT_TRUE(QFile::remove(file)) << file.toStdString();
    ScriptedMessages box;
    EXPECT_EQ(runStartup(folder->workingFolder()).outcome, StartupResult::EndProgram);
    ASSERT_EQ(box.texts().size(), 1);
    EXPECT_EQ(box.texts()[0].section('\n', 0, 0), notSupported);
    EXPECT_TRUE(box.texts()[0].section('\n', 1).startsWith(sqlFailureReason(SqlFailure::FileMissing)))
        << box.texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_P(Startup, EnglishFlagSwitchesTheMainWindowTitle)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    ASSERT_TRUE(execOnBusiness(*folder, "update tarnsys set LANGQUE = '1'"));
    ScriptedMessages box(ScriptedMessages::Strict);
    // Building the main window runs start-up as well, so G and the title can be checked straight
    // away without a call to runStartup().
    TMAIN main(folder->workingFolder());
    EXPECT_FALSE(main.endRequested());
    EXPECT_EQ(G.SysSettings.LANGQUE, "1");
    EXPECT_EQ(main.windowTitle(), TMAIN::englishTitle());
}

TEST_P(Startup, EmptySettingsTableRunsWithThaiCaptions)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    // The table stays and only its rows go, so the probe succeeds, unlike after the dropped table
    // above. LANGQUE is then empty rather than "1", which leaves the Thai title.
    ASSERT_TRUE(execOnBusiness(*folder, "delete from tarnsys"));
    ScriptedMessages box(ScriptedMessages::Strict);
    TMAIN main(folder->workingFolder());
    EXPECT_FALSE(main.endRequested());
    EXPECT_TRUE(box.shown().empty());
    EXPECT_TRUE(G.SysSettings.LANGQUE.isEmpty());
    EXPECT_EQ(main.windowTitle(), TMAIN::thaiTitle());
}

KADRILO_ON_BOTH_BACKENDS(Startup);

// The folder files: blanks and line breaks around the values.
class StartupFiles : public Startup
{
};

TEST_F(StartupFiles, BlanksAroundTheProviderAndALineBreakAfterTheFolder)
{
    // The tests of this class are TEST_F and have no parameter, so the backend is named here;
    // GetParam() would fail.
    KADRILO_MAKE_INSTALLED_FOLDER(folder, Backend::Sqlite);
    folder->writeAppFile("App_Database.txt", "  3 \r\n");
    // Only the branch file is given "001", yet OfficeNo is expected to become "001" as well: both
    // globals follow this one value.
    folder->writeAppFile("App_Branch.txt", " 001\n");
    QFile::remove(folder->workingFolder() + "/app_path.txt");
    QFile f(folder->workingFolder() + "/app_path.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((folder->appFolder() + "\n").toUtf8()); // as every editor saves it
    // Closing flushes the buffered text to disk; start-up opens the file by itself and might
    // otherwise find it empty.
    f.close();
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(runStartup(folder->workingFolder()).outcome, StartupResult::Ready)
        << box.texts().join("\n").toStdString();
    EXPECT_EQ(G.AppPath, folder->appFolder());
    EXPECT_EQ(G.ProviderNo, "3");
    EXPECT_EQ(G.BranchNo, "001");
    EXPECT_EQ(G.OfficeNo, "001");
}

TEST_F(StartupFiles, UnreadableFileSkipsTheRemainingSteps)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, Backend::Sqlite);
    QFile::remove(folder->appFolder() + "App_Branch.txt");
    ScriptedMessages box(ScriptedMessages::Strict);
    TMAIN main(folder->workingFolder());
    // An unreadable file does not end the program: one message is shown and the steps after it are
    // left out. The filled and empty globals below show where the sequence stopped.
    EXPECT_FALSE(main.endRequested());
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.last().contains("App_Branch.txt")) << box.last().toStdString();
    EXPECT_FALSE(G.ConnString.isEmpty()); // steps before the file ran
    EXPECT_TRUE(G.BranchNo.isEmpty());
    EXPECT_TRUE(G.CashDrawerPort.isEmpty());
    EXPECT_TRUE(G.SysSettings.LANGQUE.isEmpty());
}

TEST_F(StartupFiles, NoAppPathFileAtAll)
{
    QTemporaryDir empty;
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(runStartup(empty.path()).outcome, StartupResult::FilesUnreadable);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.last().contains("app_path.txt"));
    EXPECT_TRUE(G.AppPath.isEmpty());
}

// The format settings are set before any file is read, and read as Qt reads
// a pattern: "31/12/2026", "09:05:07".
TEST_F(StartupFiles, ThaiFormatShowsAndReadsDatesAndTimes)
{
    QTemporaryDir empty;
    ScriptedMessages box(ScriptedMessages::Strict);
    // The outcome is ignored: with no app_path.txt start-up stops early, and the formats must be
    // in G all the same.
    runStartup(empty.path());
    const FormatSettings &f = G.ThaiFormat;
    EXPECT_EQ(f.locale.language(), QLocale::Thai);
    EXPECT_EQ(QDate(2026, 12, 31).toString(f.shortDateFormat), "31/12/2026");
    // 5 January tells day from month: read the other way round the text would give 1 May. The
    // years are Gregorian although the locale is Thai.
    EXPECT_EQ(QDate::fromString("05/01/2026", f.shortDateFormat), QDate(2026, 1, 5));
    EXPECT_EQ(QTime(9, 5, 7).toString(f.shortTimeFormat), "09:05:07");
    EXPECT_EQ(QTime::fromString("23:59:01", f.shortTimeFormat), QTime(23, 59, 1));
}

// Needs no folder and no globals. A carriage return with its line feed counts as one break, so
// "\r\n" loses both characters while "\n\n" keeps its first.
TEST(AppPathFile, OneTrailingLineBreakIsStripped)
{
    struct Case
    {
        const char *content, *want;
    };
    const Case cases[] = {
        {"/srv/app/", "/srv/app/"},
        {"/srv/app/\n", "/srv/app/"},
        {"/srv/app/\r\n", "/srv/app/"},
        {"/srv/app/\n\n", "/srv/app/\n"}, // only one
        {" /srv/my app/", " /srv/my app/"}, // blanks are the folder's own
    };
    for (const Case &c : cases)
        EXPECT_EQ(appPathFromFile(c.content), c.want) << c.content;
}

} // namespace
