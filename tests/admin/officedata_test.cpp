/*
 * Tests the window that edits the office's name, address and number, all kept in one row of the
 * tarnsys table. Each test sets the globals or the row, opens the window, clicks and types by
 * object name, then compares the row before and after, so a column written by mistake shows up as
 * well as one left out. Ending the program is counted in programEnds instead of happening. The
 * table of boxes serves both the save test and the Enter test, so its order matters as much as its
 * columns.
 */
#include "admin/cRef_Office_Sql.h"
#include "platform/sql/sqlfailure.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared with the shown text character for character, so the space at the end counts, here and
// in the next one.
const QString willClose = QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล ");
const QString noName = QStringLiteral("ไม่มีข้อมูลรหัส ... ");

struct Box
{
    const char *name;
    // Null for a box whose text the save doesn't write to a column; the save test then skips its
    // comparison.
    const char *column;
    QString value;
};

// The boxes in their Enter order and the columns they fill.
const Box boxes[] = {
    {"Edit1", "of_name", QStringLiteral("สถาบันกวดวิชาบ้านเลข")},
    {"Edit13", nullptr, "005"},
    {"Edit2", "of_taxid", "0994000123456"},
    {"Edit3", "of_add1", QStringLiteral("99/1 ซอยรามคำแหง 24")},
    {"Edit4", "of_add2", QStringLiteral("แขวงหัวหมาก เขตบางกะปิ")},
    {"Edit5", "of_add4", QStringLiteral("กรุงเทพมหานคร")},
    {"Edit6", "of_zip", "10240"},
    {"Edit7", "of_tel", "02-718-0000"},
    {"Edit8", "of_fax", "02-718-0001"},
    {"Edit9", "of_email", "school@example.co.th"},
};

class OfficeDataWindow : public SettingsWindowTest
{
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        // Set after the base class has done its part, so these are the values in force when a test
        // opens the window.
        G.BranchNo = "001";
        G.OfficeNo = "001";
    }
};

TEST_P(OfficeDataWindow, SaveWritesTheOfficeColumnsWithTheCurrentOfficeThenEndsTheProgram)
{
    // The row is read before the window exists, so the difference at the end covers everything the
    // window did to it.
    const auto before = rowOf("tarnsys");
    ScriptedMessages box(ScriptedMessages::Strict);
    auto w = std::make_unique<TRef_Office_Sql>();
    click(w.get(), "BtnEdit");
    for (const Box &b : boxes)
        type(w.get(), b.name, b.value);
    click(w.get(), "BtnSave");

    EXPECT_EQ(box.texts(), QStringList{willClose});
    EXPECT_EQ(programEnds, 1);
    const auto after = rowOf("tarnsys");
    for (const Box &b : boxes) {
        if (b.column) {
            EXPECT_EQ(after.value(b.column).toString(), b.value) << b.column;
        }
    }
    // The office number box ("005") does not reach OF_NO: the save writes
    // this installation's office.
    EXPECT_EQ(after.value("of_no").toString(), "001");
    EXPECT_EQ(after.value("of_branch").toString(), "001");
    QStringList changed = changedColumns(before, after);
    changed.sort();
    // The list must match exactly: a column too many fails as surely as one too few. The office
    // number and branch are in it because the stored row starts with other values.
    EXPECT_EQ(changed, QStringList({"of_add1", "of_add2", "of_add4", "of_branch", "of_email", "of_fax",
                                    "of_name", "of_no", "of_taxid", "of_tel", "of_zip"}));
}

// The window was opened before another desk saved the address: its save
// writes nothing, says why, and the boxes show the row as stored.
TEST_P(OfficeDataWindow, ASaveAfterAnotherDesksSaveWritesNothingAndShowsTheStoredRow)
{
    ScriptedMessages box;
    auto w = std::make_unique<TRef_Office_Sql>();
    click(w.get(), "BtnEdit");
    type(w.get(), "Edit1", QStringLiteral("ชื่อจากเครื่อง B"));
    run("update tarnsys set of_add1 = 'Saved at desk A' where of_id = 1");
    // Read after the other desk's update, so an empty difference later means that this window
    // added nothing to it.
    const auto before = rowOf("tarnsys");
    click(w.get(), "BtnSave");
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...") + "\n" +
                                       sqlFailureReason(SqlFailure::RowChanged)});
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
    // The refused save loads the row again: the other desk's address shows, and the name typed
    // here is given up along with the editing.
    EXPECT_EQ(w->findChild<QLineEdit *>("Edit3")->text(), "Saved at desk A");
    EXPECT_TRUE(w->findChild<QLineEdit *>("Edit1")->isReadOnly());
}

TEST_P(OfficeDataWindow, NoBusinessNameWritesNothing)
{
    // A name of spaces counts as no name, just like an empty one.
    for (const QString &name : {QStringLiteral(""), QStringLiteral("   ")}) {
        const auto before = rowOf("tarnsys");
        ScriptedMessages box(ScriptedMessages::Strict);
        TRef_Office_Sql w;
        w.show();
        click(&w, "BtnEdit");
        type(&w, "Edit1", name);
        // Gives the save something it could write, so an unchanged row proves that the whole save
        // was refused and not just the name.
        type(&w, "Edit2", "1234567890123");
        click(&w, "BtnSave");
        EXPECT_EQ(box.texts(), QStringList{noName});
        EXPECT_EQ(w.focusWidget(), child<QWidget>(&w, "Edit2"));
        EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
        EXPECT_EQ(programEnds, 0);
    }
}

TEST_P(OfficeDataWindow, MakeCurrentOfficeSetsOnlyTheOfficeNumberAndKeepsRunning)
{
    const auto before = rowOf("tarnsys");
    ScriptedMessages box(ScriptedMessages::Strict);
    TRef_Office_Sql w;
    EXPECT_EQ(child<QLineEdit>(&w, "Edit11")->text(), "001");
    // The button works only while editing, hence the click on BtnEdit before it is used.
    EXPECT_FALSE(child<QAbstractButton>(&w, "Button1")->isEnabled());
    click(&w, "BtnEdit");
    // The leading space is dropped on the way, and "07" is stored.
    type(&w, "Edit13", " 07");
    click(&w, "Button1");
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(programEnds, 0);
    const auto after = rowOf("tarnsys");
    EXPECT_EQ(changedColumns(before, after), QStringList{"of_no"});
    EXPECT_EQ(after.value("of_no").toString(), "07");
}

TEST_P(OfficeDataWindow, SaveAfterMakeCurrentOfficeKeepsTheNewOfficeNumber)
{
    // Gives the row a business name, because a save without one is refused before it writes
    // anything.
    run("update tarnsys set OF_NAME = 'Kru Somchai' where OF_ID = 1");
    ScriptedMessages box(ScriptedMessages::Strict);
    TRef_Office_Sql w;
    click(&w, "BtnEdit");
    type(&w, "Edit13", "002");
    click(&w, "Button1");
    EXPECT_EQ(rowOf("tarnsys").value("of_no").toString(), "002");
    // Still editing: the user goes on with the address and saves.
    type(&w, "Edit7", "02-111-2222");
    // The button has changed the row since the window read it. The save must take that as its own
    // change and not as another desk's, or it would be refused and the program wouldn't end.
    click(&w, "BtnSave");
    EXPECT_EQ(programEnds, 1);
    const auto after = rowOf("tarnsys");
    EXPECT_EQ(after.value("of_tel").toString(), "02-111-2222");
    EXPECT_EQ(after.value("of_no").toString(), "002");
    // The branch follows the new office number too, although G.BranchNo started as "001".
    EXPECT_EQ(after.value("of_branch").toString(), "002");
}

TEST_P(OfficeDataWindow, BoxesShowTheRowAndAreReadOnlyUntilEdit)
{
    run("update tarnsys set OF_NAME = 'Kru Somchai', OF_ZIP = '50000' where OF_ID = 1");
    G.OfficeNo = "002"; // the sales window moved it
    TRef_Office_Sql w;
    EXPECT_EQ(child<QLineEdit>(&w, "Edit1")->text(), "Kru Somchai");
    EXPECT_EQ(child<QLineEdit>(&w, "Edit6")->text(), "50000");
    // Until editing starts the box still shows 001; BtnEdit then fills it with the moved number
    // from G.OfficeNo, "002". Edit11 stays read-only even while editing.
    EXPECT_EQ(child<QLineEdit>(&w, "Edit13")->text(), "001");
    EXPECT_TRUE(child<QLineEdit>(&w, "Edit1")->isReadOnly());
    click(&w, "BtnEdit");
    EXPECT_FALSE(child<QLineEdit>(&w, "Edit1")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>(&w, "Edit11")->isReadOnly());
    EXPECT_EQ(child<QLineEdit>(&w, "Edit13")->text(), "002");
    type(&w, "Edit1", "changed");
    click(&w, "BtnCancel");
    // Cancel puts the stored text back and locks the boxes again.
    EXPECT_EQ(child<QLineEdit>(&w, "Edit1")->text(), "Kru Somchai");
    EXPECT_TRUE(child<QLineEdit>(&w, "Edit1")->isReadOnly());
}

TEST_P(OfficeDataWindow, EnterMovesAlongTheBoxes)
{
    TRef_Office_Sql w;
    w.show();
    click(&w, "BtnEdit");
    const int n = int(std::size(boxes));
    for (int i = 0; i < n; ++i) {
        auto *from = child<QLineEdit>(&w, boxes[i].name);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        // The remainder closes the circle: from the last of the ten boxes, i = 9, (9 + 1) % 10 = 0
        // leads back to Edit1. Edit13 comes second, between Edit1 and Edit2.
        EXPECT_EQ(w.focusWidget(), child<QWidget>(&w, boxes[(i + 1) % n].name)) << boxes[i].name;
    }
}

KADRILO_ON_BOTH_BACKENDS(OfficeDataWindow);

} // namespace
