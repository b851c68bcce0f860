#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "platform/money/money.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// Credit notes: documents in the sales tables (inv_type "0") numbered on
// the tax-invoice series (kind 2), whose lines credit part of tax-invoice
// lines with negative quantities.
namespace CreditNote {

// The figures of one stored credit line the totals read.
struct Line
{
    QString invRef; // the credited tax invoice
    Money qty;      // negative
    Money unitPrice, discount, taxRate;
};

struct Totals
{
    Money oldValue; // "มูลค่าเดิม": the credited invoices' values
    Money trueValue; // "มูลค่าที่ถูกต้อง": old value + credit before the VAT split
    Money credit; // "มูลค่าลดหนี้"
    Money vat;
    Money grandTotal;
    friend bool operator==(const Totals &, const Totals &) = default;
};

// The totals of a note's lines. Each credited invoice's value (the sum of
// its lines' price, in `invoiceValues`) counts once, however its lines are
// spread over the note. `typeVat` "1": prices include VAT.
Totals totals(const std::vector<Line> &lines, const QHash<QString, Money> &invoiceValues,
              const QString &typeVat);
// The same from the stored lines; nullopt when a select fails.
std::optional<Totals> storedTotals(SqlConnection &db, const QString &number, const QString &typeVat);

// The stored amounts of one credit line: price = unit price x quantity less
// the discount percent; VAT added on top ("0") or held in the price ("1").
struct LineAmounts
{
    Money price, tax, total;
};
LineAmounts lineAmounts(Money qty, Money unitPrice, Money discount, Money taxRate, const QString &typeVat);

// What the line editor holds at "ตกลง": the picked invoice line's columns
// and the typed boxes.
struct LineRequest
{
    enum Mode
    {
        Add,
        Edit
    };
    Mode mode = Add;
    QString number;     // the credit note
    qint64 autoKey = 0; // the line an edit changes
    QString invRef, proNo, proName, attrib, proUnit, cutStock;
    Money taxRate;
    // Box texts; the thousands separators they show are accepted.
    QString oldValue, sold, credited, unitPrice, discount;
    // Carried from the line last loaded by an edit (empty or 0 before).
    QString attrib2, warnDate;
    Money sPrice;
    int fgBill = 0;
};

struct Answer
{
    enum Outcome
    {
        Saved,
        Refused, // a check failed: nothing written
        Failed   // rolled back: nothing written
    };
    Outcome outcome = Refused;
    DocMessages messages;
    Totals totals;
};

// Checks the boxes, writes the line and the note's header totals in one
// transaction. The credited quantity is stored negative.
Answer writeLine(const DocumentContext &ctx, const LineRequest &request);
// Deletes a line and rewrites the header totals in one transaction; a
// failure is told (the lock message), never silent.
Answer deleteLine(const DocumentContext &ctx, const QString &number, qint64 autoKey);

// "ฝาก&ต่อ": closes a note and carries its contents into a new one.
struct CarryOverRequest
{
    QString oldNumber;
    QString today; // Buddhist-era "dd/mm/yyyy"
    QString time;  // "h:mm:ss"
    // The first running number of a new series, as typed; nullopt until the
    // answer asked for it.
    std::optional<QString> firstRunning;
};

struct CarryOverAnswer
{
    enum Outcome
    {
        Done,
        NeedsFirstNumber,
        Refused,
        Failed
    };
    Outcome outcome = Failed;
    DocMessages messages;
    QString number; // the new note
    QString proposal;
};

// In one transaction: the next number of the tax-invoice series, a new
// header referring to the old note, copies of its lines with the new
// totals, the old lines cleared to zero with the old header's totals. The
// first failure rolls everything back.
CarryOverAnswer carryOver(const DocumentContext &ctx, const CarryOverRequest &request);

} // namespace CreditNote
