/*
 * Checks how document counters are computed again from the stored documents and written to the que
 * row. The fixture gives each test database the prefixes and documents of the tables below; a kind
 * digit indexes the expected numbers, and a number belongs to a kind when it starts with the
 * prefix followed by that digit. Tests call CounterRebuild directly or work through the window,
 * then compare the que row, also after failures and under another connection's lock.
 */
#include "admin/ccheck_head.h"
#include "admin/counterrebuild.h"
#include "platform/sql/transaction.h"
#include "settingsfixture.h"
#include "support/scriptedmessages.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString processed = QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว...");
const QString cannotProcess = QStringLiteral("ไม่สามารถดำเนินการได้...");

// Prefixes by kind digit. PREFIX6 and PREFIX8 differ from PREFIX5 and
// PREFIX7 here, to show that kinds 6 and 8 number on the latter.
const char *const prefixColumns[10] = {"PRV-", "SAL-", "VAT-", "PUR-", "PVT-",
                                       "PO--", "XX6-", "สอน-", "XX8-", "PAR-"};

// Stored documents: the highest of each kind under its prefix, with lower
// numbers, numbers under an old prefix and numbers of the table's other
// kinds around it.
const struct
{
    const char *table;
    // Four characters of prefix, then the kind digit: "SAL-1000100" is of kind 1. The Thai prefix
    // also has four characters but ten UTF-8 bytes, hence fromUtf8 wherever these are read.
    const char *number;
} documents[] = {
    {"invoice", "SAL-1000099"},   {"invoice", "SAL-1000100"},   {"invoice", "SAL-1000007"},
    {"invoice", "OLD-1000900"},   {"invoice", "VAT-2000041"},   {"invoice", "SAL-2999999"},
    {"invoice", "PAR-9000003"},   {"invoice", "PRV-0000012"},   {"invoice", "PRV-9000500"},
    {"invoice", "TEMP123456"},    {"order0", "PUR-3000005"},    {"order0", "PUR-4000700"},
    {"order0", "PVT-4000008"},    {"order0", "PVT-3000900"},    {"tmpord", "PO--5000002"},
    {"tmpord", "PO--6000011"},    {"tmpord", "XX6-6000999"},    {"tmpord", "PO--5000001"},
    {"quotation", "สอน-7000030"}, {"quotation", "สอน-8000004"}, {"quotation", "XX8-8000777"},
    {"quotation", "สอน-7000029"},
};

// The highest number of each kind (by kind digit) among those documents.
const CounterRebuild::Numbers highest = {"PRV-0000012", "SAL-1000100", "VAT-2000041", "PUR-3000005",
                                         "PVT-4000008", "PO--5000002", "PO--6000011", "สอน-7000030",
                                         "สอน-8000004", "PAR-9000003"};

// The counter columns and the kinds they count.
const struct
{
    const char *column;
    // Index into the numbers, not the position in this list: que_book_v comes last but counts kind
    // 0.
    int kind;
} counters[] = {
    {"que_inv_n", 1},  {"que_inv_v", 2}, {"que_ord_n", 3}, {"que_ord_v", 4},  {"que_quo2_n", 5},
    {"que_quo2_v", 6}, {"que_quo_n", 7}, {"que_quo_v", 8}, {"que_book_n", 9}, {"que_book_v", 0},
};

class CounterRebuildTest : public SettingsWindowTest
{
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        // The statements below need the database, which the base may not have made.
        if (!db)
            return;
        QStringList sets;
        // Builds one update for the ten columns: "PREFIX0 = 'PRV-', PREFIX1 = 'SAL-', ...".
        for (int kind = 0; kind < 10; ++kind)
            sets << QStringLiteral("PREFIX%1 = '%2'").arg(kind).arg(QString::fromUtf8(prefixColumns[kind]));
        run(QStringLiteral("update tarnsys set %1 where OF_ID = 1").arg(sets.join(", ")));
        for (const auto &d : documents)
            run(QStringLiteral("insert into %1 (inv_no) values ('%2')")
                    .arg(QString::fromLatin1(d.table), QString::fromUtf8(d.number)));
        // Stale values that a rebuild has to replace: que_inv_n is below the stored SAL-1000100,
        // and que_quo_v has an old prefix.
        run("update que set que_srv_n = 'x', que_srv_v = 'y', que_inv_n = 'SAL-1000001', "
            "que_quo_v = 'OLD-8000001' where que_id = 1");
    }

    SettingsRow settings()
    {
        auto row = readSettingsRow(*conn);
        EXPECT_TRUE(row);
        // An empty row instead of a missing one lets the test fail on its checks rather than on
        // reading an empty optional.
        return row.value_or(SettingsRow());
    }
};

// For kind 1 the head is "SAL-1": SAL-1000100 wins over 1000099 and 1000007, while SAL-2999999
// fails on its digit and OLD-1000900 on its prefix. Kind 6 gives PO--6000011, not XX6-6000999,
// because it numbers under PREFIX5.
TEST_P(CounterRebuildTest, HighestStoredNumberPerKindUnderItsPrefix)
{
    QString error;
    const auto numbers = CounterRebuild::highestNumbers(*conn, settings(), G.ProviderNo, &error);
    ASSERT_TRUE(numbers) << error.toStdString();
    for (int kind = 0; kind < 10; ++kind)
        EXPECT_EQ((*numbers)[kind], highest[kind]) << "kind " << kind;
}

TEST_P(CounterRebuildTest, EveryProviderNumberComparesTheNumberHead)
{
    // "1" and "2" write substring, "3" and "4" substr; both backends know
    // both spellings. Any other number still compares the head: without it
    // every kind of a table would get the table's highest number.
    for (const char *provider : {"1", "2", "3", "4", "", "7"}) {
        SCOPED_TRACE(std::string("provider '") + provider + "'");
        QString error;
        const auto numbers =
            CounterRebuild::highestNumbers(*conn, settings(), QString::fromLatin1(provider), &error);
        ASSERT_TRUE(numbers) << error.toStdString();
        // Without the head, kind 3 would get PVT-4000008, the highest text in order0, instead of
        // PUR-3000005.
        EXPECT_EQ(*numbers, highest);
    }
}

TEST_P(CounterRebuildTest, AKindWithNoDocumentUnderItsPrefixGetsAnEmptyCounter)
{
    // After a prefix change the kind restarts its series.
    run("update tarnsys set PREFIX2 = 'NEW-', PREFIX7 = 'NEW-' where OF_ID = 1");
    const auto numbers = CounterRebuild::highestNumbers(*conn, settings(), G.ProviderNo);
    ASSERT_TRUE(numbers);
    // Kind 8 is here although PREFIX8 was not touched: it numbers under PREFIX7, so its head is
    // now "NEW-8". The numbers must be empty but not null, so that they can be stored as empty
    // text.
    for (int kind : {2, 7, 8}) {
        EXPECT_TRUE((*numbers)[kind].isEmpty()) << kind;
        EXPECT_FALSE((*numbers)[kind].isNull()) << kind;
    }
    EXPECT_EQ((*numbers)[1], highest[1]);
}

TEST_P(CounterRebuildTest, WindowShowsTheNumbersAndProcessRewritesTheCounterRow)
{
    // Made before the window, so that a message shown during construction is caught too.
    ScriptedMessages box(ScriptedMessages::Strict);
    Tcheck_head w;
    EXPECT_TRUE(box.shown().empty()) << box.last().toStdString();
    for (const auto &c : counters)
        EXPECT_EQ(child<QLineEdit>(&w, c.column)->text(), highest[c.kind]) << c.column;

    // The boxes may be corrected by hand; Process writes what they show.
    CounterRebuild::Numbers wanted = highest;
    // One number raised above the stored PUR-3000005 and one box cleared, so the row can match
    // only if Process writes the boxes and not the computed numbers.
    wanted[3] = "PUR-3000050";
    wanted[0] = "";
    // The counter column's name is also the name of its box.
    for (int kind : {3, 0})
        type(&w, CounterRebuild::counterColumn(kind).toLatin1().constData(), wanted[kind]);
    click(&w, "BtnProcess");
    EXPECT_EQ(box.texts(), QStringList{processed});

    const auto row = rowOf("que");
    EXPECT_EQ(row.value("que_srv_n").toString(), "0");
    EXPECT_EQ(row.value("que_srv_v").toString(), "0");
    for (const auto &c : counters) {
        EXPECT_EQ(row.value(c.column).toString(), wanted[c.kind]) << c.column;
        // The comparison above can't tell NULL from empty text, as Qt treats a null and an empty
        // QString as equal; the cleared que_book_v needs this check.
        EXPECT_FALSE(row.value(c.column).isNull()) << c.column;
    }
    // The boxes are computed again from the documents.
    EXPECT_EQ(child<QLineEdit>(&w, "que_ord_n")->text(), highest[3]);
    // Box and row now differ: que_book_v shows PRV-0000012 while the row holds empty text.
    EXPECT_EQ(child<QLineEdit>(&w, "que_book_v")->text(), highest[0]);
}

// The failure message keeps its text; the second line tells why.
TEST_P(CounterRebuildTest, AFailedProcessTellsWhyAndLeavesTheCounterRowAsItWas)
{
    const struct
    {
        const char *name;
        const char *breakIt;
        // Undoes breakIt, so that the row can be read and the next case starts whole.
        const char *mendIt;
        QString reason; // found below the message
    } cases[] = {
        {"counter row moved", "update que set que_id = 2", "update que set que_id = 1",
         sqlFailureReason(SqlFailure::RowGone)},
        {"counter table gone", "alter table que rename to que_away", "alter table que_away rename to que",
         "que"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = rowOf("que");
        ScriptedMessages box(ScriptedMessages::Strict);
        // Opened while the table is still whole, so that only Process meets the damage.
        Tcheck_head w;
        run(c.breakIt);
        click(&w, "BtnProcess");
        ASSERT_EQ(box.texts().size(), 1);
        // The driver's text may take more than one line.
        const QString shown = box.texts()[0];
        const QStringList lines = {shown.section('\n', 0, 0), shown.section('\n', 1)};
        ASSERT_FALSE(lines[1].isEmpty()) << shown.toStdString();
        EXPECT_EQ(lines[0], cannotProcess);
        EXPECT_TRUE(lines[1].contains(c.reason)) << lines[1].toStdString();
        // Must come before the row is read again: in the second case there is no table que until
        // then, and in the first que_id itself would count as changed.
        run(c.mendIt);
        EXPECT_TRUE(changedColumns(before, rowOf("que")).isEmpty());
    }
}

TEST_P(CounterRebuildTest, AProcessThatMeetsAnotherDesksLockTellsTheLock)
{
    SqlConnection desk;
    ASSERT_TRUE(desk.openOdbc(db->connString())) << desk.lastError().toStdString();
    const auto before = rowOf("que");
    ScriptedMessages box(ScriptedMessages::Strict);
    Tcheck_head w;
    {
        // The uncommitted update keeps the row locked until this block ends. The click runs on the
        // same thread, so the lock can't be released while Process waits; Process has to give up
        // by itself.
        Transaction holding(desk);
        ASSERT_TRUE(desk.exec(SqlText("update que set que_srv_n = '0' where que_id = 1")))
            << desk.lastError().toStdString();
        click(&w, "BtnProcess");
    }
    EXPECT_EQ(box.texts(), QStringList{withFailureReason(cannotProcess, SqlFailure::Locked)});
    // Also shows that the holding transaction, never committed, was rolled back: its '0' did not
    // replace the 'x' in que_srv_n.
    EXPECT_TRUE(changedColumns(before, rowOf("que")).isEmpty());
    // The lock gone, the same Process goes through.
    click(&w, "BtnProcess");
    EXPECT_EQ(box.last(), QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว..."));
}

TEST_P(CounterRebuildTest, StoringCommitsAndGivesTheRowIdReadBack)
{
    // Written on one desk, seen from another: the transaction was committed.
    SqlConnection desk;
    ASSERT_TRUE(desk.openOdbc(db->connString())) << desk.lastError().toStdString();
    const auto id = CounterRebuild::storeCounters(desk, 1, highest);
    ASSERT_TRUE(id) << desk.lastError().toStdString();
    EXPECT_EQ(*id, 1);
    // An open transaction would keep the row locked for the other desks.
    EXPECT_FALSE(desk.inTransaction());
    const auto row = rowOf("que");
    for (const auto &c : counters)
        EXPECT_EQ(row.value(c.column).toString(), highest[c.kind]) << c.column;
    EXPECT_EQ(row.value("que_srv_n").toString(), "0");
}

// A TEST_P runs only through an instantiation, which this supplies for the tests above.
KADRILO_ON_BOTH_BACKENDS(CounterRebuildTest);

// Needs no database: the settings row is filled by hand.
TEST(CounterColumns, EachKindHasItsColumnTableAndHead)
{
    SettingsRow s;
    for (int kind = 0; kind < 10; ++kind)
        s.PREFIX[kind] = QString::fromUtf8(prefixColumns[kind]);
    const struct
    {
        int kind;
        const char *column;
        const char *table;
        // Prefix plus kind digit. Kinds 6 and 8 take PREFIX5 and PREFIX7, so "PO--6" is expected
        // and not "XX6-6".
        QString head;
    } cases[] = {
        {1, "que_inv_n", "invoice", "SAL-1"},
        {2, "que_inv_v", "invoice", "VAT-2"},
        {3, "que_ord_n", "order0", "PUR-3"},
        {4, "que_ord_v", "order0", "PVT-4"},
        {5, "que_quo2_n", "tmpord", "PO--5"},
        {6, "que_quo2_v", "tmpord", "PO--6"},
        {7, "que_quo_n", "quotation", QStringLiteral("สอน-7")},
        {8, "que_quo_v", "quotation", QStringLiteral("สอน-8")},
        {9, "que_book_n", "invoice", "PAR-9"},
        {0, "que_book_v", "invoice", "PRV-0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CounterRebuild::counterColumn(c.kind), c.column) << c.kind;
        // Kinds share tables, invoice holding 1, 2, 9 and 0, so the table alone doesn't tell the
        // kind; the head does.
        EXPECT_EQ(CounterRebuild::headerTable(c.kind), c.table) << c.kind;
        EXPECT_EQ(CounterRebuild::numberHead(s, c.kind), c.head) << c.kind;
    }
}

} // namespace
