#pragma once

#include "platform/money/money.h"

#include <QString>
#include <vector>

class DataSet;

// The printed totals of a document, recomputed from its lines (the stored
// header totals are never read).
struct PrintedTotals
{
    Money total, discount, afterDiscount, tax, grandTotal;
};

// Which kinds carry VAT and which take the header discount; a kind in
// neither list gets no totals.
struct TotalsKinds
{
    std::vector<int> vat{2, 4};
    std::vector<int> plain{1, 3};
    // Each line's VAT rounded to the cent, halves away from zero (the
    // quotation layout), else kept as computed.
    bool lineVatCents = false;
};

// Four decimals at every step, halves to even (the sales, deposit and
// purchase-order layouts). `lines` has its current record moved.
PrintedTotals computePrintedTotals(DataSet &lines, int kind, const QString &typeVat, Money headerDiscount,
                                   const TotalsKinds &kinds = {});

// The same rule in double precision, rounded only by the print mask (the
// booking receipt and the report-class layouts), with their own VAT kinds.
struct PlainTotals
{
    double total = 0, discount = 0, afterDiscount = 0, tax = 0, grandTotal = 0;
};
// The double totals as their print mask shows them, to the cent.
PrintedTotals printedCents(const PlainTotals &t);
PlainTotals computePlainTotals(DataSet &lines, int kind, const QString &typeVat, double headerDiscount,
                               const TotalsKinds &kinds);
