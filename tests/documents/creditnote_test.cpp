/*
 * Credit notes are checked first as plain arithmetic on lines and then as stored rows, where
 * writing, editing or deleting a line must keep the header totals in step. Credited quantities and
 * amounts are negative throughout, while the old and true values stay positive. The database tests
 * share an invoice and a credit note header prepared by the fixture, and run once per backend.
 * Carrying a note over is the widest step: it takes a new number, moves the amounts there and
 * clears the old note, all in one transaction.
 */
#include "documentfixture.h"
#include "documents/creditnote.h"
#include "documents/documentnumber.h"

#include <gtest/gtest.h>

using namespace CreditNote;

namespace {

// The text must be a valid amount, because the optional result is dereferenced without a check.
Money m(const char *text)
{
    return *Money::fromText(QLatin1String(text));
}

TEST(CreditNoteTotals, EachCreditedInvoiceCountsOnceAndTheVatFollowsTheType)
{
    const QHash<QString, Money> values{{"A", m("1000")}, {"B", m("500")}};
    // Two of a line sold at 100 with 10 % off, and one more of invoice A
    // after a line of B.
    const std::vector<Line> lines{{"A", m("-2"), m("100"), m("10"), m("7")},
                                  {"B", m("-1"), m("50"), m("0"), m("0")},
                                  {"A", m("-1"), m("100"), m("0"), m("7")}};
    struct Case
    {
        const char *typeVat;
        Totals expected;
    } cases[] = {
        {"0", {m("1500"), m("1170"), m("-330"), m("-19.6"), m("-349.6")}},
        // 180 / 1.07 and 100 / 1.07 hold 11.7757 and 6.5421 of VAT.
        {"1", {m("1500"), m("1170"), m("-311.6822"), m("-18.3178"), m("-330")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeVat);
        const Totals t = totals(lines, values, QLatin1String(c.typeVat));
        EXPECT_EQ(t.oldValue.toPlainText(), c.expected.oldValue.toPlainText());
        EXPECT_EQ(t.trueValue.toPlainText(), c.expected.trueValue.toPlainText());
        EXPECT_EQ(t.credit.toPlainText(), c.expected.credit.toPlainText());
        EXPECT_EQ(t.vat.toPlainText(), c.expected.vat.toPlainText());
        EXPECT_EQ(t.grandTotal.toPlainText(), c.expected.grandTotal.toPlainText());
    }
    // The first line alone: 2 x 100 less 10 % is 180, with 7 % on top 12.6. The storing tests
    // below meet the same figures again in the rows.
    const CreditNote::LineAmounts a =
        CreditNote::lineAmounts(m("-2"), m("100"), m("10"), m("7"), QStringLiteral("0"));
    EXPECT_EQ(a.price, m("-180"));
    EXPECT_EQ(a.tax, m("-12.6"));
    EXPECT_EQ(a.total, m("-192.6"));
}

class CreditNoteTest : public DocumentTest
{
protected:
    // A tax invoice with two lines (2 x 100 and 1 x 50) and a credit note
    // header on the same series.
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!db)
            return;
        // The invoice takes the first number of the series and the note the second, which is why a
        // carry-over later expects the third.
        invoice = addHeader(2);
        run(QStringLiteral(
                "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, discount, price, "
                "tax_rate, stk_post) values ('%1', 'P1', 'ปากกา', 2, 100, 0, 200, 7, 1), "
                "('%1', 'P2', 'สมุด', 1, 50, 0, 50, 7, 1)")
                .arg(invoice));
        note = addHeader(2);
        run(QStringLiteral("update invoice set inv_type = '0' where inv_no = '%1'").arg(note));
    }

    // The amounts are strings because a request carries what the boxes hold, so that parsing is
    // tested too. The request is for a new line unless the caller sets the mode and the key.
    LineRequest creditLine(const QString &credited, const QString &unitPrice = QStringLiteral("100"))
    {
        LineRequest r;
        r.number = note;
        r.invRef = invoice;
        r.proNo = QStringLiteral("P1");
        r.proName = QStringLiteral("ปากกา");
        r.taxRate = Money::whole(7);
        r.oldValue = QStringLiteral("200");
        r.sold = QStringLiteral("2");
        r.credited = credited;
        r.unitPrice = unitPrice;
        r.discount = QStringLiteral("10");
        return r;
    }

    QString invoice, note;
};

TEST_P(CreditNoteTest, ALineIsStoredNegativeWithTheHeaderTotalsAndItsDeleteZeroesThem)
{
    if (!db)
        return;
    const Answer a = writeLine(context(), creditLine(QStringLiteral("2")));
    ASSERT_EQ(a.outcome, Answer::Saved);
    EXPECT_EQ(number(QStringLiteral("select pro_qty from invoice1 where inv_no = '%1'").arg(note)), -2);
    EXPECT_EQ(number(QStringLiteral("select price from invoice1 where inv_no = '%1'").arg(note)), -180);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select total from invoice1 where inv_no = '%1'").arg(note)),
                     -192.6);
    EXPECT_EQ(text(QStringLiteral("select inv_ref from invoice1 where inv_no = '%1'").arg(note)), invoice);
    // 250 is the sum of the invoice's two stored lines, 200 and 50, and not the 200 given in the
    // request.
    EXPECT_EQ(a.totals.oldValue, Money::whole(250));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(note)),
                     -192.6);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select tax from invoice where inv_no = '%1'").arg(note)), -12.6);

    // An edit rewrites the line in place.
    LineRequest edit = creditLine(QStringLiteral("1"));
    edit.mode = LineRequest::Edit;
    // The key tells the edit which stored line to rewrite. One piece at 100 less 10 % then gives
    // -90 in place of -180.
    edit.autoKey = lastLineAuto(QStringLiteral("invoice1"), note);
    ASSERT_EQ(writeLine(context(), edit).outcome, Answer::Saved);
    EXPECT_EQ(number(QStringLiteral("select price from invoice1 where inv_no = '%1'").arg(note)), -90);

    const Answer d = deleteLine(context(), note, edit.autoKey);
    ASSERT_EQ(d.outcome, Answer::Saved);
    EXPECT_EQ(number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(note)), 0);
    // The key no longer names a line after the first delete, so repeating it reports a missing
    // line instead of succeeding silently.
    EXPECT_EQ(deleteLine(context(), note, edit.autoKey).messages, DocMessages{DocMessage::LineMissing});
}

// An empty old value has its own message, apart from text that is no number. "2oo" is written with
// letters, so a parser that stopped after the leading digit would wrongly accept it.
TEST_P(CreditNoteTest, BoxesThatHoldNoNumberAreRefusedWithoutWriting)
{
    if (!db)
        return;
    struct Case
    {
        const char *oldValue, *credited, *discount;
        DocMessage message;
    } cases[] = {
        {"", "1", "0", DocMessage::OldValueMissing},
        {"200", "x", "0", DocMessage::NotANumber},
        {"2oo", "1", "0", DocMessage::NotANumber},
        {"200", "1", "-5", DocMessage::DiscountOutOfRange},
    };
    for (const Case &c : cases) {
        LineRequest r = creditLine(QLatin1String(c.credited));
        r.oldValue = QLatin1String(c.oldValue);
        r.discount = QLatin1String(c.discount);
        const Answer a = writeLine(context(), r);
        EXPECT_EQ(a.outcome, Answer::Refused);
        EXPECT_EQ(a.messages, DocMessages{c.message});
    }
    // One count after the loop covers all four refusals, as any line written by them would still
    // be there.
    EXPECT_EQ(number(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(note)), 0);
    // The thousands separators a box shows are taken.
    EXPECT_EQ(writeLine(context(), creditLine(QStringLiteral("1"), QStringLiteral("1,000.00"))).outcome,
              Answer::Saved);
}

TEST_P(CreditNoteTest, CarryOverMovesTheLinesToANewNumberOnTheSameSeriesAllOrNothing)
{
    if (!db)
        return;
    ASSERT_EQ(writeLine(context(), creditLine(QStringLiteral("2"))).outcome, Answer::Saved);
    const QString counterBefore = text("select que_inv_v from que");

    const CarryOverAnswer a =
        carryOver(context(), {note, QStringLiteral("31/12/2569"), QStringLiteral("9:05:00"), {}});
    ASSERT_EQ(a.outcome, CarryOverAnswer::Done);
    // The first five characters of the note's number are kept as the series, followed by six
    // digits. Invoice and note hold 1 and 2, so the new note is 3.
    EXPECT_EQ(a.number, note.left(5) + QStringLiteral("000003"));
    EXPECT_EQ(text("select que_inv_v from que"), a.number);
    EXPECT_NE(counterBefore, a.number);
    // The new header points back to the note it replaces through ref_order, and its line keeps
    // pointing to the original invoice through inv_ref.
    EXPECT_EQ(text(QStringLiteral("select ref_order from invoice where inv_no = '%1'").arg(a.number)), note);
    EXPECT_EQ(text(QStringLiteral("select inv_type from invoice where inv_no = '%1'").arg(a.number)),
              QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(
        number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(a.number)), -192.6);
    EXPECT_EQ(text(QStringLiteral("select inv_ref from invoice1 where inv_no = '%1'").arg(a.number)),
              invoice);
    // The old note keeps its line, cleared, and totals of zero.
    EXPECT_EQ(number(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(note)), 1);
    EXPECT_EQ(number(QStringLiteral("select total from invoice1 where inv_no = '%1'").arg(note)), 0);
    EXPECT_EQ(number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(note)), 0);

    // A failure after the new header was written leaves nothing of it.
    run("drop table que");
    // The table is there again but without its counter columns, so the carry-over fails when it
    // needs the counter. The three headers are the invoice, the first note and the successful
    // carry-over, and the unchanged -192.6 shows that the source note was not left cleared.
    run("create table que (que_id integer)");
    const CarryOverAnswer failed =
        carryOver(context(), {a.number, QStringLiteral("31/12/2569"), QStringLiteral("9:06:00"), {}});
    EXPECT_NE(failed.outcome, CarryOverAnswer::Done);
    EXPECT_EQ(number("select count(*) from invoice"), 3);
    EXPECT_DOUBLE_EQ(
        number(QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(a.number)), -192.6);
}

// Tests written with TEST_P run only once they are instantiated with parameters, so these depend
// on this line.
KADRILO_ON_BOTH_BACKENDS(CreditNoteTest);

} // namespace
