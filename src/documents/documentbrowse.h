#pragma once

#include "documents/documentcontext.h"
#include "platform/sql/keyeddataset.h"

#include <QString>

// The numbers of one kind's documents in number order, browsed by key in
// SQL: each move reads the one header it lands on, so a kind of 100,000
// documents opens as fast as one of ten. A kind's documents are those
// whose first five characters are the kind's prefix and digit; numbers made
// under an earlier prefix stay out of the list.
class DocumentBrowse
{
public:
    DocumentBrowse(const DocumentContext &ctx, int kind);

    // Opens the list on the newest document (the last number), as the
    // window does when it opens and after a delete. False when the select
    // failed; an empty kind opens with no document.
    bool open();
    bool isOpen() const { return mSet.isOpen(); }
    bool hasDocument() const { return mSet.hasRecord(); }
    // The current number, empty without one.
    QString number() const { return mSet.text(QStringLiteral("inv_no")); }

    // Each returns false, staying where it was, when there is no such document.
    bool first() { return mSet.first(); }
    bool last() { return mSet.last(); }
    bool next() { return mSet.next(); }
    bool prior() { return mSet.prior(); }
    // Goes to the document numbered `number` (a saved or chosen one).
    bool locate(const QString &number) { return mSet.locate(QStringLiteral("inv_no"), number); }
    // Reads the list again and stays on the current number, or the one
    // after it when that was deleted.
    bool refresh() { return mSet.refresh(); }

    // Documents of the kind, and the current one's 0-based place (counted
    // in SQL, only when asked).
    int count() { return mSet.count(); }
    int position() { return mSet.position(); }

    KeyedDataSet &set() { return mSet; }
    QString lastError() const { return mSet.lastError(); }

private:
    DocumentContext mCtx;
    int mKind;
    KeyedDataSet mSet;
};

// The header table and the condition that keeps a kind's numbers, written
// so that the number's index serves it: the number between head + "000000"
// and head + "999999", and its first five characters equal to the head.
// Binds `headLow`, `headHigh` and `pprefix` in `params`.
QString kindFilter(const SqlDialect &dialect, const QString &head, SqlParams &params);
