// Eight desks, each with its own connection on its own thread, selling at
// once from one lot: every number issued once, every line stored once, the
// counters equal to the highest numbers and the lot never below zero. Then
// eight desks buying at once: purchase numbers issued once, and each lot's
// in-stock flag telling whether a sale has used it up.
#include "documentfixture.h"
#include "platform/sql/sqlconnection.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

constexpr int desks = 8;
constexpr int salesPerDesk = 500;
constexpr int lotUnits = 1000; // fewer than the sales: the last ones are refused

// What one desk saw: the numbers it was given and the lines stored.
struct DeskResult
{
    QStringList numbers;
    int lotLines = 0;
    int courseLines = 0;
    int refusedForStock = 0;
    QString failure;
};

class DocumentDesksTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        lotQty = lotUnits;
        DocumentTest::SetUp();
    }

    // Runs `work` at every desk at once, each on its own connection and
    // thread; what the desks saw, after the issued numbers were checked
    // unique and the failures reported.
    std::vector<DeskResult>
    atEveryDesk(const std::function<void(DeskResult &, const DocumentContext &, int)> &work)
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
                work(out, context(c), d);
            });
        }
        for (auto &t : threads)
            t.join();
        QSet<QString> numbers;
        int issued = 0;
        for (const DeskResult &r : results) {
            EXPECT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
            issued += int(r.numbers.size());
            for (const QString &n : r.numbers)
                numbers.insert(n);
        }
        EXPECT_EQ(int(numbers.size()), issued) << "a number was issued twice";
        return results;
    }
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
    const auto results = atEveryDesk([&](DeskResult &out, const DocumentContext &ctx, int) {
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
    int issued = 0, lotLines = 0, courseLines = 0;
    for (const DeskResult &r : results) {
        issued += int(r.numbers.size());
        lotLines += r.lotLines;
        courseLines += r.courseLines;
    }
    EXPECT_EQ(issued, desks * salesPerDesk);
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

TEST_P(DocumentDesksTest, EightDesksBuyAtOnce)
{
    constexpr int purchasesPerDesk = 200;
    const auto results = atEveryDesk([&](DeskResult &out, const DocumentContext &ctx, int d) {
        // Every other lot bought is sold at once, on the desk's own sale.
        const auto sale = withRetries<HeaderSaveAnswer>([&] { return saveHeader(ctx, newHeader(1)); });
        for (int i = 0; i < purchasesPerDesk && out.failure.isEmpty(); ++i) {
            const auto h = withRetries<HeaderSaveAnswer>([&] { return saveHeader(ctx, newHeader(4)); });
            if (h.outcome != HeaderSaveAnswer::Saved) {
                out.failure = QStringLiteral("header %1").arg(int(h.outcome));
                return;
            }
            out.numbers << h.number;
            const QString lot = QStringLiteral("D%1-%2").arg(d).arg(i);
            const auto line = withRetries<LineWriteAnswer>(
                [&] { return writeLine(ctx, saleLine(4, h.number, "1", "P1", lot)); });
            if (line.outcome != LineWriteAnswer::Saved) {
                out.failure = QStringLiteral("purchase line %1").arg(int(line.outcome));
                return;
            }
            ++out.lotLines;
            if (i % 2 != 0)
                continue;
            const auto sold = withRetries<LineWriteAnswer>(
                [&] { return writeLine(ctx, saleLine(1, sale.number, "1", "P1", lot)); });
            if (sold.outcome == LineWriteAnswer::Saved)
                ++out.courseLines;
            else
                out.failure = QStringLiteral("sale line %1").arg(int(sold.outcome));
        }
    });
    int issued = 0, bought = 0, sold = 0;
    for (const DeskResult &r : results) {
        issued += int(r.numbers.size());
        bought += r.lotLines;
        sold += r.courseLines;
    }
    EXPECT_EQ(issued, desks * purchasesPerDesk);
    EXPECT_EQ(number("select count(*) from order0 where inv_no like 'ORV-4%'"), issued);
    EXPECT_EQ(text("select que_ord_v from que where que_id = 1"),
              QStringLiteral("ORV-4%1").arg(issued, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(bought, issued);
    EXPECT_EQ(sold, issued / 2);
    EXPECT_EQ(number("select count(*) from order1 where inv_no like 'ORV-4%' and stk_post = 2"), issued);
    // A lot sold out says "0", one still in stock "1"; no other value.
    EXPECT_EQ(
        number(
            "select count(*) from order1 o where inv_no like 'ORV-4%' and on_stock <> "
            "(case when exists (select 1 from invoice1 s where s.attrib = o.attrib) then '0' else '1' end)"),
        0);
    EXPECT_EQ(number("select count(*) from order1 where inv_no like 'ORV-4%' and on_stock = '0'"), sold);
}

KADRILO_ON_BOTH_BACKENDS(DocumentDesksTest);
