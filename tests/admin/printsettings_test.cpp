/*
 * Drives the TRef_Print window against row OF_ID = 1 of tarnsys and checks what it shows, writes,
 * refuses and restores. SetUp gives the row known values; a test then sets up anything else the
 * window loads, builds the window, moves its controls by object name and reads the row again to
 * compare. BtnSave starts disabled, so a test that saves clicks BtnEdit first. The message
 * recorder is declared before the window, which puts it in place while the window loads and keeps
 * it alive until the window is gone.
 */
#include "admin/cRef_Print.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "platform/text/textfile.h"
#include "platform/ui/radiogroup.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared in two ways: joined with a known reason through withFailureReason, or alone as the
// first line when the rest is the driver's own text.
const QString saveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");

// The offset boxes: document top and left, cheque top and left.
const char *const offsetBoxes[4] = {"Edit12", "Edit13", "Edit18", "Edit19"};
// Runs parallel to offsetBoxes: index i names the box in one array and its column in the other.
// The arrays of typed texts and expected numbers in the tests follow the same order, so a
// reordering has to touch them all.
const char *const offsetColumns[4] = {"prn_top", "prn_left", "prn_c_top", "prn_c_left"};

// The columns the window writes; LINE6 and POS_PRINT have no control that
// shows them and are written back as loaded.
const QStringList printColumns = {"line1",      "line4",     "line5",     "line6",
                                  "view1",      "prn_top",   "prn_left",  "prn_c_top",
                                  "prn_c_left", "pos_print", "hide_date", "hide_point"};

class PrintSettingsWindow : public SettingsWindowTest
{
protected:
    // Runs before each test, so a test may leave the row changed without disturbing the next one.
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        // The base SetUp can end without a database, and the update below needs one.
        if (!db)
            return;
        // The four offsets all differ, so two boxes wired to each other's columns would be
        // noticed. Their fractions are exact in binary, which lets them be compared as text: 12.5
        // comes back as "12.5".
        run("update tarnsys set LINE1 = '0', LINE4 = '0', LINE5 = '3', LINE6 = '11', VIEW1 = '0', "
            "PRN_TOP = 12.5, PRN_LEFT = 3.25, PRN_C_TOP = 1.5, PRN_C_LEFT = 0.75, POS_PRINT = '2', "
            "HIDE_DATE = '1', HIDE_POINT = '0' where OF_ID = 1");
    }

    // When no widget has this name and type, child records a failure and returns null. The callers
    // use the pointer at once, so the name has to match the window's object name.
    static RadioGroup *group(QWidget *w, const char *name) { return child<RadioGroup>(w, name); }
    static QLineEdit *offset(QWidget *w, int i) { return child<QLineEdit>(w, offsetBoxes[i]); }
};

TEST_P(PrintSettingsWindow, ControlsShowTheRow)
{
    // Written before the window is built, because the last check expects the port to be loaded by
    // then. The text " 4\r\n" has to arrive in G.CashDrawerPort as "4", without the blank and the
    // line end.
    ASSERT_TRUE(TextFile::write(G.AppPath + "App_Cash.txt", " 4\r\n"));
    TRef_Print w;
    const struct
    {
        const char *group;
        int item;
    } groups[] = {{"RadioGroup2", 0}, {"RadioGroup5", 0},  {"RadioGroup3", 3},
                  {"RadioGroup4", 0}, {"RadioGroup11", 1}, {"RadioGroup1", 0}};
    for (const auto &g : groups)
        EXPECT_EQ(group(&w, g.group)->itemIndex(), g.item) << g.group;
    // Thirteen items number 0 to 12, so the 12 chosen in the save test is the last one.
    EXPECT_EQ(group(&w, "RadioGroup3")->count(), 13);
    const QString shown[4] = {"12.5", "3.25", "1.5", "0.75"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(offset(&w, i)->text(), shown[i]) << offsetBoxes[i];
    EXPECT_EQ(G.CashDrawerPort, "4");
}

TEST_P(PrintSettingsWindow, SaveWritesEveryColumnItOwnsAndKeepsTheProgramRunning)
{
    const auto before = rowOf("tarnsys");
    ScriptedMessages box(ScriptedMessages::Strict);
    TRef_Print w;
    click(&w, "BtnEdit");
    // Each choice stores its item number.
    const struct
    {
        const char *group;
        const char *column;
        int item;
    } choices[] = {{"RadioGroup2", "line1", 1},      {"RadioGroup5", "line4", 1},
                   {"RadioGroup3", "line5", 12},     {"RadioGroup4", "view1", 2},
                   {"RadioGroup11", "hide_date", 0}, {"RadioGroup1", "hide_point", 1}};
    for (const auto &c : choices)
        group(&w, c.group)->setItemIndex(c.item);
    // Covers the accepted forms: a whole number, blanks around a number (" 7.5 " is stored as
    // 7.5), a plain decimal and a negative value.
    const QString typed[4] = {"40", " 7.5 ", "2.25", "-1"};
    for (int i = 0; i < 4; ++i)
        offset(&w, i)->setText(typed[i]);
    click(&w, "BtnSave");

    EXPECT_TRUE(box.shown().empty()) << box.last().toStdString();
    // The fixture's handler only counts requests to end the program, so 0 means the save asked for
    // none.
    EXPECT_EQ(programEnds, 0);
    const auto after = rowOf("tarnsys");
    for (const auto &c : choices)
        EXPECT_EQ(after.value(c.column).toString(), QString::number(c.item)) << c.column;
    EXPECT_EQ(after.value("line6").toString(), "11");
    EXPECT_EQ(after.value("pos_print").toString(), "2");
    // The ranges beside the boxes are guidance only.
    const double numbers[4] = {40, 7.5, 2.25, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(after.value(offsetColumns[i]).toDouble(), numbers[i]) << offsetColumns[i];
    // A subset check: a listed column may stay unchanged, as line6 and pos_print do here, but a
    // change outside the list fails.
    for (const QString &c : changedColumns(before, after))
        EXPECT_TRUE(printColumns.contains(c)) << c.toStdString();

    // Back in the first state: a second Save writes nothing.
    EXPECT_FALSE(child<QAbstractButton>(&w, "BtnSave")->isEnabled());
    EXPECT_TRUE(child<QAbstractButton>(&w, "BtnEdit")->isEnabled());
    EXPECT_TRUE(offset(&w, 0)->isReadOnly());
    // The window still has item 12 chosen for LINE5. Setting the column to '0' behind its back
    // makes a second write visible, since it would bring 12 back. The click itself has no effect
    // because a disabled button ignores click().
    run("update tarnsys set LINE5 = '0' where OF_ID = 1");
    click(&w, "BtnSave");
    EXPECT_EQ(rowOf("tarnsys").value("line5").toString(), "0");
}

TEST_P(PrintSettingsWindow, ValuesTheWindowCannotShowAreWrittenBackAsLoaded)
{
    // The row is not reset between cases, so each one runs on top of the values set by those
    // before it: VIEW1 is still '5' when the empty and null flags are tried.
    const struct
    {
        const char *name;
        const char *set;
        const char *column;
    } cases[] = {
        {"no layout control", "LINE6 = '7'", "line6"},
        {"no point-of-sale control", "POS_PRINT = '1'", "pos_print"},
        {"a flag outside the group's items", "VIEW1 = '5'", "view1"},
        {"an empty flag", "LINE4 = ''", "line4"},
        {"a null flag", "HIDE_POINT = null", "hide_point"},
    };
    // Counts up so that each case types a new offset, 21 to 25. A repeated number would equal the
    // stored one, and prn_top would then be missing from the changed columns.
    int top = 20;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("update tarnsys set %1 where OF_ID = 1").arg(c.set));
        // Read after the case's update, so that only the window's own save can account for a
        // difference.
        const auto before = rowOf("tarnsys");
        ScriptedMessages box(ScriptedMessages::Strict);
        TRef_Print w;
        click(&w, "BtnEdit");
        offset(&w, 0)->setText(QString::number(++top)); // one column the save does change
        click(&w, "BtnSave");
        EXPECT_TRUE(box.shown().empty()) << box.last().toStdString();
        const auto after = rowOf("tarnsys");
        // Null and empty both turn into an empty string, so the text comparison below cannot tell
        // them apart. This check catches a null flag that was written back as ''.
        EXPECT_EQ(after.value(c.column).isNull(), before.value(c.column).isNull());
        EXPECT_EQ(after.value(c.column).toString(), before.value(c.column).toString());
        // Proves two things at once: the save did reach the row, and it touched nothing but the
        // offset.
        EXPECT_EQ(changedColumns(before, after), QStringList{"prn_top"});
    }
}

TEST_P(PrintSettingsWindow, AnOffsetThatIsNotANumberIsRefusedAndNothingIsWritten)
{
    // Never stored as 0: the row stays as it was, the window stays in edit
    // state so the user can correct the box.
    for (int i = 0; i < 4; ++i) {
        // Each text fails differently: no digits, nothing at all, a decimal comma, a number with
        // letters after it, and a word that many number parsers accept as a value.
        for (const QString &bad : {QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("1,5"),
                                   QStringLiteral("12.5cm"), QStringLiteral("nan")}) {
            SCOPED_TRACE(std::string(offsetBoxes[i]) + " = '" + bad.toStdString() + "'");
            const auto before = rowOf("tarnsys");
            ScriptedMessages box(ScriptedMessages::Strict);
            TRef_Print w;
            click(&w, "BtnEdit");
            // A valid change beside the bad one, LINE5 from 3 to 8. If the save wrote the good
            // columns and skipped the bad box, the row comparison would show it.
            group(&w, "RadioGroup3")->setItemIndex(8);
            offset(&w, i)->setText(bad);
            click(&w, "BtnSave");
            EXPECT_EQ(box.texts(), QStringList{withFailureReason(saveFailed, SqlFailure::NotANumber)});
            EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
            EXPECT_TRUE(child<QAbstractButton>(&w, "BtnSave")->isEnabled());
            // The refused text stays in the box instead of being replaced by the loaded value.
            EXPECT_EQ(offset(&w, i)->text(), bad);
        }
    }
}

TEST_P(PrintSettingsWindow, AFailedUpdateIsRolledBackWithTheFailureMessage)
{
    const auto before = rowOf("tarnsys");
    {
        ScriptedMessages box(ScriptedMessages::Strict);
        TRef_Print w;
        click(&w, "BtnEdit");
        group(&w, "RadioGroup4")->setItemIndex(1);
        // Renamed only after the window has loaded its row, so that the update is the statement
        // that fails and not the read.
        run("alter table tarnsys rename to tarnsys_away");
        click(&w, "BtnSave");
        // The driver's text tells why below the message.
        ASSERT_EQ(box.texts().size(), 1);
        // The driver's text may take more than one line.
        const QString shown = box.texts()[0];
        const QStringList lines = {shown.section('\n', 0, 0), shown.section('\n', 1)};
        ASSERT_FALSE(lines[1].isEmpty()) << shown.toStdString();
        EXPECT_EQ(lines[0], saveFailed);
        EXPECT_TRUE(lines[1].contains("tarnsys")) << lines[1].toStdString();
        EXPECT_TRUE(child<QAbstractButton>(&w, "BtnSave")->isEnabled());
        // The table needs its name back before rowOf can read it for the comparison below.
        run("alter table tarnsys_away rename to tarnsys");
    }
    EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
    EXPECT_EQ(programEnds, 0);
}

TEST_P(PrintSettingsWindow, ASaveThatMeetsAnotherDesksLockTellsTheLockAndCanBeSavedAgain)
{
    // A second connection to the same database, since a lock held on the window's own connection
    // would not stand in its way.
    SqlConnection desk;
    ASSERT_TRUE(desk.openOdbc(db->connString())) << desk.lastError().toStdString();
    const auto before = rowOf("tarnsys");
    ScriptedMessages box(ScriptedMessages::Strict);
    TRef_Print w;
    click(&w, "BtnEdit");
    group(&w, "RadioGroup4")->setItemIndex(1);
    {
        Transaction holding(desk);
        // Setting LINE6 to itself locks the row without altering a value, so the comparison with
        // the earlier reading stays valid.
        ASSERT_TRUE(desk.exec(SqlText("update tarnsys set LINE6 = LINE6 where OF_ID = 1")))
            << desk.lastError().toStdString();
        // Clicked inside the block, while the transaction is still open. The lock goes when
        // holding is destroyed at the closing brace.
        click(&w, "BtnSave");
    }
    EXPECT_EQ(box.texts(), QStringList{withFailureReason(saveFailed, SqlFailure::Locked)});
    EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
    // Still in edit: once the lock is gone the same save goes through.
    box.clear();
    click(&w, "BtnSave");
    EXPECT_TRUE(box.shown().empty()) << box.last().toStdString();
    EXPECT_EQ(rowOf("tarnsys").value("view1").toString(), "1");
}

TEST_P(PrintSettingsWindow, DocumentOffsetsWaitForEditAndCancelRefills)
{
    TRef_Print w;
    // The cheque offsets and the choices can always be changed.
    EXPECT_TRUE(offset(&w, 0)->isReadOnly());
    EXPECT_TRUE(offset(&w, 1)->isReadOnly());
    EXPECT_FALSE(offset(&w, 2)->isReadOnly());
    EXPECT_FALSE(offset(&w, 3)->isReadOnly());
    EXPECT_TRUE(group(&w, "RadioGroup4")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(&w, "BtnSave")->isEnabled());

    // A choice made before Edit is kept by Edit and saved.
    group(&w, "RadioGroup4")->setItemIndex(1);
    click(&w, "BtnEdit");
    EXPECT_FALSE(offset(&w, 0)->isReadOnly());
    EXPECT_FALSE(child<QAbstractButton>(&w, "BtnExit")->isEnabled());
    EXPECT_EQ(group(&w, "RadioGroup4")->itemIndex(), 1);

    offset(&w, 0)->setText("33");
    click(&w, "BtnCancel");
    // Cancel goes back to the row, not to the state at the time of Edit: the offset returns from
    // 33 to 12.5, and the choice made before Edit returns from 1 to 0.
    EXPECT_EQ(offset(&w, 0)->text(), "12.5");
    EXPECT_EQ(group(&w, "RadioGroup4")->itemIndex(), 0);
    EXPECT_TRUE(offset(&w, 0)->isReadOnly());
    EXPECT_EQ(rowOf("tarnsys").value("view1").toString(), "0");
}

TEST_P(PrintSettingsWindow, EnglishCaptionsWhenTheFlagIsOne)
{
    // "2" is there to show that only "1" selects English; other values fall back to Thai. The flag
    // is set before each window is built, as the captions are checked straight after construction.
    for (const char *flag : {"0", "1", "2"}) {
        G.setLanguageFlag(QString::fromLatin1(flag));
        TRef_Print w;
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(flag) == "1" ? QStringLiteral(" Set Printing ")
                                                                    : QStringLiteral(" ตั้งค่าระบบการพิมพ์"))
            << flag;
        EXPECT_EQ(group(&w, "RadioGroup4")->button(2)->text(),
                  QString::fromLatin1(flag) == "1" ? QStringLiteral("Not print") : QStringLiteral("ไม่ใช้"))
            << flag;
    }
}

KADRILO_ON_BOTH_BACKENDS(PrintSettingsWindow);

} // namespace
