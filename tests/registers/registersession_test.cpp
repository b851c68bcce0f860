// The register session without a window: the work the register windows
// bind their boxes to, driven directly on each person register.
#include "registercases.h"

#include "platform/sql/sqlfailure.h"
#include "registers/partysession.h"
#include "registers/refcust.h"
#include "registers/refsale.h"
#include "registers/refsupply.h"

#include <map>
#include <memory>
#include <string>

namespace {

class RegisterSessionTest : public RegisterCaseTest
{
protected:
    // The register's session, opened in pick mode for `opener` when given.
    std::unique_ptr<PartySession> session(TestOpener *opener = nullptr)
    {
        const RegisterCase &r = reg();
        const std::map<std::string, RegisterDefinition (*)()> definitions = {
            {"staff", &staffRegister}, {"supplier", &supplierRegister}, {"student", &studentRegister}};
        RegisterDefinition d = definitions.at(r.name)();
        if (opener)
            G.*r.flag = r.pickFlag;
        auto s = std::make_unique<PartySession>(
            d, SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr),
            PickLink(opener, G.*r.flag, d.staffRegister), G.*r.flag);
        EXPECT_TRUE(s->open(G.ConnString));
        return s;
    }
    // Every written column of the shown row as its box would hold it.
    static RegisterValues shownValues(PartySession &s)
    {
        RegisterValues values;
        for (const RegisterColumn &c : s.definition().table.written())
            values.insert(c.name, s.shownText(c.name));
        return values;
    }
    // Many rows after the three seeded: saves and moves far down the order.
    void seedMany(const RegisterCase &r, int count)
    {
        ASSERT_TRUE(conn->begin());
        for (int i = 0; i < count; ++i)
            exec(r.insertSql, {{"c", QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'))}, {"n", "Many"}});
        ASSERT_TRUE(conn->commit());
    }
};

TEST_P(RegisterSessionTest, ASaveFarDownTheOrderShowsTheSavedRowWhereverItsCodeMovesIt)
{
    const RegisterCase &r = reg();
    seed(r);
    seedMany(r, 300);
    auto s = session();
    ASSERT_TRUE(s->browse().last());
    EXPECT_EQ(s->browse().text(r.codeColumn), "M00299");
    EXPECT_EQ(s->browse().recNo(), 303);

    // An edit that moves the row to the front of the order.
    ASSERT_TRUE(s->beginEdit());
    EXPECT_EQ(s->stateText(), "edit");
    EXPECT_EQ(s->oldCode(), "M00299");
    RegisterValues values = shownValues(*s);
    values.insert(r.codeColumn, "A00");
    ASSERT_EQ(s->save(values), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    EXPECT_EQ(s->stateText(), "normal");
    EXPECT_EQ(s->browse().text(r.codeColumn), "A00");
    EXPECT_EQ(s->browse().recNo(), 1);
    EXPECT_EQ(nameOf(r, "A00"), "Many");

    // A new row lands in its place in the order.
    s->beginAdd();
    values = shownValues(*s);
    values.insert(r.codeColumn, "M00150x");
    values.insert(r.nameColumn, "Inserted");
    ASSERT_EQ(s->save(values), RegisterSession::SaveResult::Saved) << box.texts().join('\n').toStdString();
    EXPECT_EQ(s->browse().text(r.nameColumn), "Inserted");
    EXPECT_EQ(s->browse().recNo(), 156); // after A00, A01, B02, C03 and M00000 ... M00150
    ASSERT_TRUE(s->browse().next());
    EXPECT_EQ(s->browse().text(r.codeColumn), "M00151");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(RegisterSessionTest, TheKeyCheckRefusesAnotherRowsCodeOnlyWhileAddingOrEditing)
{
    const RegisterCase &r = reg();
    seed(r);
    auto s = session();
    const struct
    {
        const char *state;
        QString code;
        RegisterSession::KeyCheck check;
    } cases[] = {
        {"normal", "B02", RegisterSession::KeyCheck::NotChecked},
        {"add", "B02", RegisterSession::KeyCheck::Taken},
        {"add", "b02", RegisterSession::KeyCheck::Free},
        {"add", "Z99", RegisterSession::KeyCheck::Free},
        {"edit", "A01", RegisterSession::KeyCheck::Free}, // its own
        {"edit", "C03", RegisterSession::KeyCheck::Taken},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.code.toStdString());
        box.clear();
        ASSERT_TRUE(s->browse().first());
        if (QLatin1String(c.state) == QLatin1String("add"))
            s->beginAdd();
        else if (QLatin1String(c.state) == QLatin1String("edit"))
            s->beginEdit();
        EXPECT_EQ(s->checkCode(c.code), c.check);
        EXPECT_EQ(box.texts(), c.check == RegisterSession::KeyCheck::Taken ? QStringList{r.duplicateMessage}
                                                                           : QStringList{});
        if (QLatin1String(c.state) != QLatin1String("normal"))
            s->cancel();
    }
}

// The close box while the search panel covers the record: the grid points
// at the row chosen, not at the record hidden behind the panel.
TEST_P(RegisterSessionTest, ClosingWhileSearchingHandsBackTheRowTheSearchListPointsAt)
{
    const RegisterCase &r = reg();
    seed(r);
    seedMany(r, 200);
    {
        TestOpener opener;
        auto s = session(&opener);
        s->beginSearch();
        ASSERT_TRUE(s->openSearchList(1));
        ASSERT_TRUE(s->searchFor(1, "Ch"));
        EXPECT_EQ(s->browse().text(r.codeColumn), "A01");
        s->close();
        EXPECT_EQ(handedCode(r, opener), "C03");
        EXPECT_EQ(G.*r.flag, "0");
    }
    {
        // A row far down the list, chosen by its place in the grid.
        TestOpener opener;
        auto s = session(&opener);
        s->beginSearch();
        ASSERT_TRUE(s->openSearchList(0));
        ASSERT_TRUE(s->searchList().moveToRow(150));
        s->close();
        EXPECT_EQ(handedCode(r, opener), "M00147");
    }
    {
        // Back shows the chosen row; closing then hands back that row.
        TestOpener opener;
        auto s = session(&opener);
        s->beginSearch();
        ASSERT_TRUE(s->openSearchList(1));
        ASSERT_TRUE(s->searchFor(1, "Bo"));
        s->endSearch();
        EXPECT_EQ(s->browse().text(r.codeColumn), "B02");
        ASSERT_TRUE(s->browse().next());
        s->close();
        EXPECT_EQ(handedCode(r, opener), "C03");
    }
}

TEST_P(RegisterSessionTest, OpenedFromTheMenuItHandsBackNothing)
{
    const RegisterCase &r = reg();
    seed(r);
    TestOpener opener;
    G.*r.flag = r.pickFlag;
    auto s = session(); // no opener
    EXPECT_FALSE(s->pickRequested());
    s->beginSearch();
    ASSERT_TRUE(s->openSearchList(1));
    s->close();
    EXPECT_TRUE(opener.calls.isEmpty());
    EXPECT_EQ(G.*r.flag, "0");
}

// Two desks on one row: desk B began its edit before desk A saved. B's save
// writes nothing, says another desk changed the row and shows the row as
// stored; B's edit made again keeps A's change. Round after round, with the
// desks taking turns to be first, no save of either is lost.
TEST_P(RegisterSessionTest, TwoDesksEditingOneRowLoseNoSaveOfEither)
{
    const RegisterCase &r = reg();
    seed(r);
    const QString name = r.nameColumn;
    const QString address = r.envelopeColumns.at(1);
    auto a = session();
    auto b = session();
    const QString changedText = withFailureReason(a->definition().saveFailed.text(), SqlFailure::RowChanged);

    constexpr int rounds = 5;
    int saves = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        RegisterSession &first = round % 2 ? *b : *a;
        RegisterSession &late = round % 2 ? *a : *b;
        const QString newName = QStringLiteral("Name %1").arg(round);
        const QString newAddress = QStringLiteral("Address %1").arg(round);
        ASSERT_TRUE(first.browse().first());
        ASSERT_TRUE(late.browse().first());
        ASSERT_TRUE(late.beginEdit());
        RegisterValues lateValues = shownValues(static_cast<PartySession &>(late));
        ASSERT_TRUE(first.beginEdit());
        RegisterValues firstValues = shownValues(static_cast<PartySession &>(first));
        firstValues.insert(name, newName);
        box.clear();
        ASSERT_EQ(first.save(firstValues), RegisterSession::SaveResult::Saved)
            << box.texts().join('\n').toStdString();

        lateValues.insert(address, newAddress);
        ASSERT_EQ(late.save(lateValues), RegisterSession::SaveResult::Changed);
        EXPECT_EQ(box.texts(), QStringList{changedText});
        EXPECT_EQ(late.stateText(), "normal");
        EXPECT_EQ(late.shownText(name), newName) << "the late desk shows the row as stored";
        EXPECT_EQ(nameOf(r, "A01"), newName);

        // Made again on the row as stored, the late desk's edit keeps both.
        ASSERT_TRUE(late.beginEdit());
        lateValues = shownValues(static_cast<PartySession &>(late));
        lateValues.insert(address, newAddress);
        ASSERT_EQ(late.save(lateValues), RegisterSession::SaveResult::Saved);
        EXPECT_EQ(nameOf(r, "A01"), newName);
        EXPECT_EQ(column(r, address, "A01"), newAddress);
        saves += 3;
    }
    EXPECT_EQ(saves, 3 * rounds);
}

// The window of the late desk: the message, then the stored row in its boxes.
TEST_P(RegisterSessionTest, TheLateDesksWindowShowsTheRowAsStored)
{
    const RegisterCase &r = reg();
    seed(r);
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "Typed at desk B");
    exec(QStringLiteral("update %1 set %2 = 'Saved at desk A' where %3 = 'A01'")
             .arg(r.table, r.nameColumn, r.codeColumn));
    click(w, "Button8");
    ASSERT_EQ(box.texts().size(), 1);
    EXPECT_EQ(box.texts()[0].section('\n', 1), sqlFailureReason(SqlFailure::RowChanged));
    EXPECT_EQ(w->entryStateText(), "normal");
    EXPECT_EQ(text(w, "DBEdit2"), "Saved at desk A");
    EXPECT_EQ(nameOf(r, "A01"), "Saved at desk A");
    closeAndFree(w);
}

KADRILO_ON_REGISTERS(RegisterSessionTest);

} // namespace
