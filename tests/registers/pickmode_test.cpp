// Register pick mode seen from the register: what each person register
// hands back to the window that opened it, and when it hands back nothing.
#include "registercases.h"

#include <QTableView>

namespace {

class PickMode : public RegisterCaseTest
{
protected:
    static QStringList expectedCalls(const RegisterCase &r)
    {
        return isStaff(r) ? QStringList{"staff"} : QStringList{"party", "due date"};
    }
};

TEST_P(PickMode, ClosingHandsBackTheShownRowOnceAndClearsTheFlag)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    PartyRegisterWindow *w = openForPick(r, &opener);
    EXPECT_TRUE(w->handsBackOnClose());
    click(w, "NavNext");
    EXPECT_TRUE(opener.calls.isEmpty());
    // The exit button closes it.
    click(w, "SpeedButton2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opener.calls, expectedCalls(r));
    EXPECT_EQ(handedCode(r, opener), "B02");
    if (isStaff(r))
        EXPECT_EQ(opener.staff.back().SALE_NAME, "Boonmee");
    else
        EXPECT_EQ(opener.parties.back().CUST_NAME, "Boonmee");
    EXPECT_EQ(G.*r.flag, "0");
}

// The supplier and student registers.
class PartyPick : public PickMode
{
};

TEST_P(PartyPick, APartyHandsBackEveryColumnTheDocumentWindowsTake)
{
    const RegisterCase &r = reg();
    exec(QStringLiteral("insert into %1 (cust_no, cust_name, cust_attn, cust_card, cust_birth, cust_group, "
                        "cust_disc, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre) "
                        "values ('S7', 'Somchai', 'Branch 2', '1234567890123', '01/02/2530', 'C', 7.5, "
                        "'1 Road', 'Soi 2', 'Bangkok', '10110', '02-111', '02-222', '45 ว.')")
             .arg(r.table));
    TestOpener opener;
    closeAndFree(openForPick(r, &opener));
    ASSERT_EQ(opener.parties.size(), 1u);
    const PickedParty &p = opener.parties.front();
    EXPECT_EQ(p.source, r.table == QLatin1String("customer") ? PickedParty::Source::Student
                                                             : PickedParty::Source::Supplier);
    const std::pair<QString, QString> fields[] = {{p.CUST_NO, "S7"},
                                                  {p.CUST_NAME, "Somchai"},
                                                  {p.CUST_ATTN, "Branch 2"},
                                                  {p.CUST_CARD, "1234567890123"},
                                                  {p.CUST_BIRTH, "01/02/2530"},
                                                  {p.CUST_GROUP, "C"},
                                                  {p.CUST_ADD1, "1 Road"},
                                                  {p.CUST_ADD2, "Soi 2"},
                                                  {p.CUST_ADD4, "Bangkok"},
                                                  {p.CUST_ZIP, "10110"},
                                                  {p.CUST_TEL, "02-111"},
                                                  {p.CUST_FAX, "02-222"},
                                                  {p.CUST_CRE, QStringLiteral("45 ว.")}};
    for (const auto &[got, wanted] : fields)
        EXPECT_EQ(got, wanted);
    EXPECT_EQ(p.CUST_DISC, Money::fromUnits(75000));
    EXPECT_EQ(p.CUST_DISC_TEXT.toDouble(), 7.5);
    // The due date follows the party it was given.
    EXPECT_EQ(opener.calls, (QStringList{"party", "due date"}));
}

TEST_P(PickMode, AnEmptyRegisterHandsBackEmptyTextsAndNoDiscount)
{
    const RegisterCase &r = reg();
    TestOpener opener;
    closeAndFree(openForPick(r, &opener));
    EXPECT_EQ(opener.calls, expectedCalls(r));
    if (isStaff(r)) {
        EXPECT_TRUE(opener.staff.back().SALE_NO.isEmpty());
        EXPECT_TRUE(opener.staff.back().SALE_NAME.isEmpty());
    } else {
        EXPECT_TRUE(opener.parties.back().CUST_NO.isEmpty());
        EXPECT_TRUE(opener.parties.back().CUST_CRE.isEmpty());
        EXPECT_EQ(opener.parties.back().CUST_DISC, Money());
    }
}

TEST_P(PickMode, CancelEndsThePickOfPartiesButNotOfStaff)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    PartyRegisterWindow *w = openForPick(r, &opener);
    click(w, "SpeedButton3");
    edit(w, "DBEdit2")->setText("Changed");
    click(w, "SpeedButton6");
    EXPECT_EQ(G.*r.flag, r.cancelKeepsPick ? r.pickFlag : QStringLiteral("0"));
    // The exit caption stays as it was opened.
    EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"));
    closeAndFree(w);
    if (r.cancelKeepsPick) {
        EXPECT_EQ(opener.calls, expectedCalls(r));
        EXPECT_EQ(handedCode(r, opener), "C03"); // cancel shows the last row
    } else {
        EXPECT_TRUE(opener.calls.isEmpty()) << opener.calls.join(',').toStdString();
    }
    EXPECT_EQ(G.*r.flag, "0");
    box.clear();
}

TEST_P(PickMode, TheRowChosenInTheSearchPanelOrSavedWithANewCodeIsHandedBack)
{
    const RegisterCase &r = reg();
    seed(r);
    {
        TestOpener opener;
        PartyRegisterWindow *w = openForPick(r, &opener);
        click(w, "BitBtn1");
        edit(w, "Edit101")->setText("Ch");
        click(w, "Button4");
        closeAndFree(w);
        EXPECT_EQ(handedCode(r, opener), "C03");
    }
    {
        TestOpener opener;
        PartyRegisterWindow *w = openForPick(r, &opener);
        click(w, "SpeedButton3");
        edit(w, "DBEdit1")->setText("Z01");
        click(w, "Button8");
        ASSERT_EQ(w->entryStateText(), "normal") << box.texts().join('\n').toStdString();
        closeAndFree(w);
        EXPECT_EQ(handedCode(r, opener), "Z01");
    }
}

TEST_P(PickMode, ASecondRegisterOpenedMeanwhileTakesNothingOfTheFirstsPick)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener first;
    PartyRegisterWindow *picking = openForPick(r, &first);
    click(picking, "NavLast");

    // From the menu while the flag still says pick mode.
    PartyRegisterWindow *menu = shown(r.fromMenu());
    EXPECT_FALSE(menu->handsBackOnClose());
    EXPECT_EQ(text(menu, "SpeedButton2"), QStringLiteral("เลิก"));
    closeAndFree(menu);
    EXPECT_TRUE(first.calls.isEmpty());
    EXPECT_EQ(G.*r.flag, "0");

    // Another opener's pick goes to that opener only.
    TestOpener second;
    PartyRegisterWindow *other = openForPick(r, &second);
    closeAndFree(other);
    EXPECT_EQ(handedCode(r, second), "A01");
    EXPECT_TRUE(first.calls.isEmpty());

    // The first register still hands its row to its own opener, though
    // the flag was cleared meanwhile.
    closeAndFree(picking);
    EXPECT_EQ(first.calls, expectedCalls(r));
    EXPECT_EQ(handedCode(r, first), "C03");

    // And a register from the menu after a pick shows "Exit".
    PartyRegisterWindow *after = shown(r.fromMenu());
    EXPECT_EQ(text(after, "SpeedButton2"), QStringLiteral("เลิก"));
    closeAndFree(after);
}

// "Use Data" hands back the record shown; while the search panel hides it
// behind a grid pointing at another row, it waits for back.
TEST_P(PickMode, UseDataWaitsForBackWhileSearching)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    PartyRegisterWindow *w = openForPick(r, &opener);
    click(w, "BitBtn1");
    QTest::keyClicks(edit(w, "Edit101"), "Bo");
    EXPECT_FALSE(button(w, "SpeedButton2")->isEnabled());
    click(w, "Button4");
    EXPECT_TRUE(button(w, "SpeedButton2")->isEnabled());
    click(w, "SpeedButton2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(handedCode(r, opener), "B02");

    // From the menu there is nothing to hand back: exit stays.
    PartyRegisterWindow *menu = shown(r.fromMenu());
    click(menu, "BitBtn1");
    EXPECT_TRUE(button(menu, "SpeedButton2")->isEnabled());
    closeAndFree(menu);
}

// The window's close box while the search panel covers the record hands
// back the row the grid points at, typed to or clicked.
TEST_P(PickMode, TheCloseBoxWhileSearchingHandsBackTheRowTheGridPointsAt)
{
    const RegisterCase &r = reg();
    seed(r);
    {
        TestOpener opener;
        PartyRegisterWindow *w = openForPick(r, &opener);
        click(w, "BitBtn1");
        QTest::keyClicks(edit(w, "Edit101"), "Ch");
        ASSERT_EQ(edit(w, "DBEdit1")->text(), "A01"); // hidden behind the panel
        closeAndFree(w);
        EXPECT_EQ(opener.calls, expectedCalls(r));
        EXPECT_EQ(handedCode(r, opener), "C03");
    }
    {
        TestOpener opener;
        PartyRegisterWindow *w = openForPick(r, &opener);
        click(w, "BitBtn1");
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        const QModelIndex second = grid->model()->index(1, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
        closeAndFree(w);
        EXPECT_EQ(handedCode(r, opener), "B02");
    }
}

// Records into a list that outlives it, and closes itself when it takes
// the party, as a document window closed by the user would be gone.
class ClosingOpener : public QWidget, public RegisterOpener
{
public:
    explicit ClosingOpener(QStringList &calls) : mCalls(calls) {}
    void takeParty(const PickedParty &) override
    {
        mCalls << "party";
        delete this;
    }
    void takeStaff(const PickedStaff &) override
    {
        mCalls << "staff";
        delete this;
    }
    void SetDueDateFromTerm() override { mCalls << "due date"; }

private:
    QStringList &mCalls;
};

TEST_P(PickMode, AnOpenerThatIsGoneIsNotWrittenTo)
{
    const RegisterCase &r = reg();
    seed(r);
    auto *opener = new TestOpener;
    PartyRegisterWindow *w = openForPick(r, opener);
    delete opener;
    EXPECT_FALSE(w->handsBackOnClose());
    closeAndFree(w); // must not touch the deleted opener
    EXPECT_EQ(G.*r.flag, "0");

    QStringList calls;
    w = openForPick(r, new ClosingOpener(calls));
    closeAndFree(w);
    EXPECT_EQ(calls, QStringList{isStaff(r) ? "staff" : "party"});
}

KADRILO_ON_REGISTERS(PickMode);
KADRILO_ON_REGISTERS(PartyPick, "supplier", "student");

} // namespace
