// A table browsed by key in SQL: moves, locates, windows of rows for a grid,
// counts and refresh, on both servers.
#include "platform/sql/keyeddataset.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Creates one table and keeps the orders expected of it in byCode and byName, worked out in
// memory. The tests hold these against what KeyedDataSet reads through SQL.
class KeyedSet : public DatabaseTest
{
protected:
    bool withSchema() const override { return false; }

    // `rows` rows "C0001" ... with names "N0" to "N6" in turn, every
    // eleventh name NULL: names repeat, so only the code orders them fully.
    void makeTable(int rows)
    {
        ASSERT_TRUE(
            conn->exec(SqlText("create table t (code varchar(10) not null primary key, name varchar(80))")))
            << conn->lastError().toStdString();
        // One transaction for all rows spares a commit for each insert.
        ASSERT_TRUE(conn->begin());
        for (int i = 1; i <= rows; ++i) {
            // Padded to four digits so that text order is number order: C0002 comes before C0010,
            // which C2 and C10 would not. This holds up to 9999 rows.
            const QString code = QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
            // Row 7 is named N0 and row 8 N1, while rows 11 and 22 get a null string, stored as
            // NULL.
            const QString name = i % 11 == 0 ? QString() : QStringLiteral("N%1").arg(i % 7);
            insert(code, name);
            byCode.push_back(code);
            byName.emplace_back(name, code);
        }
        ASSERT_TRUE(conn->commit());
        // Pairs compare by name, then by code, and a null string counts as empty. The nameless
        // rows therefore lead: C0011, then C0022. The sets must put NULL first on both servers to
        // match.
        std::sort(byName.begin(), byName.end());
    }
    // Leaves byCode and byName alone. A test that inserts rows after makeTable has to allow for
    // them itself.
    void insert(const QString &code, const QString &name)
    {
        ASSERT_TRUE(
            conn->exec(SqlText("insert into t (code, name) values (:c, :n)"), {{"c", code}, {"n", name}}))
            << conn->lastError().toStdString();
    }

    KeyedQuery query(QStringList order) const
    {
        return {QStringLiteral("t"),
                {QStringLiteral("code"), QStringLiteral("name")},
                std::move(order),
                SqlDialect::fromProvider(providerNo(GetParam()), SqlDialect::ReservedForm::Substr)};
    }
    KeyedQuery byCodeQuery() const { return query({QStringLiteral("code")}); }
    // The code after the name makes each key unique. By name alone, a step from one N3 row could
    // not tell which N3 row is next.
    KeyedQuery byNameQuery() const { return query({QStringLiteral("name"), QStringLiteral("code")}); }

    std::vector<QString> byCode;
    // (name or empty, code): the order by name.
    std::vector<std::pair<QString, QString>> byName;
};

TEST_P(KeyedSet, WalksEveryRowInOrderBothWaysAndStopsAtTheEnds)
{
    makeTable(150);
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "by name" : "by code");
        std::vector<QString> expected;
        for (size_t i = 0; i < byCode.size(); ++i)
            expected.push_back(named ? byName[i].second : byCode[i]);

        KeyedDataSet set(*conn);
        ASSERT_TRUE(set.open(named ? byNameQuery() : byCodeQuery())) << set.lastError().toStdString();
        // Opening already stands on the first row, so its code is taken before the first next().
        std::vector<QString> forward{set.text("code")};
        while (set.next())
            forward.push_back(set.text("code"));
        EXPECT_EQ(forward, expected);
        // The next() that failed left the set on the last row, and recNo counts from 1.
        EXPECT_EQ(set.recNo(), 150);

        // Starts from the row where the walk forward ended, so it is collected once more here.
        std::vector<QString> backward{set.text("code")};
        while (set.prior())
            backward.push_back(set.text("code"));
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, expected);
        EXPECT_EQ(set.recNo(), 1);

        ASSERT_TRUE(set.last());
        EXPECT_EQ(set.text("code"), expected.back());
        // A move past either end returns false and keeps the row shown.
        EXPECT_FALSE(set.next());
        EXPECT_EQ(set.text("code"), expected.back());
        ASSERT_TRUE(set.first());
        EXPECT_FALSE(set.prior());
        EXPECT_EQ(set.text("code"), expected.front());
    }
}

// Positions come from a count of the rows before the key, whatever way the
// row was reached.
TEST_P(KeyedSet, PositionsAndCountComeFromSql)
{
    makeTable(150);
    KeyedDataSet set(*conn);
    ASSERT_TRUE(set.open(byNameQuery()));
    EXPECT_EQ(set.count(), 150);
    // Rows count from 0 here and in position(), against 1 in recNo: the last row is position 149
    // and recNo 150.
    for (const int row : {0, 63, 64, 65, 149, 100}) {
        const auto &[name, code] = byName[size_t(row)];
        // Looks up by code in a set ordered by name, so the position cannot be read off the code:
        // C0011 is at position 0 here, though it is the eleventh code.
        ASSERT_TRUE(set.locate("code", code));
        EXPECT_EQ(set.position(), row) << code.toStdString();
        ASSERT_TRUE(set.moveToRow(row));
        EXPECT_EQ(set.text("code"), code);
        EXPECT_EQ(set.text("name"), name);
    }
    ASSERT_TRUE(set.last());
    EXPECT_EQ(set.recNo(), 150);
    // Both sides of the range 0 to 149 are refused.
    EXPECT_FALSE(set.moveToRow(150));
    EXPECT_FALSE(set.moveToRow(-1));
}

// Windows are read next to a known one by key, or far from any with an
// offset; both give the rows of the order.
TEST_P(KeyedSet, WindowsOfRowsFollowTheOrderHoweverTheyAreReached)
{
    makeTable(300);
    // Three ways through the same rows: each row downwards, each row upwards, and leaps in both
    // directions mixed with steps to a neighbour.
    const struct
    {
        const char *name;
        std::vector<int> rows;
    } walks[] = {
        {"down",
         [] {
             std::vector<int> r(300);
             for (int i = 0; i < 300; ++i)
                 r[size_t(i)] = i;
             return r;
         }()},
        {"up",
         [] {
             std::vector<int> r(300);
             for (int i = 0; i < 300; ++i)
                 r[size_t(i)] = 299 - i;
             return r;
         }()},
        {"jumps", {250, 0, 130, 129, 64, 63, 299, 200}},
    };
    for (const auto &walk : walks) {
        SCOPED_TRACE(walk.name);
        // A new set for each walk, so none profits from rows that an earlier walk has read.
        KeyedDataSet set(*conn);
        ASSERT_TRUE(set.open(byNameQuery()));
        for (const int row : walk.rows) {
            // Stops at the first wrong code instead of reporting up to 300 rows.
            ASSERT_EQ(set.valueAt(row, "code").toString(), byName[size_t(row)].second) << row;
            EXPECT_EQ(set.valueAt(row, "name").toString(), byName[size_t(row)].first) << row;
        }
        // One past the last row gives an invalid value, not the last row again.
        EXPECT_FALSE(set.valueAt(300, "code").isValid());
    }
}

TEST_P(KeyedSet, LocatesByValueOrPrefixAndKeepsTheRowWhenNothingMatches)
{
    // Among 20 rows only C0011 has no name, so it alone heads the order by name.
    makeTable(20);
    insert("bo1", QStringLiteral("boonmee"));
    insert("Bo2", QStringLiteral("Boonmee"));
    insert("th1", QStringLiteral("สมชาย ใจดี"));
    // The names N3 belong to C0003, C0010 and C0017, so this is C0003. The rows inserted above do
    // not change that.
    const QString firstN3 =
        std::find_if(byName.begin(), byName.end(), [](const auto &r) { return r.first == "N3"; })->second;
    // Case counts unless CaseInsensitive is given, for prefixes too: Bo and bo find different rows
    // and BO none. A plain LIKE would not do on SQLite, where it ignores the case of ASCII
    // letters. An empty prefix matches every row, even one whose name is NULL, and so gives the
    // first.
    const struct
    {
        const char *column;
        QString value;
        KeyedDataSet::LocateOptions options;
        QString found; // code; empty: no row
    } cases[] = {
        {"code", "C0007", KeyedDataSet::NoOption, "C0007"},
        {"code", "c0007", KeyedDataSet::NoOption, {}},
        {"code", "c0007", KeyedDataSet::CaseInsensitive, "C0007"},
        // The first in the set's order: C0011 has no name, which sorts first.
        {"code", "C001", KeyedDataSet::PartialKey, "C0011"},
        {"name", "Bo", KeyedDataSet::PartialKey, "Bo2"},
        {"name", "bo", KeyedDataSet::PartialKey, "bo1"},
        {"name", "BO", KeyedDataSet::PartialKey, {}},
        {"name", QStringLiteral("สมช"), KeyedDataSet::PartialKey, "th1"},
        {"name", "N3", KeyedDataSet::PartialKey, firstN3},
        {"name", "", KeyedDataSet::PartialKey, byName.front().second},
        {"code", "Z", KeyedDataSet::PartialKey, {}},
    };
    KeyedDataSet set(*conn);
    ASSERT_TRUE(set.open(byNameQuery()));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value.toStdString());
        // Each case starts from C0005, which no case expects to find. Still standing there
        // afterwards shows that a failed locate did not move the set.
        ASSERT_TRUE(set.locate("code", "C0005"));
        EXPECT_EQ(set.locate(c.column, c.value, c.options), !c.found.isEmpty())
            << set.lastError().toStdString();
        EXPECT_EQ(set.text("code"), c.found.isEmpty() ? QStringLiteral("C0005") : c.found);
    }
}

TEST_P(KeyedSet, RefreshShowsRowsWrittenElsewhereAndStaysOnTheKey)
{
    makeTable(10);
    KeyedDataSet set(*conn);
    ASSERT_TRUE(set.open(byCodeQuery()));
    ASSERT_TRUE(set.locate("code", "C0005"));
    EXPECT_EQ(set.recNo(), 5);

    // A row added before it moves its position, not the row shown.
    insert("A0000", "first");
    // Written past the set, straight on the connection, so the set learns of it only through
    // refresh().
    ASSERT_TRUE(conn->exec(SqlText("update t set name = 'renamed' where code = 'C0005'")));
    ASSERT_TRUE(set.refresh());
    EXPECT_EQ(set.text("name"), "renamed");
    // Five rows now stand before C0005: A0000 and C0001 to C0004.
    EXPECT_EQ(set.recNo(), 6);
    EXPECT_EQ(set.count(), 11);

    // Deleted elsewhere: the row after it; the last one: the new last.
    ASSERT_TRUE(conn->exec(SqlText("delete from t where code = 'C0005'")));
    ASSERT_TRUE(set.refresh());
    EXPECT_EQ(set.text("code"), "C0006");
    ASSERT_TRUE(set.last());
    ASSERT_TRUE(conn->exec(SqlText("delete from t where code = 'C0010'")));
    ASSERT_TRUE(set.refresh());
    EXPECT_EQ(set.text("code"), "C0009");
    // Ten rows and A0000, less C0005 and C0010.
    EXPECT_EQ(set.count(), 9);
}

TEST_P(KeyedSet, AnEmptyTableHasNoRowButItsFieldNames)
{
    // Creates the table and no rows. Opening it still succeeds, unlike opening a table that does
    // not exist.
    makeTable(0);
    KeyedDataSet set(*conn);
    ASSERT_TRUE(set.open(byCodeQuery()));
    EXPECT_FALSE(set.hasRecord());
    EXPECT_EQ(set.recNo(), 0);
    EXPECT_EQ(set.count(), 0);
    // The fields are known without a row, in the order of the query's columns: code is 0 and name
    // is 1.
    EXPECT_EQ(set.record().indexOf("name"), 1);
    EXPECT_TRUE(set.text("code").isEmpty());
    // Calls the four moves through member pointers; with no row to go to, each must return false.
    for (bool (KeyedDataSet::*move)() :
         {&KeyedDataSet::first, &KeyedDataSet::last, &KeyedDataSet::next, &KeyedDataSet::prior})
        EXPECT_FALSE((set.*move)());
    EXPECT_FALSE(set.locate("code", "C0001"));

    // A row that arrives shows after a refresh.
    insert("C0001", "new");
    // The refresh also moves onto the new row, with no call to first().
    ASSERT_TRUE(set.refresh());
    EXPECT_EQ(set.text("code"), "C0001");
}

TEST_P(KeyedSet, AFailedStatementIsReported)
{
    // Without makeTable there is no table t, so open() fails. The set then counts as closed, and a
    // move on it returns false.
    KeyedDataSet set(*conn);
    EXPECT_FALSE(set.open(byCodeQuery())); // no table
    EXPECT_FALSE(set.lastError().isEmpty());
    EXPECT_FALSE(set.isOpen());
    EXPECT_FALSE(set.next());
}

TEST_P(KeyedSet, AGridShowsEveryRowWithItsCountFromSqlAndFollowsRefresh)
{
    makeTable(200);
    KeyedDataSet set(*conn);
    ASSERT_TRUE(set.open(byNameQuery()));
    // The model works on the set through a pointer, so the set is declared first and destroyed
    // last.
    KeyedDataSetModel model(&set);
    // Columns and headings are paired by their place in the two lists.
    model.setColumns({"code", "name"}, {"Code", "Name"});
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name");
    // Begins with the last row, so the model must reach rows without having shown those before
    // them.
    for (const int row : {199, 0, 120}) {
        EXPECT_EQ(model.data(model.index(row, 0)).toString(), byName[size_t(row)].second);
        EXPECT_EQ(model.data(model.index(row, 1)).toString(), byName[size_t(row)].first);
    }
    insert("C9999", "N9");
    // Only the set is refreshed; the model has to take up the new count by itself.
    ASSERT_TRUE(set.refresh());
    EXPECT_EQ(model.rowCount(), 201);
    // N9 sorts after N6, the highest name made above, so the new row is the last, at index 200 of
    // 201.
    EXPECT_EQ(model.data(model.index(200, 0)).toString(), "C9999");
}

KADRILO_ON_BOTH_BACKENDS(KeyedSet);

} // namespace
