// The parts of the register window pattern that the person registers
// share, run on each register in turn.
#include "registercases.h"
#include "support/captionfit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>
#include <map>
#include <string>

namespace {

// Drives each person register through its widgets and checks the result on screen, in the table
// and in the messages that `box` recorded. A test takes its register from reg(), and open() shows
// it on the rows A01 Anan, B02 Boonmee and C03 Chai. The entry state goes from normal to add or
// edit, and back through save (Button8) or cancel (SpeedButton6). Most checks pair what the window
// shows with what nameOf(), rows() or count() read from the database, since either could be right
// alone. Tests that provoke messages on purpose clear the box before they end.
class RegisterPattern : public RegisterCaseTest
{
protected:
    static QString shownCode(QWidget *w) { return edit(w, "DBEdit1")->text(); }
};

// Follows one record through the whole cycle: browsing locks the boxes and save, adding unlocks
// them and locks exit and the navigator, and saving puts all of it back.
TEST_P(RegisterPattern, AddWritesTheRowAndShowsIt)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    EXPECT_EQ(w->entryStateText(), "normal");
    EXPECT_TRUE(edit(w, "DBEdit1")->isReadOnly());
    EXPECT_FALSE(button(w, "Button8")->isEnabled());

    click(w, "SpeedButton1");
    EXPECT_EQ(w->entryStateText(), "add");
    EXPECT_FALSE(edit(w, "DBEdit1")->isReadOnly());
    EXPECT_TRUE(edit(w, "DBEdit2")->text().isEmpty());
    EXPECT_FALSE(button(w, "SpeedButton2")->isEnabled()); // exit
    // The navigator is off while a record is entered, as moving to another row would leave the
    // typed text without its record.
    EXPECT_FALSE(w->findChild<QWidget *>("DBNavigator1")->isEnabled());
    EXPECT_EQ(focusName(), "DBEdit1");

    edit(w, "DBEdit1")->setText("B10");
    edit(w, "DBEdit2")->setText(QStringLiteral("บุญมี"));
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(nameOf(r, "B10"), QStringLiteral("บุญมี"));
    EXPECT_EQ(w->entryStateText(), "normal");
    EXPECT_EQ(shownCode(w), "B10");
    // The codes now sort A01, B02, B10, C03, so the new row is third, counting from 1. A window
    // that simply went to the last row after a save would give 4.
    EXPECT_EQ(w->browseSet().recNo(), 3); // in code order
    EXPECT_TRUE(edit(w, "DBEdit2")->isReadOnly());
    EXPECT_TRUE(button(w, "SpeedButton1")->isEnabled());
    EXPECT_TRUE(w->findChild<QWidget *>("DBNavigator1")->isEnabled());
    closeAndFree(w);
}

// The edit is made on the second row, because a window that fell back to the first row after
// saving would pass unnoticed on A01.
TEST_P(RegisterPattern, EditWithoutCodeChangeKeepsThePosition)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "NavNext");
    ASSERT_EQ(shownCode(w), "B02");
    click(w, "SpeedButton3");
    EXPECT_EQ(w->entryStateText(), "edit");
    edit(w, "DBEdit2")->setText("Boonmee Srisuk");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(nameOf(r, "B02"), "Boonmee Srisuk");
    // The neighbour is read as well, to show that the update was limited to the edited code.
    EXPECT_EQ(nameOf(r, "A01"), "Anan");
    EXPECT_EQ(shownCode(w), "B02");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Boonmee Srisuk");
    closeAndFree(w);
}

// Another desk adds a row before the one being edited: its old position
// now holds another row, which a pick would then hand back.
TEST_P(RegisterPattern, EditShowsTheSavedRowThoughAnotherDeskAddedOneBeforeIt)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    PartyRegisterWindow *w = openForPick(r, &opener);
    click(w, "NavNext");
    click(w, "SpeedButton3");
    // B02 was at position 2 when the edit began. With A00 in front the order is A00, A01, B02,
    // C03, so position 2 now holds A01 and only a lookup by code finds the saved row again.
    exec(r.insertSql, {{"c", QStringLiteral("A00")}, {"n", QStringLiteral("Early")}});
    edit(w, "DBEdit2")->setText("Boonmee Srisuk");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(shownCode(w), "B02");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Boonmee Srisuk");
    closeAndFree(w);
    // Closing the window is what hands the row back, so the opener is examined after
    // closeAndFree(). Exactly one hand-back is expected, although the register was also saved in
    // between.
    EXPECT_EQ(handBacks(opener), 1u);
    EXPECT_EQ(handedCode(r, opener), "B02");
}

// The key itself is edited here, so the update has to find the row by its old code and write the
// new one.
TEST_P(RegisterPattern, EditWithCodeChangeMovesOnlyThatRow)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "SpeedButton3");
    edit(w, "DBEdit1")->setText("Z09");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    // No row may remain under A01: the edit renames the row and does not add a second one. The two
    // neighbours are then read to show that they kept their names.
    EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where %2 = 'A01'").arg(r.table, r.codeColumn)),
              0);
    EXPECT_EQ(nameOf(r, "Z09"), "Anan");
    EXPECT_EQ(nameOf(r, "B02"), "Boonmee");
    EXPECT_EQ(nameOf(r, "C03"), "Chai");
    // The saved row is shown, now last in code order.
    EXPECT_EQ(shownCode(w), "Z09");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Anan");
    closeAndFree(w);
}

// The key check runs in two places, on leaving the code box and on save, and both are tried in add
// and in edit. A refusal must leave the entry open and the table as it was.
TEST_P(RegisterPattern, ACodeThatExistsIsRefusedWhenAddingAndWhenChangedInAnEdit)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);

    // Leaving the code box runs the key check.
    click(w, "SpeedButton1");
    QLineEdit *code = edit(w, "DBEdit1");
    code->setText("B02");
    pressEnter(code);
    EXPECT_EQ(box.texts(), QStringList{r.duplicateMessage});
    EXPECT_EQ(focusName(), "DBEdit1");
    // Save stays off after the refusal until a free code has passed the check, as B03 does next.
    EXPECT_FALSE(button(w, "Button8")->isEnabled());
    code->setText("B03");
    pressEnter(code);
    EXPECT_TRUE(button(w, "Button8")->isEnabled());

    // Save checks again, so a code typed without leaving the box cannot
    // reach the server's key.
    box.clear();
    // setText() does not leave the box, so this check has not seen C03, and save is still enabled
    // from B03. Only the check made by save itself can refuse the code.
    code->setText("C03");
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{r.duplicateMessage});
    EXPECT_EQ(w->entryStateText(), "add");
    click(w, "SpeedButton6");

    // An edit that changes the code to another row's is refused too.
    click(w, "NavFirst");
    click(w, "SpeedButton3");
    code->setText("C03");
    box.clear();
    pressEnter(code);
    EXPECT_EQ(box.texts(), QStringList{r.duplicateMessage});
    EXPECT_FALSE(button(w, "Button8")->isEnabled());
    click(w, "SpeedButton6");
    // The edit is started afresh because the refused code has just disabled save. In a new edit
    // the button is enabled again and the click reaches the check behind it.
    click(w, "NavFirst");
    click(w, "SpeedButton3");
    code->setText("C03");
    box.clear();
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{r.duplicateMessage});
    EXPECT_EQ(w->entryStateText(), "edit");
    EXPECT_EQ(nameOf(r, "A01"), "Anan");
    EXPECT_EQ(nameOf(r, "C03"), "Chai");
    EXPECT_EQ(rows(r), 3);

    // Its own code is no duplicate.
    box.clear();
    // The edit was opened on A01, so a plain search for the code would find the row being edited.
    // The check has to leave that row out, or no record could be saved without changing its code.
    code->setText("A01");
    pressEnter(code);
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(w->entryStateText(), "normal");
    closeAndFree(w);
    box.clear();
}

// Rows written elsewhere (the add-party page of the document windows) may
// hold more than a box lets the user type: the box shows them whole, so an
// edit keeps them and a delete hits that row, not the one named by their
// first eight characters.
TEST_P(RegisterPattern, AValueLongerThanItsBoxIsShownWholeAndKeptBySaveAndDelete)
{
    const RegisterCase &r = reg();
    seed(r);
    exec(r.insertSql, {{"c", QStringLiteral("A0123456")}, {"n", QStringLiteral("Eight")}});
    exec(r.insertSql, {{"c", QStringLiteral("A012345678")}, {"n", QStringLiteral("Ten")}});
    // The party tables take names longer than the name box.
    const QString longName = isStaff(r) ? QStringLiteral("Ten") : QString(90, QLatin1Char('n'));
    exec(QStringLiteral("update %1 set %2 = :n where %3 = 'A012345678'")
             .arg(r.table, r.nameColumn, r.codeColumn),
         {{"n", longName}});
    // In code order the rows are A01, A0123456, A012345678, B02, C03, so two steps forward reach
    // the ten-character code.
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "NavNext");
    click(w, "NavNext");
    EXPECT_EQ(shownCode(w), "A012345678");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), longName);

    click(w, "SpeedButton3");
    // Only the telephone is changed, so a code or name that the boxes had cut short would show up
    // as a change nobody typed.
    edit(w, "DBEdit9")->setText("02-999");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(column(r, isStaff(r) ? "sale_tel" : "cust_tel", "A012345678"), "02-999");
    EXPECT_EQ(nameOf(r, "A012345678"), longName);
    EXPECT_EQ(nameOf(r, "A0123456"), "Eight");
    EXPECT_EQ(rows(r), 5);

    // The first eight characters of A012345678 are exactly A0123456, the other row. A delete that
    // used a shortened code would remove that one, so both are read afterwards.
    box.answerYes();
    click(w, "SpeedButton4");
    EXPECT_TRUE(nameOf(r, "A012345678").isEmpty());
    EXPECT_EQ(nameOf(r, "A0123456"), "Eight");

    // A new record still takes only what the box allows.
    click(w, "SpeedButton1");
    // Nine characters are typed as key events and eight arrive. The same box held ten characters
    // earlier in this test, so showing a long value must not lift the limit for new records.
    QTest::keyClicks(edit(w, "DBEdit1"), "N12345678");
    EXPECT_EQ(shownCode(w), "N1234567");
    closeAndFree(w);
    box.clear();
}

// Codes that differ only in letter case are different rows.
TEST_P(RegisterPattern, TheSavedRowIsShownAndHandedBackBesideACodeDifferingOnlyInCase)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    PartyRegisterWindow *w = openForPick(r, &opener);
    click(w, "SpeedButton1");
    // b02 goes in beside B02 Boonmee. A lookup that ignored case could stop at either row, and the
    // name "lower b" tells which of them is shown.
    edit(w, "DBEdit1")->setText("b02");
    edit(w, "DBEdit2")->setText("lower b");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(shownCode(w), "b02");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "lower b");

    // An edit that moves a row to such a code.
    click(w, "NavFirst");
    click(w, "SpeedButton3");
    // The row of Anan becomes c03 beside C03 Chai. Seeing Anan afterwards proves that the window
    // found the moved row and not its neighbour.
    edit(w, "DBEdit1")->setText("c03");
    click(w, "Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(shownCode(w), "c03");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Anan");

    closeAndFree(w);
    // Two records were saved, but the opener gets a single hand-back, and it carries the row shown
    // last.
    EXPECT_EQ(handBacks(opener), 1u);
    EXPECT_EQ(handedCode(r, opener), "c03");
}

// The refused entry stays open in add with the focus back in the code box, so the user can supply
// the code and save again. The row count shows that nothing was written.
TEST_P(RegisterPattern, SaveWithoutACodeIsRefused)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "SpeedButton1");
    edit(w, "DBEdit2")->setText("Nobody");
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{r.emptyCodeMessage});
    EXPECT_EQ(w->entryStateText(), "add");
    EXPECT_EQ(focusName(), "DBEdit1");
    EXPECT_EQ(rows(r), 3);
    closeAndFree(w);
    box.clear();
}

// The same row is deleted twice, first answered with no and then with yes, so the first half shows
// that the answer decides and not the click.
TEST_P(RegisterPattern, DeleteAsksThenDeletesTheShownRowAndShowsTheLast)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    // Moving off the first row shows that the delete follows the record shown: B02 has to go, not
    // A01.
    click(w, "NavNext");
    box.answerNo();
    click(w, "SpeedButton4");
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?")});
    EXPECT_EQ(rows(r), 3);

    box.answerYes();
    click(w, "SpeedButton4");
    EXPECT_EQ(rows(r), 2);
    EXPECT_TRUE(nameOf(r, "B02").isEmpty());
    EXPECT_EQ(shownCode(w), "C03");
    closeAndFree(w);
    box.clear();
}

// No rows are seeded here. The question would refer to a record that does not exist, so the click
// has to end before it is asked.
TEST_P(RegisterPattern, DeleteInAnEmptyRegisterAsksNothing)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "SpeedButton4");
    EXPECT_TRUE(box.shown().empty());
    closeAndFree(w);
}

// Cancel does not return to the record that was being edited: the edit starts on A01 and the
// window ends on C03, the last row. Other tests go back with NavFirst for this reason.
TEST_P(RegisterPattern, CancelWritesNothingAndShowsTheLastRow)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "SpeedButton3");
    edit(w, "DBEdit2")->setText("Changed");
    click(w, "SpeedButton6");
    // Cancelling reports itself with a message, which is why tests that click SpeedButton6 clear
    // the box afterwards.
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("ข้อมูล ถูกยกเลิก... ")});
    EXPECT_EQ(w->entryStateText(), "normal");
    EXPECT_EQ(nameOf(r, "A01"), "Anan");
    EXPECT_EQ(shownCode(w), "C03");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Chai");
    EXPECT_TRUE(edit(w, "DBEdit2")->isReadOnly());
    EXPECT_TRUE(button(w, "SpeedButton1")->isEnabled());
    EXPECT_FALSE(button(w, "SpeedButton6")->isEnabled());
    closeAndFree(w);
    box.clear();
}

TEST_P(RegisterPattern, RefreshShowsRowsWrittenElsewhere)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    exec(QStringLiteral("update %1 set %2 = 'Anan Renamed' where %3 = 'A01'")
             .arg(r.table, r.nameColumn, r.codeColumn));
    // The old name must still be shown at this point. If the window followed the table by itself,
    // the check after the refresh would prove nothing about the button.
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Anan");
    click(w, "SpeedButton11");
    EXPECT_EQ(edit(w, "DBEdit2")->text(), "Anan Renamed");
    closeAndFree(w);
}

// Goes through the search columns one by one, each time from typing to the grid and on to the back
// button, and at the end returns to the record page with the row found.
TEST_P(RegisterPattern, SearchLocatesAsTypedOnEachColumnAndBackShowsTheRow)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "BitBtn1");
    auto *panel = w->findChild<QWidget *>("SearchPanel");
    ASSERT_TRUE(panel->isVisible());
    // Opens on the name.
    EXPECT_TRUE(button(w, "RadioGroup1_1")->isChecked());
    EXPECT_EQ(focusName(), "Edit101");
    auto *grid = w->findChild<QTableView *>("DBGrid1");

    for (int choice = 0; choice < r.searchColumns.size(); ++choice) {
        SCOPED_TRACE(choice);
        click(w, QStringLiteral("RadioGroup1_%1").arg(choice).toLatin1().constData());
        EXPECT_EQ(text(w, "Label101"), r.searchPrompts.at(choice));
        // Choice 1 searches the name and the other choices are tried with a code, so "Bo" finds
        // Boonmee and "B0" finds B02. Both are the same row, number 1 counting from 0.
        const QString wanted = choice == 1 ? QStringLiteral("Bo") : QStringLiteral("B0");
        QTest::keyClicks(edit(w, "Edit101"), wanted);
        // This must stop the test when nothing is selected, as first() on an empty list is not
        // allowed.
        ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(grid->selectionModel()->selectedRows().first().row(), 1);
        // Case matters.
        edit(w, "Edit101")->setText(wanted.toLower());
        // "bo" and "b0" match no row, and a search without a match leaves the selection where it
        // was, so row 1 is still selected from the step before.
        EXPECT_EQ(grid->selectionModel()->selectedRows().first().row(), 1);
        edit(w, "Edit101")->setText(QStringLiteral("C"));
        EXPECT_EQ(grid->selectionModel()->selectedRows().first().row(), 2);
        // Enter copies the chosen column and moves to the grid.
        pressEnter(edit(w, "Edit101"));
        EXPECT_EQ(edit(w, "Edit101")->text(), choice == 1 ? "Chai" : "C03");
        EXPECT_EQ(focusName(), "DBGrid1");
        pressEnter(grid);
        EXPECT_EQ(focusName(), "Button4");
        // The box now holds the copied value, such as "Chai". The next pass types key by key, and
        // its text would be joined to that value if the box were not emptied.
        edit(w, "Edit101")->clear();
    }
    edit(w, "Edit101")->setText(QStringLiteral("C"));
    click(w, "Button4");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(shownCode(w), "C03");
    EXPECT_TRUE(button(w, "SpeedButton9")->isEnabled());
    closeAndFree(w);
}

// The search panel hides the record shown: what works on that record waits
// until back has shown the row chosen, so a delete cannot hit a row other
// than the one the grid points at.
TEST_P(RegisterPattern, WhileSearchingNothingWorksOnTheHiddenRecord)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "BitBtn1");
    // This makes the two rows differ: the grid points at B02 while the hidden record is still A01.
    QTest::keyClicks(edit(w, "Edit101"), "Bo");
    for (const char *name : {"SpeedButton3", "SpeedButton4", "SpeedButton9"})
        EXPECT_FALSE(button(w, name)->isEnabled()) << name;
    // Yes is set in advance, so a delete that got through the disabled button would not stop at
    // the question and would show in the row count.
    box.answerYes();
    click(w, "SpeedButton4");
    EXPECT_EQ(rows(r), 3);
    click(w, "Button4");
    for (const char *name : {"SpeedButton3", "SpeedButton4", "SpeedButton9"})
        EXPECT_TRUE(button(w, name)->isEnabled()) << name;
    // After back the same click works again and takes B02, the row chosen in the grid, while A01,
    // the record shown before the search, survives.
    click(w, "SpeedButton4");
    EXPECT_TRUE(nameOf(r, "B02").isEmpty());
    EXPECT_EQ(nameOf(r, "A01"), "Anan");
    closeAndFree(w);
    box.clear();
}

TEST_P(RegisterPattern, ExitCaptionFollowsPickModeAndEnglishUsesOnlyExitOrUseData)
{
    for (const bool english : {false, true}) {
        G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
        const RegisterCase &r = reg();
        SCOPED_TRACE(std::string(r.name) + (english ? " English" : " Thai"));
        TestOpener opener;
        // The flag is a global reached through a member pointer, since each register has its own.
        // It stays set while the second window is opened from the menu, so the two captions can
        // differ only by the way each window was opened.
        G.*r.flag = r.pickFlag;
        PartyRegisterWindow *picking = shown(r.forPick(&opener));
        EXPECT_EQ(text(picking, "SpeedButton2"), english ? "Use Data" : QStringLiteral("กลับใช้ข้อมูลนี้"));
        // From the menu, even with the flag left set.
        PartyRegisterWindow *menu = shown(r.fromMenu());
        EXPECT_EQ(text(menu, "SpeedButton2"), english ? "Exit" : QStringLiteral("เลิก"));
        EXPECT_EQ(text(menu, "SpeedButton1"), english ? "Add" : QStringLiteral("เ&พิ่ม"));
        EXPECT_EQ(text(menu, "SpeedButton6"), english ? "Cancel" : QStringLiteral("&ยกเลิก"));
        closeAndFree(menu);
        closeAndFree(picking);
    }
}

// The QPointer turns null when the window is destroyed, so the last check sees the deletion itself
// and not just a hidden window. Equal minimum and maximum sizes are what makes the size fixed.
TEST_P(RegisterPattern, WindowIsTopLevelFixedAndFreesItselfWhenClosed)
{
    const RegisterCase &r = reg();
    QPointer<PartyRegisterWindow> w = shown(r.fromMenu());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    closeAndFree(w);
    EXPECT_TRUE(w.isNull());
}

// Takes the files the desktop is asked to open, so that no player starts.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by its name through the meta-object, so `open` must be invokable. The
    // registration is global to the process and has to be undone in the destructor, or a later
    // file URL would be sent to a dead object.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Only the last part of the path is kept, so the test does not depend on the folder the
    // application runs in.
    Q_INVOKABLE void open(const QUrl &url) { names << url.fileName(); }

    QStringList names;
};

TEST_P(RegisterPattern, TheHelpPictureOpensTheRegistersOwnVideo)
{
    // The key is the name of the register case. A register without an entry makes at() throw, so
    // it cannot pass without a video being named here.
    const std::map<std::string, QString> videos = {{"staff", QStringLiteral("ws_ref_sale.mp4")},
                                                   {"supplier", QStringLiteral("ws_ref_supply.mp4")},
                                                   {"student", QStringLiteral("ws_ref_cust.mp4")}};
    const RegisterCase &r = reg();
    OpenedFiles opened;
    PartyRegisterWindow *w = open(r);
    click(w, "Image3");
    EXPECT_EQ(opened.names, QStringList{videos.at(r.name)});
    closeAndFree(w);
}

// Runs the same walk twice in one window, for a new record and for an existing one, then checks
// that browsing has no such way out to the save button.
TEST_P(RegisterPattern, EnterWalksTheBoxesInOrderThenSaveWhileEditing)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "add" : "edit");
        click(w, adding ? "SpeedButton1" : "SpeedButton3");
        // The focus is put on the first box by hand, so the walk starts at the same place whatever
        // box the change of mode had chosen.
        w->findChild<QWidget *>(r.enterOrder.first())->setFocus();
        for (const QString &name : r.enterOrder) {
            // A wrong box ends the test at once, because the next Enter would go to that widget
            // and make the later steps meaningless.
            ASSERT_EQ(focusName(), name);
            // Leaving the code box runs the key check, so a new record needs a free code to get
            // past it, and N01 is in none of the rows. In an edit the box already holds the row's
            // own code.
            if (name == QLatin1String("DBEdit1") && adding)
                edit(w, "DBEdit1")->setText(QStringLiteral("N01"));
            pressEnter(QApplication::focusWidget());
        }
        EXPECT_EQ(focusName(), "Button8");
        box.clear();
        click(w, "SpeedButton6");
    }

    // Browsing: Enter in the last box stays there.
    QWidget *last = w->findChild<QWidget *>(r.enterOrder.last());
    last->setFocus();
    pressEnter(last);
    EXPECT_EQ(focusName(), r.enterOrder.last());
    closeAndFree(w);
    box.clear();
}

// The Enter sequences end on a button: Enter there presses it, so a record
// is entered and a row searched for without the mouse.
TEST_P(RegisterPattern, EnterOnTheButtonASequenceEndsOnPressesIt)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    click(w, "SpeedButton3");
    edit(w, "DBEdit2")->setText("Anan S.");
    QWidget *last = w->findChild<QWidget *>(r.enterOrder.last());
    last->setFocus();
    pressEnter(last);
    ASSERT_EQ(focusName(), "Button8");
    pressEnter(QApplication::focusWidget());
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(w->entryStateText(), "normal");
    EXPECT_EQ(nameOf(r, "A01"), "Anan S.");

    click(w, "BitBtn1");
    QTest::keyClicks(edit(w, "Edit101"), "Bo");
    pressEnter(edit(w, "Edit101"));
    // The first Enter moved from the search box to the grid, and this one moves from the grid to
    // the back button. The third, on the button, then closes the panel with B02 shown.
    pressEnter(QApplication::focusWidget());
    ASSERT_EQ(focusName(), "Button4");
    pressEnter(QApplication::focusWidget());
    EXPECT_FALSE(w->findChild<QWidget *>("SearchPanel")->isVisible());
    EXPECT_EQ(shownCode(w), "B02");
    closeAndFree(w);
}

TEST_P(RegisterPattern, EnglishCaptions)
{
    G.setLanguageFlag(QStringLiteral("1"));
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = open(r);
    EXPECT_EQ(w->windowTitle(), r.englishTitle);
    for (const auto &[name, caption] : r.englishTexts)
        EXPECT_EQ(text(w, name), caption) << name;
    // These captions are the same on each register, so they stand here, while those that differ
    // come from the case's englishTexts.
    const std::pair<const char *, const char *> bar[] = {
        {"SpeedButton1", "Add"},      {"SpeedButton3", "Edit"},   {"SpeedButton4", "Delete"},
        {"SpeedButton11", "Refresh"}, {"SpeedButton6", "Cancel"}, {"Button8", "Save"},
        {"SpeedButton2", "Exit"},     {"Button4", "Back"}};
    for (const auto &[name, caption] : bar)
        EXPECT_EQ(text(w, name), caption) << name;
    // The search opens on the name, so the prompt shown first is the one for names.
    click(w, "BitBtn1");
    EXPECT_EQ(text(w, "Label101"), r.englishNamePrompt);
    closeAndFree(w);
}

// Every caption and column title shows whole at the window's fixed size,
// in both languages, while browsing, adding and searching; adding (which
// shows the student's grade note) keeps the window's size; the search grid
// gives a long name its whole width.
TEST_P(RegisterPattern, EveryCaptionShowsWholeAndAddKeepsTheSize)
{
    const RegisterCase &r = reg();
    const QString longName = QStringLiteral("เด็กหญิงสมศรี ศรีสุขสวัสดิ์วัฒนากุล ณ อยุธยา");
    for (const char *flag : {"0", "1"}) {
        SCOPED_TRACE(flag);
        G.setLanguageFlag(QString::fromLatin1(flag));
        // The table is emptied in each pass because open() seeds its rows again, and those of the
        // first pass would collide with them.
        exec(QStringLiteral("delete from %1").arg(r.table));
        exec(r.insertSql, {{"c", QStringLiteral("D04")}, {"n", longName}});
        PartyRegisterWindow *w = open(r);
        EXPECT_TRUE(cutCaptions(w).isEmpty()) << cutCaptions(w).join('\n').toStdString();
        const QSize browsing = w->size();
        click(w, "SpeedButton1");
        // Layout changes are carried out through posted events, so they are processed before the
        // size is compared. Otherwise a window about to grow would still report its old size.
        QApplication::processEvents();
        EXPECT_EQ(w->size(), browsing);
        EXPECT_TRUE(cutCaptions(w).isEmpty()) << cutCaptions(w).join('\n').toStdString();
        click(w, "SpeedButton6");
        click(w, "BitBtn1");
        EXPECT_TRUE(cutCaptions(w).isEmpty()) << cutCaptions(w).join('\n').toStdString();
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        ASSERT_NE(grid, nullptr);
        const int nameColumn = 1;
        bool longNameListed = false;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QString name = grid->model()->index(row, nameColumn).data().toString();
            longNameListed = longNameListed || name == longName;
            // The column must be at least as wide as the drawn text plus 8 pixels, measured in the
            // grid's own font.
            EXPECT_GE(grid->columnWidth(nameColumn), grid->fontMetrics().horizontalAdvance(name) + 8)
                << name.toStdString();
        }
        // Without this the loop above would also pass on a grid that is empty or lacks the long
        // name.
        EXPECT_TRUE(longNameListed);
        closeAndFree(w);
        box.clear();
    }
}

// In English a register shows Thai only where the system has no English
// caption: the supplier's group and digit notes, the student's third card
// button and grade note.
TEST_P(RegisterPattern, InEnglishOnlyTheThaiOnlyCaptionsStayThai)
{
    G.setLanguageFlag(QStringLiteral("1"));
    const RegisterCase &r = reg();
    const std::map<std::string, QStringList> thaiOnly{
        {"staff", {}},
        {"supplier", {QStringLiteral("( 13 หลัก )"), QStringLiteral("( 3 หลัก )"), QStringLiteral("กลุ่ม")}},
        {"student", {QStringLiteral(" บัตรแบบที่ 3")}},
    };
    const QStringList whileAdding =
        r.table == QLatin1String("customer")
            ? QStringList{QStringLiteral("จะมีผลต่อราคาขาย  หากในทะเบียนสินค้า เลือกราคาขายตามเกรดลูกค้า")}
            : QStringList{};
    PartyRegisterWindow *w = open(r);
    const QStringList browsing = thaiOnly.at(r.name);
    EXPECT_EQ(thaiCaptions(w), browsing) << thaiCaptions(w).join(" | ").toStdString();
    click(w, "SpeedButton1");
    QStringList adding = browsing + whileAdding;
    // List comparison is sensitive to order, so the joined list is sorted before it is compared.
    // The lists above are written in sorted order already: "( 13" comes before "( 3" because '1'
    // sorts before '3'.
    adding.sort();
    EXPECT_EQ(thaiCaptions(w), adding) << thaiCaptions(w).join(" | ").toStdString();
    click(w, "SpeedButton6");
    click(w, "BitBtn1");
    // The search panel covers the record page, so even the captions that stay Thai are out of
    // sight here.
    EXPECT_EQ(thaiCaptions(w), QStringList()) << thaiCaptions(w).join(" | ").toStdString();
    closeAndFree(w);
}

KADRILO_ON_REGISTERS(RegisterPattern);

} // namespace

#include "registerpattern_test.moc"
