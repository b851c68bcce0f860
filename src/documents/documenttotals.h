#pragma once

#include "platform/money/money.h"

#include <QString>
#include <optional>
#include <vector>

// Line amounts and header totals of a document, on four-decimal fixed
// point: products and quotients round halves to even, the VAT rounded to
// cents rounds halves away from zero (as formatting with ".00" did).

// How the line VAT of a VAT kind is rounded when a line is written.
enum class LineVatRounding
{
    Cents,
    FourDecimals
};

// The line VAT rounding of the sales window (cents for kind 2) and of the
// purchase window (cents for kind 4).
LineVatRounding salesLineVatRounding(int kind);
LineVatRounding purchaseLineVatRounding(int kind);

struct LineAmounts
{
    Money price; // quantity x unit price less the discount percent
    Money tax;   // the VAT that entered the total: added on top, or held in it
    Money total;
};

// `typeVat` "0" adds the VAT on top of the price, "1" takes it out of the
// price; kinds without VAT (and any other typeVat) carry none.
LineAmounts lineAmounts(int kind, const QString &typeVat, Money qty, Money unitPrice, Money discountPercent,
                        Money taxRate, LineVatRounding rounding);

// The figures of one stored line that the header totals read.
struct LineFigures
{
    Money qty, unitPrice, discount, taxRate;
};

struct DocumentTotals
{
    Money total, discount, afterDiscount, tax, sumTotal, payable, earn;
    friend bool operator==(const DocumentTotals &, const DocumentTotals &) = default;
};

// The header totals from the lines, the header discount (used by the kinds
// without VAT) and the amount paid now: VAT of each line rounded to cents
// and added up; with VAT included the total is net of it. `earn` nullopt
// (not a number) counts as 0 and leaves payable 0, as does a negative one.
DocumentTotals headerTotals(int kind, const QString &typeVat, const std::vector<LineFigures> &lines,
                            Money headerDiscount, std::optional<Money> earn);

// A number box as typed or as shown: blanks around it and the thousands
// separators the display masks write ("1,500.00") are accepted.
std::optional<Money> readNumberBox(const QString &text);
