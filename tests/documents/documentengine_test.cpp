/*
 * Drives the saving and deleting of document headers and lines against a real database and checks
 * both the answer returned and the rows left behind. A header save takes its number from a counter
 * column of que and moves that counter on; a line write recomputes the header totals and the lot's
 * on_stock flag; a delete undoes these effects. A refusal is expected to leave tables and counters
 * as they were. Most checks therefore read the tables back with text() and number() and do not
 * rely on the answer alone.
 */
#include "documentfixture.h"
#include "documents/documentdelete.h"
#include "documents/documentkind.h"
#include "documents/documentnumber.h"
#include "documents/pricesource.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own, which TEST_P
// and the macro at the end both refer to.
class DocumentEngineTest : public DocumentTest
{
};

} // namespace

TEST_P(DocumentEngineTest, NewSeriesProposesTheHighestStoredNumberPlusOne)
{
    // The counter is empty, yet INV-1000005 exists: "000001" would be free
    // but the offer is what follows the highest.
    run("insert into invoice (inv_no) values ('INV-1000005')");
    auto request = newHeader(1);
    // Without a first running number the save cannot open a new series, so it answers with a
    // proposal and stores nothing: the count stays at the one row inserted by hand.
    request.firstRunning.reset();
    auto a = saveHeader(context(), request);
    ASSERT_EQ(a.outcome, HeaderSaveAnswer::NeedsFirstNumber);
    EXPECT_EQ(a.proposal, "000006");
    EXPECT_EQ(text("select count(*) from invoice"), "1");

    // Running number 000005 makes INV-1000005, which is taken. The refusal must leave the counter
    // empty, so the series still counts as not begun.
    request.firstRunning = QStringLiteral("000005");
    a = saveHeader(context(), request);
    EXPECT_EQ(a.outcome, HeaderSaveAnswer::Refused);
    EXPECT_EQ(a.messages, DocMessages{DocMessage::NumberExists});
    EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), "");

    // Two digits where the running part has six: refused for its length and not padded to 000012.
    request.firstRunning = QStringLiteral("12");
    a = saveHeader(context(), request);
    EXPECT_EQ(a.messages, DocMessages{DocMessage::FirstNumberLength});

    // The proposal can be handed back as it came: 000006 after the head INV-1 gives INV-1000006,
    // and the counter now holds the full number.
    request.firstRunning = a.proposal;
    a = saveHeader(context(), request);
    ASSERT_EQ(a.outcome, HeaderSaveAnswer::Saved);
    EXPECT_EQ(a.number, "INV-1000006");
    EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), "INV-1000006");
}

TEST_P(DocumentEngineTest, NextNumbersFollowTheCounterAndStopAt999999)
{
    const struct
    {
        const char *counter;
        const char *stored; // a header already there, or ""
        const char *next;   // "" when refused
        // Read only when next is "". The rows that succeed carry Lock merely to fill the field.
        DocMessage refusal;
    } cases[] = {
        {"VAT-2000041", "", "VAT-2000042", DocMessage::Lock},
        {"VAT-2000099", "", "VAT-2000100", DocMessage::Lock},
        // A counter set back by hand moves on past the stored numbers.
        {"VAT-2000003", "VAT-2000010", "VAT-2000011", DocMessage::Lock},
        {"VAT-2999999", "", "", DocMessage::SeriesFull},
        {"VAT-2000010", "VAT-2999999", "", DocMessage::SeriesFull},
    };
    // The next number is one above the higher of counter and stored numbers. Counter 2000003 with
    // 2000010 stored gives 2000011; 2000099 carries to 2000100. Once either one stands at 999999
    // in its last six digits the save is refused, since one more would spill into the kind digit.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.counter);
        // Each case starts with no invoices, so a header saved by the case before cannot raise the
        // highest stored number.
        run("delete from invoice");
        run(QStringLiteral("update que set que_inv_v = '%1' where que_id = 1").arg(QLatin1String(c.counter)));
        if (*c.stored)
            run(QStringLiteral("insert into invoice (inv_no) values ('%1')").arg(QLatin1String(c.stored)));
        const auto a = saveHeader(context(), newHeader(2));
        if (*c.next) {
            EXPECT_EQ(a.outcome, HeaderSaveAnswer::Saved);
            EXPECT_EQ(a.number, QLatin1String(c.next));
            EXPECT_EQ(text("select que_inv_v from que where que_id = 1"), QLatin1String(c.next));
        } else {
            EXPECT_EQ(a.outcome, HeaderSaveAnswer::Refused);
            EXPECT_EQ(a.messages, DocMessages{c.refusal});
            // A refused save leaves the counter exactly as it was set.
            EXPECT_EQ(text("select que_inv_v from que where que_id = 1"), QLatin1String(c.counter));
        }
    }
}

TEST_P(DocumentEngineTest, HeaderColumnsWrittenPerKind)
{
    const struct
    {
        int kind;
        const char *table, *number, *taxRate, *counter;
    } cases[] = {
        {1, "invoice", "INV-1000001", "0", "que_inv_n"},   {2, "invoice", "VAT-2000001", "7", "que_inv_v"},
        {9, "invoice", "BOOK9000001", "0", "que_book_n"},  {0, "invoice", "BKV-0000001", "7", "que_book_v"},
        {3, "order0", "ORD-3000002", "0", "que_ord_n"},    {4, "order0", "ORV-4000001", "7", "que_ord_v"},
        {7, "quotation", "TQUO7000001", "0", "que_quo_n"}, {8, "quotation", "TQUO8000001", "7", "que_quo_v"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Kind 3 starts at 000002 because the base data already holds ORD-3000001; the default
        // first number would be refused as existing.
        auto r = newHeader(c.kind);
        if (c.kind == 3)
            r.firstRunning = QStringLiteral("000002");
        r.term = QStringLiteral("30 ว.");
        // The amount is typed with its separator and stored as 1000. With no lines yet the total
        // is 0, so payable becomes 0 - 1000 = -1000; a negative payable is stored as it is.
        r.earn = QStringLiteral("1,000.00");
        const auto a = saveHeader(context(), r);
        ASSERT_EQ(a.outcome, HeaderSaveAnswer::Saved);
        EXPECT_EQ(a.number, QLatin1String(c.number));
        const QString where =
            QStringLiteral(" from %1 where inv_no = '%2'").arg(QLatin1String(c.table), a.number);
        EXPECT_EQ(text("select inv_type" + where), QString::number(c.kind));
        // Compared as numbers, so the way a backend prints the column, such as 7 or 7.00, does not
        // matter.
        EXPECT_EQ(number("select tax_rate" + where), QString::fromLatin1(c.taxRate).toDouble());
        EXPECT_EQ(text("select fg_ok" + where), "0");
        EXPECT_EQ(text("select sale_no" + where), "S01");
        EXPECT_EQ(text("select inv_time" + where), "09:05:00");
        // The document date 15/06 plus the 30 days of the term, in a month of 30 days, gives
        // 15/07.
        EXPECT_EQ(text("select due_date" + where), "15/07/2567");
        // The value ends in the kind digit and the customer number, so kind 1 gives
        // 067071C0000001.
        EXPECT_EQ(text("select p_bill" + where), "06707" + QString::number(c.kind) + "C0000001");
        EXPECT_EQ(number("select total" + where), 0.0);
        EXPECT_EQ(number("select earn" + where), 1000.0);
        EXPECT_EQ(number("select payable" + where), -1000.0);
        // Each kind has a counter column of its own, and it holds the full document number, not
        // just the running part.
        EXPECT_EQ(text(QStringLiteral("select %1 from que where que_id = 1").arg(QLatin1String(c.counter))),
                  a.number);
    }
}

TEST_P(DocumentEngineTest, RefusedHeadersWriteNothing)
{
    const struct
    {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(HeaderSaveRequest &);
        DocMessages messages;
    } cases[] = {
        {"date", [](HeaderSaveRequest &r) { r.date = "31/02/2567"; }, {DocMessage::DateIncorrect}},
        {"empty term", [](HeaderSaveRequest &r) { r.term = ""; }, {DocMessage::CreditEmpty}},
        {"empty staff", [](HeaderSaveRequest &r) { r.staffName = " "; }, {DocMessage::StaffEmpty}},
        {"term and customer",
         [](HeaderSaveRequest &r) {
             r.term = "8 ว.";
             r.custNo = "";
         },
         {DocMessage::TermNotAccepted, DocMessage::CustomerMissing}},
        // A mistyped staff name is refused, not saved as some other staff.
        {"unknown staff",
         [](HeaderSaveRequest &r) { r.staffName = "สมชาย ใจด"; },
         {DocMessage::StaffUnknown}},
    };
    // Every case spoils a fresh valid request, so the expected messages come from that change
    // alone. The case with two faults expects both messages in order: the checks do not stop at
    // the first one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto r = newHeader(1);
        c.change(r);
        const auto a = saveHeader(context(), r);
        EXPECT_EQ(a.outcome, HeaderSaveAnswer::Refused);
        EXPECT_EQ(a.messages, c.messages);
        EXPECT_EQ(text("select count(*) from invoice"), "0");
        EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), "");
    }
}

TEST_P(DocumentEngineTest, EditKeepsNumberAndTimeAndRefusesAStaleCopy)
{
    const QString no = addHeader(1);
    // The line goes in by plain SQL and not through writeLine, so the header totals do not know of
    // it until the edit below recomputes them.
    ASSERT_TRUE(conn->exec(SqlText("insert into invoice1 (inv_no, pro_qty, unit_price, discount, tax_rate) "
                                   "values (:n, 3, 90, 0, 0)"),
                           {{QStringLiteral("n"), no}}));
    // Both copies are read before either edit, as when two desks have the same document open.
    const auto deskA = loadHeader(*conn, 1, no);
    const auto deskB = loadHeader(*conn, 1, no);
    ASSERT_TRUE(deskA && deskB);

    auto edit = newHeader(1);
    edit.mode = HeaderSaveRequest::Edit;
    // The loaded copy is what the save compares with the stored header to notice a change made in
    // between.
    edit.loaded = *deskA;
    edit.term = QStringLiteral("Cash");
    edit.headerDiscount = QStringLiteral("20");
    edit.earn = QStringLiteral("100");
    // An edit must ignore the time it is sent: the stored 09:05:00 stays.
    edit.time = QStringLiteral("23:59:59");
    auto a = saveHeader(context(), edit);
    ASSERT_EQ(a.outcome, HeaderSaveAnswer::Saved);
    EXPECT_EQ(a.number, no);
    const QString where = QStringLiteral(" from invoice where inv_no = '%1'").arg(no);
    EXPECT_EQ(text("select inv_time" + where), "09:05:00");
    EXPECT_EQ(text("select fg_ok" + where), "1");
    // 3 x 90 = 270, less the header discount of 20, is 250; less the 100 earned, 150 is payable.
    EXPECT_EQ(number("select sum_total" + where), 250.0);
    EXPECT_EQ(number("select payable" + where), 150.0);

    // Desk B still holds the header as it was before desk A's edit.
    edit.loaded = *deskB;
    edit.term = QStringLiteral("30 D.");
    a = saveHeader(context(), edit);
    EXPECT_EQ(a.outcome, HeaderSaveAnswer::Refused);
    EXPECT_EQ(a.messages, DocMessages{DocMessage::HeaderChanged});
    EXPECT_EQ(text("select cust_cre" + where), "Cash");
}

// Three units at 10 less 10 percent make 27.00. For kind 2 with type "0" the 7 percent goes on
// top: 27 x 0.07 = 1.89, total 28.89. With type "1" the price already contains it: 27 x 7 / 107 =
// 1.77 rounded, total still 27.00. Kinds 1 and 9 carry no tax, whatever the type.
TEST_P(DocumentEngineTest, StoredLineTaxIsTheVatInTheTotal)
{
    const struct
    {
        int kind;
        const char *typeVat;
        double tax, total;
    } cases[] = {{2, "0", 1.89, 28.89}, {2, "1", 1.77, 27.0}, {1, "0", 0, 27.0}, {9, "1", 0, 27.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.typeVat);
        // Set before the header is added, so header and line are both saved under the same VAT
        // type.
        setTypeVat(QString::fromLatin1(c.typeVat));
        const QString no =
            addHeader(c.kind, QStringLiteral("00000%1").arg(c.typeVat == QLatin1String("0") ? 1 : 2));
        auto line = saleLine(c.kind, no, "3", "P2", "");
        line.discount = QStringLiteral("10");
        const auto a = writeLine(context(), line);
        ASSERT_EQ(a.outcome, LineWriteAnswer::Saved);
        const QString where = QStringLiteral(" from invoice1 where inv_no = '%1'").arg(no);
        EXPECT_DOUBLE_EQ(number("select price" + where), 27.0);
        EXPECT_DOUBLE_EQ(number("select tax" + where), c.tax);
        EXPECT_DOUBLE_EQ(number("select total" + where), c.total);
        EXPECT_EQ(number("select stk_post" + where), c.kind == 9 ? 3 : 1);
        // The header totals were written with the line.
        EXPECT_DOUBLE_EQ(number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(no)),
                         a.totals.sumTotal.toDouble());
    }
}

TEST_P(DocumentEngineTest, LineChecksRefuseAndWriteNothing)
{
    // One header serves all cases. That works because each refusal writes nothing; a line that
    // slipped through would also upset the zero count of the cases after it.
    const QString no = addHeader(1);
    const struct
    {
        const char *name;
        void (*change)(LineWriteRequest &);
        DocMessage message;
    } cases[] = {
        {"negative discount", [](LineWriteRequest &r) { r.discount = "-5"; }, DocMessage::DiscountOutOfRange},
        {"discount over 100", [](LineWriteRequest &r) { r.discount = "100.01"; },
         DocMessage::DiscountOutOfRange},
        {"price not a number", [](LineWriteRequest &r) { r.unitPrice = "1.500,00x"; },
         DocMessage::NotANumber},
        {"no product", [](LineWriteRequest &r) { r.proNo = ""; }, DocMessage::NoProduct},
        {"unknown product", [](LineWriteRequest &r) { r.proNo = "NOPE"; }, DocMessage::NoProduct},
        {"more than the lot holds", [](LineWriteRequest &r) { r.qty = "6"; }, DocMessage::QuantityNotEnough},
        {"header gone", [](LineWriteRequest &r) { r.docNo = "INV-1999999"; }, DocMessage::HeaderMissing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One unit from a lot of five would be accepted, so the refusal is due to the change. The
        // limits are tried just outside: 6 of 5 units, 100.01 percent.
        auto r = saleLine(1, no, "1");
        c.change(r);
        const auto a = writeLine(context(), r);
        EXPECT_EQ(a.outcome, LineWriteAnswer::Refused);
        EXPECT_EQ(a.messages, DocMessages{c.message});
        EXPECT_EQ(text("select count(*) from invoice1"), "0");
        EXPECT_EQ(text("select on_stock from order1"), "1");
    }
    // A price shown with its thousands separator is accepted.
    auto r = saleLine(1, no, "1");
    // Shows that the text refused above as not a number fails for its form and not for containing
    // a comma.
    r.unitPrice = QStringLiteral("1,500.00");
    EXPECT_EQ(writeLine(context(), r).outcome, LineWriteAnswer::Saved);
    EXPECT_EQ(number("select unit_price from invoice1"), 1500.0);
}

TEST_P(DocumentEngineTest, LotFlagsOnSaleEditAndDeletePerKind)
{
    const struct
    {
        int kind;
        // False for the quotation kinds 7 and 8: their lines name the lot but leave its flag
        // alone.
        bool touchesStock;
    } cases[] = {{1, true}, {2, true}, {9, true}, {0, true}, {7, false}, {8, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind starts with the lot marked in stock. The lines of the kind before were deleted
        // at the end of its pass, so all five units can be sold again.
        run("update order1 set on_stock = '1'");
        const QString no = addHeader(c.kind);
        const QString lines = QString::fromLatin1(documentKind(c.kind).lineTable);
        // Five in the lot: selling all five empties it.
        auto a = writeLine(context(), saleLine(c.kind, no, "5"));
        ASSERT_EQ(a.outcome, LineWriteAnswer::Saved);
        EXPECT_EQ(text("select on_stock from order1"), c.touchesStock ? "0" : "1");
        // Edit and delete address a line by this generated key, so it is read back after the
        // insert.
        const qint64 line = lastLineAuto(lines, no);
        // Editing it down to 2 leaves stock: back in stock.
        auto edit = saleLine(c.kind, no, "2");
        edit.mode = LineWriteRequest::Edit;
        edit.autoKey = line;
        ASSERT_EQ(writeLine(context(), edit).outcome, LineWriteAnswer::Saved);
        EXPECT_EQ(text("select on_stock from order1"), "1");
        // The edited line's own old quantity counts as available again: 2 on the line plus 3 left
        // allow 5 but not 6. Checking against the 3 left alone would wrongly refuse the edit to 5.
        if (c.touchesStock) {
            // 2 sold, 3 left: an edit to 6 asks for one more than there is.
            edit.qty = QStringLiteral("6");
            EXPECT_EQ(writeLine(context(), edit).outcome, LineWriteAnswer::Refused);
            edit.qty = QStringLiteral("5");
            ASSERT_EQ(writeLine(context(), edit).outcome, LineWriteAnswer::Saved);
            EXPECT_EQ(text("select on_stock from order1"), "0");
        }
        // Deleting the line returns its units, so the flag goes back to "1", and the header total
        // falls to 0 with no lines left.
        const auto d = deleteLine(context(), {c.kind, no, line});
        ASSERT_EQ(d.outcome, LineDeleteAnswer::Deleted);
        EXPECT_EQ(text("select on_stock from order1"), "1");
        EXPECT_EQ(number(QStringLiteral("select sum_total from %1 where inv_no = '%2'")
                             .arg(QLatin1String(documentKind(c.kind).headerTable), no)),
                  0.0);
    }
}

// Lines passed to writeLines in one call are checked against the lot as a sum and stored all or
// none. The first call asks for 6 of 5 and leaves no line behind, not even the first one that
// would fit.
TEST_P(DocumentEngineTest, LinesWrittenTogetherShareTheLotStock)
{
    const QString no = addHeader(1);
    // Two items of one product, 3 + 3 from a lot of 5: each alone would fit.
    const auto refused = writeLines(context(), {saleLine(1, no, "3"), saleLine(1, no, "3")});
    EXPECT_EQ(refused.outcome, LineWriteAnswer::Refused);
    EXPECT_EQ(refused.messages, DocMessages{DocMessage::QuantityNotEnough});
    EXPECT_EQ(text("select count(*) from invoice1"), "0");

    // 3 + 2 uses up the lot exactly, which is allowed. The P2 line names no lot and takes nothing
    // from it. Six units at 10 give the 60 checked below.
    const auto saved =
        writeLines(context(), {saleLine(1, no, "3"), saleLine(1, no, "2"), saleLine(1, no, "1", "P2", "")});
    ASSERT_EQ(saved.outcome, LineWriteAnswer::Saved);
    EXPECT_EQ(text("select count(*) from invoice1"), "3");
    EXPECT_EQ(text("select on_stock from order1"), "0");
    EXPECT_EQ(number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(no)), 60.0);
}

// The last day is 15 + 7 - 1 = 21, one day earlier than simply adding the term to the date.
TEST_P(DocumentEngineTest, WarrantyDateFollowsTheProductTerm)
{
    const QString no = addHeader(1);
    ASSERT_EQ(writeLine(context(), saleLine(1, no, "1")).outcome, LineWriteAnswer::Saved);
    // "7 ว." counts the writing day: 15/06 to 21/06.
    EXPECT_EQ(text("select warn_date from invoice1"), "21/06/2567");
}

TEST_P(DocumentEngineTest, DeletingTheNewestMakesItsNumberTheNext)
{
    const QString first = addHeader(1);
    const QString second = addHeader(1);
    EXPECT_EQ(second, "INV-1000002");
    ASSERT_EQ(writeLine(context(), saleLine(1, first, "1")).outcome, LineWriteAnswer::Saved);

    // A document that still has a line cannot be deleted; its lines have to go first.
    auto refused = deleteDocument(context(), 1, first);
    EXPECT_EQ(refused.outcome, DocumentDeleteAnswer::Refused);
    EXPECT_EQ(refused.messages, DocMessages{DocMessage::HasLines});

    ASSERT_EQ(deleteDocument(context(), 1, second).outcome, DocumentDeleteAnswer::Deleted);
    // With the second invoice gone the highest stored number is the first one, so the counter
    // steps back to it and the next save issues the deleted number again.
    EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), first);
    // Every counter column is rewritten from the stored numbers.
    EXPECT_EQ(text("select que_ord_n from que where que_id = 1"), "ORD-3000001");
    // A series without stored documents is rebuilt as "0", not as an empty text.
    EXPECT_EQ(text("select que_srv_n from que where que_id = 1"), "0");
    EXPECT_EQ(addHeader(1), second);
}

TEST_P(DocumentEngineTest, SecondDeskFailsWithTheLockMessageAndNothingHalfSaved)
{
    addHeader(1);
    // A second connection is needed because a transaction does not block statements on its own
    // connection.
    SqlConnection other;
    ASSERT_TRUE(other.openOdbc(db->connString())) << other.lastError().toStdString();
    {
        // Desk 1 is in the middle of a save: it has written the counter.
        Transaction t(*conn);
        ASSERT_TRUE(t.started());
        // Setting the column to itself takes the write lock on the counter row without changing
        // its value.
        ASSERT_TRUE(conn->exec(SqlText("update que set que_inv_n = que_inv_n where que_id = 1")));
        auto ctx = context(other);
        // Bounds the wait to half a second, so the blocked save gives up while the transaction is
        // still open.
        ctx.lockWaitMs = 500;
        const auto a = saveHeader(ctx, newHeader(1));
        // Failed, not Refused: nothing was wrong with the request, so the same save can be tried
        // again.
        EXPECT_EQ(a.outcome, HeaderSaveAnswer::Failed);
        EXPECT_EQ(a.messages, DocMessages{DocMessage::Lock});
        // The same desk also cannot delete and rebuild meanwhile.
        EXPECT_EQ(deleteDocument(ctx, 1, "INV-1000001").outcome, DocumentDeleteAnswer::Failed);
    }
    // Read after the block has ended the first desk's transaction, so the lock no longer stands in
    // the way.
    EXPECT_EQ(text("select count(*) from invoice"), "1");
    EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), "INV-1000001");
    // Once desk 1 is done the second desk saves with the next number.
    EXPECT_EQ(saveHeader(context(other), newHeader(1)).number, "INV-1000002");
}

TEST_P(DocumentEngineTest, PriceSourceIsTheOldestLotInStockOrTheRegister)
{
    // Adds a second lot of P1 beside L1 with a different cost and different prices, so the values
    // returned tell which lot was used.
    run("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, pro_sprice, pro_sp2, pro_sp3, "
        "pro_sp4, "
        "pro_sp5, on_stock) values ('ORD-3000001', 'P1', 'L2', 3, 7, 12, 11, 10, 9, 8, '1')");
    auto s = priceSourceOf(*conn, "P1");
    ASSERT_TRUE(s && s->found);
    EXPECT_EQ(s->lot, "L1");
    EXPECT_EQ(s->cost.toPlainText(), "6");
    EXPECT_EQ(s->prices[1].toPlainText(), "9.5");
    // The flag alone decides whether a lot is in stock here. With L1 marked out, L2 takes over and
    // its first price is 12.
    run("update order1 set on_stock = '0' where attrib = 'L1'");
    s = priceSourceOf(*conn, "P1");
    EXPECT_EQ(s->lot, "L2");
    EXPECT_EQ(s->prices[0].toPlainText(), "12");
    // A product without stock keeping prices from the register.
    s = priceSourceOf(*conn, "P2");
    // The empty lot name tells the caller that the prices came from the register and not from a
    // lot.
    EXPECT_EQ(s->prices[0].toPlainText(), "100");
    EXPECT_EQ(s->lot, "");
}

// TEST_P only registers the test bodies; googletest runs them once for each parameter the suite is
// instantiated with.
KADRILO_ON_BOTH_BACKENDS(DocumentEngineTest);
