/*
 * Checks the functions that read and write the tarnsys row, without any window. A table pairs each
 * SettingsGroup with the columns its writer owns and a function that changes them all; the tests
 * read a row, fill it, write one group and compare the whole table row before and after. The same
 * table serves the test with two desks, where a write has to be refused if its columns changed
 * since they were read.
 */
#include "core/settingsrow.h"
#include "platform/sql/sqlconnection.h"
#include "settingsfixture.h"

#include <gtest/gtest.h>

namespace {

class SettingsRowWrite : public SettingsWindowTest
{
};

// Sets every column a writer owns to a value unlike the seed's.
struct GroupCase
{
    SettingsGroup group;
    QStringList columns; // lower case, as PostgreSQL names them
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fill)(SettingsRow &);
};

const GroupCase groupCases[] = {
    {SettingsGroup::System,
     {"skin_business", "skin_rent", "touch", "prefix1", "prefix2", "prefix3", "prefix4", "prefix5", "prefix6",
      "prefix7", "prefix8", "com_port", "type_vat", "pos_chk_stk", "have_vat", "langque", "fg_stock",
      "auto_mix", "pos_pass"},
     [](SettingsRow &r) {
         r.SKIN_BUSINESS = "3";
         r.SKIN_RENT = "1";
         r.TOUCH = "1";
         // Index k belongs to column prefixk, so only 1 to 8 are filled although PREFIX also has
         // entries 0 and 9.
         for (int k = 1; k <= 8; ++k)
             r.PREFIX[k] = QStringLiteral("ใบ%1-").arg(k);
         r.COM_PORT = "7";
         r.TYPE_VAT = "1";
         r.POS_CHK_STK = "1";
         r.HAVE_VAT = "1";
         r.LANGQUE = "1";
         r.FG_STOCK = "1";
         r.AUTO_MIX = "1";
         r.POS_PASS = "1";
     }},
    {SettingsGroup::Office,
     {"of_name", "of_no", "of_branch", "of_taxid", "of_add1", "of_add2", "of_add4", "of_zip", "of_tel",
      "of_fax", "of_email"},
     [](SettingsRow &r) {
         r.OF_NAME = QStringLiteral("โรงเรียนกวดวิชาสมหวัง");
         r.OF_NO = "002";
         r.OF_BRANCH = "002";
         r.OF_TAXID = "0105551234567";
         r.OF_ADD1 = QStringLiteral("12 ถนนพหลโยธิน");
         r.OF_ADD2 = QStringLiteral("แขวงจตุจักร");
         r.OF_ADD4 = QStringLiteral("กรุงเทพมหานคร");
         r.OF_ZIP = "10900";
         r.OF_TEL = "02-123-4567";
         r.OF_FAX = "02-123-4568";
         r.OF_EMAIL = "office@example.com";
     }},
    {SettingsGroup::Print,
     {"line1", "line4", "line5", "line6", "view1", "prn_top", "prn_left", "prn_c_top", "prn_c_left",
      "pos_print", "hide_date", "hide_point"},
     [](SettingsRow &r) {
         r.LINE1 = "1";
         r.LINE4 = "1";
         r.LINE5 = "12";
         r.LINE6 = "11";
         r.VIEW1 = "2";
         r.PRN_TOP = 12.5;
         r.PRN_LEFT = 3.25;
         r.PRN_C_TOP = 1.5;
         r.PRN_C_LEFT = 0.75;
         r.POS_PRINT = "2";
         r.HIDE_DATE = "0";
         r.HIDE_POINT = "1";
     }},
};

TEST_P(SettingsRowWrite, EachWriterChangesItsOwnColumnsOnly)
{
    for (const GroupCase &c : groupCases) {
        SCOPED_TRACE(c.columns.first().toStdString());
        const auto before = rowOf("tarnsys");
        // Read anew for each group, so the row holds what the earlier groups wrote and the writer
        // does not meet a stale reading.
        auto row = readSettingsRow(*conn);
        ASSERT_TRUE(row);
        c.fill(*row);
        ASSERT_TRUE(writeSettings(*conn, *row, c.group)) << conn->lastError().toStdString();
        const auto after = rowOf("tarnsys");
        QStringList changed = changedColumns(before, after);
        changed.sort();
        QStringList wanted = c.columns;
        // Both lists are sorted because the table names its columns in its own order, while
        // changedColumns follows the map's key order. The equality works both ways: a missing
        // column fails just like a foreign one.
        wanted.sort();
        EXPECT_EQ(changed, wanted);

        // And the row reads back as written.
        const auto back = readSettingsRow(*conn);
        ASSERT_TRUE(back);
        SettingsRow want = *row;
        // Fields of all three groups are compared in every round, so this also covers values that
        // the current writer does not own.
        EXPECT_EQ(back->OF_NAME, want.OF_NAME);
        EXPECT_EQ(back->PREFIX, want.PREFIX);
        EXPECT_EQ(back->LINE5, want.LINE5);
        EXPECT_DOUBLE_EQ(back->PRN_TOP, want.PRN_TOP);
        EXPECT_DOUBLE_EQ(back->PRN_C_LEFT, want.PRN_C_LEFT);
        EXPECT_EQ(back->POS_PASS, want.POS_PASS);
    }
}

TEST_P(SettingsRowWrite, ANullValueIsWrittenBackAsNull)
{
    // One column from each of two groups, so that both the System and the Print writer have a null
    // to carry through.
    run("update tarnsys set AUTO_MIX = null, LINE6 = null where OF_ID = 1");
    auto row = readSettingsRow(*conn);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->AUTO_MIX.isNull());
    ASSERT_TRUE(writeSettings(*conn, *row, SettingsGroup::System));
    ASSERT_TRUE(writeSettings(*conn, *row, SettingsGroup::Print));
    const auto after = rowOf("tarnsys");
    EXPECT_TRUE(after.value("auto_mix").isNull());
    EXPECT_TRUE(after.value("line6").isNull());
}

TEST_P(SettingsRowWrite, AMissingRowIsAnErrorNotASave)
{
    // With OF_ID moved to 2, the table still has a row, but not the one that reading and writing
    // look for.
    run("update tarnsys set OF_ID = 2");
    QString error;
    EXPECT_FALSE(readSettingsRow(*conn, &error));
    EXPECT_FALSE(error.isEmpty());
    SettingsRow row;
    row.OF_NAME = "x";
    EXPECT_FALSE(writeSettings(*conn, row, SettingsGroup::Office));
    // The last argument picks the row by OF_ID: 1 matches nothing and is reported as a failure, 2
    // matches the moved row and succeeds.
    EXPECT_FALSE(writeOfficeNo(*conn, "001", 1));
    EXPECT_TRUE(writeOfficeNo(*conn, "001", 2));
    EXPECT_EQ(rowOf("tarnsys").value("of_no").toString(), "001");
}

// Two desks with one settings window each, both read before either saves:
// the second save of a group writes nothing and says another desk changed
// the row; a save of another group's columns is no conflict.
TEST_P(SettingsRowWrite, TheSecondDeskSavingTheSameColumnsWritesNothing)
{
    SqlConnection deskB;
    ASSERT_TRUE(deskB.openOdbc(db->connString())) << deskB.lastError().toStdString();
    for (const GroupCase &c : groupCases) {
        SCOPED_TRACE(c.columns.first().toStdString());
        auto readByA = readSettingsRow(*conn);
        // Both readings are taken before desk A writes, which leaves desk B holding old values for
        // every column of the group.
        auto readByB = readSettingsRow(deskB);
        ASSERT_TRUE(readByA && readByB);
        c.fill(*readByA);
        ASSERT_TRUE(writeSettings(*conn, *readByA, c.group)) << conn->lastError().toStdString();
        const auto afterA = rowOf("tarnsys");

        // Desk B writes back what it read, as its window would with one box changed.
        EXPECT_FALSE(writeSettings(deskB, *readByB, c.group));
        // The reason matters as well as the refusal: RowChanged tells a conflict apart from a lock
        // or a bad value.
        EXPECT_EQ(deskB.failure(), SqlFailure::RowChanged) << deskB.lastError().toStdString();
        EXPECT_TRUE(changedColumns(afterA, rowOf("tarnsys")).isEmpty());

        // Read again, desk B's save goes through.
        auto again = readSettingsRow(deskB);
        ASSERT_TRUE(again);
        // Nothing in the row was altered after this reading, so writing back equal values must
        // count as a success too.
        EXPECT_TRUE(writeSettings(deskB, *again, c.group)) << deskB.lastError().toStdString();
    }
    // Each writer owns its columns: another group's save in between is no change.
    auto office = readSettingsRow(deskB);
    auto print = readSettingsRow(*conn);
    ASSERT_TRUE(office && print);
    print->LINE5 = "7";
    ASSERT_TRUE(writeSettings(*conn, *print, SettingsGroup::Print));
    office->OF_NAME = "After print";
    EXPECT_TRUE(writeSettings(deskB, *office, SettingsGroup::Office)) << deskB.lastError().toStdString();
}

KADRILO_ON_BOTH_BACKENDS(SettingsRowWrite);

TEST(SettingsRowPrefix, KindsSixAndEightNumberOnThePrefixesOfFiveAndSeven)
{
    SettingsRow r;
    // Each entry carries its own digit, "P0__" to "P9__", so a wrong index shows up as a wrong
    // text.
    for (int k = 0; k < 10; ++k)
        r.PREFIX[k] = QStringLiteral("P%1__").arg(k).left(4);
    const struct
    {
        int kind;
        // Only two kinds borrow a prefix: 6 takes the one at 5, and 8 the one at 7. The others, 9
        // and 0 included, use their own index.
        int prefixColumn;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {7, 7}, {8, 7}, {9, 9}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(r.numberPrefix(c.kind), r.PREFIX[c.prefixColumn]) << c.kind;
}

} // namespace
