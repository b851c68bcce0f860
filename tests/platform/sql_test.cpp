/*
 * Runs the SQL layer against live databases, from a single statement up to the model behind a
 * grid. The SqlLayer tests make their own tables on the fixture's connection, mostly through
 * makeTable, then send values in as named parameters and read them back through scalar or a
 * DataSet. DataSet is the centre: it holds the position, fetches rows as they are needed, and
 * tells DataSetModel when its rows change. The other tests need no server: they cover a closed
 * connection, SQLite in a file and in memory, the SQL text that SqlDialect writes for a provider
 * number, and the splitting of scripts.
 */
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/sql/rowinsert.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/sqlscript.h"
#include "platform/sql/transaction.h"
#include "support/testdatabase.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Fixture for the tests that run once per backend. The connection conn and the database db come
// from DatabaseTest, and GetParam() tells which backend is in use. No schema is asked for, so a
// test starts by creating the tables it reads.
class SqlLayer : public DatabaseTest
{
protected:
    bool withSchema() const override { return false; }

    // Row i holds the code C000i, a Thai and Latin name, and i * 1.5 as quantity, so row 2 has
    // 3.0; several tests count on these numbers. With 0 rows it just creates the table. A failed
    // ASSERT in here leaves this helper but not the test that called it.
    void makeTable(int rows)
    {
        ASSERT_TRUE(conn->exec(
            SqlText("create table t (code varchar(8) primary key, name varchar(80), qty double precision)")))
            << conn->lastError().toStdString();
        // One transaction around all the inserts spares the 600-row tests a commit per row.
        ASSERT_TRUE(conn->begin());
        for (int i = 1; i <= rows; ++i) {
            SqlText sql("insert into t (code, name, qty)");
            sql << "values (:m_code, :m_name, :m_qty)";
            // Padding the number to four digits makes text order equal to number order: C0002
            // sorts before C0010, so "order by code" puts row i at position i.
            ASSERT_TRUE(conn->exec(sql, {{"m_code", QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'))},
                                         {"m_name", QStringLiteral("นักเรียน %1 Name").arg(i)},
                                         {"m_qty", i * 1.5}}))
                << conn->lastError().toStdString();
        }
        ASSERT_TRUE(conn->commit());
    }
};

TEST_P(SqlLayer, ThaiTextRoundTripsThroughNamedParameters)
{
    makeTable(0);
    const QString thai = QStringLiteral("ใบกำกับภาษี ผู้ซื้อ ฯ ๑๒๓");
    // The name :a is also the beginning of :a2. Names must be matched whole, or the value for :a
    // would be put into the place of :a2 as well.
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code, name, qty) values (:a, :b, :a2)"),
                           {{"a", "X1"}, {"b", thai}, {"a2", 2}}));
    EXPECT_EQ(conn->scalar(SqlText("select name from t where code = :c"), {{"c", "X1"}}).toString(), thai);
}

TEST_P(SqlLayer, SameParameterTwiceInOneStatement)
{
    makeTable(3);
    // One value has to fill both places where :c stands. Row 2 matches by its code and no name
    // equals "C0002", so the count is 1; a second place left unbound would make the statement fail
    // or compare with nothing.
    const QVariant n =
        conn->scalar(SqlText("select count(*) from t where code = :c or name = :c"), {{"c", "C0002"}});
    EXPECT_EQ(n.toLongLong(), 1);
}

TEST_P(SqlLayer, RollbackRemovesRowsAndCommitKeepsThem)
{
    makeTable(0);
    ASSERT_TRUE(conn->begin());
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code) values ('A')")));
    ASSERT_TRUE(conn->rollback());
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from t")).toLongLong(), 0);

    ASSERT_TRUE(conn->begin());
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code) values ('B')")));
    ASSERT_TRUE(conn->commit());
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from t")).toLongLong(), 1);
}

TEST_P(SqlLayer, TransactionGuardKeepsRowsOnlyWhenCommitted)
{
    makeTable(0);
    const SqlText insert("insert into t (code) values (:c)");
    struct Case
    {
        const char *name;
        // Runs inside the guard's scope; gives what commit() should answer.
        std::function<bool(SqlConnection &, Transaction &)> body;
        // Also tells what the guard's commit should answer: a row is left exactly when the commit
        // succeeds, so 1 stands for true and 0 for false.
        long long rowsAfter;
    };
    const SqlText failing("insert into t (code) values ('A')"); // "A" is taken by the first insert
    const Case cases[] = {
        {"left without commit", [&](SqlConnection &, Transaction &) { return false; }, 0},
        {"committed", [&](SqlConnection &, Transaction &t) { return t.commit(); }, 1},
        {"a failed statement, then left",
         [&](SqlConnection &c, Transaction &) {
             EXPECT_FALSE(c.exec(failing));
             return false;
         },
         0},
        {"rolled back early; a later commit is refused",
         [&](SqlConnection &, Transaction &t) {
             // After an early rollback the guard is closed, and a commit on it answers false
             // instead of reaching the connection again.
             t.rollback();
             EXPECT_FALSE(t.isOpen());
             return t.commit();
         },
         0},
        {"the connection's own rollback ends it",
         [&](SqlConnection &c, Transaction &t) {
             // Here the transaction ends behind the guard's back. The guard must notice that
             // nothing is open any more and refuse the commit, and its destructor must cope with
             // that too.
             EXPECT_TRUE(c.rollback());
             return t.commit();
         },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, and every one inserts the code 'A', so a row left by the case
        // before would break the primary key.
        ASSERT_TRUE(conn->exec(SqlText("delete from t")));
        const bool committedAsked = c.rowsAfter > 0;
        {
            // The guard lives in a block of its own because its destructor is part of what is
            // tested: a transaction not committed by then is rolled back there. The checks on
            // inTransaction and the row count hold only after the block ends.
            Transaction t(*conn);
            ASSERT_TRUE(t.started()) << conn->lastError().toStdString();
            ASSERT_TRUE(conn->exec(insert, {{"c", "A"}})) << conn->lastError().toStdString();
            EXPECT_EQ(c.body(*conn, t), committedAsked);
        }
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(conn->scalar(SqlText("select count(*) from t")).toLongLong(), c.rowsAfter);
        // The connection takes the next transaction as usual.
        ASSERT_TRUE(conn->begin());
        ASSERT_TRUE(conn->rollback());
    }
}

TEST(TransactionGuard, OnAClosedConnectionItNeverStarts)
{
    SqlConnection closed;
    Transaction t(closed);
    EXPECT_FALSE(t.started());
    EXPECT_FALSE(t.commit());
    EXPECT_FALSE(closed.lastError().isEmpty());
}

TEST_P(SqlLayer, ErrorsReachTheCaller)
{
    makeTable(1);
    // makeTable has already stored C0001, so the primary key refuses this row and the reason must
    // be found in lastError.
    EXPECT_FALSE(conn->exec(SqlText("insert into t (code) values ('C0001')")));
    EXPECT_FALSE(conn->lastError().isEmpty());
    DataSet ds(*conn);
    EXPECT_FALSE(ds.open(SqlText("select nothing from nowhere")));
    EXPECT_FALSE(ds.isOpen());
    EXPECT_FALSE(ds.lastError().isEmpty());
    // Record numbers start at 1, so 0 means there is no current record. A failed open, an empty
    // result and a closed set all report it.
    EXPECT_EQ(ds.recNo(), 0);
}

TEST_P(SqlLayer, RowsAffectedIsReported)
{
    makeTable(5);
    int n = -1;
    // The quantities are 1.5, 3, 4.5, 6 and 7.5. Row 2 with exactly 3 is not above the limit,
    // which leaves three rows to change.
    ASSERT_TRUE(conn->exec(SqlText("update t set qty = 0 where qty > :q"), {{"q", 3.0}}, &n));
    EXPECT_EQ(n, 3);
}

TEST_P(SqlLayer, DataSetNavigatesAndLocates)
{
    makeTable(5);
    DataSet ds(*conn);
    // The pieces carry no blank of their own, so << must put a separator between them; otherwise
    // the statement would read "from torder by code".
    ASSERT_TRUE(ds.open(SqlText("select * from t") << "order by code"));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.text("CODE"), "C0001"); // field names ignore letter case
    ds.next();
    ds.next();
    EXPECT_EQ(ds.recNo(), 3);
    ds.prior();
    EXPECT_EQ(ds.text("code"), "C0002");
    ds.last();
    EXPECT_EQ(ds.recNo(), 5);
    // last() reports the end at once, though the set still stands on a valid record. A next() from
    // there changes nothing: the record number stays 5 and never becomes 6.
    EXPECT_TRUE(ds.eof());
    ds.next();
    EXPECT_EQ(ds.recNo(), 5);
    ds.first();
    EXPECT_EQ(ds.recNo(), 1);
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 1);

    // Letter case counts unless the caller says otherwise, and a search that finds nothing leaves
    // the current record where it was.
    EXPECT_FALSE(ds.locate("code", "c0004"));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.locate("code", "c0004", DataSet::CaseInsensitive));
    EXPECT_EQ(ds.recNo(), 4);
    // PartialKey accepts a value that begins with the key. Of the five names only "นักเรียน 2
    // Name" does, so the search lands on C0002.
    EXPECT_TRUE(ds.locate("name", QStringLiteral("นักเรียน 2"), DataSet::PartialKey));
    EXPECT_EQ(ds.text("code"), "C0002");
    EXPECT_DOUBLE_EQ(ds.value("qty").toDouble(), 3.0);
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST_P(SqlLayer, EmptyResultHasNoCurrentRecord)
{
    makeTable(0);
    DataSet ds(*conn);
    ASSERT_TRUE(ds.open(SqlText("select * from t")));
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 0);
    // With no current record a field reads as an invalid QVariant, and moving about in the empty
    // set is allowed but has no effect.
    EXPECT_FALSE(ds.value("code").isValid());
    ds.next();
    ds.last();
    EXPECT_EQ(ds.recNo(), 0);
}

TEST_P(SqlLayer, DataSetFetchesLazily)
{
    makeTable(600);
    DataSet ds(*conn);
    ASSERT_TRUE(ds.open(SqlText("select * from t order by code")));
    // Opening reads just a first part of the 600 rows. The set then reads on as far as a call
    // needs: moveTo(300) stops short of the end, locate goes on until it meets C0555, and
    // recordCount has to read everything to know the number.
    EXPECT_LT(ds.fetchedCount(), 100);
    ASSERT_TRUE(ds.moveTo(300));
    EXPECT_EQ(ds.text("code"), "C0300");
    EXPECT_LT(ds.fetchedCount(), 600);
    EXPECT_TRUE(ds.locate("code", "C0555"));
    EXPECT_EQ(ds.recNo(), 555);
    EXPECT_EQ(ds.recordCount(), 600);
    // A move past the last record answers false, even when all rows are already in memory.
    EXPECT_FALSE(ds.moveTo(601));
}

TEST_P(SqlLayer, RefreshKeepsThePositionWhereItStillExists)
{
    makeTable(5);
    DataSet ds(*conn);
    ASSERT_TRUE(ds.open(SqlText("select * from t order by code")));
    ASSERT_TRUE(ds.moveTo(4));
    ASSERT_TRUE(conn->exec(SqlText("update t set name = 'changed' where code = 'C0004'")));
    ASSERT_TRUE(ds.refresh());
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.text("name"), "changed");
    ASSERT_TRUE(conn->exec(SqlText("delete from t where code >= 'C0003'")));
    ASSERT_TRUE(ds.refresh());
    // Position 4 is gone when two rows are left, so the set falls back to the last one, record 2.
    // Once the table is empty there is nothing to stand on and the number becomes 0.
    EXPECT_EQ(ds.recNo(), 2);
    ASSERT_TRUE(conn->exec(SqlText("delete from t")));
    ASSERT_TRUE(ds.refresh());
    EXPECT_EQ(ds.recNo(), 0);
}

TEST_P(SqlLayer, AClosedSetHoldsNothingAndOpensAgain)
{
    makeTable(3);
    DataSet ds(*conn);
    int resets = 0;
    QObject::connect(&ds, &DataSet::reset, [&] { ++resets; });
    ASSERT_TRUE(ds.open(SqlText("select * from t order by code")));
    ASSERT_TRUE(ds.moveTo(2));
    ds.close();
    // One reset comes from open and one from close. Moving to record 2 must not send any, since a
    // model would rebuild its rows each time.
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(ds.isOpen());
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(ds.fetchedCount(), 0);
    EXPECT_EQ(ds.fieldCount(), 0);
    EXPECT_FALSE(ds.value("code").isValid());
    // Reopening takes a different statement and its own parameters; nothing of the first result
    // may show through, so exactly one record is counted.
    ASSERT_TRUE(ds.open(SqlText("select * from t where code = :c"), {{"c", QStringLiteral("C0003")}}));
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.text("code"), "C0003");
}

TEST_P(SqlLayer, AGridShowsTheRowsAsTheyArriveAndFollowsRefresh)
{
    makeTable(600);
    DataSet ds(*conn);
    ASSERT_TRUE(ds.open(SqlText("select code, name from t order by code")));
    DataSetModel model(&ds);
    // The model shows the rows fetched so far and does not force the rest to be read, so a large
    // result can appear before it has arrived completely.
    EXPECT_EQ(model.rowCount(), ds.fetchedCount());
    EXPECT_LT(model.rowCount(), 600);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "name");
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("นักเรียน 1 Name"));

    // Scrolling reads on; navigating past the shown rows shows them too.
    ASSERT_TRUE(model.canFetchMore({}));
    const int before = model.rowCount();
    model.fetchMore({});
    EXPECT_GT(model.rowCount(), before);
    // This moves the data set and not the model. The model must learn of the new rows from the
    // set, without a call to fetchMore.
    ds.last();
    EXPECT_EQ(model.rowCount(), 600);
    EXPECT_FALSE(model.canFetchMore({}));

    // A window's own columns and captions.
    model.setColumns({"name", "code"}, {QStringLiteral("ชื่อ")});
    // The caption list is shorter than the column list. A column without a caption falls back to
    // its field name, as the second one does here.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ชื่อ"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "code");
    EXPECT_EQ(model.index(599, 1).data().toString(), "C0600");

    ASSERT_TRUE(conn->exec(SqlText("delete from t where code > 'C0002'")));
    ASSERT_TRUE(ds.refresh());
    // A refresh may again have read only part of the result, so the set is moved to its end before
    // the rows are counted.
    ds.last();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.index(0, 0).parent().isValid());
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_P(SqlLayer, AmountsGoInAsParametersAndComeBackAsMoney)
{
    makeTable(0);
    struct Case
    {
        const char *code;
        std::optional<Money> bound; // nullopt binds NULL
        RoundingMode mode;
        // Money counts in ten-thousandths: -1234.5678 is -12345678 units.
        qint64 readUnits;
    };
    const Money large = *Money::fromText("987654321.9876");
    const Case cases[] = {
        {"NULL", std::nullopt, RoundingMode::HalfEven, 0},
        {"NEG", *Money::fromText("-1234.5678"), RoundingMode::HalfEven, -12345678},
        {"LARGE", large, RoundingMode::HalfEven, large.units()},
        {"ZERO", Money(), RoundingMode::HalfEven, 0},
    };
    for (const Case &c : cases) {
        SqlParams p{{"m_code", c.code}};
        // A NULL is bound as a null of type double, which still gives the driver the type of the
        // parameter.
        if (c.bound)
            p.set("m_qty", *c.bound);
        else
            p.set("m_qty", QVariant(QMetaType(QMetaType::Double)));
        ASSERT_TRUE(conn->exec(SqlText("insert into t (code, qty) values (:m_code, :m_qty)"), p))
            << conn->lastError().toStdString();
    }
    // An amount in a parameter list binds as the double of the column.
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code, qty) values (:m_code, :m_qty)"),
                           {{"m_code", "LIST"}, {"m_qty", *Money::fromText("0.5")}}));
    // The value 0.5 has an exact binary form, so the comparison in SQL can use equality.
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from t where qty = 0.5")).toLongLong(), 1);

    DataSet ds(*conn);
    for (const Case &c : cases) {
        ASSERT_TRUE(ds.open(SqlText("select code, qty from t where code = :c"), {{"c", c.code}}));
        bool ok = false;
        // NULL reads as 0 units and still sets ok to true, because an empty amount is a normal
        // value. Text that is no number and a missing column also give 0, but with ok false; ok is
        // what tells these apart.
        EXPECT_EQ(ds.money("qty", c.mode, &ok).units(), c.readUnits) << c.code;
        EXPECT_TRUE(ok) << c.code;
    }

    // Halves at the fifth decimal, stored by the server as doubles, round
    // by the mode the reader names.
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code, qty) values ('HALF', :q)"), {{"q", 2.00005}}));
    ASSERT_TRUE(ds.open(SqlText("select qty, code from t where code = 'HALF'")));
    // 2.00005 is 20000.5 units, halfway between two. HalfEven goes to the even 20000,
    // HalfAwayFromZero goes up to 20001.
    EXPECT_EQ(ds.money("QTY", RoundingMode::HalfEven).units(), 20000);
    EXPECT_EQ(ds.money("qty", RoundingMode::HalfAwayFromZero).units(), 20001);
    // A text column that holds no number, and a column the select lacks.
    bool ok = true;
    EXPECT_EQ(ds.money("code", RoundingMode::HalfEven, &ok).units(), 0);
    EXPECT_FALSE(ok);
    // Set back to true so that the false seen afterwards must come from this call and not from the
    // one before.
    ok = true;
    EXPECT_TRUE(ds.money("price", RoundingMode::HalfEven, &ok).isZero());
    EXPECT_FALSE(ok);
    // No current record reads 0.
    ds.close();
    EXPECT_TRUE(ds.money("qty", RoundingMode::HalfEven).isZero());
}

TEST_P(SqlLayer, AGridShowsMoneyColumnsThroughTheirMask)
{
    makeTable(0);
    ASSERT_TRUE(
        conn->exec(SqlText("insert into t (code, name, qty) values ('A', 'a', :q)"), {{"q", 1234567.891}}));
    ASSERT_TRUE(
        conn->exec(SqlText("insert into t (code, name, qty) values ('B', 'b', :q)"), {{"q", -0.005}}));
    ASSERT_TRUE(conn->exec(SqlText("insert into t (code, name) values ('C', 'c')")));
    DataSet ds(*conn);
    ASSERT_TRUE(ds.open(SqlText("select code, qty from t order by code")));
    DataSetModel model(&ds);
    // The mask is filed under the field name without regard to case: it is set for "QTY", applies
    // to the column qty, and is taken off again further down under "qty".
    model.setDisplayMask("QTY", "###,###,##0.00");
    EXPECT_EQ(model.index(0, 1).data().toString(), "1,234,567.89");
    // The stored -0.005 lies halfway between 0.00 and -0.01, and the display rounds it away from
    // zero.
    EXPECT_EQ(model.index(1, 1).data().toString(), "-0.01");
    EXPECT_EQ(model.index(2, 1).data().toString(), ""); // NULL
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The mask changes the display text only. The edit role still gives the full number with its
    // third decimal.
    EXPECT_DOUBLE_EQ(model.index(0, 1).data(Qt::EditRole).toDouble(), 1234567.891);
    // Other columns keep their value and alignment.
    EXPECT_EQ(model.index(0, 0).data().toString(), "A");
    EXPECT_FALSE(model.index(0, 0).data(Qt::TextAlignmentRole).isValid());

    // The mask follows the field when a window picks its own columns, and a
    // reopened set keeps it.
    model.setColumns({"qty", "code"}, {});
    EXPECT_EQ(model.index(0, 0).data().toString(), "1,234,567.89");
    ASSERT_TRUE(ds.refresh());
    EXPECT_EQ(model.index(0, 0).data().toString(), "1,234,567.89");
    // An empty mask removes the formatting, so the display role returns the plain number again.
    model.setDisplayMask("qty", QString());
    EXPECT_DOUBLE_EQ(model.index(0, 0).data().toDouble(), 1234567.891);
}

// The fragments of listings, run on the server they are written for.
TEST_P(SqlLayer, ListingConditionsSelectByPeriodOfficeAndKind)
{
    ASSERT_TRUE(
        conn->exec(SqlText("create table hdr (inv_no varchar(11), inv_date varchar(10), of_no varchar(3))")));
    // The fifth character of a number is its kind: 2 in INV-2000001 and 1 in INV-1000002. The
    // dates are text with the day first, so they can't be compared as they stand; the dialect
    // turns 31/12/2567 into the key 25671231.
    const char *rows[][3] = {
        {"INV-2000001", "31/12/2567", "001"}, {"INV-1000002", "01/01/2568", "001"},
        {"INV-2000003", "15/01/2568", "002"}, {"INV-2000004", "20/12/2567", "001"},
        {"INV-2000005", "01/02/2568", "002"},
    };
    for (const auto &r : rows)
        ASSERT_TRUE(conn->exec(SqlText("insert into hdr values (:n, :d, :o)"),
                               {{"n", r[0]}, {"d", r[1]}, {"o", r[2]}}))
            << conn->lastError().toStdString();

    using Quote = SqlDialect::DigitQuote;
    struct Case
    {
        const char *name;
        const char *provider; // empty: this backend's
        const char *from, *to, *office;
        int digit;
        Quote quote;
        QStringList numbers;
    };
    // The second case shows why the keys are needed. Compared as plain text, "20/12/2567" and
    // "01/02/2568" would both lie between "01/01/2568" and "31/01/2568", and INV-2000004 and
    // INV-2000005 would be listed by mistake. As keys they are 25671220 and 25680201, outside
    // 25680101 to 25680131.
    const Case cases[] = {
        {"both end days included",
         "",
         "20/12/2567",
         "31/12/2567",
         "",
         2,
         Quote::ByDialect,
         {"INV-2000001", "INV-2000004"}},
        {"keys order across the year's end",
         "",
         "01/01/2568",
         "31/01/2568",
         "",
         2,
         Quote::ByDialect,
         {"INV-2000003"}},
        {"the other kind", "", "01/01/2568", "31/01/2568", "", 1, Quote::ByDialect, {"INV-1000002"}},
        {"one office, trimmed",
         "",
         "01/12/2567",
         "28/02/2568",
         " 002 ",
         2,
         Quote::Single,
         {"INV-2000003", "INV-2000005"}},
        {"a start after the end", "", "01/02/2568", "01/01/2568", "", 2, Quote::ByDialect, {}},
        {"an unknown provider adds no condition",
         "0",
         "01/02/2568",
         "01/01/2568",
         "001",
         1,
         Quote::ByDialect,
         {"INV-1000002", "INV-2000001", "INV-2000003", "INV-2000004", "INV-2000005"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString provider = *c.provider ? QString::fromLatin1(c.provider) : providerNo(GetParam());
        const SqlDialect d = SqlDialect::fromProvider(provider, SqlDialect::ReservedForm::Concat);
        SqlParams params;
        QStringList where;
        // A condition that doesn't apply comes back as an empty string, for instance for a blank
        // office, and is left out so that no stray "and" remains. With the unknown provider all
        // three are empty, the where clause disappears and all five rows are listed.
        for (const QString &condition :
             {d.periodCondition("hdr.inv_date", c.from, c.to, params),
              d.officeCondition("hdr.of_no", c.office, params), d.kindTest("hdr.inv_no", c.digit, c.quote)})
            if (!condition.isEmpty())
                where << condition;
        SqlText sql("select inv_no from hdr");
        if (!where.isEmpty())
            sql << " where " + where.join(" and ");
        sql << " order by inv_no";
        DataSet ds(*conn);
        ASSERT_TRUE(ds.open(sql, params)) << ds.lastError().toStdString() << "\n" << sql.text().toStdString();
        QStringList got;
        // Stepping with next() onto the last row must leave eof false until one more step finds no
        // row; otherwise this loop would drop the last number. That differs from last(), which
        // sets eof straight away.
        for (; !ds.eof(); ds.next())
            got << ds.text("inv_no");
        EXPECT_EQ(got, c.numbers) << sql.text().toStdString();
    }
}

TEST_P(SqlLayer, ScriptRunsAllOrNothing)
{
    QString error;
    // The second create fails because table a exists by then. The first one has to be undone with
    // it, which the select on a confirms by failing.
    EXPECT_FALSE(SqlScript::run(*conn, "create table a (x integer);\ncreate table a (x integer);\n", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(conn->exec(SqlText("select * from a"))) << "the failed script left its first table";
    EXPECT_TRUE(SqlScript::run(*conn,
                               "-- a comment; with a semicolon\ncreate table b (x integer);\n"
                               "insert into b values (1);\n",
                               &error))
        << error.toStdString();
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from b")).toLongLong(), 1);
}

// A data set read to its end holds no statement: its connection closes
// cleanly though the data set lives on (a prepared layout outlives the
// window whose connection it read).
TEST_P(SqlLayer, DataSetReadToTheEndLetsItsConnectionClose)
{
    makeTable(3);
    // The data set gets a connection of its own to the same database, so that closing it leaves
    // conn and the fixture alone.
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString())) << other.lastError().toStdString();
    DataSet set(other);
    ASSERT_TRUE(set.open(SqlText("select code from t order by code")));
    // Counting reads the result to its end, and that is what releases the statement before the
    // connection closes.
    EXPECT_EQ(set.recordCount(), 3);

    // Qt takes the message handler as a plain function pointer, so the lambda can't capture
    // anything and needs a static list. The list outlives one run of the test, hence the clear
    // before the second backend uses it.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
    other.close();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    // The rows already fetched stay in the set, so it can still be read after its connection is
    // closed.
    EXPECT_EQ(set.recordCount(), 3);
}

TEST_P(SqlLayer, RowInsertPutsEachValueInItsColumn)
{
    makeTable(0);
    // Columns named out of the table's order: a value must land in the
    // column at its own place, and one left unset keeps the last row's.
    RowInsert insert(*conn, QStringLiteral("t"), {"qty", "code", "name"});
    ASSERT_TRUE(insert.isValid()) << insert.lastError().toStdString();
    const QString thai = QStringLiteral("ปากกา ๑");
    insert.set(0, 2.5);
    insert.set(1, QStringLiteral("A"));
    insert.set(2, thai);
    ASSERT_TRUE(insert.exec()) << insert.lastError().toStdString();
    insert.set(1, QStringLiteral("B"));
    insert.set(2, QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(insert.exec()) << insert.lastError().toStdString();
    // A key already there fails with the reason.
    EXPECT_FALSE(insert.exec());
    EXPECT_FALSE(insert.lastError().isEmpty());

    DataSet set(*conn);
    ASSERT_TRUE(set.open(SqlText("select code, name, qty from t order by code")));
    EXPECT_EQ(set.text("code"), "A");
    EXPECT_EQ(set.text("name"), thai);
    EXPECT_EQ(set.value("qty").toDouble(), 2.5);
    set.next();
    EXPECT_EQ(set.text("code"), "B");
    EXPECT_TRUE(set.value("name").isNull());
    // The quantity was not set again for the second row, so it carries the 2.5 of the first.
    EXPECT_EQ(set.value("qty").toDouble(), 2.5);
    EXPECT_EQ(set.recordCount(), 2);

    // A driver may prepare without the server: a missing table fails at the
    // latest when a row goes in.
    RowInsert missing(*conn, QStringLiteral("no_such_table"), {"code"});
    // The table may be reported missing by the prepare or by the exec. When isValid is already
    // false, exec is not run; either way lastError must hold the reason.
    EXPECT_FALSE(missing.isValid() && missing.exec());
    EXPECT_FALSE(missing.lastError().isEmpty());
}

// The TEST_P bodies above run only once their suite is instantiated for a set of parameters, here
// the backends.
KADRILO_ON_BOTH_BACKENDS(SqlLayer);

TEST(SqlLocal, SqliteFileAndMemory)
{
    QTemporaryDir dir;
    SqlConnection missing;
    // SQLite by default creates a file that doesn't exist. This open has to fail instead and give
    // a reason.
    EXPECT_FALSE(missing.openSqliteFile(dir.path() + "/none.abs", true));
    EXPECT_FALSE(missing.lastError().isEmpty());

    SqlConnection mem;
    ASSERT_TRUE(mem.openSqliteMemory());
    ASSERT_TRUE(mem.exec(SqlText("create table stock (a text)")));
    ASSERT_TRUE(mem.exec(SqlText("insert into stock values (:a)"), {{"a", QStringLiteral("ยอดยกมา")}}));
    EXPECT_EQ(mem.scalar(SqlText("select a from stock")).toString(), QStringLiteral("ยอดยกมา"));
    SqlConnection other; // a second in-memory database is a different one
    ASSERT_TRUE(other.openSqliteMemory());
    EXPECT_FALSE(other.exec(SqlText("select * from stock")));
}

TEST(SqlDialectForms, ByProviderAndTheReservedFormTheStatementNames)
{
    using Form = SqlDialect::ReservedForm;
    struct Case
    {
        const char *provider;
        Form form;
        const char *substr;
        const char *dateKey;
        const char *kindTest;
        const char *limit;
    };
    // With no rows to skip, provider 2 puts "top 10" right after select. With an offset it changes
    // to the "offset ... rows fetch next" form at the end of the statement, while the others write
    // limit and offset in both cases.
    const char *top = "select top 10 inv_no from invoice";
    const char *lim = "select inv_no from invoice limit 10 offset 0";
    // Positions count from 1 in a dd/mm/yyyy text: four characters from 7, two from 4 and two from
    // 1 turn 31/01/2568 into 25680131, which sorts by date.
    const char *plusKey =
        "substring(order0.Inv_date,7,4) + substring(order0.Inv_date,4,2) + substring(order0.Inv_date,1,2)";
    const char *barsKey =
        "substr(order0.Inv_date,7,4) || substr(order0.Inv_date,4,2) || substr(order0.Inv_date,1,2)";
    // Providers 2, 3 and 4 fix the spelling by themselves, so "2" writes substring even when
    // Substr is named. Only "1" follows the form the statement names. The blanks around " 4 " show
    // that the number is trimmed first.
    const Case cases[] = {
        {"2", Form::Substr, "substring(inv_no,1,5)", plusKey, "substring(order0.Inv_No,5,1) = 2", top},
        {"3", Form::Substr, "substr(inv_no,1,5)", barsKey, "substr(order0.Inv_No,5,1) = \"2\"", lim},
        {" 4 ", Form::Substring, "substr(inv_no,1,5)", barsKey, "substr(order0.Inv_No,5,1) = '2'", lim},
        // "1" as each statement writes it.
        {"1", Form::Substr, "substr(inv_no,1,5)", barsKey, "substr(order0.Inv_No,5,1) = \"2\"", lim},
        {"1", Form::Substring, "substring(inv_no,1,5)", plusKey, "substring(order0.Inv_No,5,1) = \"2\"", lim},
        {"1", Form::Concat, "substring(inv_no,1,5)",
         "concat(substring(order0.Inv_date,7,4) , substring(order0.Inv_date,4,2) , "
         "substring(order0.Inv_date,1,2) )",
         "substring(order0.Inv_No,5,1) = \"2\"", lim},
        {"1", Form::ConcatFromFor, "substring(inv_no from 1 for 5)",
         "concat(substring(order0.Inv_date from 7 for 4), substring(order0.Inv_date from 4 for 2), "
         "substring(order0.Inv_date from 1 for 2))",
         "substring(order0.Inv_No from 5 for 1) = \"2\"", lim},
        // Any other number writes as SQLite but adds no listing condition.
        {"7", Form::Concat, "substr(inv_no,1,5)", barsKey, "", lim},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.provider) + " form " + std::to_string(int(c.form)));
        const SqlDialect d = SqlDialect::fromProvider(c.provider, c.form);
        EXPECT_EQ(d.substr("inv_no", 1, 5), c.substr);
        EXPECT_EQ(d.dateKey("order0.Inv_date"), c.dateKey);
        EXPECT_EQ(d.kindTest("order0.Inv_No", 2), c.kindTest);
        EXPECT_EQ(d.limit("select inv_no from invoice", 10), c.limit);
    }

    const SqlDialect msSql = SqlDialect::fromProvider("2", Form::Substr);
    // Provider 2 compares with a bare digit by default; naming the single quote overrides that for
    // this one condition.
    EXPECT_EQ(msSql.kindTest("sale.inv_no", 1, SqlDialect::DigitQuote::Single),
              "substring(sale.inv_no,5,1) = '1'");
    EXPECT_EQ(msSql.limit("select a from t order by a", 5, 20),
              "select a from t order by a offset 20 rows fetch next 5 rows only");
    EXPECT_EQ(SqlDialect::fromProvider("4", Form::Substr).limit("select a from t order by a", 5, 20),
              "select a from t order by a limit 5 offset 20");

    // The conditions bind their values; an unknown provider adds and binds nothing.
    SqlParams p;
    EXPECT_EQ(
        msSql.periodCondition("invoice.due_date", "01/01/2568", "31/01/2568", p),
        "substring(invoice.due_date,7,4) + substring(invoice.due_date,4,2) + substring(invoice.due_date,1,2)"
        " between :mBegin and :mEnd");
    EXPECT_EQ(msSql.officeCondition("invoice1.of_no", " 002 ", p), "invoice1.of_no = :mOf_No");
    EXPECT_EQ(msSql.officeCondition("invoice1.of_no", "", p), "");
    // Two values come from the period and one from the office. The blank office in the last call
    // has added neither text nor a value.
    ASSERT_EQ(p.values().size(), 3u);
    // The dates are bound as keys in the same form as the SQL expression builds them, and the
    // office without its blanks.
    EXPECT_EQ(p.values()[0].second.toString(), "25680101");
    EXPECT_EQ(p.values()[1].second.toString(), "25680131");
    EXPECT_EQ(p.values()[2].second.toString(), "002");
    SqlParams none;
    const SqlDialect unknown = SqlDialect::fromProvider("", Form::Substr);
    EXPECT_EQ(unknown.periodCondition("inv_date", "01/01/2568", "31/01/2568", none), "");
    EXPECT_EQ(unknown.officeCondition("of_no", "001", none), "");
    EXPECT_TRUE(none.isEmpty());
}

TEST(SqlScriptSplit, StatementsEndAtLineEndSemicolons)
{
    const QStringList s =
        SqlScript::split("-- head; comment\r\ncreate table a (\n  x varchar(3) default ';'\n);\n\n"
                         "insert into a values ('1');\n");
    // A semicolon ends a statement only as the last character of its line. The one in the comment
    // goes away with the comment line, and the one in the default value is followed by a quote, so
    // the table definition stays whole. The pieces come back without their closing semicolon.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "create table a (\n  x varchar(3) default ';'\n)");
    EXPECT_EQ(s[1], "insert into a values ('1')");
}

} // namespace
