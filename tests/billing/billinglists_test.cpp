#include "billingfixture.h"

#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

class BillingLists_ : public BillingTest
{
};

Money money(const char *text)
{
    return *Money::fromText(QString::fromLatin1(text));
}

// The debtors: due-date range, status and VAT setting choose the groups; a
// group's total leaves out fg_bill 1; the grand total adds each group's
// total rounded to two decimals.
TEST_P(BillingLists_, DebtorGroupsAndTotalsByStatusRangeAndVat)
{
    struct Case
    {
        const char *name;
        const char *haveVat;
        int status;
        const char *from, *to;
        QStringList keys;
        QStringList names;
        std::vector<double> totals;
        const char *grandTotal;
        QStringList lastGroupDocuments;
    };
    const Case cases[] = {
        {"vat-january-open",
         "1",
         0,
         "01/01/2567",
         "31/01/2567",
         {"067012C1", "067012C2", "067012C9"},
         {"บริษัท หนึ่ง จำกัด", "ร้านสอง", ""},
         {300.009, 50.005, 0},
         "350.02", // 300.01 + 50.01, not the 350.01 of the exact sum
         {}},
        {"vat-january-awaiting",
         "1",
         2,
         "01/01/2567",
         "31/01/2567",
         {"067012C1"},
         {"บริษัท หนึ่ง จำกัด"},
         {70},
         "70",
         {"VAT-2000003"}},
        {"vat-one-day",
         "1",
         0,
         "31/01/2567",
         "31/01/2567",
         {"067012C2"},
         {"ร้านสอง"},
         {50.005},
         "50.01",
         {"VAT-2000004"}},
        {"flat-january",
         "0",
         0,
         "01/01/2567",
         "31/01/2567",
         {"067011C1"},
         {"บริษัท หนึ่ง จำกัด"},
         {30},
         "30",
         {"INV-1000001"}},
        {"vat-february",
         "1",
         0,
         "01/02/2567",
         "29/02/2567",
         {"067022C1"},
         {"บริษัท หนึ่ง จำกัด"},
         {25},
         "25",
         {"VAT-2000007"}},
        {"no-status-chosen", "1", -1, "01/01/2567", "31/12/2567", {}, {}, {}, "0", {}},
        {"nothing-received", "1", 1, "01/01/2567", "31/12/2567", {}, {}, {}, "0", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BillingLists lists(*conn, BillingSide::Debtors, provider(), QString::fromLatin1(c.haveVat));
        const auto outcome = lists.process(range(c.status, c.from, c.to));
        ASSERT_NE(outcome, BillingLists::Outcome::Failed) << lists.lastError().toStdString();
        EXPECT_EQ(outcome,
                  c.keys.isEmpty() ? BillingLists::Outcome::NoGroups : BillingLists::Outcome::Groups);
        EXPECT_EQ(lists.grandTotal(), money(c.grandTotal));
        if (c.keys.isEmpty())
            continue;
        // The walk of the totals leaves the last group current.
        EXPECT_EQ(lists.currentKey(), c.keys.back());
        EXPECT_EQ(columnTexts(lists.documents(), "inv_no"), c.lastGroupDocuments);
        EXPECT_EQ(columnTexts(lists.groups(), "p_bill"), c.keys);
        EXPECT_EQ(columnTexts(lists.groups(), "mcust_name"), c.names);
        DataSet &groups = lists.groups();
        for (size_t i = 0; i < c.totals.size(); ++i)
            EXPECT_NEAR(groups.valueAt(int(i), groups.fieldIndex("msum_sum_total")).toDouble(), c.totals[i],
                        1e-9);
    }
}

// The creditors: the month comes from the billing key, a group total counts
// fg_bill 1 while the documents list does not show it, and the grand total
// is exact.
TEST_P(BillingLists_, CreditorGroupsByMonthKeyWithExactGrandTotal)
{
    struct Case
    {
        const char *name;
        const char *haveVat;
        int status;
        QString monthKey;
        QStringList keys;
        QStringList names;
        const char *grandTotal;
        QStringList firstGroupDocuments;
    };
    const Case cases[] = {
        {"vat-january-open",
         "1",
         0,
         billingMonthKey("2567", "01"),
         {"067014S1"},
         {"ผู้ขาย หนึ่ง"},
         "160.01",
         {"ORV-4000001", "ORV-4000002"}},
        {"vat-january-received",
         "1",
         1,
         billingMonthKey("2567", "01"),
         {"067014S2"},
         {"ผู้ขาย สอง"},
         "60",
         {"ORV-4000004"}},
        {"flat-january",
         "0",
         0,
         billingMonthKey("2567", "01"),
         {"067013S1"},
         {"ผู้ขาย หนึ่ง"},
         "70",
         {"ORD-3000001"}},
        {"vat-february",
         "1",
         0,
         billingMonthKey("2567", "02"),
         {"067024S2"},
         {"ผู้ขาย สอง"},
         "80",
         {"ORV-4000005"}},
        {"year-typed-short", "1", 0, billingMonthKey("67", "01"), {}, {}, "0", {}},
        {"no-status-chosen", "1", -1, billingMonthKey("2567", "01"), {}, {}, "0", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BillingLists lists(*conn, BillingSide::Creditors, provider(), QString::fromLatin1(c.haveVat));
        const auto outcome = lists.process(month(c.status, c.monthKey));
        ASSERT_NE(outcome, BillingLists::Outcome::Failed) << lists.lastError().toStdString();
        EXPECT_EQ(lists.grandTotal(), money(c.grandTotal));
        if (c.keys.isEmpty()) {
            EXPECT_EQ(outcome, BillingLists::Outcome::NoGroups);
            continue;
        }
        EXPECT_EQ(lists.currentKey(), c.keys.front());
        EXPECT_EQ(columnTexts(lists.documents(), "inv_no"), c.firstGroupDocuments);
        EXPECT_EQ(columnTexts(lists.groups(), "p_bill"), c.keys);
        EXPECT_EQ(columnTexts(lists.groups(), "mcust_name"), c.names);
    }
}

TEST_P(BillingLists_, MonthKeyIsTwoYearDigitsThenTheMonthAsTyped)
{
    EXPECT_EQ(billingMonthKey("2567", "01"), "6701");
    EXPECT_EQ(billingMonthKey("2567", "1"), "671");
    EXPECT_EQ(billingMonthKey("67", "12"), "12");
    EXPECT_EQ(billingKindDigit(BillingSide::Debtors, "0"), "1");
    EXPECT_EQ(billingKindDigit(BillingSide::Debtors, "1"), "2");
    EXPECT_EQ(billingKindDigit(BillingSide::Creditors, "0"), "3");
    EXPECT_EQ(billingKindDigit(BillingSide::Creditors, "1"), "4");
}

// Moving to another group reads its documents under the range as it stands
// then, while the group totals keep the processed range.
TEST_P(BillingLists_, DocumentsFollowTheNewRangeWhileTotalsKeepTheProcessedOne)
{
    BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
    ASSERT_EQ(lists.process(range(0, "01/01/2567", "31/01/2567")), BillingLists::Outcome::Groups);
    ASSERT_TRUE(lists.showGroup(1, range(0, "16/01/2567", "31/01/2567")));
    EXPECT_EQ(lists.currentKey(), "067012C1");
    EXPECT_EQ(columnTexts(lists.documents(), "inv_no"), QStringList{"VAT-2000002"});
    EXPECT_EQ(lists.currentGroupTotal(), money("300.009"));
}

// One status for every document of the group in one transaction; the list
// then shows the same documents with their new status, and a later Process
// at the old status no longer finds them.
TEST_P(BillingLists_, StatusSaveWritesEveryListedDocumentAndShowsThemAgain)
{
    for (const BillingSide side : {BillingSide::Debtors, BillingSide::Creditors}) {
        const bool debtors = side == BillingSide::Debtors;
        SCOPED_TRACE(debtors ? "debtors" : "creditors");
        const QString table = debtors ? "invoice" : "order0";
        const BillingFilter filter = debtors ? range(0, "01/01/2567", "31/01/2567") : month(0, "6701");
        BillingLists lists(*conn, side, provider(), "1");
        ASSERT_EQ(lists.process(filter), BillingLists::Outcome::Groups);
        ASSERT_TRUE(lists.showGroup(1, filter));
        const QStringList listed = columnTexts(lists.documents(), "inv_no");
        ASSERT_EQ(listed.size(), 2);

        ASSERT_TRUE(lists.saveStatus(2)) << lists.lastError().toStdString();
        EXPECT_EQ(columnTexts(lists.documents(), "inv_no"), listed);
        EXPECT_EQ(columnTexts(lists.documents(), "fg_ok"), (QStringList{"2", "2"}));
        for (const QString &no : listed)
            EXPECT_EQ(statusOf(table, no), 2);
        // Documents left out of the list keep theirs.
        EXPECT_EQ(statusOf(table, debtors ? "VAT-2000005" : "ORV-4000003"), 0);

        // The creditors' group stays listed by its fg_bill 1 document,
        // which its total counts and its documents list leaves out.
        ASSERT_NE(lists.process(filter), BillingLists::Outcome::Failed);
        if (debtors) {
            EXPECT_FALSE(columnTexts(lists.groups(), "p_bill").contains("067012C1"));
        } else {
            EXPECT_EQ(lists.currentKey(), "067014S1");
            EXPECT_EQ(lists.currentGroupTotal(), money("10"));
            EXPECT_TRUE(columnTexts(lists.documents(), "inv_no").isEmpty());
        }
    }
}

// Another desk changes or deletes a listed document after it was listed:
// the save fails as a whole, the documents written before it are rolled
// back, and the other desk's change stands.
TEST_P(BillingLists_, StatusSaveOverADocumentAnotherDeskChangedWritesNothing)
{
    struct Case
    {
        const char *name;
        const char *otherDesk;
        SqlFailure failure;
    };
    const Case cases[] = {
        {"changed", "update invoice set fg_ok = 1 where inv_no = 'VAT-2000002'", SqlFailure::RowChanged},
        {"deleted", "delete from invoice where inv_no = 'VAT-2000002'", SqlFailure::RowGone},
        // Still writing the row in a transaction of its own: the save waits
        // for the lock and gives up.
        {"locked", "update invoice set fg_ok = 0 where inv_no = 'VAT-2000002'", SqlFailure::Locked},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("update invoice set fg_ok = 0 where inv_no in ('VAT-2000001', 'VAT-2000002')");
        BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
        const BillingFilter filter = range(0, "01/01/2567", "31/01/2567");
        ASSERT_EQ(lists.process(filter), BillingLists::Outcome::Groups);
        ASSERT_TRUE(lists.showGroup(1, filter));
        ASSERT_EQ(columnTexts(lists.documents(), "inv_no"), (QStringList{"VAT-2000001", "VAT-2000002"}));

        SqlConnection otherDesk;
        ASSERT_TRUE(otherDesk.openOdbc(db->connString()));
        const bool holds = c.failure == SqlFailure::Locked;
        if (holds)
            ASSERT_TRUE(otherDesk.begin());
        ASSERT_TRUE(otherDesk.exec(SqlText(c.otherDesk)));

        EXPECT_FALSE(lists.saveStatus(2));
        EXPECT_EQ(lists.failure(), c.failure) << lists.lastError().toStdString();
        if (holds)
            ASSERT_TRUE(otherDesk.rollback());
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(statusOf("invoice", "VAT-2000001"), 0);
        if (c.failure == SqlFailure::RowChanged) {
            EXPECT_EQ(statusOf("invoice", "VAT-2000002"), 1);
        }
        // The list still holds what was listed: the user may cancel or retry.
        EXPECT_EQ(columnTexts(lists.documents(), "inv_no"), (QStringList{"VAT-2000001", "VAT-2000002"}));
        if (c.failure == SqlFailure::RowGone)
            addDocument("invoice", "VAT-2000002", "067012C1", "20/01/2567", 200.004, 0);
    }
}

// A query the server cannot run fails the Process with its reason.
TEST_P(BillingLists_, QueryErrorFailsTheProcess)
{
    run("drop table customer");
    BillingLists lists(*conn, BillingSide::Debtors, provider(), "1");
    EXPECT_EQ(lists.process(range(0, "01/01/2567", "31/01/2567")), BillingLists::Outcome::Failed);
    EXPECT_FALSE(lists.lastError().isEmpty());
    EXPECT_FALSE(lists.readFailed());
    EXPECT_EQ(lists.grandTotal(), Money());
    EXPECT_FALSE(lists.groups().isOpen());
}

KADRILO_ON_BOTH_BACKENDS(BillingLists_);

} // namespace
