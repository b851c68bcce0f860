#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"

#include <QString>
#include <optional>

// A partial registration (kind 9, or 0 with VAT) becomes a full registration
// paid in cash (kind 1, or 2): the same header row and lines take a number of
// the full series, and the old number becomes the header's reference. The
// new number is issued inside the transaction that moves the rows, so two
// desks never take the same one.
struct TransferRequest
{
    int kind = 9; // the partial registration's kind, 9 or 0
    QString number;
    QString today; // "dd/mm/yyyy" Buddhist era
    QString time;  // "h:mm:ss"
    bool english = false;
    // The first running number of a new full series, as typed; nullopt
    // until the answer has asked for it.
    std::optional<QString> firstRunning;
};

struct TransferAnswer
{
    enum Outcome
    {
        Transferred,
        NeedsFirstNumber,
        Refused, // numbering refused it: nothing written
        Failed   // rolled back: nothing written
    };
    Outcome outcome = Failed;
    DocMessages messages;
    QString number; // the new number
    QString proposal;
};

// The kind a partial registration turns into: 1 for 9, 2 for 0.
int transferredKind(int partialKind);

TransferAnswer transferPartial(const DocumentContext &ctx, const TransferRequest &request);

// The window's texts of the transfer.
QString transferDoneText(const QString &number, bool english);
QString transferFailedText();
