/*
 * Checks how documents of one kind are browsed and searched when several kinds share a table.
 * SetUp fills invoice and quotation with rows whose insertion, date and number orders differ. The
 * browse tests open a DocumentBrowse for one kind and compare the numbers it steps through; the
 * search tests fill a KeyedDataSet through DocumentSearch and read it back with column(). Rows
 * added or deleted after the browse is open appear once refresh() is called.
 */
#include "core/globals.h"
#include "documentfixture.h"
#include "documents/documentbrowse.h"
#include "documents/documentsearch.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

using Field = DocumentSearch::Field;

// Headers of several kinds and heads in the same tables: kinds 1 and 2
// share invoice, 7 and 8 share quotation and its prefix, 9 and 0 have
// their own prefixes, and "OLD-1..." was made under an earlier prefix.
class DocumentBrowseTest : public DocumentTest
{
protected:
    // The early return keeps header() from using a null conn; the base SetUp has to run first
    // because conn is tested straight after it.
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        // The three INV rows go in as 2, 1, 3, so an expected 1, 2, 3 cannot come from insertion
        // order. Their dates run the other way from their numbers: number 3 is the earliest and
        // number 1 the latest.
        header("invoice", "INV-1000002", "C0000002", "02/01/2567", "10:00:00", 150);
        header("invoice", "INV-1000001", "C0000001", "03/01/2567", "09:00:00", 1500);
        header("invoice", "INV-1000003", "C0000010", "01/01/2567", "11:30:00", 20);
        header("invoice", "VAT-2000001", "C0000001", "01/02/2567", "08:00:00", 107);
        header("invoice", "OLD-1000009", "C0000001", "01/01/2566", "08:00:00", 1);
        header("invoice", "BOOK9000001", "C0000001", "05/01/2567", "08:00:00", 300);
        header("invoice", "BKV-0000001", "C0000001", "06/01/2567", "08:00:00", 321);
        header("quotation", "TQUO7000001", "C0000001", "01/01/2567", "08:00:00", 5);
        header("quotation", "TQUO8000001", "C0000001", "01/01/2567", "08:00:00", 6);
        header("quotation", "TQUO8000002", "C0000001", "01/01/2567", "08:00:00", 7);
    }

    // Inserts one header row. The table name is pasted into the SQL because a bound parameter
    // cannot stand for an identifier; the values are bound. A failed ASSERT_TRUE leaves only this
    // function, so the calling test carries on with the failure recorded.
    void header(const char *table, const char *no, const char *cust, const char *date, const char *time,
                double total)
    {
        SqlParams p{{QStringLiteral("n"), QString::fromLatin1(no)},
                    {QStringLiteral("c"), QString::fromLatin1(cust)},
                    {QStringLiteral("d"), QString::fromLatin1(date)},
                    {QStringLiteral("t"), QString::fromLatin1(time)},
                    {QStringLiteral("s"), total}};
        ASSERT_TRUE(conn->exec(SqlText(QStringLiteral("insert into %1 (inv_no, cust_no, inv_date, inv_time, "
                                                      "sum_total) values (:n, :c, :d, :t, :s)")
                                           .arg(QString::fromLatin1(table))),
                               p))
            << conn->lastError().toStdString();
    }

    // Every number of the browse from the first on, by next().
    static QStringList walk(DocumentBrowse &b)
    {
        // first() already stands on a document, hence the do-while: a plain while over next()
        // would skip it. On return the browse stands on the last document, which the callers' next
        // checks rely on. An empty browse gives an empty list.
        QStringList numbers;
        if (!b.first())
            return numbers;
        do
            numbers << b.number();
        while (b.next());
        return numbers;
    }

    // Reads one column of the list, row by row. The end is recognised by an invalid inv_no and not
    // by the wanted column, so an invalid value in that column does not cut the result short.
    static QStringList column(KeyedDataSet &list, const QString &name)
    {
        QStringList values;
        for (int row = 0;; ++row) {
            const QVariant v = list.valueAt(row, QStringLiteral("inv_no"));
            if (!v.isValid())
                break;
            values << list.valueAt(row, name).toString();
        }
        return values;
    }
};

TEST_P(DocumentBrowseTest, EachKindBrowsesItsOwnHeadInNumberOrder)
{
    struct Case
    {
        int kind;
        QStringList numbers;
    };
    // Kind 1 leaves out OLD-1000009 although it lies in the same table. The kind 3 number is not
    // inserted by this class; it comes with the base fixture.
    const Case cases[] = {
        {1, {"INV-1000001", "INV-1000002", "INV-1000003"}},
        {2, {"VAT-2000001"}},
        {9, {"BOOK9000001"}},
        {0, {"BKV-0000001"}},
        {3, {"ORD-3000001"}},
        {7, {"TQUO7000001"}},
        {8, {"TQUO8000001", "TQUO8000002"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        DocumentBrowse b(context(), c.kind);
        ASSERT_TRUE(b.open()) << b.lastError().toStdString();
        // Opens on the newest document.
        EXPECT_EQ(b.number(), c.numbers.back());
        // Positions count from zero: three documents opened on the newest give count 3 and
        // position 2.
        EXPECT_EQ(b.count(), c.numbers.size());
        EXPECT_EQ(b.position(), c.numbers.size() - 1);
        // A next() that fails at the end must leave the current document as it was.
        EXPECT_FALSE(b.next());
        EXPECT_EQ(b.number(), c.numbers.back());
        EXPECT_EQ(walk(b), c.numbers);
        EXPECT_FALSE(b.next());
        ASSERT_TRUE(b.last());
        // Prepending turns the backward walk into ascending order, so it can be compared with the
        // same list as the forward one.
        QStringList backwards;
        do
            backwards.prepend(b.number());
        while (b.prior());
        EXPECT_EQ(backwards, c.numbers);
        EXPECT_EQ(b.number(), c.numbers.front());
    }
}

// A failed locate must not move the browse: after each miss the number is still the one found
// before.
TEST_P(DocumentBrowseTest, LocateFindsOnlyTheKindsNumbers)
{
    DocumentBrowse b(context(), 1);
    ASSERT_TRUE(b.open());
    EXPECT_TRUE(b.locate("INV-1000002"));
    EXPECT_EQ(b.number(), "INV-1000002");
    EXPECT_EQ(b.position(), 1);
    // A number of another kind or of an earlier prefix is not in the list.
    for (const char *other : {"VAT-2000001", "OLD-1000009", "INV-1000099"}) {
        EXPECT_FALSE(b.locate(QString::fromLatin1(other))) << other;
        EXPECT_EQ(b.number(), "INV-1000002");
    }
}

TEST_P(DocumentBrowseTest, AnEmptyKindHasNoDocumentAndNoMoves)
{
    // Removes the only kind 2 header. The other kinds keep their rows in invoice, so the browse
    // has to be empty by its prefix and not because the table is.
    run("delete from invoice where inv_no like 'VAT-%'");
    DocumentBrowse b(context(), 2);
    ASSERT_TRUE(b.open());
    EXPECT_FALSE(b.hasDocument());
    EXPECT_EQ(b.number(), "");
    EXPECT_EQ(b.count(), 0);
    EXPECT_FALSE(b.first());
    EXPECT_FALSE(b.last());
    EXPECT_FALSE(b.next());
    EXPECT_FALSE(b.prior());
    EXPECT_FALSE(b.locate("VAT-2000001"));

    // A document saved elsewhere shows after a refresh.
    header("invoice", "VAT-2000005", "C0000001", "01/02/2567", "08:00:00", 1);
    ASSERT_TRUE(b.refresh());
    EXPECT_EQ(b.number(), "VAT-2000005");
}

// The row is deleted behind the open browse. With 1, 2, 3 listed and 2 current, refresh() finds 2
// gone and settles on 3, the next higher number, with two left.
TEST_P(DocumentBrowseTest, RefreshAfterADeleteMovesToTheFollowingNumber)
{
    DocumentBrowse b(context(), 1);
    ASSERT_TRUE(b.open());
    ASSERT_TRUE(b.locate("INV-1000002"));
    run("delete from invoice where inv_no = 'INV-1000002'");
    ASSERT_TRUE(b.refresh());
    EXPECT_EQ(b.number(), "INV-1000003");
    EXPECT_EQ(b.count(), 2);
}

// The prefilled text is the document prefix with its kind digit, such as BOOK9; for the customer
// field the box starts empty.
TEST_P(DocumentBrowseTest, SearchPrefillsTheHeadForTheNumberOnly)
{
    EXPECT_EQ(DocumentSearch::prefill(context(), 9, Field::Number), "BOOK9");
    EXPECT_EQ(DocumentSearch::prefill(context(), 8, Field::Number), "TQUO8");
    EXPECT_EQ(DocumentSearch::prefill(context(), 1, Field::Customer), "");
}

TEST_P(DocumentBrowseTest, ShowAllListsTheKindOrderedByTheField)
{
    struct Case
    {
        Field field;
        QStringList numbers;
    };
    // Date is the case that departs from number order: 01/01, 02/01, 03/01 belong to 3, 2, 1. The
    // grand totals in the expected order are 1500, 150, 20, so they fall from the largest.
    const Case cases[] = {
        {Field::Number, {"INV-1000001", "INV-1000002", "INV-1000003"}},
        {Field::Customer, {"INV-1000001", "INV-1000002", "INV-1000003"}},
        {Field::Date, {"INV-1000003", "INV-1000002", "INV-1000001"}},
        {Field::Time, {"INV-1000001", "INV-1000002", "INV-1000003"}},
        {Field::GrandTotal, {"INV-1000001", "INV-1000002", "INV-1000003"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.field));
        KeyedDataSet list(*conn);
        ASSERT_TRUE(DocumentSearch::showAll(list, context(), 1, c.field)) << list.lastError().toStdString();
        EXPECT_EQ(column(list, "inv_no"), c.numbers);
        EXPECT_EQ(list.count(), 3);
    }
}

TEST_P(DocumentBrowseTest, ShowFoundMatchesEachFieldWithinTheKind)
{
    struct Case
    {
        int kind;
        Field field;
        QString text;
        QStringList numbers;
    };
    // Each text is chosen to match some rows and miss others. "001" is inside C0000001 and
    // C0000010 but not C0000002; "15" equals neither 150 nor 1500; "01/02" is the date of a kind 2
    // document only; "B" also begins BOOK9000001, which kind 0 must not list.
    const Case cases[] = {
        // The number begins with the text.
        {1, Field::Number, "INV-100000", {"INV-1000001", "INV-1000002", "INV-1000003"}},
        {1, Field::Number, "INV-1000002", {"INV-1000002"}},
        {1, Field::Number, "OLD-", {}},
        // In a kind-9 window only kind-9 numbers of the current prefix.
        {9, Field::Number, "BOOK", {"BOOK9000001"}},
        {0, Field::Number, "B", {"BKV-0000001"}},
        // The customer code contains the text.
        {1, Field::Customer, "001", {"INV-1000001", "INV-1000003"}},
        {1, Field::Customer, "C0000002", {"INV-1000002"}},
        // Date and time begin with the text.
        {1, Field::Date, "0", {"INV-1000003", "INV-1000002", "INV-1000001"}},
        {1, Field::Date, "02/", {"INV-1000002"}},
        {1, Field::Date, "01/02", {}},
        {1, Field::Time, "1", {"INV-1000002", "INV-1000003"}},
        // The grand total equals the number typed, with its separators.
        {1, Field::GrandTotal, "1,500.00", {"INV-1000001"}},
        {1, Field::GrandTotal, "20", {"INV-1000003"}},
        {1, Field::GrandTotal, "15", {}},
        {1, Field::GrandTotal, "abc", {}},
        // Like wildcards in the box stay within the kind.
        {8, Field::Number, "%", {"TQUO8000001", "TQUO8000002"}},
        // A quote is data, never SQL.
        {1, Field::Customer, "' or '1'='1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::number(c.kind) + " " + c.text).toStdString());
        KeyedDataSet list(*conn);
        const auto found = DocumentSearch::showFound(list, context(), c.kind, c.field, c.text);
        // A search that matches nothing is still ok and carries no message, even for "abc" as a
        // total. Only the rows tell whether anything was found.
        ASSERT_TRUE(found.ok) << list.lastError().toStdString();
        EXPECT_TRUE(found.messages.empty());
        EXPECT_EQ(column(list, "inv_no"), c.numbers);
    }
}

TEST_P(DocumentBrowseTest, ShowFoundWithAnEmptyBoxListsNothing)
{
    KeyedDataSet list(*conn);
    // Opens the list with rows first, so the closing checks show that the refused search closed it
    // and did not leave the old rows on view.
    ASSERT_TRUE(DocumentSearch::showAll(list, context(), 1, Field::Number));
    const auto found = DocumentSearch::showFound(list, context(), 1, Field::Number, "");
    EXPECT_FALSE(found.ok);
    EXPECT_EQ(found.messages, DocMessages{DocMessage::NoSearchData});
    // The message is a code until docMessageText() turns it into words, so changing the flag
    // changes the text of the same code: "0" gives Thai, "1" English.
    G.setLanguageFlag("0");
    EXPECT_EQ(docMessageText(DocMessage::NoSearchData), "ไม่มีรายการค้นหา...");
    G.setLanguageFlag("1");
    EXPECT_EQ(docMessageText(DocMessage::NoSearchData), "No Data...");
    EXPECT_FALSE(list.isOpen());
    EXPECT_FALSE(list.valueAt(0, "inv_no").isValid());
}

} // namespace

KADRILO_ON_BOTH_BACKENDS(DocumentBrowseTest);
