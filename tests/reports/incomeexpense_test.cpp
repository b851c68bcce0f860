#include "platform/money/moneyformat.h"
#include "reportlistsfixture.h"
#include "reports/incomeexpense.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

class IncomeExpenseTest : public ReportListsTest
{
protected:
    IncomeExpenseTotals run(const QString &from, const QString &to, const QString &office = {})
    {
        IncomeExpenseTotals t;
        QString error;
        EXPECT_TRUE(IncomeExpense::run(*conn, dialect(), {from, to, office}, t, &error))
            << error.toStdString();
        return t;
    }
};

TEST_P(IncomeExpenseTest, TotalsEveryKindOfThePeriodAndOffice)
{
    addSalesAndPurchases();
    struct Case
    {
        const char *name, *from, *to, *office;
        const char *sales, *purchases, *balance;
    };
    const Case cases[] = {
        // Sales of kinds 1 and 2, the credit note and both partial registrations at their full totals.
        {"all offices", "01/01/2568", "31/01/2568", "", "3,597.50", "835.00", "2,762.50"},
        {"one office filters both tables", "01/01/2568", "31/01/2568", "001", "1,243.50", "300.00", "943.50"},
        {"the code is trimmed", "01/01/2568", "31/01/2568", " 002 ", "2,354.00", "535.00", "1,819.00"},
        {"purchases above sales", "01/02/2568", "28/02/2568", "", "888.00", "1,777.00", "-889.00"},
        {"across the year end", "31/12/2567", "01/01/2568", "", "1,189.00", "0.00", "1,189.00"},
        {"a start after the end", "31/01/2568", "01/01/2568", "", "0.00", "0.00", "0.00"},
    };
    const QString mask = QStringLiteral("###,###,##0.00");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const IncomeExpenseTotals t = run(c.from, c.to, c.office);
        EXPECT_EQ(MoneyFormat::format(t.sales, mask), c.sales);
        EXPECT_EQ(MoneyFormat::format(t.purchases, mask), c.purchases);
        EXPECT_EQ(MoneyFormat::format(t.balance(), mask), c.balance);
    }
}

// Each document total is rounded to four decimals, halves to even, before
// it is added: three halves of the last place add nothing, one and a half
// of it gives two.
TEST_P(IncomeExpenseTest, EachTotalIsRoundedToFourDecimalsBeforeItIsAdded)
{
    const char *const sales[] = {"0.00005", "0.00005", "0.00005", "0.00015"};
    int n = 0;
    for (const char *s : sales)
        header("invoice", QStringLiteral("2568100010%1").arg(n++), "001", "15/03/2568",
               {{"sum_total", QString(s).toDouble()}});
    header("order0", "25683000100", "001", "15/03/2568", {{"sum_total", -0.00015}});
    const IncomeExpenseTotals t = run("01/03/2568", "31/03/2568");
    EXPECT_EQ(t.sales, *Money::fromText("0.0002"));
    EXPECT_EQ(t.purchases, *Money::fromText("-0.0002"));
    EXPECT_EQ(t.balance(), *Money::fromText("0.0004"));
}

// A year of a large school passes far beyond what 32 bits hold in
// ten-thousandths.
TEST_P(IncomeExpenseTest, LargeTotalsKeepEveryDigit)
{
    header("invoice", "25681000201", "001", "01/04/2568", {{"sum_total", 987654321.1234}});
    header("invoice", "25681000202", "002", "30/04/2568", {{"sum_total", 987654321.1234}});
    header("order0", "25683000201", "001", "15/04/2568", {{"sum_total", 250000.5}});
    const IncomeExpenseTotals t = run("01/04/2568", "30/04/2568");
    EXPECT_EQ(t.sales, *Money::fromText("1975308642.2468"));
    EXPECT_EQ(t.balance(), *Money::fromText("1975058641.7468"));
}

KADRILO_ON_BOTH_BACKENDS(IncomeExpenseTest);

} // namespace
