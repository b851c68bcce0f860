// What each person register checks and writes beyond the shared pattern:
// the staff register's numbers, the party registers' credit term,
// discount and defaults, and failures reported instead of lost.
#include "registercases.h"

#include "platform/sql/sqlfailure.h"

#include "registers/cRef_Sale_Sql.h"

#include <QComboBox>

namespace {

class RegisterChecks : public RegisterCaseTest
{
protected:
    // The first line of the message for a failed save. Tests add a line break and the text of the
    // SqlFailure they expect, and they compare the whole message, so the blank at the end counts.
    static QString saveFailed(const RegisterCase &r)
    {
        Q_UNUSED(r);
        return QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    }
};

// Each suite drives the registers it names where it is instantiated.
class StaffChecks : public RegisterChecks
{
};
class PartyChecks : public RegisterChecks
{
};
class SupplierChecks : public RegisterChecks
{
};

// Enters a new member of staff box by box, reads each column back, and then edits the same row to
// empty its salary. Nine characters are typed into the code box and the ninth is dropped, so all
// later lookups use T0000000.
TEST_P(StaffChecks, StaffStartsAtZeroPayAndStoresTheNumbersItIsGiven)
{
    auto *w = shown(new TRef_Sale_Sql);
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBEdit8"), "0");
    EXPECT_EQ(text(w, "DBEdit7"), "0");
    // The code box takes eight characters.
    QTest::keyClicks(edit(w, "DBEdit1"), "T00000001");
    EXPECT_EQ(text(w, "DBEdit1"), "T0000000");
    const std::pair<const char *, QString> boxes[] = {{"DBEdit2", QStringLiteral("ครูสมศรี")},
                                                      {"DBEdit3", "1 Road"},
                                                      {"DBEdit4", "Soi 2"},
                                                      {"DBEdit6", "Chiang Mai"},
                                                      {"DBEdit11", "50000"},
                                                      {"DBEdit9", "053-111"},
                                                      {"Edit1", "D01"},
                                                      {"DBEdit8", "15000.5"},
                                                      {"DBEdit7", " 12 "}};
    for (const auto &[name, value] : boxes)
        setText(w, name, value);
    click(w, "Button8");
    // Stops here if the save complained, as the column checks below would then only repeat that
    // the row is missing.
    ASSERT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    const RegisterCase &staff = reg();
    const std::pair<const char *, QString> columns[] = {{"sale_name", QStringLiteral("ครูสมศรี")},
                                                        {"sale_add1", "1 Road"},
                                                        {"sale_add2", "Soi 2"},
                                                        {"sale_add4", "Chiang Mai"},
                                                        {"sale_zip", "50000"},
                                                        {"sale_tel", "053-111"},
                                                        {"div_no", "D01"}};
    for (const auto &[col, value] : columns)
        EXPECT_EQ(column(staff, col, "T0000000"), value) << col;
    // Compared as numbers, so it doesn't matter how a backend writes them out. The commission was
    // typed as " 12 ", so the blanks around a number must not fail the save.
    EXPECT_DOUBLE_EQ(column(staff, "salary", "T0000000").toDouble(), 15000.5);
    EXPECT_DOUBLE_EQ(column(staff, "sale_com", "T0000000").toDouble(), 12);

    // Emptied numbers are stored as 0.
    click(w, "SpeedButton3");
    setText(w, "DBEdit8", "");
    click(w, "Button8");
    EXPECT_DOUBLE_EQ(column(staff, "salary", "T0000000").toDouble(), 0);
    // A null would also read as 0 in the check above, because an empty text converts to 0, so
    // nulls are counted on their own.
    EXPECT_EQ(count("select count(*) from sale where salary is null"), 0);
}

// Shows stored salaries and saves the row with only the name changed. The box's text is what a
// save has to work from, so a number shown shortened could come back altered: six significant
// digits would turn 1000000 into 1e+06 and 123456789.25 into 1.23457e+08.
TEST_P(StaffChecks, StoredNumbersAreShownInPlainDigitsAndKeptByASave)
{
    const struct
    {
        double stored;
        const char *shown;
    } numbers[] = {
        {1000000, "1000000"},          {25000000, "25000000"}, {15000.5, "15000.5"}, {0.1, "0.1"}, {0, "0"},
        {123456789.25, "123456789.25"}};
    const RegisterCase &staff = reg();
    for (const auto &n : numbers) {
        SCOPED_TRACE(n.shown);
        exec("insert into sale (sale_no, sale_name, salary, sale_com) values ('T1', 'Somsri', :s, 0)",
             {{"s", n.stored}});
        auto *w = shown(new TRef_Sale_Sql);
        EXPECT_EQ(text(w, "DBEdit8"), n.shown);
        click(w, "SpeedButton3");
        setText(w, "DBEdit2", "Somsri S.");
        click(w, "Button8");
        EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
        EXPECT_DOUBLE_EQ(column(staff, "salary", "T1").toDouble(), n.stored);
        // The box is read again after the save, since the row shown by then has been through a
        // write.
        EXPECT_EQ(text(w, "DBEdit8"), n.shown);
        closeAndFree(w);
        // The next round inserts T1 again and expects its window to open on that row, so the table
        // has to be empty.
        exec("delete from sale");
    }
}

// Each text goes into the salary or the commission of a new row. "12a" has a number in front but
// doesn't end as one, and 1e400 is written correctly but lies beyond the largest double, about
// 1.8e308. All of them must end in the same NotANumber message.
TEST_P(StaffChecks, AStaffNumberThatIsNoNumberFailsTheSaveAndKeepsTheEdit)
{
    // QString::toDouble takes "inf" and "nan"; a box does not.
    const std::pair<const char *, const char *> typed[] = {
        {"DBEdit8", "12a"}, {"DBEdit7", "12a"}, {"DBEdit8", "inf"}, {"DBEdit7", "nan"}, {"DBEdit8", "1e400"}};
    for (const auto &[numberBox, number] : typed) {
        SCOPED_TRACE(std::string(numberBox) + " " + number);
        auto *w = shown(new TRef_Sale_Sql);
        click(w, "SpeedButton1");
        setText(w, "DBEdit1", "T1");
        setText(w, numberBox, number);
        click(w, "Button8");
        EXPECT_EQ(box.texts(),
                  QStringList{saveFailed(reg()) + "\n" + sqlFailureReason(SqlFailure::NotANumber)});
        // The window is still adding and the table is still empty, so the user can correct the
        // number and save again.
        EXPECT_EQ(w->entryStateText(), "add");
        EXPECT_EQ(count("select count(*) from sale"), 0);
        closeAndFree(w);
        // The next round compares the full list of messages, so this round's message must not stay
        // in it.
        box.clear();
    }
}

// An SQL update that matches no row is no error to the server, so the window has to notice for
// itself that nothing was written. The edit must then stay open with the typed name still in its
// box.
TEST_P(RegisterChecks, AnUpdateOfARowDeletedMeanwhileIsReportedAsFailed)
{
    const RegisterCase &r = reg();
    seed(r);
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "Anan Changed");
    // Another desk deletes the row.
    exec(QStringLiteral("delete from %1 where %2 = 'A01'").arg(r.table, r.codeColumn));
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{saveFailed(r) + "\n" + sqlFailureReason(SqlFailure::RowGone)});
    EXPECT_EQ(w->entryStateText(), "edit");
    EXPECT_EQ(text(w, "DBEdit2"), "Anan Changed");
    // Three rows were seeded and one was deleted outside the window, so 2 shows that the save
    // didn't insert the lost row again.
    EXPECT_EQ(rows(r), 2);
    closeAndFree(w);
    box.clear();
}

// The table is dropped only after the window has opened, so loading works and the delete is the
// first thing to fail.
TEST_P(RegisterChecks, AFailedDeleteIsReported)
{
    const RegisterCase &r = reg();
    seed(r);
    PartyRegisterWindow *w = shown(r.fromMenu());
    exec(QStringLiteral("drop table %1").arg(r.table));
    // The answer has to be set before the click, because the question comes up while the click is
    // still being handled.
    box.answerYes();
    click(w, "SpeedButton4");
    // The first box is the question and the second is the report of the failure.
    ASSERT_EQ(box.shown().size(), 2u) << box.texts().join('\n').toStdString();
    // The staff register says it in its words, the others show the
    // server's.
    if (isStaff(r)) {
        // Its text, and the server's words on a second line.
        EXPECT_EQ(box.last().section('\n', 0, 0), QStringLiteral("ไม่สามารถดำเนินการได้..."));
        // Both servers name the missing table in their error, so looking for the name shows that
        // their words came through without tying the test to the wording.
        EXPECT_TRUE(box.last().section('\n', 1).contains(r.table)) << box.last().toStdString();
    } else
        EXPECT_FALSE(box.last().isEmpty());
    closeAndFree(w);
    box.clear();
}

// A term is accepted only when it matches one of the current language's terms exactly. "31 ว." has
// the right form but is not a term, "30 d." differs from "30 D." only in its case, and an empty
// box is refused as well. After a refusal the focus must be on the credit box, with the row still
// unsaved.
TEST_P(PartyChecks, APartyTakesOnlyACreditTermOfTheLanguageInUse)
{
    const struct
    {
        bool english;
        const char *term;
        bool accepted;
    } cases[] = {
        {false, "30 ว.", true}, {false, "สด", true},     {false, "6 ด.", true}, {false, "30 D.", false},
        {false, "", false},     {false, "31 ว.", false}, {true, "30 D.", true}, {true, "Cash", true},
        {true, "30 ว.", false}, {true, "30 d.", false},
    };
    const RegisterCase &r = reg();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(r.name) + " " + c.term + (c.english ? " English" : " Thai"));
        // Set before the window is made, so that it opens in the language of the case.
        G.setLanguageFlag(c.english ? QStringLiteral("1") : QStringLiteral("0"));
        PartyRegisterWindow *w = shown(r.fromMenu());
        click(w, "SpeedButton1");
        setText(w, "DBEdit1", "N1");
        setText(w, "DBComboBox1", QString::fromUtf8(c.term));
        click(w, "Button8");
        if (c.accepted) {
            EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
            EXPECT_EQ(column(r, "cust_cre", "N1"), QString::fromUtf8(c.term));
            EXPECT_EQ(w->entryStateText(), "normal");
        } else {
            EXPECT_EQ(box.texts(),
                      QStringList{c.english ? "Incorrect Credit..." : QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")});
            EXPECT_EQ(focusName(), "DBComboBox1");
            EXPECT_EQ(w->entryStateText(), "add");
            EXPECT_EQ(rows(r), 0);
        }
        closeAndFree(w);
        // Every round uses the code N1, and a refused round expects no rows at all, so an accepted
        // row must not be left behind.
        exec(QStringLiteral("delete from %1").arg(r.table));
        box.clear();
    }
}

// Opens a new entry in each language and checks what is filled in before anything is typed. The
// branch text is Thai in both languages, while the credit term follows the language.
TEST_P(PartyChecks, ANewPartyStartsAtHeadOfficeWithNoDiscountOnTheFirstTerm)
{
    for (const bool english : {false, true}) {
        G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
        const RegisterCase &r = reg();
        SCOPED_TRACE(std::string(r.name) + (english ? " English" : " Thai"));
        PartyRegisterWindow *w = shown(r.fromMenu());
        auto *credit = w->findChild<QComboBox *>("DBComboBox1");
        // Index 15 is the last of the 16 terms, so the count and that one text together pin down
        // the end of the list.
        ASSERT_EQ(credit->count(), 16);
        EXPECT_EQ(credit->itemText(15), english ? "6 M." : QStringLiteral("6 ด."));
        click(w, "SpeedButton1");
        EXPECT_EQ(text(w, "Edit3"), QStringLiteral("สนง.ใหญ่"));
        EXPECT_EQ(text(w, "DBEdit8"), "0");
        EXPECT_EQ(text(w, "DBComboBox1"), english ? "Cash" : QStringLiteral("สด"));
        // An emptied discount is stored as 0 and shown so.
        setText(w, "DBEdit1", "N1");
        // This works for the supplier too, where the box is hidden, because the text is set on the
        // widget and not typed.
        setText(w, "DBEdit8", "");
        click(w, "Button8");
        EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
        EXPECT_DOUBLE_EQ(column(r, "cust_disc", "N1").toDouble(), 0);
        // As with the salary, a null would pass the check for 0 above, so it is looked for
        // separately.
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where cust_disc is null").arg(r.table)), 0);
        EXPECT_EQ(text(w, "DBEdit8"), "0");
        closeAndFree(w);
        exec(QStringLiteral("delete from %1").arg(r.table));
    }
}

// Edits a row and fills every box, the code included, which goes from P1 to P9. The save therefore
// has to find the row by its old code while it writes the new one, and everything is read back
// under P9.
TEST_P(PartyChecks, EveryBoxOfAPartyIsWrittenAndTheOtherColumnsAreLeftAlone)
{
    // Box, column, value; the last four only in the student register.
    const std::vector<std::tuple<const char *, const char *, QString>> shared = {
        {"DBEdit1", "cust_no", "P9"},
        {"Edit2", "cust_card", "1234567890123"},
        {"Edit3", "cust_attn", "Branch 3"},
        {"DBEdit2", "cust_name", QStringLiteral("บริษัท ดี จำกัด")},
        {"DBEdit3", "cust_add1", "9 Road"},
        {"DBEdit4", "cust_add2", "Soi 9"},
        {"DBEdit6", "cust_add4", "Khon Kaen"},
        {"DBEdit11", "cust_zip", "40000"},
        {"DBEdit9", "cust_tel", "043-1"},
        {"DBEdit5", "cust_fax", "043-2"},
        {"DBComboBox1", "cust_cre", QStringLiteral("60 ว.")},
        {"DBEdit7", "cust_group", "B"}};
    const std::vector<std::tuple<const char *, const char *, QString>> student = {
        {"Edit1", "cust_email", "d@example.com"},
        {"DBEdit8", "cust_disc", "2.5"},
        {"Memo1", "cust_favorite", "Line 1\nLine 2"},
        {"Edit4", "cust_start", "01/06/2567"},
        {"Edit5", "cust_end", "31/05/2568"}};
    const RegisterCase &r = reg();
    const bool isStudent = r.table == QLatin1String("customer");
    // Fills columns that the test never types into, so that a save which overwrites them shows.
    // The discount of 4 is there for the supplier, whose discount box is hidden.
    exec(QStringLiteral("insert into %1 (cust_no, cust_flag, cust_head, cust_birth, cust_add3, cust_add5, "
                        "cust_cre, cust_disc) values ('P1', 'X', 'H1', '01/01/2530', 'a3', '5', 'สด', 4)")
             .arg(r.table));
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "SpeedButton3");
    for (const auto &[name, col, value] : shared)
        setText(w, name, value);
    if (isStudent) {
        for (const auto &[name, col, value] : student)
            setText(w, name, value);
    }
    click(w, "Button8");
    ASSERT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    for (const auto &[name, col, value] : shared)
        EXPECT_EQ(column(r, col, "P9"), value) << col;
    if (isStudent) {
        for (const auto &[name, col, value] : student) {
            // The discount is a number, and 2.5 may be written out in more than one way, so it is
            // not compared as text.
            if (QLatin1String(col) == QLatin1String("cust_disc"))
                EXPECT_DOUBLE_EQ(column(r, col, "P9").toDouble(), 2.5);
            else
                EXPECT_EQ(column(r, col, "P9"), value) << col;
        }
    } else {
        // The hidden discount is written back as it was.
        EXPECT_DOUBLE_EQ(column(r, "cust_disc", "P9").toDouble(), 4);
    }
    const std::pair<const char *, const char *> untouched[] = {{"cust_flag", "X"},
                                                               {"cust_head", "H1"},
                                                               {"cust_birth", "01/01/2530"},
                                                               {"cust_add3", "a3"},
                                                               {"cust_add5", "5"}};
    for (const auto &[col, value] : untouched)
        EXPECT_EQ(column(r, col, "P9"), value) << col;
    closeAndFree(w);
}

// While browsing, Enter must skip the credit box and leave its value alone. While editing, the box
// takes the focus, and closing its list moves on to DBEdit7.
TEST_P(PartyChecks, TheCreditBoxIsPassedOverWhileBrowsingAndItsListLeadsOn)
{
    const RegisterCase &r = reg();
    seed(r);
    const bool isStudent = r.table == QLatin1String("customer");
    PartyRegisterWindow *w = shown(r.fromMenu());
    auto *credit = w->findChild<QComboBox *>("DBComboBox1");
    // Takes the box just before the credit box from the register's own Enter order: Edit1 for the
    // student, DBEdit5 for the supplier.
    QWidget *before = w->findChild<QWidget *>(r.enterOrder.at(r.enterOrder.indexOf("DBComboBox1") - 1));
    before->setFocus();
    pressEnter(before);
    EXPECT_EQ(focusName(), isStudent ? "DBEdit8" : "DBEdit7");
    EXPECT_EQ(credit->currentText(), QStringLiteral("30 ว."));

    click(w, "SpeedButton3");
    credit->setFocus();
    EXPECT_EQ(focusName(), "DBComboBox1");
    credit->showPopup();
    credit->hidePopup();
    // The same target holds for both registers, although in the student's Enter order DBEdit8
    // comes next after the credit box.
    EXPECT_EQ(focusName(), "DBEdit7");
    closeAndFree(w);
}

// The discount box and its label must still exist, only hidden and disabled, because other tests
// here read and set DBEdit8 in the supplier register too.
TEST_P(SupplierChecks, TheSuppliersDiscountIsNeitherShownNorOffered)
{
    const RegisterCase &supplier = reg();
    PartyRegisterWindow *w = shown(supplier.fromMenu());
    for (const char *name : {"DBEdit8", "Label_DBEdit8"}) {
        auto *widget = w->findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_FALSE(widget->isVisible()) << name;
        EXPECT_FALSE(widget->isEnabled()) << name;
    }
    closeAndFree(w);
}

// No name means every register, so each of these tests runs 3 x 2 = 6 times. The staff and
// supplier suites run each test twice, once per backend, and the party suite four times.
KADRILO_ON_REGISTERS(RegisterChecks);
KADRILO_ON_REGISTERS(StaffChecks, "staff");
KADRILO_ON_REGISTERS(PartyChecks, "supplier", "student");
KADRILO_ON_REGISTERS(SupplierChecks, "supplier");

} // namespace
