/*
 * Checks the arithmetic and the rules behind documents without a database: line amounts, header
 * totals, number boxes, running numbers, the table of kinds and lot decisions. Most tests walk a
 * table of literal cases, and SCOPED_TRACE names the failing row. Amounts enter as text through m
 * and are compared as text through s, so a wrong decimal shows exactly instead of hiding in
 * floating-point tolerance.
 */
#include "documents/documentkind.h"
#include "documents/documentnumber.h"
#include "documents/documenttotals.h"
#include "documents/lotstock.h"

#include <gtest/gtest.h>

namespace {

// The text must be a valid amount, since the parsed result is dereferenced unchecked.
Money m(const char *text)
{
    return *Money::fromText(QString::fromLatin1(text));
}

// The expected texts carry no trailing zeros: 1,500.00 comes back as 1500 and 0.70 as 0.7.
QString s(Money v)
{
    return v.toPlainText();
}

} // namespace

// The discount is a percentage: 3 x 10 less 10 % gives 27. VAT on top adds 27 x 7 % = 1.89, while
// VAT included takes 27 x 7 / 107 = 1.77 out of the same 27 and leaves the total alone. The price
// itself is kept to four decimals: 2.5 x 3.33 less 12.5 % is 7.284375, stored as 7.2844.
TEST(LineAmounts, PriceVatAndTotalByKindAndVatType)
{
    const struct
    {
        int kind;
        const char *typeVat, *qty, *unit, *discount, *rate;
        const char *price, *tax, *total;
    } cases[] = {
        // VAT on top, rounded to cents for kind 2.
        {2, "0", "3", "10", "10", "7", "27", "1.89", "28.89"},
        // VAT included: the stored tax is the VAT the price holds.
        {2, "1", "3", "10", "10", "7", "27", "1.77", "27"},
        // No VAT kinds store no VAT.
        {1, "0", "3", "10", "10", "7", "27", "0", "27"},
        {9, "1", "3", "10", "10", "7", "27", "0", "27"},
        {7, "0", "1", "99.99", "0", "7", "99.99", "0", "99.99"},
        // Kinds 4, 8 and 0 keep the VAT at four decimals in the sales window.
        {0, "0", "1", "10.05", "0", "7", "10.05", "0.7035", "10.7535"},
        {8, "1", "1", "10", "0", "7", "10", "0.6542", "10"},
        // Half a cent rounds away from zero.
        {2, "0", "1", "0.5", "0", "7", "0.5", "0.04", "0.54"},
        // A quantity with decimals and a discount that leaves four decimals.
        {2, "0", "2.5", "3.33", "12.5", "7", "7.2844", "0.51", "7.7944"},
    };
    for (const auto &c : cases) {
        // The rounding of the VAT is an argument, not part of lineAmounts, because the sales and
        // purchase windows round the same kind differently.
        const auto a = lineAmounts(c.kind, QString::fromLatin1(c.typeVat), m(c.qty), m(c.unit), m(c.discount),
                                   m(c.rate), salesLineVatRounding(c.kind));
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " type " << c.typeVat << " " << c.qty << " x " << c.unit);
        EXPECT_EQ(s(a.price), QString::fromLatin1(c.price));
        EXPECT_EQ(s(a.tax), QString::fromLatin1(c.tax));
        EXPECT_EQ(s(a.total), QString::fromLatin1(c.total));
    }
}

// The exact VAT is 10.05 x 7 % = 0.7035. Kind 4 cuts it to 0.70 here although the sales rule keeps
// four decimals for that kind; kind 6 keeps all four.
TEST(LineAmounts, PurchaseWindowRoundsKindFourToCents)
{
    const auto a = lineAmounts(4, "0", m("1"), m("10.05"), m("0"), m("7"), purchaseLineVatRounding(4));
    EXPECT_EQ(s(a.tax), "0.7");
    const auto b = lineAmounts(6, "0", m("1"), m("10.05"), m("0"), m("7"), purchaseLineVatRounding(6));
    EXPECT_EQ(s(b.tax), "0.7035");
}

// The header discount is an amount, not a percentage: 270 - 20 = 250, and a deposit of 100 leaves
// 150 payable. With VAT included the total is what remains without it, 270 - 17.66 = 252.34. A
// deposit that is negative or not a number makes the payable 0 but leaves the other figures
// standing.
TEST(HeaderTotals, VatIncludedExcludedDiscountAndDeposit)
{
    const std::vector<LineFigures> oneLine = {{m("3"), m("100"), m("10"), m("7")}};
    const std::vector<LineFigures> twoLines = {{m("1"), m("200"), m("0"), m("0")},
                                               {m("1"), m("70"), m("0"), m("7")}};
    // Three lines whose VAT each rounds up: rounded line by line, then added.
    const std::vector<LineFigures> roundEach = {{m("1"), m("0.5"), m("0"), m("7")},
                                                {m("1"), m("0.5"), m("0"), m("7")},
                                                {m("1"), m("0.5"), m("0"), m("7")}};
    const struct
    {
        const char *name;
        int kind;
        const char *typeVat;
        const std::vector<LineFigures> *lines;
        const char *discount;
        // An empty optional stands for a deposit box whose text is not a number, which differs
        // from a deposit of zero.
        std::optional<Money> earn;
        const char *total, *disc, *after, *tax, *sum, *payable;
    } cases[] = {
        {"vat on top", 2, "0", &oneLine, "0", Money(), "270", "0", "270", "18.9", "288.9", "288.9"},
        {"vat included", 2, "1", &oneLine, "0", Money(), "252.34", "0", "252.34", "17.66", "270", "270"},
        {"vat kind ignores header discount", 0, "0", &oneLine, "20", Money(), "270", "0", "270", "18.9",
         "288.9", "288.9"},
        {"header discount and deposit", 1, "0", &twoLines, "20", m("100"), "270", "20", "250", "0", "250",
         "150"},
        {"negative deposit leaves payable 0", 9, "0", &twoLines, "20", m("-5"), "270", "20", "250", "0",
         "250", "0"},
        {"deposit not a number", 1, "0", &twoLines, "0", std::nullopt, "270", "0", "270", "0", "270", "0"},
        {"rate 0 line adds no VAT", 2, "0", &twoLines, "0", Money(), "270", "0", "270", "4.9", "274.9",
         "274.9"},
        {"VAT rounded per line", 2, "0", &roundEach, "0", Money(), "1.5", "0", "1.5", "0.12", "1.62", "1.62"},
        {"no lines", 1, "0", nullptr, "0", Money(), "0", "0", "0", "0", "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The case without lines has a null pointer, turned into an empty list here.
        const auto t = headerTotals(c.kind, QString::fromLatin1(c.typeVat),
                                    c.lines ? *c.lines : std::vector<LineFigures>{}, m(c.discount), c.earn);
        EXPECT_EQ(s(t.total), QString::fromLatin1(c.total));
        EXPECT_EQ(s(t.discount), QString::fromLatin1(c.disc));
        EXPECT_EQ(s(t.afterDiscount), QString::fromLatin1(c.after));
        EXPECT_EQ(s(t.tax), QString::fromLatin1(c.tax));
        EXPECT_EQ(s(t.sumTotal), QString::fromLatin1(c.sum));
        EXPECT_EQ(s(t.payable), QString::fromLatin1(c.payable));
    }
}

// Separators and outer spaces are dropped, while an empty box or a stray letter gives no value
// rather than 0.
TEST(NumberBoxes, AcceptTheThousandsSeparatorsTheyShow)
{
    EXPECT_EQ(s(*readNumberBox("1,500.00")), "1500");
    EXPECT_EQ(s(*readNumberBox(" 12 ")), "12");
    EXPECT_FALSE(readNumberBox(""));
    EXPECT_FALSE(readNumberBox("12a"));
}

// A first number needs six digits. The two checks are independent, so 12a45 gets both messages,
// digits first; -12345 has six characters and fails for its sign alone. The next number counts the
// last six digits up and keeps the zeros in front. After 999999 there is no next one, as a seventh
// digit would not fit.
TEST(DocumentNumbers, FirstNumberChecksAndTheNextRunningNumber)
{
    EXPECT_TRUE(DocumentNumber::checkFirstNumber("000001").empty());
    EXPECT_EQ(DocumentNumber::checkFirstNumber("12345"), (DocMessages{DocMessage::FirstNumberLength}));
    EXPECT_EQ(DocumentNumber::checkFirstNumber("12a456"), (DocMessages{DocMessage::FirstNumberNotDigits}));
    EXPECT_EQ(DocumentNumber::checkFirstNumber("12a45"),
              (DocMessages{DocMessage::FirstNumberNotDigits, DocMessage::FirstNumberLength}));
    EXPECT_EQ(DocumentNumber::checkFirstNumber("-12345"), (DocMessages{DocMessage::FirstNumberNotDigits}));

    EXPECT_EQ(DocumentNumber::followingRunning("INV-2000041"), "000042");
    EXPECT_EQ(DocumentNumber::followingRunning("INV-2000099"), "000100");
    EXPECT_EQ(DocumentNumber::followingRunning("INV-2999999"), std::nullopt);
    EXPECT_EQ(DocumentNumber::followingRunning("INV-20000x1"), std::nullopt);
}

// Kinds come in pairs that share their tables and differ in VAT and in the counter column. Kinds 9
// and 0 share the invoice tables with 1 and 2 but post stock under 3 instead of 1, so the table
// name alone does not tell the posting.
TEST(DocumentKinds, TablesStockPostAndStockMoving)
{
    const struct
    {
        int kind;
        const char *header, *line, *counter;
        int stkPost;
        bool vat, sells, buys;
    } cases[] = {
        {1, "invoice", "invoice1", "que_inv_n", 1, false, true, false},
        {2, "invoice", "invoice1", "que_inv_v", 1, true, true, false},
        {3, "order0", "order1", "que_ord_n", 2, false, false, true},
        {4, "order0", "order1", "que_ord_v", 2, true, false, true},
        {5, "tmpord", "tmpord1", "que_quo2_n", 3, false, false, false},
        {6, "tmpord", "tmpord1", "que_quo2_v", 3, true, false, false},
        {7, "quotation", "quotation1", "que_quo_n", 4, false, false, false},
        {8, "quotation", "quotation1", "que_quo_v", 4, true, false, false},
        {9, "invoice", "invoice1", "que_book_n", 3, false, true, false},
        {0, "invoice", "invoice1", "que_book_v", 3, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const DocumentKind &k = documentKind(c.kind);
        EXPECT_STREQ(k.headerTable, c.header);
        EXPECT_STREQ(k.lineTable, c.line);
        EXPECT_EQ(counterColumnOf(c.kind), QString::fromLatin1(c.counter));
        EXPECT_EQ(k.stkPost, c.stkPost);
        EXPECT_EQ(k.vat, c.vat);
        EXPECT_EQ(k.sellsStock, c.sells);
        EXPECT_EQ(k.buysStock, c.buys);
    }
}

// For a sale, the stock left plus the old quantity must cover the new one: editing 2 to 3 with 1
// left uses 1 + 2 = 3 and empties the lot. For a purchase, stock 6 of an old 10 means 4 were sold,
// so the new quantity may fall to 4 but not to 3. The flag is 1 when units remain and 0 when none
// do or the change is refused.
TEST(LotStock, SaleAndPurchaseDecisions)
{
    const struct
    {
        const char *name;
        bool purchase, edit;
        const char *stock, *qty, *old;
        bool sufficient;
        const char *flag;
    } cases[] = {
        {"last unit sold", false, false, "1", "1", "0", true, "0"},
        {"units left", false, false, "5", "2", "0", true, "1"},
        {"too many", false, false, "1", "2", "0", false, "0"},
        {"edit 2 to 3 with 1 left", false, true, "1", "3", "2", true, "0"},
        {"edit 2 to 4 with 1 left", false, true, "1", "4", "2", false, "0"},
        {"new purchase", true, false, "0", "10", "0", true, "1"},
        {"purchase cut to what was sold", true, true, "6", "4", "10", true, "0"},
        {"purchase cut below what was sold", true, true, "6", "3", "10", false, "0"},
        {"purchase cut above what was sold", true, true, "6", "5", "10", true, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A sale needs no edit flag, because a new line passes an old quantity of 0 and the same
        // sum holds.
        const auto d = c.purchase ? LotStock::purchaseDecision(c.edit, m(c.stock), m(c.qty), m(c.old))
                                  : LotStock::saleDecision(m(c.stock), m(c.qty), m(c.old));
        EXPECT_EQ(d.sufficient, c.sufficient);
        EXPECT_EQ(d.flag, QString::fromLatin1(c.flag));
    }
}
