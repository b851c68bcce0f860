#pragma once

#include "documents/documentcontext.h"
#include "documents/documentmessages.h"

#include <QString>

struct DocumentDeleteAnswer
{
    enum Outcome
    {
        Deleted,
        Refused, // the document has lines, or is gone
        Failed   // rolled back: header and counters as they were
    };
    Outcome outcome = Refused;
    DocMessages messages;
};

// Deletes a header that has no lines and rebuilds the counter row from the
// highest remaining numbers, in one transaction under the counter's lock.
// Deleting the newest document of a series so makes its number the next.
DocumentDeleteAnswer deleteDocument(const DocumentContext &ctx, int kind, const QString &number);

// The counter rebuild alone (the delete question answered No), in one
// transaction under the same lock; false when it failed and changed nothing.
bool rebuildCounters(const DocumentContext &ctx);
