#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "documents/documenttotals.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// What a line of the purchase window adds to a line: the lot's five sale
// prices and expiry, the product's pricing kind and the warranty term of
// the editor's box. Such a line has no mixed-sale group and no free text;
// an order line (kinds 5, 6) carries no lot and no in-stock flag and is
// taxed at 7 %.
struct PurchaseLineColumns
{
    std::array<QString, 5> salePrices; // box texts; unreadable or negative is 0
    QString expDate;
    QString typePrice;
    QString warnTerm;
    // The balance box: checked as a number between the quantity and the discount.
    QString balance;
};

// A line as the line editor holds it when the user accepts it.
struct LineWriteRequest
{
    enum Mode
    {
        Add,
        Edit
    };
    Mode mode = Add;
    int kind = 1;
    QString docNo;
    qint64 autoKey = 0; // the line an edit changes
    QString proNo;      // empty for a free-text item
    QString freeName;   // name of a free-text item
    QString attrib, attrib2;
    // Box texts; the thousands separators they show are accepted.
    QString qty, unit, unitPrice, discount;
    QString proMix;
    Money earn = Money::whole(1);
    Money sPrice;
    int fgBill = 0;
    QString today; // the writing date, "dd/mm/yyyy" Buddhist era
    // Set by the purchase window: the purchase rules and columns.
    std::optional<PurchaseLineColumns> purchase;
};

struct LineWriteAnswer
{
    enum Outcome
    {
        Saved,   // line, lot flag and header totals stored together
        Refused, // a check failed: nothing written
        Failed   // rolled back: nothing written
    };
    Outcome outcome = Refused;
    DocMessages messages;
    QString onStock;       // the flag left on the lot
    Money stock;           // the lot's stock as the write found it
    DocumentTotals totals; // the header totals written with the line
    qint64 autoKey = 0;    // the line written (an added line's new key)
    std::size_t lineIndex = 0; // writeLines: the request the answer is about
};

// Checks and writes one line in one transaction with the in-stock flag of
// its lot and the header totals. The lot's stock is read and checked inside
// that transaction, under the lock of the lot's purchase lines.
LineWriteAnswer writeLine(const DocumentContext &ctx, const LineWriteRequest &request);
// A sale-price box as a purchase line stores it: a negative or unreadable
// text is 0.
Money salePriceOf(const QString &box);
// Several lines of one document in one transaction (a set, a whole sale):
// each is checked against the stock the ones before it left, and the first
// refusal writes none of them. The answer is that of the last line written,
// or of the one refused.
LineWriteAnswer writeLines(const DocumentContext &ctx, const std::vector<LineWriteRequest> &requests);

struct LineDeleteRequest
{
    int kind = 1;
    QString docNo;
    qint64 autoKey = 0;
};

struct LineDeleteAnswer
{
    enum Outcome
    {
        Deleted,
        Refused,
        Failed
    };
    Outcome outcome = Refused;
    DocMessages messages;
    DocumentTotals totals;
};

// Deletes one line, puts its lot's in-stock flag back from the stock that
// remains and rewrites the header totals, in one transaction.
LineDeleteAnswer deleteLine(const DocumentContext &ctx, const LineDeleteRequest &request);
