// Eight desks, each with its own connection on its own thread, selling at
// once from one lot: every number issued once, every line stored once, the
// counters equal to the highest numbers and the lot never below zero.
#include "documentfixture.h"
#include "platform/sql/sqlconnection.h"

#include <QSet>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

constexpr int desks = 8;
constexpr int salesPerDesk = 500;
constexpr int lotUnits = 1000; // fewer than the sales: the last ones are refused

class DocumentDesksTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        lotQty = lotUnits;
        DocumentTest::SetUp();
    }
};

// What one desk saw: the numbers it was given and the lines stored.
struct DeskResult
{
    QStringList numbers;
    int lotLines = 0;
    int courseLines = 0;
    int refusedForStock = 0;
    QString failure;
};

template <typename Answer, typename F> Answer withRetries(F attempt)
{
    // A desk whose save met another desk's lock tries again, as a user would.
    for (int i = 0;; ++i) {
        Answer a = attempt();
        if (a.outcome != Answer::Failed || i == 50)
            return a;
    }
}

} // namespace

TEST_P(DocumentDesksTest, EightDesksSellAtOnce)
{
    const QString connString = db->connString();
    std::vector<DeskResult> results(desks);
    std::vector<std::thread> threads;
    for (int d = 0; d < desks; ++d) {
        threads.emplace_back([&, d] {
            DeskResult &out = results[std::size_t(d)];
            SqlConnection c;
            if (!c.openOdbc(connString)) {
                out.failure = c.lastError();
                return;
            }
            const DocumentContext ctx = context(c);
            for (int i = 0; i < salesPerDesk; ++i) {
                const auto h = withRetries<HeaderSaveAnswer>([&] { return saveHeader(ctx, newHeader(1)); });
                if (h.outcome != HeaderSaveAnswer::Saved) {
                    out.failure = QStringLiteral("header %1").arg(int(h.outcome));
                    return;
                }
                out.numbers << h.number;
                const auto lot =
                    withRetries<LineWriteAnswer>([&] { return writeLine(ctx, saleLine(1, h.number, "1")); });
                if (lot.outcome == LineWriteAnswer::Saved)
                    ++out.lotLines;
                else if (lot.messages == DocMessages{DocMessage::QuantityNotEnough})
                    ++out.refusedForStock;
                else
                    out.failure = QStringLiteral("lot line %1").arg(int(lot.outcome));
                const auto course = withRetries<LineWriteAnswer>(
                    [&] { return writeLine(ctx, saleLine(1, h.number, "2", "P2", "")); });
                if (course.outcome == LineWriteAnswer::Saved)
                    ++out.courseLines;
                else
                    out.failure = QStringLiteral("course line %1").arg(int(course.outcome));
            }
        });
    }
    for (auto &t : threads)
        t.join();

    QSet<QString> numbers;
    int issued = 0, lotLines = 0, courseLines = 0;
    for (const DeskResult &r : results) {
        EXPECT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
        issued += int(r.numbers.size());
        for (const QString &n : r.numbers)
            numbers.insert(n);
        lotLines += r.lotLines;
        courseLines += r.courseLines;
    }
    EXPECT_EQ(issued, desks * salesPerDesk);
    EXPECT_EQ(int(numbers.size()), issued) << "a number was issued twice";
    EXPECT_EQ(number("select count(*) from invoice"), issued);
    EXPECT_EQ(text("select que_inv_n from que where que_id = 1"), text("select max(inv_no) from invoice"));
    EXPECT_EQ(text("select max(inv_no) from invoice"),
              QStringLiteral("INV-1%1").arg(issued, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(number("select count(*) from invoice1 where pro_no = 'P1'"), lotLines);
    EXPECT_EQ(number("select count(*) from invoice1 where pro_no = 'P2'"), courseLines);
    EXPECT_EQ(courseLines, issued);
    // The lot sold out exactly, never below zero, and says so.
    EXPECT_EQ(lotLines, lotUnits);
    EXPECT_EQ(number("select sum(pro_qty) from invoice1 where pro_no = 'P1'"), lotUnits);
    EXPECT_EQ(text("select on_stock from order1"), "0");
    // Every header's totals agree with its lines.
    EXPECT_EQ(number("select count(*) from invoice h where sum_total <> "
                     "(select sum(total) from invoice1 l where l.inv_no = h.inv_no)"),
              0);
}

KADRILO_ON_BOTH_BACKENDS(DocumentDesksTest);
