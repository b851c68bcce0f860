/*
 * Exports an open dataset to a quoted text file and compares the file's bytes, the messages shown
 * and the returned answer. The fixture fills a small table and points the global application
 * folder at the test database's folder; a test then opens a listing, exports it to the backslash
 * path and reads the file back by its native path. The language flag for the messages lives in the
 * same globals, so they are reset before and after each test. The target folder is not part of the
 * set-up: tests that need it create it, and the failed saves depend on its absence.
 */
#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include "support/printqstring.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A small product listing with a comma, quotes, Thai text, a fraction and nulls.
class CsvExport : public DatabaseTest
{
protected:
    // The tests create the tables they use themselves.
    bool withSchema() const override { return false; }

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Skipping in the base set-up does not leave this function, so without the return the
        // lines below would go on to use the database of a skipped test.
        if (IsSkipped())
            return;
        resetGlobals();
        // Set after the reset, which would otherwise undo it. Names are appended to this folder
        // with no separator in between.
        G.AppPath = db->folder();
        ASSERT_TRUE(conn->exec(SqlText(
            "create table product (pro_no varchar(15), pro_name varchar(50), pro_total double precision)")))
            << conn->lastError().toStdString();
        const SqlText insert(
            "insert into product (pro_no, pro_name, pro_total) values (:m_no, :m_name, :m_total)");
        ASSERT_TRUE(conn->exec(insert, {{"m_no", "0001"}, {"m_name", "Pen"}, {"m_total", 12.0}}));
        ASSERT_TRUE(conn->exec(insert, {{"m_no", "0002"}, {"m_name", "ปากกา, 'แดง'"}, {"m_total", 1.5}}));
        // Name and total stay null, and both must come out as empty quotes.
        ASSERT_TRUE(conn->exec(SqlText("insert into product (pro_no) values ('0003')")));
    }
    // The globals outlive the fixture, so this test's folder and language flag must not reach the
    // next one.
    void TearDown() override
    {
        resetGlobals();
        DatabaseTest::TearDown();
    }

    // The sort by pro_no is needed because SQL promises no row order without one, and the tests
    // compare whole files. The pieces have no blanks where they join, so SqlText has to keep them
    // apart.
    void open(DataSet &data, const char *where = "")
    {
        ASSERT_TRUE(data.open(SqlText("select pro_no, pro_name, pro_total from product")
                              << where << "order by pro_no"))
            << data.lastError().toStdString();
    }
    QString csvFolder() const { return db->folder() + "CSV"; }
    // The path the way the windows build it: application folder + "CSV\" + name.
    QString callerPath() const { return G.AppPath + "CSV\\Reference Product.csv"; }
    // The same file as callerPath, with a forward slash. The export accepts the backslash form but
    // names this one in its messages.
    QString nativePath() const { return csvFolder() + "/Reference Product.csv"; }
};

TEST_P(CsvExport, WritesTheExactBytesAndReplacesTheFile)
{
    ASSERT_TRUE(QDir().mkpath(csvFolder()));
    {
        // The old content is longer than the expected export, so any of it left behind would show
        // up in the byte comparison. The inner block closes the file before the export opens it.
        QFile old(nativePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    G.SysSettings.LANGQUE = "1";
    ScriptedMessages box(ScriptedMessages::Strict);
    DataSet data(*conn);
    open(data);

    EXPECT_TRUE(ExportDataSetToText(callerPath(), data));

    QFile file(nativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header ends in \r\n, but each data row ends in a semicolon and \r\r\n. Quotes inside a
    // value are not doubled, and the double 12.0 is written as 12.
    const QByteArray want = "'pro_no','pro_name','pro_total'\r\n"
                            "'0001','Pen','12';\r\r\n"
                            // ปากกา, 'แดง' in code page 874, written unchanged between the quotes
                            "'0002','\xBB\xD2\xA1\xA1\xD2, '\xE1\xB4\xA7'','1.5';\r\r\n"
                            "'0003','','';\r\r\n";
    EXPECT_EQ(file.readAll(), want);
    // The column count comes first and stays Thai even under the English flag.
    EXPECT_EQ(box.texts(), QStringList({"จำนวน 3 Columns", "Save  " + nativePath() + " OK..."}));
    // The export leaves the dataset at its end, so a caller that wants to read the rows again has
    // to move back first.
    EXPECT_TRUE(data.eof());
}

TEST_P(CsvExport, EmptyDatasetWritesNoFile)
{
    // With the folder in place, a missing file can only come from the empty dataset and not from a
    // save that failed.
    ASSERT_TRUE(QDir().mkpath(csvFolder()));
    struct Case
    {
        const char *flag, *message;
    };
    // Thai is chosen by "0" alone here; the empty flag gets English just as "1" does.
    const Case cases[] = {{"0", "ไม่มีรายการ..."}, {"1", "No Data..."}, {"", "No Data..."}};
    for (const Case &c : cases) {
        G.SysSettings.LANGQUE = c.flag;
        // A new box for each case, so the list holds that case's messages only. No column count
        // precedes the message when there are no rows.
        ScriptedMessages box(ScriptedMessages::Strict);
        DataSet data(*conn);
        open(data, "where pro_no = 'none'");
        EXPECT_FALSE(ExportDataSetToText(callerPath(), data)) << c.flag;
        EXPECT_EQ(box.texts(), QStringList{QString::fromUtf8(c.message)}) << c.flag;
        EXPECT_FALSE(QFile::exists(nativePath())) << c.flag;
    }
}

TEST_P(CsvExport, ResultMessagesFollowTheLanguageFlag)
{
    ASSERT_TRUE(QDir().mkpath(csvFolder()));
    struct Case
    {
        const char *flag;
        QString done;
    };
    const Case cases[] = {{"0", "บันทึกลงแฟ้ม  " + nativePath() + " สำเร็จ..."},
                          {"2", "Save  " + nativePath() + " OK..."}};
    for (const Case &c : cases) {
        G.SysSettings.LANGQUE = c.flag;
        ScriptedMessages box(ScriptedMessages::Strict);
        DataSet data(*conn);
        open(data);
        EXPECT_TRUE(ExportDataSetToText(callerPath(), data));
        // Only the last message is compared, since the column count is shown before it.
        EXPECT_EQ(box.last(), c.done);
    }
}

TEST_P(CsvExport, FailedSaveIsReportedAndAnsweredFalse)
{
    struct Case
    {
        const char *flag, *message;
        bool folder;      // the "CSV" folder exists
        const char *name; // a name the code page cannot hold, or none
    };
    // The order matters, because the folder and the changed name stay in place for later rows. The
    // cases that need the folder missing must therefore come before the one that creates it.
    const Case cases[] = {
        {"0", "ไม่สามารถดำเนิการได้...", false, nullptr},
        {"1", " File not save...", false, nullptr},
        {"1", " File not save...", true, "日本"},
    };
    for (const Case &c : cases) {
        G.SysSettings.LANGQUE = c.flag;
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(csvFolder()));
        }
        if (c.name) {
            // Changes the first row of the listing to text that code page 874 has no characters
            // for, so the save fails although the folder exists.
            ASSERT_TRUE(conn->exec(SqlText("update product set pro_name = :m_name where pro_no = '0001'"),
                                   {{"m_name", QString::fromUtf8(c.name)}}));
        }
        ScriptedMessages box(ScriptedMessages::Strict);
        DataSet data(*conn);
        open(data);
        EXPECT_FALSE(ExportDataSetToText(callerPath(), data)) << c.flag;
        // The count is shown before the save is tried, so it appears even when the save then
        // fails.
        EXPECT_EQ(box.texts(), QStringList({"จำนวน 3 Columns", QString::fromUtf8(c.message)})) << c.flag;
        EXPECT_FALSE(QFile::exists(nativePath())) << c.flag;
    }
}

// Every kind of value a listing holds, as its plain text: doubles with 15
// significant digits and no exponent, integers, texts, nulls.
TEST_P(CsvExport, ValuesOfEveryKindAsPlainText)
{
    ASSERT_TRUE(conn->exec(SqlText("create table amounts (n integer, d double precision, t varchar(20))")))
        << conn->lastError().toStdString();
    struct Case
    {
        // QVariant rather than plain numbers, so that a default-constructed one can bind a null.
        QVariant n, d;
        const char *t;
        const char *line;
    };
    // Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and written as
    // 0.3, while a third keeps fifteen threes. 1e20 and 1e-7 are written out in full, without an
    // exponent.
    const Case cases[] = {
        {1, 0.0, "a", "'1','0','a'"},
        {-2, -0.5, "", "'-2','-0.5',''"},
        {3, 1e-7, "ม.1", "'3','0.0000001','\xC1.1'"},
        {4, 123456789012.345, "x", "'4','123456789012.345','x'"},
        {5, 1e20, "x", "'5','100000000000000000000','x'"},
        {6, 2.675, "x", "'6','2.675','x'"},
        {7, 1.0 / 3, "x", "'7','0.333333333333333','x'"},
        {8, -1234.5, "x", "'8','-1234.5','x'"},
        {9, 0.1 + 0.2, "x", "'9','0.3','x'"},
        {2147483647, 99999.995, "x", "'2147483647','99999.995','x'"},
        {QVariant(), QVariant(), "x", "'','','x'"},
    };
    const SqlText insert("insert into amounts (n, d, t) values (:m_n, :m_d, :m_t)");
    for (const Case &c : cases)
        ASSERT_TRUE(conn->exec(insert, {{"m_n", c.n}, {"m_d", c.d}, {"m_t", QString::fromUtf8(c.t)}}))
            << conn->lastError().toStdString();
    ASSERT_TRUE(QDir().mkpath(csvFolder()));
    G.SysSettings.LANGQUE = "1";
    ScriptedMessages box(ScriptedMessages::Strict);
    DataSet data(*conn);
    // Sorting on "d is null" first puts the null row last on either backend, since databases
    // differ in where they place nulls by default.
    ASSERT_TRUE(data.open(SqlText("select n, d, t from amounts order by d is null, d")))
        << data.lastError().toStdString();

    EXPECT_TRUE(ExportDataSetToText(callerPath(), data));

    std::vector<const Case *> sorted;
    for (const Case &c : cases)
        sorted.push_back(&c);
    // Repeats the query's order in memory: numbers ascending, so -1234.5 comes first, then the
    // null. A null never sorts before anything, which also keeps the comparison valid when both
    // sides are null.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Case *a, const Case *b) {
        return !a->d.isNull() && (b->d.isNull() || a->d.toDouble() < b->d.toDouble());
    });
    QByteArray want = "'n','d','t'\r\n";
    // The case lines leave out the row ending, which is added here.
    for (const Case *c : sorted)
        want += QByteArray(c->line) + ";\r\r\n";
    QFile file(nativePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), want);
}

// Parameterized tests run only once their suite is instantiated, so this has to name the fixture.
KADRILO_ON_BOTH_BACKENDS(CsvExport);

} // namespace
