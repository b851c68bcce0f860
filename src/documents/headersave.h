#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"
#include "documents/documenttotals.h"

#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <optional>

// A document header: the 33 columns every header table shares, as the
// database gave them (or as a new document carries them).
struct HeaderRow
{
    QVariantHash values;

    QVariant value(const QString &column) const { return values.value(column); }
    QString text(const QString &column) const { return values.value(column).toString(); }
};

// The 33 columns in insert order.
const QStringList &headerColumns();
// The columns a window never gives a value of its own: an edited header
// writes back what it loaded.
const QStringList &passiveHeaderColumns();

// The header of `number` in the kind's table; nullopt when there is none
// or the select fails (`error` tells which).
std::optional<HeaderRow> loadHeader(SqlConnection &db, int kind, const QString &number,
                                    QString *error = nullptr);

// What the header boxes hold when the user presses save.
struct HeaderSaveRequest
{
    enum Mode
    {
        Add,
        Edit
    };
    Mode mode = Add;
    int kind = 1;       // the document kind (inv_type)
    int seriesKind = 1; // the number series it takes (credit notes: 2)
    // Edit: the header as loaded; its number is the one updated, and the
    // columns read are checked against the row before it is overwritten.
    // Add: the passive columns it carries over.
    HeaderRow loaded;
    QString date, term, staffName, reference, remark;
    QString custNo;
    Money custDisc;
    QString headerDiscount; // box text; used by the kinds without VAT
    QString earn;           // amount paid now, box text
    QString officeNo;
    QString time; // "h:mm:ss" of an add
    // The first running number of a new series, as typed (cancel gives the
    // proposal); nullopt until the answer has asked for it.
    std::optional<QString> firstRunning;
    // The totals an edit writes, read from the stored lines inside the
    // save's transaction, for documents whose lines add up by rules of
    // their own (credit notes); unset: the kind's header totals. nullopt
    // from it fails the save.
    std::function<std::optional<DocumentTotals>(SqlConnection &, const QString &number)> editTotals;
};

struct HeaderSaveAnswer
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
    QString number;   // the saved number
    QString proposal; // the first running number to offer
    QString dueDate;
    DocumentTotals totals;
};

// Checks the header, issues a number (add) and writes the header in one
// transaction together with the counter row; an edit updates the header
// only while it still holds what the desk loaded.
HeaderSaveAnswer saveHeader(const DocumentContext &ctx, const HeaderSaveRequest &request);

// The staff code of a name in the staff register, compared without case;
// empty when no staff member has that name, nullopt when the select fails.
std::optional<QString> staffCodeOfName(SqlConnection &db, const QString &name);
