#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "platform/money/money.h"

#include <QString>
#include <optional>
#include <vector>

// The order import: a purchase order of the order-import file
// ("data_dunmere.abs") taken over whole into a new purchase (kind 3 or 4)
// of the same file. The purchase order stays as it is and can be imported
// again. The context's connection is that file's.
namespace OrderImport {

// The figures of one purchase-order line the totals read.
struct Line
{
    Money qty, unitPrice, discount, taxRate;
};

struct Totals
{
    Money total, discount, tax, netTotal;
    friend bool operator==(const Totals &, const Totals &) = default;
};

// Kind 4: VAT per line on top of the net ("0") or held in it ("1"); kind 3:
// no VAT, the header discount taken off the total. A line discount of 0 or
// less takes nothing off.
Totals totals(int kind, const QString &typeVat, const std::vector<Line> &lines, Money headerDiscount);
// The same from the stored lines of a purchase order; nullopt when the
// select fails.
std::optional<Totals> orderTotals(SqlConnection &db, int kind, const QString &typeVat, const QString &orderNo,
                                  Money headerDiscount);

// What the header boxes hold at "บันทึก".
struct SaveRequest
{
    int kind = 3;
    QString orderNo; // the purchase order shown
    QString date, term, staffName, reference;
    QString custNo, custName, custCard, custBirth;
    QString headerDiscount; // box text
    QString time;           // "h:mm:ss"
    // The first running number of a new series, as typed (closing the
    // prompt gives its preset); nullopt until the answer asked for it.
    std::optional<QString> firstRunning;
};

struct SaveAnswer
{
    enum Outcome
    {
        Saved,
        Refused,          // a check failed: nothing written
        NeedsFirstNumber, // ask for the first running number and save again
        Failed            // rolled back: nothing written
    };
    Outcome outcome = Refused;
    DocMessages messages;
    QString number, proposal, dueDate;
    Totals totals;
};

// Checks the header, then in one transaction of the file takes the next
// number of the kind's purchase series, writes the counter row, inserts the
// purchase header and copies every line of the purchase order.
SaveAnswer save(const DocumentContext &ctx, const SaveRequest &request);

// The completion message, shown once the import is committed.
QString completionText(int kind, const QString &number);

} // namespace OrderImport
