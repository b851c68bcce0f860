/*
 * Opens the system settings window on a database prepared for each test, works it through its
 * named child widgets and compares what a save leaves behind. A save has three visible results
 * that must agree: the row in tarnsys, the port in App_Cash.txt and the messages shown, followed
 * by the end of the program. The fixture sets the starting row and port file before a window is
 * built, since the window shows stored values as soon as it exists. Most checks take a copy of the
 * row before the action and compare it with a fresh read afterwards.
 */
#include "admin/cRef_Sys_Sql.h"
#include "platform/text/textfile.h"
#include "platform/ui/radiogroup.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The message texts are compared whole with what the window shows, so double spaces and the
// trailing blanks and dots count.
const QString prefixLength = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
const QString prefixChanged =
    QStringLiteral("มีการเปลี่ยนหมวด ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ");
const QString willClose = QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล ");
const QString saveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
const QString posWarning = QStringLiteral("เลือกไม่ตรวจนับสินค้าก่อนการขาย เฉพาะระบบ ( P.O.S เท่านั้น )  "
                                          "จะไม่ตรวจว่ามีจำนวนจริงใน Stock หรือไม่ "
                                          "ถ้าจะเลือกใช้งานต้องแน่ใจว่ามีสินค้าอยู่จริง...");

// The order matters twice: typed values are matched to the boxes by index, and Enter is expected
// to walk the boxes in this same order.
const char *const prefixBoxes[6] = {"Edit2", "Edit3", "Edit9", "Edit11", "Edit16", "Edit17"};

class SystemSettingsWindow : public SettingsWindowTest
{
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        // Without a database there is no row to prepare, and the update below would have no
        // connection to run on.
        if (!db)
            return;
        // The point-of-sale stock check on, so that its warning stays out of
        // the way unless a test wants it.
        run("update tarnsys set POS_CHK_STK = '1' where OF_ID = 1");
        // Port 3 is the starting value that the refusal and failure tests expect to find
        // untouched.
        writeCashFile("3");
    }

    QString cashFile() const { return G.AppPath + "App_Cash.txt"; }
    // The assertion returns from this helper alone; the calling test records the failure but runs
    // on.
    void writeCashFile(const QString &text) { ASSERT_TRUE(TextFile::write(cashFile(), text)); }
    // A file that cannot be read gives a text no test expects, so it is not mistaken for an empty
    // file.
    QString cashFileText() const { return TextFile::read(cashFile()).value_or("<missing>"); }

    // Returns the window already in edit mode. Rows and files a test wants to see loaded must be
    // in place before this call.
    std::unique_ptr<TRef_Sys_Sql> open()
    {
        auto w = std::make_unique<TRef_Sys_Sql>();
        click(w.get(), "BtnEdit");
        return w;
    }
};

TEST_P(SystemSettingsWindow, SaveWritesEveryColumnAndThePortFileThenEndsTheProgram)
{
    // Hidden values the window cannot show are written back as they stand.
    run("update tarnsys set FG_STOCK = '1', SKIN_BUSINESS = '4', POS_PASS = '1', AUTO_MIX = '1' where OF_ID "
        "= 1");
    // Taken after the update above, so the hidden values set there do not count as changes made by
    // the save.
    const auto before = rowOf("tarnsys");
    ScriptedMessages box(ScriptedMessages::Strict);
    auto w = open();
    // The port comes from the file, and opening the window also puts it into the global setting.
    EXPECT_EQ(child<QComboBox>(w.get(), "ComboBox1")->currentText(), "3");
    EXPECT_EQ(G.CashDrawerPort, "3");
    // Each value is exactly four characters long. The length counts code units, not visible
    // letters: the third value takes up two letter positions on screen, but its vowel and tone
    // marks bring it to four.
    const QString typed[6] = {"SAL-", "VAT-", QStringLiteral("ซื้อ"), "PUR-", "PO--", QStringLiteral("สอน-")};
    for (int i = 0; i < 6; ++i)
        type(w.get(), prefixBoxes[i], typed[i]);
    // Item index 1 in each of these five groups is expected as "1" in its column.
    child<RadioGroup>(w.get(), "RadioGroup10")->setItemIndex(1);
    child<RadioGroup>(w.get(), "RadioGroup6")->setItemIndex(1);
    child<RadioGroup>(w.get(), "RadioGroup12")->setItemIndex(1);
    child<RadioGroup>(w.get(), "RadioGroup1")->setItemIndex(1);
    child<RadioGroup>(w.get(), "RadioGroup2")->setItemIndex(1);
    child<QComboBox>(w.get(), "ComboBox1")->setCurrentText("8");
    click(w.get(), "BtnSave");

    // Order counts: the notice about renumbering comes first and the notice that the program will
    // close comes last.
    EXPECT_EQ(box.texts(), QStringList({prefixChanged, willClose}));
    EXPECT_EQ(programEnds, 1);
    const auto after = rowOf("tarnsys");
    // Six boxes fill eight columns. The fifth value, "PO--", goes to both prefix5 and prefix6, and
    // the sixth goes to both prefix7 and prefix8. No box feeds prefix9 and prefix0, which keep
    // "BOOK".
    const struct
    {
        const char *column;
        QString value;
    } expected[] = {
        {"prefix1", "SAL-"},
        {"prefix2", "VAT-"},
        {"prefix3", QStringLiteral("ซื้อ")},
        {"prefix4", "PUR-"},
        {"prefix5", "PO--"},
        {"prefix6", "PO--"},
        {"prefix7", QStringLiteral("สอน-")},
        {"prefix8", QStringLiteral("สอน-")},
        {"have_vat", "1"},
        {"type_vat", "1"},
        {"langque", "1"},
        {"touch", "1"},
        {"skin_rent", "1"},
        {"com_port", "8"},
        {"fg_stock", "1"},
        {"skin_business", "4"},
        {"pos_pass", "1"},
        {"auto_mix", "1"},
        {"pos_chk_stk", "1"},
        {"prefix9", "BOOK"},
        {"prefix0", "BOOK"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(after.value(e.column).toString(), e.value) << e.column;
    // Nothing outside the window's columns moved.
    for (const QString &c : changedColumns(before, after))
        EXPECT_TRUE(c.startsWith("prefix") || c == "have_vat" || c == "type_vat" || c == "langque" ||
                    c == "touch" || c == "skin_rent" || c == "com_port")
            << c.toStdString();
    // Trimmed because a save may end the file with a line break; the tests that expect an
    // untouched file compare it exactly.
    EXPECT_EQ(cashFileText().trimmed(), "8");
}

TEST_P(SystemSettingsWindow, EveryPrefixBoxNeedsFourCharacters)
{
    // Purchase orders and attendance records (Edit16, Edit17) number on their
    // prefixes like every other kind, so they are checked too.
    for (const char *boxName : prefixBoxes) {
        // Two, zero and three characters; "ABC" is the boundary, one short of valid. The refused
        // window is dropped and a new one opened for each value.
        for (const QString &bad : {QStringLiteral("AB"), QStringLiteral(""), QStringLiteral("ABC")}) {
            SCOPED_TRACE(std::string(boxName) + " = '" + bad.toStdString() + "'");
            const auto before = rowOf("tarnsys");
            ScriptedMessages box(ScriptedMessages::Strict);
            auto w = open();
            type(w.get(), boxName, bad);
            // The port is changed as well, so a port file written before the prefixes are checked
            // would read 5 instead of 3.
            child<QComboBox>(w.get(), "ComboBox1")->setCurrentText("5");
            click(w.get(), "BtnSave");
            // The refusal stands alone: neither the renumbering notice nor the closing notice may
            // follow it.
            EXPECT_EQ(box.texts(), QStringList{prefixLength});
            EXPECT_EQ(programEnds, 0);
            EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
            EXPECT_EQ(cashFileText(), "3");
            // Still editing: the user corrects the box and saves.
            EXPECT_TRUE(child<QAbstractButton>(w.get(), "BtnSave")->isEnabled());
            EXPECT_FALSE(child<QLineEdit>(w.get(), boxName)->isReadOnly());
        }
    }
}

TEST_P(SystemSettingsWindow, MessagesOfASave)
{
    // The stock warning is shown before the prefixes are checked. With the check off and "AB"
    // typed, the user sees the warning and then the refusal.
    const struct
    {
        const char *name;
        const char *posCheck;
        QString edit2;
        QStringList shown;
    } cases[] = {
        {"unchanged prefixes", "1", "INV-", {willClose}},
        {"one prefix changed", "1", "NEW-", {prefixChanged, willClose}},
        {"no stock check warns first", "0", "INV-", {posWarning, willClose}},
        {"the warning does not stop a refusal", "0", "AB", {posWarning, prefixLength}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix is reset in each round because the second case saves "NEW-". Without this,
        // typing "INV-" in the third case would be a change and would add the renumbering notice.
        run(QStringLiteral("update tarnsys set POS_CHK_STK = '%1', PREFIX1 = 'INV-'").arg(c.posCheck));
        ScriptedMessages box(ScriptedMessages::Strict);
        auto w = open();
        type(w.get(), "Edit2", c.edit2);
        click(w.get(), "BtnSave");
        EXPECT_EQ(box.texts(), c.shown);
    }
}

TEST_P(SystemSettingsWindow, AFailedSaveLeavesTheRowAndThePortFileAsTheyWere)
{
    const auto before = rowOf("tarnsys");
    {
        // The port file cannot be written: the row update is rolled back.
        ASSERT_TRUE(QFile::remove(cashFile()));
        // A folder under the file's name makes writing the file fail without depending on file
        // permissions.
        ASSERT_TRUE(QDir().mkdir(cashFile()));
        ScriptedMessages box(ScriptedMessages::Strict);
        auto w = open();
        type(w.get(), "Edit2", "NEW-");
        click(w.get(), "BtnSave");
        ASSERT_EQ(box.texts().size(), 1);
        // The reason below the text names the file that could not be written.
        EXPECT_EQ(box.texts()[0].section('\n', 0, 0), saveFailed);
        EXPECT_TRUE(box.texts()[0].section('\n', 1).contains("App_Cash.txt")) << box.texts()[0].toStdString();
        EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
        EXPECT_TRUE(child<QAbstractButton>(w.get(), "BtnSave")->isEnabled());
        // The folder has to go before the port file can be written again for the second half.
        ASSERT_TRUE(QDir().rmdir(cashFile()));
        writeCashFile("3");
    }
    {
        // The update fails: the port file keeps its port.
        auto w = open();
        // Renamed only after the window is open, because building the window reads this table. The
        // save then fails on the missing name, which the reason text is expected to repeat.
        run("alter table tarnsys rename to tarnsys_away");
        ScriptedMessages box(ScriptedMessages::Strict);
        child<QComboBox>(w.get(), "ComboBox1")->setCurrentText("6");
        click(w.get(), "BtnSave");
        ASSERT_EQ(box.texts().size(), 1);
        EXPECT_EQ(box.texts()[0].section('\n', 0, 0), saveFailed);
        EXPECT_TRUE(box.texts()[0].section('\n', 1).contains("tarnsys")) << box.texts()[0].toStdString();
        EXPECT_EQ(cashFileText(), "3");
        // The name is restored before the last row comparison, which reads tarnsys again.
        run("alter table tarnsys_away rename to tarnsys");
    }
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(changedColumns(before, rowOf("tarnsys")).isEmpty());
}

TEST_P(SystemSettingsWindow, BoxesAreReadOnlyUntilEditAndCancelReloads)
{
    ScriptedMessages box(ScriptedMessages::Strict);
    // Built directly instead of through open(), so the state before the edit button is seen.
    TRef_Sys_Sql w;
    auto *edit2 = child<QLineEdit>(&w, "Edit2");
    EXPECT_EQ(edit2->text(), "INV-");
    EXPECT_TRUE(edit2->isReadOnly());
    EXPECT_FALSE(child<QAbstractButton>(&w, "BtnSave")->isEnabled());
    // Saving outside edit mode must do nothing, not even show a message.
    click(&w, "BtnSave");
    EXPECT_TRUE(box.shown().empty());

    click(&w, "BtnEdit");
    EXPECT_FALSE(edit2->isReadOnly());
    // Exit is blocked during editing, which leaves saving or cancelling as the way on.
    EXPECT_FALSE(child<QAbstractButton>(&w, "BtnExit")->isEnabled());
    edit2->setText("XYZ-");
    click(&w, "BtnCancel");
    // Cancel brings back the stored value and drops the typed "XYZ-".
    EXPECT_EQ(edit2->text(), "INV-");
    EXPECT_TRUE(edit2->isReadOnly());
    EXPECT_EQ(programEnds, 0);
}

TEST_P(SystemSettingsWindow, EnterMovesAlongThePrefixBoxes)
{
    TRef_Sys_Sql w;
    w.show();
    click(&w, "BtnEdit");
    for (int i = 0; i < 6; ++i) {
        auto *from = child<QLineEdit>(&w, prefixBoxes[i]);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        // The window's own focus widget is asked, which does not need the window to be the active
        // one on the desktop. The walk is a ring: from the last box, index 5, (5 + 1) % 6 gives 0,
        // the first box.
        EXPECT_EQ(w.focusWidget(), child<QLineEdit>(&w, prefixBoxes[(i + 1) % 6])) << prefixBoxes[i];
    }
}

TEST_P(SystemSettingsWindow, EnglishCaptionsUnlessTheFlagIsZero)
{
    for (const char *flag : {"0", "1", ""}) {
        // The flag is set before the window is built, because the captions are checked straight
        // after construction. An empty flag counts as English, just like "1".
        G.setLanguageFlag(QString::fromLatin1(flag));
        TRef_Sys_Sql w;
        EXPECT_EQ(child<QAbstractButton>(&w, "BtnSave")->text(),
                  QString::fromLatin1(flag) == "0" ? QStringLiteral("บัน&ทึก") : QStringLiteral("&Save"))
            << flag;
    }
}

// TEST_P bodies run only once their suite is given parameters, so a new suite needs a line like
// this too.
KADRILO_ON_BOTH_BACKENDS(SystemSettingsWindow);

} // namespace
