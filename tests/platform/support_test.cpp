/*
 * Checks the small platform helpers: Thai text encoding, path joining, message boxes, file
 * copying, network addresses and file reading. The message tests put a ScriptedMessages object in
 * place, and the static Messages calls made while it lives are recorded and answered from its
 * queued replies. The other tests call the helpers directly, on literals, temporary files or the
 * machine's own addresses.
 */
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/text/codepage874.h"
#include "platform/text/paths.h"
#include "platform/text/textfile.h"
#include "support/scriptedmessages.h"

#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Cp874, ThaiRoundTripsAndMapsToSingleBytes)
{
    const QString text = QStringLiteral("บาท ฿ 123 ๑");
    const auto bytes = Cp874::encode(text);
    ASSERT_TRUE(bytes);
    // ASCII stays, each Thai character is one byte: บ 0xBA, า 0xD2, ท 0xB7, ฿ 0xDF, ๑ 0xF1.
    EXPECT_EQ(*bytes, QByteArray("\xBA\xD2\xB7 \xDF 123 \xF1"));
    EXPECT_EQ(Cp874::decode(*bytes), text);
    // Characters outside the code page give no result at all, not a substitute byte.
    EXPECT_FALSE(Cp874::encode(QStringLiteral("日本")));
}

TEST(Paths, BackslashJoinsBecomeNativePaths)
{
    struct Case
    {
        const char *folder, *name, *want;
    };
    // The last row has a slash on both sides of the join and must get just one; an empty folder
    // must not add a leading slash.
    const Case cases[] = {
        {"/srv/app/", "picture\\P001.jpg", "/srv/app/picture/P001.jpg"},
        {"/srv/app", "data_control.abs", "/srv/app/data_control.abs"},
        {"", "app_path.txt", "app_path.txt"},
        {"/srv/app/", "\\backup\\data12.s3db", "/srv/app/backup/data12.s3db"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Paths::join(c.folder, c.name), c.want) << c.name;
}

TEST(MessagesSeam, RecordsAndAnswers)
{
    ScriptedMessages box;
    box.answerYes();
    box.answerInput("typed");
    Messages::info("one");
    EXPECT_TRUE(Messages::ask("sure?"));
    EXPECT_FALSE(Messages::ask("again?")); // nothing queued: No
    EXPECT_EQ(Messages::input("Title", "Enter"), "typed");
    EXPECT_FALSE(Messages::input("Title", "Enter"));
    // Calls without a queued answer are recorded too: one info, two asks and two inputs make five.
    // The assert also guards the indexing below.
    ASSERT_EQ(box.shown().size(), 5u);
    EXPECT_EQ(box.shown()[0].kind, Messages::Kind::Information);
    EXPECT_EQ(box.shown()[1].text, "sure?");
}

TEST(ShellCopy, OverwritesAndReportsFailure)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.bin"), b = dir.filePath("b.bin");
    ASSERT_TRUE(TextFile::write(a, "new"));
    // Longer than the new content on purpose: a copy that did not truncate would leave "new
    // content".
    ASSERT_TRUE(TextFile::write(b, "old content"));
    QString error;
    EXPECT_TRUE(Shell::copyFileOverwrite(a, b, &error)) << error.toStdString();
    EXPECT_EQ(TextFile::read(b), "new");
    EXPECT_FALSE(Shell::copyFileOverwrite(dir.filePath("missing"), b, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TextFile::read(b), "new");
    EXPECT_FALSE(Shell::copyFileOverwrite(a, dir.filePath("no/such/folder/x"), &error));
}

TEST(ShellAddresses, ListOnlyWhatAnotherDeskCanUse)
{
    struct Case
    {
        const char *address;
        bool listed;
    };
    // Loopback covers the whole 127 block, not just 127.0.0.1. Link-local addresses are out, and
    // so is each IPv6 address here, even one that is neither.
    const Case cases[] = {
        {"192.168.1.20", true}, {"10.0.0.5", true},   {"172.16.4.1", true},
        {"127.0.0.1", false},   {"127.0.1.1", false}, {"169.254.12.7", false},
        {"::1", false},         {"fe80::1", false},   {"2001:db8::5", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shell::reachableFromOtherDesks(QHostAddress(QString::fromLatin1(c.address))), c.listed)
            << c.address;

    // A machine without a network may list nothing, and the loop then passes.
    for (const QString &a : Shell::localIPv4Addresses())
        EXPECT_TRUE(Shell::reachableFromOtherDesks(QHostAddress(a))) << a.toStdString();
    EXPECT_FALSE(Shell::hostName().isEmpty());
}

TEST(TextFileRead, MissingFileGivesTheSystemReason)
{
    QString error;
    EXPECT_FALSE(TextFile::read("/nonexistent/App_Database.txt", &error));
    EXPECT_TRUE(error.contains("No such file")) << error.toStdString();
}

// The strict seam fails a test whose window asks what the test did not
// expect, or does not ask what it did; the lenient one answers No.
TEST(ScriptedMessagesModes, StrictFailsOnAQuestionNotExpectedAndOnAnAnswerLeftOver)
{
    {
        ScriptedMessages box;
        EXPECT_FALSE(Messages::ask("ลบ ?"));
        EXPECT_FALSE(Messages::input("Caption", "Prompt", {}));
    }
    // The macro wants exactly one non-fatal failure containing the given text, so the inner
    // EXPECT_FALSE must itself hold: a strict box reports the question and still answers No.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages box(ScriptedMessages::Strict);
            EXPECT_FALSE(Messages::ask("ลบ ?"));
        },
        "a question the test did not expect: ลบ ?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages box(ScriptedMessages::Strict);
            EXPECT_FALSE(Messages::input("Caption", "Prompt", {}));
        },
        "an input box the test did not expect");
    // Nothing is asked here, so the failure comes when the box is destroyed. It therefore has to
    // live inside the statement, where the macro can still catch it.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages box(ScriptedMessages::Strict);
            box.answerYes();
        },
        "never asked");
    // Both answers are used up before the box goes, so strict mode stays silent.
    ScriptedMessages box(ScriptedMessages::Strict);
    box.answerYes();
    box.answerInput("12");
    EXPECT_TRUE(Messages::ask("ลบ ?"));
    EXPECT_EQ(Messages::input("Caption", "Prompt", {}).value_or(""), "12");
}

} // namespace
