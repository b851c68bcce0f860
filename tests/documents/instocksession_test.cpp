// The purchase window's session on both databases: the kind a menu request
// opens, the count and fetch by place, the navigation rules at both ends,
// the header columns each kind stores, a new header that carries nothing of
// the document shown before, the refused saves and deletes, and a line
// delete that leaves the header totals right.
#include "documentfixture.h"
#include "support/scriptedmessages.h"

#include "documents/documentposition.h"
#include "documents/instocksession.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// This must match the sale_name of the seeded staff row S01, since a save finds the staff number
// by name.
const QString staff = QStringLiteral("สมชาย ใจดี");

// Adds a supplier to the document fixture and gives shortcuts for opening a session, storing
// headers directly and starting a new document. Settings and rows a test needs at opening have to
// be written before open is called.
class InstockSessionTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        run("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values ('S001', 'ร้านส่ง', 'สด', 5)");
        // With VAT off, requests for 3 and 5 open those same kinds; a test that wants 4 or 6 turns
        // it on before open.
        setHaveVat("0");
    }
    void setHaveVat(const char *haveVat)
    {
        run(QStringLiteral("update tarnsys set HAVE_VAT = '%1', TYPE_VAT = '0' where OF_ID = 1")
                .arg(haveVat));
    }
    std::unique_ptr<InstockSession> open(int requested)
    {
        auto s = std::make_unique<InstockSession>(*conn, providerNo(GetParam()));
        // The session is returned even when activation fails, so the failure is reported here and
        // the test goes on.
        EXPECT_TRUE(s->activate(requested)) << s->lastError().toStdString();
        return s;
    }
    // Writes a header row past the session, so no check runs and no counter moves. The extra text
    // and the values must both begin with a comma and match in count, as they are appended to the
    // column list and the value list.
    void insertHeader(const QString &number, const QString &extra = {}, const QString &values = {})
    {
        // The fifth character is the kind digit behind a four-character prefix. From 5 up the row
        // goes to tmpord, below that to order0: TORD5000001 lands in tmpord, ORD-3000002 in
        // order0.
        run(QStringLiteral(
                "insert into %1 (inv_no, inv_type, inv_date, cust_no, sale_no%2) values ('%3', '%4', "
                "'01/02/2567', 'S001', 'S01'%5)")
                .arg(number.mid(4, 1).toInt() >= 5 ? "tmpord" : "order0", extra, number, number.mid(4, 1),
                     values));
    }
    // Starts a new document with the supplier S001.
    void beginAdd(InstockSession &s)
    {
        // A fixed seed makes whatever the session draws from the generator the same on each run.
        QRandomGenerator random(7);
        s.beginAdd(random, QStringLiteral("15/03/2568"), staff);
        PickedParty p;
        p.CUST_NO = QStringLiteral("S001");
        // The party comes after beginAdd, which starts the new header it belongs to.
        s.setParty(p);
    }
    static InstockSession::HeaderBoxes boxes(const QString &term = QStringLiteral("สด"),
                                             const QString &staffName = staff)
    {
        return {QStringLiteral("15/03/2568"), term, staffName, QStringLiteral("PO-1"), QStringLiteral("0")};
    }
    QString column(const QString &table, const QString &number, const QString &name)
    {
        // Column and table names cannot be bound and go into the text; the number is bound. A null
        // column reads as an empty text.
        return conn
            ->scalar(SqlText(QStringLiteral("select %1 from %2 where inv_no = :n").arg(name, table)),
                     {{QStringLiteral("n"), number}})
            .toString();
    }
};

// A request for 3 or 5 moves up by one only when the setting is exactly 1; an empty text or 2
// counts as off. Requests for 4 and 6 stay as they are even with VAT off.
TEST(InstockKind, AMenuRequestOpensTheKindOfTheVatSetting)
{
    struct Case
    {
        int requested;
        const char *haveVat;
        int kind;
    };
    const Case cases[] = {{3, "0", 3}, {3, "1", 4}, {5, "0", 5}, {5, "1", 6},
                          {3, "", 3},  {5, "2", 5}, {4, "0", 4}, {6, "0", 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " " << c.haveVat);
        EXPECT_EQ(InstockSession::resolveKind(c.requested, QString::fromLatin1(c.haveVat)), c.kind);
    }
}

// Places count from 0, so place 2 skips two rows and takes the third. Provider 2 gets there by
// excluding the first two numbers in a subquery, which must carry the same prefix filter or it
// would exclude rows of other kinds.
TEST(InstockPosition, EachDialectFetchesOneRowAtThePlace)
{
    struct Case
    {
        const char *provider;
        const char *tail;
    };
    const Case cases[] = {{"1", "limit 2,1"},
                          {"3", "limit 2,1"},
                          {"4", "limit 1  offset 2"},
                          {"2",
                           "not in (select top 2 inv_no from order0 where substring(Inv_No,1,5) = :pprefix "
                           "order by inv_no)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.provider);
        const SqlDialect d =
            SqlDialect::fromProvider(QString::fromLatin1(c.provider), SqlDialect::ReservedForm::Substr);
        const QString sql = DocumentPosition::numberAtStatement(QStringLiteral("order0"), d, 2).text();
        EXPECT_TRUE(sql.contains(QString::fromLatin1(c.tail))) << sql.toStdString();
        // The head stays a bound parameter in every dialect and is not written into the text.
        EXPECT_TRUE(sql.contains(QStringLiteral(":pprefix")));
    }
}

TEST_P(InstockSessionTest, TheKindIsCountedAndFetchedByPlaceWithinItsHeadOnly)
{
    setHaveVat("1");
    // Kind 3 now shares its prefix text with kind 4, so the fifth character alone keeps their
    // numbers apart in order0.
    run("update tarnsys set PREFIX3 = 'ORV-' where OF_ID = 1");
    // Kind 3 numbers of the same prefix sort before and after kind 4's.
    for (const char *n : {"ORV-4000001", "ORV-4000002", "ORV-4000003", "ORV-3000009", "ORV-5000001"})
        insertHeader(QString::fromLatin1(n));
    // ORV-5000001 was stored in tmpord by insertHeader, so it lies outside this table altogether.
    const auto s = open(3);
    ASSERT_EQ(s->kind(), 4);
    EXPECT_EQ(s->count(), 3);
    // The newest is shown first: place 2.
    EXPECT_EQ(s->position(), 2);
    EXPECT_EQ(s->number(), "ORV-4000003");
    const SqlDialect d = context().dialect();
    struct Place
    {
        int position;
        const char *number;
    };
    for (const Place p : {Place{0, "ORV-4000001"}, Place{1, "ORV-4000002"}, Place{2, "ORV-4000003"},
                          Place{3, ""}, Place{-4, "ORV-4000001"}}) {
        SCOPED_TRACE(p.position);
        // A place past the end gives an empty number, which is not a failure, and a negative place
        // is taken as 0. A failed query would show as the word failed.
        EXPECT_EQ(DocumentPosition::numberAt(*conn, "order0", "ORV-4", d, p.position).value_or("failed"),
                  QString::fromLatin1(p.number));
    }
    // The seeded ORD-3000001 has another prefix, so ORV-3000009 is the one match.
    EXPECT_EQ(DocumentPosition::count(*conn, "order0", "ORV-3", d).value_or(-1), 1);
}

TEST_P(InstockSessionTest, NavigationStopsAtBothEndsAndTellsWhichButtonsServe)
{
    for (const char *n : {"ORD-3000002", "ORD-3000003"})
        insertHeader(QString::fromLatin1(n));
    // Together with the seeded ORD-3000001 there are three documents, at places 0 to 2, and the
    // session opens on the last.
    const auto s = open(3);
    using Nav = InstockSession::Navigation;
    // Opening on the last place leaves all buttons on; an end is marked once a move meets it.
    EXPECT_EQ(s->navigation(), (Nav{true, true, true, true}));
    struct Step
    {
        void (InstockSession::*move)();
        const char *name;
        int position;
        Nav navigation;
    };
    // The first flag goes off at the start, the second at the end. Stepping from place 1 to 0
    // leaves both on, and it takes a further step that cannot move, or a jump with first or last,
    // to turn one off. Refresh turns them on again without changing the place. The order of the
    // steps matters, since each starts where the one before stopped.
    const Step steps[] = {
        {&InstockSession::next, ">", 2, {true, false, true, true}},
        {&InstockSession::first, "[<", 0, {false, true, true, true}},
        {&InstockSession::prior, "<", 0, {false, true, true, true}},
        {&InstockSession::next, ">", 1, {true, true, true, true}},
        {&InstockSession::prior, "<", 0, {true, true, true, true}},
        {&InstockSession::last, ">]", 2, {true, false, true, true}},
        {&InstockSession::refresh, "Refresh", 2, {true, true, true, true}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ((*s).*step.move)();
        EXPECT_EQ(s->position(), step.position);
        EXPECT_EQ(s->number(), QStringLiteral("ORD-300000%1").arg(step.position + 1));
        EXPECT_EQ(s->navigation(), step.navigation);
    }
}

// ORV-4000001 lies in the same table, so goTo has to refuse it by its head and not by a missing
// row.
TEST_P(InstockSessionTest, AChosenDocumentIsShownAtItsOwnPlace)
{
    for (const char *n : {"ORD-3000002", "ORD-3000003", "ORV-4000001"})
        insertHeader(QString::fromLatin1(n));
    const auto s = open(3);
    ASSERT_TRUE(s->goTo("ORD-3000002"));
    EXPECT_EQ(s->position(), 1);
    s->next();
    EXPECT_EQ(s->number(), "ORD-3000003");
    // A number of another kind is not this window's to show.
    EXPECT_FALSE(s->goTo("ORV-4000001"));
}

// State 4 is where the kind matters: print is off for 3 and 4 and on for 5 and 6. In state 1 save
// and discard are on, while adding, navigation and the line buttons give way until the edit ends.
TEST(InstockToolbarState, ThePrintButtonFollowsTheWindowsOwnKind)
{
    struct Case
    {
        int state, kind;
        bool print, save, lineButtons;
    };
    const Case cases[] = {{0, 3, true, false, true},  {1, 4, false, true, false}, {4, 3, false, false, true},
                          {4, 4, false, false, true}, {4, 5, true, false, true},  {4, 6, true, false, true},
                          {5, 3, true, false, true},  {5, 6, true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " kind " << c.kind);
        const InstockToolbar b = instockToolbar(c.state, c.kind);
        EXPECT_EQ(b.printOn, c.print);
        EXPECT_EQ(b.saveOn, c.save);
        EXPECT_EQ(b.discardOn, c.save);
        EXPECT_EQ(b.addOn, !c.save);
        EXPECT_EQ(b.lineButtonsShown, c.lineButtons);
        EXPECT_EQ(b.navigationOn, c.lineButtons);
    }
}

TEST_P(InstockSessionTest, AKindWithoutDocumentsShowsPlaceZeroAndNoButtons)
{
    const auto s = open(5);
    // The second round checks that a refresh of an empty kind leaves the same state as opening it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(s->count(), 0);
        EXPECT_EQ(s->position(), 0);
        EXPECT_FALSE(s->hasHeader());
        EXPECT_EQ(s->navigation(), (InstockSession::Navigation{}));
        s->refresh();
    }
}

// The billing key holds two year digits, month, kind and party: 068033S001 is year 68, month 03,
// kind 3, S001. The row with a term of 30 days falls due on 14/04/2568, so its key has month 04,
// and it is also the row whose fg_ok is 0.
TEST_P(InstockSessionTest, EachKindStoresItsOwnHeaderColumns)
{
    struct Case
    {
        int requested;
        const char *haveVat;
        const char *term;
        int kind;
        int taxRate;
        int fgOk;
        const char *number;
        const char *pBill;
        const char *table;
    };
    const Case cases[] = {
        {3, "0", "สด", 3, 0, 1, "ORD-3000002", "068033S001", "order0"},
        {3, "1", "สด", 4, 7, 1, "ORV-4000001", "068034S001", "order0"},
        {5, "0", "30 ว.", 5, 0, 0, "TORD5000001", "068045S001", "tmpord"},
        {5, "1", "Cash", 6, 7, 1, "TORD6000001", "068036S001", "tmpord"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        ScriptedMessages messages(ScriptedMessages::Strict);
        setHaveVat(c.haveVat);
        const auto s = open(c.requested);
        ASSERT_EQ(s->kind(), c.kind);
        beginAdd(*s);
        // A new series asks for its first running number.
        messages.answerInput(QString::fromLatin1(c.number).right(6));
        ASSERT_EQ(s->save(boxes(QString::fromUtf8(c.term)), "001", "9:05:00"),
                  InstockSession::SaveResult::Saved)
            << messages.texts().join(" ").toStdString();
        const QString n = QString::fromLatin1(c.number);
        EXPECT_EQ(s->number(), n);
        EXPECT_EQ(s->mode(), InstockSession::HeaderMode::Normal);
        const QString t = QString::fromLatin1(c.table);
        EXPECT_EQ(column(t, n, "tax_rate").toDouble(), c.taxRate);
        EXPECT_EQ(column(t, n, "inv_type"), QString::number(c.kind));
        EXPECT_EQ(column(t, n, "fg_ok").toInt(), c.fgOk);
        EXPECT_EQ(column(t, n, "cust_no"), "S001");
        EXPECT_EQ(column(t, n, "sale_no"), "S01");
        EXPECT_EQ(column(t, n, "of_no"), "001");
        EXPECT_EQ(column(t, n, "p_bill"), QString::fromLatin1(c.pBill));
        // A new header has no lines yet, so its total is 0.
        EXPECT_EQ(column(t, n, "sum_total").toDouble(), 0);
    }
    // The due date of a month term sets the billing key's year and month.
    EXPECT_EQ(column("tmpord", "TORD5000001", "due_date"), "14/04/2568");
}

TEST_P(InstockSessionTest, ANewHeaderCarriesNothingOfTheDocumentShownBefore)
{
    // The shown document has a value in each column the loops below read, so a value carried over
    // into the new header would be seen.
    insertHeader(
        "ORD-3000002",
        ", ret_no, ref_bill, warn_date, ret_date, get_bill, fg_bill, get_money, fg_money, money_ok, earn, "
        "fp, fg_end, fg_bye, discount, cust_disc",
        ", 'R1', 'RB1', '01/03/2567', 'หมายเหตุ', 'B1', 1, 'M1', 1, 'OK', 50, '1', '1', '1', 10, 10");
    // With the counter filled, the save goes on from it to ORD-3000003 and asks for no first
    // number; no answer is queued for one.
    run("update que set que_ord_n = 'ORD-3000002' where que_id = 1");
    const auto s = open(3);
    ASSERT_EQ(s->number(), "ORD-3000002");
    ASSERT_EQ(s->header().text("get_bill"), "B1");
    beginAdd(*s);
    EXPECT_FALSE(s->hasHeader());
    // Two documents are stored, and the one being added already counts as the third.
    EXPECT_EQ(s->count(), 3);
    ScriptedMessages messages(ScriptedMessages::Strict);
    ASSERT_EQ(s->save(boxes(), "001", "9:05:00"), InstockSession::SaveResult::Saved);
    ASSERT_EQ(s->number(), "ORD-3000003");
    for (const char *c : {"ret_no", "ref_bill", "warn_date", "ret_date", "get_bill", "get_money", "money_ok",
                          "fp", "fg_end", "fg_bye"}) {
        SCOPED_TRACE(c);
        // An unset column may be null, empty or 0, depending on its type and default.
        EXPECT_TRUE(column("order0", "ORD-3000003", c).isEmpty() ||
                    column("order0", "ORD-3000003", c) == "0");
    }
    for (const char *c : {"fg_bill", "fg_money", "earn", "discount", "cust_disc"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(column("order0", "ORD-3000003", c).toDouble(), 0);
    }
}

TEST_P(InstockSessionTest, ARefusedSaveWritesNothingAndKeepsTheMode)
{
    struct Case
    {
        const char *name;
        const char *term;
        const char *staff;
        bool supplier;
        QStringList messages;
    };
    // The second case breaks two rules at once, a term that is not accepted and a missing
    // supplier, and expects both messages from one save, in this order.
    const Case cases[] = {
        {"unknown staff", "สด", "ไม่มีคนนี้", true, {"ไม่พบชื่อพนักงานนี้ ในทะเบียนพนักงาน ไม่สามารถบันทึกได้ ..."}},
        {"no supplier",
         "8 ว.",
         "สมชาย ใจดี",
         false,
         {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages(ScriptedMessages::Strict);
        const auto s = open(3);
        beginAdd(*s);
        // An empty party takes back the supplier that beginAdd set.
        if (!c.supplier)
            s->setParty({});
        EXPECT_EQ(s->save(boxes(QString::fromUtf8(c.term), QString::fromUtf8(c.staff)), "001", "9:05:00"),
                  InstockSession::SaveResult::Refused);
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(s->mode(), InstockSession::HeaderMode::Add);
        // The one row is the seeded header; a refused save must not leave another behind.
        EXPECT_EQ(number("select count(*) from order0"), 1);
        // Cancelling drops the new document, so the session returns to the stored one and the
        // count to 1.
        s->cancel();
        EXPECT_EQ(s->number(), "ORD-3000001");
        EXPECT_EQ(s->count(), 1);
    }
}

TEST_P(InstockSessionTest, DeleteIsRefusedWithLinesAndAnyAnswerRebuildsTheCounter)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    {
        // ORD-3000001 has its lot line.
        const auto s = open(3);
        // One yes is queued because the question comes first and the lines are checked after it.
        messages.answerYes();
        EXPECT_FALSE(s->deleteDocument());
        EXPECT_EQ(messages.last(), "มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
    }
    insertHeader("ORD-3000002");
    // The counter is set far beyond the stored numbers, so a rebuild can be told from a counter
    // left alone.
    run("update que set que_ord_n = 'ORD-3999999' where que_id = 1");
    const auto s = open(3);
    ASSERT_EQ(s->number(), "ORD-3000002");
    // Deleting asks twice. A no to the second question keeps the document, yet the counter has by
    // then been set back to the highest stored number, ORD-3000002.
    messages.answerYes();
    messages.answerNo();
    EXPECT_FALSE(s->deleteDocument());
    EXPECT_EQ(text("select que_ord_n from que where que_id = 1"), "ORD-3000002");
    EXPECT_EQ(number("select count(*) from order0"), 2);
    messages.answerYes();
    messages.answerYes();
    EXPECT_TRUE(s->deleteDocument());
    // After the delete the highest number left is ORD-3000001, and the counter follows it down.
    EXPECT_EQ(text("select que_ord_n from que where que_id = 1"), "ORD-3000001");
    EXPECT_EQ(s->count(), 1);
    EXPECT_EQ(s->number(), "ORD-3000001");
}

TEST_P(InstockSessionTest, ALineDeleteRewritesEveryHeaderTotal)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // The discount of 10 is taken from the totals as an amount; cust_disc does not lower them
    // further.
    insertHeader("ORD-3000002", ", discount, cust_disc", ", 10, 10");
    const DocumentContext ctx = context();
    for (const char *lot : {"L2", "L3"}) {
        LineWriteRequest r = saleLine(3, "ORD-3000002", "3", "P1", QString::fromLatin1(lot));
        r.unitPrice = lot == QByteArray("L2") ? "100" : "50";
        ASSERT_EQ(writeLine(ctx, r).outcome, LineWriteAnswer::Saved);
    }
    // The session opens after the lines are written, so it loads them: 3 x 100 + 3 x 50 = 450,
    // less 10 is 440.
    const auto s = open(3);
    ASSERT_EQ(s->lineCount(), 2);
    EXPECT_EQ(s->totals().sumTotal, Money::whole(440));
    messages.answerYes();
    // The line written last is the one for L3, so 300 stays and 290 is left after the discount.
    ASSERT_EQ(s->deleteLine(lastLineAuto("order1", "ORD-3000002")),
              InstockSession::LineDeleteResult::Deleted);
    EXPECT_EQ(messages.last(), "ลบรายการแล้ว...");
    EXPECT_EQ(s->lineCount(), 1);
    struct Column
    {
        const char *name;
        double value;
    };
    // The stored columns are read back from the table, because correct totals in the session would
    // not prove that the header row was rewritten. Kind 3 has no VAT, so tax stays 0.
    for (const Column c : {Column{"total", 300}, Column{"discount", 10}, Column{"after_discount", 290},
                           Column{"tax", 0}, Column{"sum_total", 290}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(column("order0", "ORD-3000002", c.name).toDouble(), c.value);
    }
    EXPECT_EQ(s->totals().afterDiscount, Money::whole(290));
}

TEST_P(InstockSessionTest, ALineWhoseLotWasSoldFromIsRefusedBeforeTheQuestion)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Two of the five units in lot L1 are sold, leaving 3. Removing the purchase of 5 would bring
    // the lot to -2.
    run("insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values ('INV-1000001', 'P1', 'L1', "
        "2, 1)");
    const auto s = open(3);
    ASSERT_EQ(s->number(), "ORD-3000001");
    // NotAsked means that the stock check came before the confirmation, so no answer is queued
    // here.
    EXPECT_EQ(s->deleteLine(lastLineAuto("order1", "ORD-3000001")),
              InstockSession::LineDeleteResult::NotAsked);
    EXPECT_EQ(messages.texts(), QStringList{"ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "});
    EXPECT_EQ(number("select count(*) from order1"), 1);
}

} // namespace

// TEST_P cases need an instantiation to run, and its parameter is what GetParam hands to
// providerNo. The plain TEST cases above use no database and do not depend on it.
KADRILO_ON_BOTH_BACKENDS(InstockSessionTest);
