/*
 * Adds up a document's lines in two ways, in Money at four decimals and in plain doubles, and
 * closes both sums with the same final step. A kind in neither list gets all zeros. Both loops
 * move the caller's cursor and put it back on the first line. The double totals can then be turned
 * into Money cents for printing.
 */
#include "layouts/printedtotals.h"

#include "documents/documenttotals.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

#include <algorithm>

namespace {

bool among(const std::vector<int> &kinds, int kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// VAT kinds: the VAT held in the prices leaves the total, and is added to
// it for the grand total; the others take the header discount.
template <class Totals, class Amount>
void finish(Totals &t, bool vatKind, const QString &typeVat, Amount headerDiscount)
{
    // With type "1" a total of 107 holding 7 of VAT becomes 100, and the grand total is 107 again.
    // With other types the total stays and the tax goes on top. The header discount is ignored
    // here.
    if (vatKind) {
        if (typeVat == QLatin1String("1"))
            t.total -= t.tax;
        t.afterDiscount = t.total;
        t.grandTotal = t.total + t.tax;
    } else {
        t.discount = headerDiscount;
        // The header discount is an amount, not a percentage: 100 less 10 gives 90.
        t.afterDiscount = t.total - headerDiscount;
        t.grandTotal = t.afterDiscount;
    }
}

} // namespace

PrintedTotals computePrintedTotals(DataSet &lines, int kind, const QString &typeVat, Money headerDiscount,
                                   const TotalsKinds &kinds)
{
    PrintedTotals t;
    // A kind found in both lists counts as a VAT kind.
    const bool vatKind = among(kinds.vat, kind);
    if (!vatKind && !among(kinds.plain, kind))
        return t;
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto money = [&](const char *column) {
            return lines.money(QString::fromLatin1(column), RoundingMode::HalfEven);
        };
        // A discount or a rate of 0 or less counts as none.
        const Money discount = std::max(Money(), money("discount"));
        const Money rate = std::max(Money(), money("tax_rate"));
        // The line rule of a VAT kind or of a kind without (2 and 1 stand for them).
        const LineAmounts a = lineAmounts(vatKind ? 2 : 1, vatKind ? typeVat : QString(), money("pro_qty"),
                                          money("unit_price"), discount, rate, LineVatRounding::FourDecimals);
        t.tax += a.tax;
        t.total += a.price;
    }
    lines.first();
    finish(t, vatKind, typeVat, headerDiscount);
    return t;
}

PlainTotals computePlainTotals(DataSet &lines, int kind, const QString &typeVat, double headerDiscount,
                               const TotalsKinds &kinds)
{
    PlainTotals t;
    const bool vatKind = among(kinds.vat, kind);
    if (!vatKind && !among(kinds.plain, kind))
        return t;
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto number = [&](const char *column) {
            return lines.value(QString::fromLatin1(column)).toDouble();
        };
        const double gross = number("unit_price") * number("pro_qty");
        const double d = number("discount");
        // The line discount is a percentage: 2 at 50 with 10 gives 100 - 10 = 90. Zero or less
        // takes nothing off.
        const double net = gross - (d > 0 ? gross * d / 100 : 0);
        const double rate = number("tax_rate");
        const auto r = [&](double v) { return kinds.lineVatCents ? MoneyFormat::roundedByFormat(v, 2) : v; };
        // For type "1" the price without VAT is rounded, not the VAT: 100 at 7 percent gives 93.46
        // and so 6.54 of tax. For type "0", 90 gives 6.30. Any other type adds no tax.
        if (vatKind && rate > 0) {
            if (typeVat == QLatin1String("0"))
                t.tax += r(net * rate / 100);
            else if (typeVat == QLatin1String("1"))
                t.tax += net - r(net / ((rate + 100) / 100));
        }
        t.total += net;
    }
    lines.first();
    finish(t, vatKind, typeVat, headerDiscount);
    return t;
}

PrintedTotals printedCents(const PlainTotals &t)
{
    const auto cents = [](double v) {
        return Money::fromDouble(MoneyFormat::roundedByFormat(v, 2), RoundingMode::HalfEven)
            .value_or(Money());
    };
    // The values are matched by position, so this order must follow the members of PrintedTotals.
    return {cents(t.total), cents(t.discount), cents(t.afterDiscount), cents(t.tax), cents(t.grandTotal)};
}
