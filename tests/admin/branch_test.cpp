/*
 * Drives the branch code window and BranchCode against a real local database file in a temporary
 * folder. The fixture builds that file from the SQL script under G.AppPath, which window and
 * helpers share. Tests click the window's named buttons, then read the outcome from three places:
 * the rows in the file, the scripted message box and the count of program ends.
 */
#include "admin/branchcode.h"
#include "admin/cRef_Branch.h"
#include "core/globals.h"
#include "platform/local/localfiles.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "platform/ui/programend.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An application folder with the local file "data_dunmere.abs" as the
// installer makes it (branch "0").
class BranchWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGlobals();
        // The trailing "/" is needed, since file() appends the bare file name.
        G.AppPath = dir.path() + "/";
        SqlConnection local;
        ASSERT_TRUE(LocalFiles::open(local, G.AppPath, LocalFiles::OrderImportDatabase, false));
        QString error;
        ASSERT_TRUE(SqlScript::runFile(local, sourceDir() + "/db/local/dunmere.sql", &error))
            << error.toStdString();
        setProgramEndHandler([this] { ++programEnds; });
    }
    void TearDown() override
    {
        // The handler captured this fixture, so it must go before the fixture does.
        setProgramEndHandler({});
        resetGlobals();
    }

    QString file() const { return G.AppPath + LocalFiles::OrderImportDatabase; }
    QStringList storedCodes()
    {
        // A fresh connection reads what the file holds, whatever the window shows. The checks are
        // EXPECT because gtest's ASSERT needs a function returning void.
        SqlConnection local;
        EXPECT_TRUE(LocalFiles::open(local, G.AppPath, LocalFiles::OrderImportDatabase, true));
        DataSet set(local);
        EXPECT_TRUE(set.open(SqlText(" select BRANCH from branch ")));
        QStringList codes;
        for (set.first(); !set.eof(); set.next())
            codes << set.text("BRANCH");
        return codes;
    }
    // A failed ASSERT here ends only this helper; the calling test goes on.
    void exec(const char *sql)
    {
        SqlConnection local;
        ASSERT_TRUE(LocalFiles::open(local, G.AppPath, LocalFiles::OrderImportDatabase, false));
        ASSERT_TRUE(local.exec(SqlText(sql))) << local.lastError().toStdString();
    }

    QTemporaryDir dir;
    int programEnds = 0;
};

QComboBox *codeBox(QWidget &w)
{
    return w.findChild<QComboBox *>("ComBoBox1");
}

QAbstractButton *buttonOf(QWidget &w, const char *name)
{
    return w.findChild<QAbstractButton *>(name);
}

TEST_F(BranchWindow, SaveStoresTheCodeInEveryRowAndEndsTheProgram)
{
    // The second row, beside the script's "0", shows that a save rewrites both: "0" and "9" become
    // "5" and "5".
    exec("insert into branch (BRANCH) values ('9')");
    ScriptedMessages box(ScriptedMessages::Strict);
    TRef_Branch w;
    EXPECT_EQ(codeBox(w)->currentText(), "0");
    EXPECT_FALSE(codeBox(w)->isEnabled());
    EXPECT_FALSE(buttonOf(w, "BtnSave")->isEnabled());
    // Clicking a disabled button does nothing in Qt, so Edit has to come before Save.
    buttonOf(w, "BtnEdit")->click();
    codeBox(w)->setEditText("5");
    buttonOf(w, "BtnSave")->click();
    EXPECT_EQ(box.texts(),
              QStringList{QStringLiteral(
                  "คุณได้เลือกรหัสสาขา 5 ให้เป็นสาขาหลักของการใช้งาน...ปิดโปรแกรมนี้แล้วเปิดใหม่ จึงจะมีผล...")});
    EXPECT_EQ(storedCodes(), QStringList({"5", "5"}));
    EXPECT_EQ(codeBox(w)->currentText(), "5");
    EXPECT_EQ(programEnds, 1);
}

TEST_F(BranchWindow, CancelShowsTheStoredCodeAgain)
{
    TRef_Branch w;
    buttonOf(w, "BtnEdit")->click();
    codeBox(w)->setEditText("7");
    buttonOf(w, "BtnCancel")->click();
    EXPECT_EQ(codeBox(w)->currentText(), "0");
    EXPECT_TRUE(buttonOf(w, "BtnEdit")->isEnabled());
    EXPECT_EQ(storedCodes(), QStringList{"0"});
}

// The failure message keeps its text; the second line tells why.
TEST_F(BranchWindow, AFailedSaveIsToldWithItsReasonAndTheProgramKeepsRunning)
{
    const struct
    {
        const char *name;
        const char *breakIt;
        const char *reason; // found below the message
    } cases[] = {
        {"no table", "drop table branch", "branch"},
        {"no row", "delete from branch", "table branch has no row"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so the first pass runs the script over an existing
        // file; the second starts from none.
        SetUp();
        TRef_Branch w;
        // Broken only after the window has loaded its code, so that the save is what fails.
        exec(c.breakIt);
        ScriptedMessages box(ScriptedMessages::Strict);
        buttonOf(w, "BtnEdit")->click();
        codeBox(w)->setEditText("3");
        buttonOf(w, "BtnSave")->click();
        ASSERT_EQ(box.texts().size(), 1);
        // The driver's text may take more than one line.
        const QString shown = box.texts()[0];
        // "A\nB\nC" gives "A" and "B\nC".
        const QStringList lines = {shown.section('\n', 0, 0), shown.section('\n', 1)};
        ASSERT_FALSE(lines[1].isEmpty()) << shown.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
        EXPECT_TRUE(lines[1].contains(c.reason)) << lines[1].toStdString();
        EXPECT_EQ(programEnds, 0);
        // Removes the damaged file, so that the next pass builds a whole one.
        ASSERT_TRUE(QFile::remove(file()));
    }
}

// SQLite by default creates a missing file when it opens one for writing, so both calls must fail
// and the folder must still lack the file afterwards.
TEST_F(BranchWindow, AMissingFileIsNeverCreatedEmpty)
{
    ASSERT_TRUE(QFile::remove(file()));
    QString error;
    EXPECT_FALSE(BranchCode::read(G.AppPath, &error));
    EXPECT_TRUE(error.contains(LocalFiles::OrderImportDatabase)) << error.toStdString();
    SqlFailure failure = SqlFailure::None;
    EXPECT_FALSE(BranchCode::write(G.AppPath, "1", &error, &failure));
    EXPECT_EQ(failure, SqlFailure::FileMissing);
    EXPECT_FALSE(QFile::exists(file()));
}

} // namespace
