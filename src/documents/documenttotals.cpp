/*
 * Computes the money figures of a document without touching the database. lineAmounts prices one
 * line with the VAT rounding its caller picks; headerTotals starts again from the quantities,
 * prices, discounts and rates of the lines and rounds each line's VAT to cents. readNumberBox
 * turns typed text into the Money they take.
 */
#include "documents/documenttotals.h"

#include "documents/documentkind.h"

namespace {

const Money hundred = Money::whole(100);

// Multiplying first keeps the digits: 7 percent of 1.23 is 8.61 / 100 = 0.0861.
Money percentOf(Money amount, Money percent)
{
    return amount * percent / hundred;
}

// The part of `amount` that is VAT at `rate` when the VAT is included.
Money includedVat(Money amount, Money rate)
{
    // At 7 percent a price of 107 holds 107 - 10700 / 107 = 7.
    return amount - amount * hundred / (hundred + rate);
}

} // namespace

LineVatRounding salesLineVatRounding(int kind)
{
    return documentKind(kind).salesVatCents ? LineVatRounding::Cents : LineVatRounding::FourDecimals;
}

LineVatRounding purchaseLineVatRounding(int kind)
{
    return documentKind(kind).purchaseVatCents ? LineVatRounding::Cents : LineVatRounding::FourDecimals;
}

LineAmounts lineAmounts(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPercent,
                        Money taxRate, LineVatRounding rounding)
{
    const Money gross = qty * unitPrice;
    LineAmounts a;
    a.price = gross - percentOf(gross, discountPercent);
    a.total = a.price;
    if (!isVatKind(kind))
        return a;
    if (typeVat == QLatin1String("0")) {
        a.tax = percentOf(a.price, taxRate);
        if (rounding == LineVatRounding::Cents)
            a.tax = a.tax.roundedToCents();
        // Added after the rounding, so the total is the price plus exactly the VAT returned beside
        // it.
        a.total = a.price + a.tax;
    } else if (typeVat == QLatin1String("1")) {
        // The total stays equal to the price, which already holds this VAT.
        a.tax = includedVat(a.price, taxRate);
        if (rounding == LineVatRounding::Cents)
            a.tax = a.tax.roundedToCents();
    }
    return a;
}

DocumentTotals headerTotals(int kind, const QString &typeVat, const std::vector<LineFigures> &lines,
                            Money headerDiscount, std::optional<Money> earn)
{
    DocumentTotals t;
    const bool vat = isVatKind(kind);
    for (const LineFigures &line : lines) {
        const Money amount = line.qty * line.unitPrice;
        const Money lineDiscount = line.discount > Money() ? percentOf(amount, line.discount) : Money();
        const Money net = amount - lineDiscount;
        if (vat && line.taxRate > Money()) {
            // With VAT included, the amount without VAT is what gets rounded: a net of 100.00 at 7
            // percent gives 93.4579, so 93.46 and a VAT of 6.54.
            if (typeVat == QLatin1String("0"))
                t.tax += percentOf(net, line.taxRate).roundedToCents();
            else if (typeVat == QLatin1String("1"))
                t.tax += net - (net * hundred / (hundred + line.taxRate)).roundedToCents();
        }
        t.total += net;
    }
    if (vat) {
        // The nets added up still hold the VAT. It is taken out here and comes back in sumTotal:
        // 100.00 becomes 93.46, then 93.46 + 6.54.
        if (typeVat == QLatin1String("1"))
            t.total -= t.tax;
        t.afterDiscount = t.total;
        t.sumTotal = t.total + t.tax;
    } else {
        t.discount = headerDiscount;
        t.afterDiscount = t.total - headerDiscount;
        t.sumTotal = t.afterDiscount;
    }
    if (earn) {
        t.earn = *earn;
        // Zero is a valid amount and leaves the whole sum payable; a negative one is kept in
        // `earn` but payable stays 0.
        if (*earn >= Money())
            t.payable = t.sumTotal - *earn;
    }
    return t;
}

std::optional<Money> readNumberBox(const QString &text)
{
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    // A blank box and unreadable text both give nullopt; a caller that must tell them apart tests
    // for blanks first.
    if (plain.isEmpty())
        return std::nullopt;
    return Money::fromText(plain);
}
