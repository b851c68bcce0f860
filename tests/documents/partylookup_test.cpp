// The party lookups and the party added from a document window, without a
// window: what each finds, refuses and writes.
#include "documentfixture.h"

#include "documents/helptextreport.h"
#include "documents/partylookup.h"
#include "platform/report/report.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QSqlQuery>

namespace {

// Adds two suppliers to the fixture's data. The name of S2 contains a real underscore, which is
// also the pattern sign for any one character.
class PartyLookupTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        Language::setEnglish(false);
        run("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values ('S1', 'ร้าน ก', 'สด', 2)");
        run("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values ('S2', 'ร้าน_ข', 'สด', 0)");
    }
    void TearDown() override
    {
        // The language is shared by the whole program, so a test that switched to English must not
        // hand it on to the next.
        Language::setEnglish(false);
        DocumentTest::TearDown();
    }

    ScriptedMessages box_{ScriptedMessages::Strict};
};

TEST_P(PartyLookupTest, ByNameTakesTheFirstCodeTheNameMatches)
{
    const SqlDialect dialect = context().dialect();
    struct Case
    {
        QString pattern;
        QString code; // empty: none
    };
    // The name works as an SQL pattern: with % both suppliers match and the first code, S1, is
    // taken. Without a sign the whole name has to match, so the bare beginning finds nothing, and
    // neither does an empty text.
    const Case cases[] = {{QStringLiteral("ร้าน ก"), "S1"},
                          {QStringLiteral("ร้าน%"), "S1"},
                          {QStringLiteral("ร้าน_ข"), "S2"},
                          {QStringLiteral("ร้าน"), ""},
                          {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const PartyLookup::Read read = PartyLookup::byName(*conn, dialect, 4, c.pattern);
        EXPECT_FALSE(read.failed) << read.error.toStdString();
        EXPECT_EQ(read.party ? read.party->CUST_NO : QString(), c.code);
    }
    // Students are not suppliers.
    EXPECT_FALSE(PartyLookup::byName(*conn, dialect, 1, QStringLiteral("ร้าน%")).party);
}

TEST_P(PartyLookupTest, AFailedReadIsToldApartFromNoParty)
{
    // This connection was never opened, so the read has to fail. A search without a hit leaves
    // `party` empty too; only `failed` tells the two apart.
    SqlConnection broken;
    const PartyLookup::Read read = PartyLookup::byCode(broken, 1, "C0000001");
    EXPECT_TRUE(read.failed);
    EXPECT_FALSE(read.party);
    // The message opens with the words for an unknown code and a line break, so further text can
    // follow on the next line.
    EXPECT_TRUE(PartyLookup::readFailedMessage(read).startsWith(QStringLiteral("ไม่พบ รหัสลูกค้านี้..\n")));
}

TEST_P(PartyLookupTest, AnAddedPartyIsRefusedForATermOfTheOtherLanguage)
{
    Language::setEnglish(true);
    // The Thai word for cash is a valid term only while the language is Thai. The refusal has to
    // come before the insert, as the count shows.
    const auto answer =
        PartyLookup::addParty(*conn, 1, {{"cust_no", "N1"}, {"cust_cre", QStringLiteral("สด")}});
    EXPECT_EQ(answer.outcome, PartyLookup::AddOutcome::BadTerm);
    EXPECT_EQ(answer.message, "Incorrect Credit...");
    EXPECT_EQ(scalar("select count(*) from customer where cust_no = 'N1'").toLongLong(), 0);
}

TEST_P(PartyLookupTest, AnAddedPartyStartsAtHeadOfficeWithNoDiscount)
{
    // Kind 5 writes to the supplier register. Just code and name are given; the branch, the
    // discount of 0 and the cash term are filled in by the call.
    const auto answer =
        PartyLookup::addParty(*conn, 5, {{"cust_no", "N2"}, {"cust_name", QStringLiteral("ร้านใหม่")}});
    ASSERT_EQ(answer.outcome, PartyLookup::AddOutcome::Added) << answer.message.toStdString();
    QSqlQuery q;
    ASSERT_TRUE(conn->select(
        q, SqlText("select cust_attn, cust_disc, cust_cre, cust_tel from supply where cust_no = 'N2'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("สนง.ใหญ่"));
    // A NULL also reads as 0.0, so it has to be ruled out before the value means anything.
    EXPECT_FALSE(q.value(1).isNull());
    EXPECT_EQ(q.value(1).toDouble(), 0.0);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("สด"));
    // Boxes left empty are empty texts, never NULL.
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_TRUE(q.value(3).toString().isEmpty());
}

TEST_P(PartyLookupTest, AFailedInsertIsReportedWithTheServersReason)
{
    // Without its table the insert must fail, whatever the data.
    run("drop table supply");
    const auto answer = PartyLookup::addParty(*conn, 3, {{"cust_no", "N3"}});
    EXPECT_EQ(answer.outcome, PartyLookup::AddOutcome::Failed);
    // The register's words, then why.
    const QString first = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ \n");
    EXPECT_TRUE(answer.message.startsWith(first)) << answer.message.toStdString();
    // The reason is worded by the database, so only its presence is checked: more than five
    // characters after the fixed sentence.
    EXPECT_GT(answer.message.size(), first.size() + 5);
}

KADRILO_ON_BOTH_BACKENDS(PartyLookupTest);

// A help text of many paragraphs runs on to further pages, every paragraph
// printed whole and in order.
TEST(HelpTextReport, ParagraphsRunOnToFurtherPages)
{
    QStringList paragraphs;
    // Numbered paragraphs are all different, so a lost, doubled or misplaced one shows up in the
    // comparison at the end.
    for (int i = 1; i <= 80; ++i)
        paragraphs << QStringLiteral("ย่อหน้าที่ %1").arg(i);
    const PreparedReport pages =
        makeHelpTextReport(QStringLiteral("คำแนะนำ"), paragraphs.join('\n'))->preparePages();
    ASSERT_GE(pages.pageCount(), 2);
    EXPECT_EQ(pages.texts(0).value(0), QStringLiteral("คำแนะนำ"));
    QStringList printed;
    for (int p = 0; p < pages.pageCount(); ++p)
        printed << pages.texts(p);
    // Headings are taken out on whichever pages they were printed, which leaves the paragraphs
    // alone to be compared in order.
    printed.removeAll(QStringLiteral("คำแนะนำ"));
    EXPECT_EQ(printed, paragraphs);
}

} // namespace
