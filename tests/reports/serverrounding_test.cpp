#include "reportlistsfixture.h"
#include "reports/reportframe.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

class ReportFrameSqlTest : public ReportListsTest
{
};

// The server rounds halves to the even neighbour, on both sides of zero, as
// the fixed-point amount does.
TEST_P(ReportFrameSqlTest, HalvesRoundToTheEvenNeighbour)
{
    struct Case
    {
        double value;
        qlonglong whole;
    };
    const Case cases[] = {{2.5, 2},    {3.5, 4},
                          {-2.5, -2},  {-3.5, -4},
                          {0.5, 0},    {-0.5, 0},
                          {1.5, 2},    {2.4999, 2},
                          {2.5001, 3}, {-2.5001, -3},
                          {7, 7},      {-7, -7},
                          {0, 0},      {1e10 + 0.5, 10000000000LL}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const QVariant v = conn->scalar(
            SqlText(" select cast(" + ReportFrame::halfEvenWhole(dialect(), "cast(:mValue as float)") +
                    " as varchar(20)) "),
            {{"mValue", c.value}});
        EXPECT_EQ(v.toLongLong(), c.whole) << conn->lastError().toStdString();
    }
    // Amounts to units: a double that stands for a half of the last place.
    for (const auto &[amount, units] :
         {std::pair{100.01, 1000100LL}, {0.00005, 0LL}, {0.00015, 2LL}, {-0.00015, -2LL}}) {
        SCOPED_TRACE(amount);
        const QVariant v = conn->scalar(
            SqlText(" select cast(" + ReportFrame::amountUnits(dialect(), "cast(:mValue as float)") +
                    " as varchar(20)) "),
            {{"mValue", amount}});
        EXPECT_EQ(v.toLongLong(), units) << conn->lastError().toStdString();
    }
}

KADRILO_ON_BOTH_BACKENDS(ReportFrameSqlTest);

} // namespace
