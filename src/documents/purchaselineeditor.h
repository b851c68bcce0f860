#pragma once

#include "documents/documentcontext.h"

#include <QFrame>
#include <QString>

// What the purchase window tells its line editor each time it opens it:
// the document the lines belong to and the values its lookups follow.
struct PurchaseLineSetup
{
    int kind = 3;         // 3, 4 (purchases: lots come in) or 5, 6 (orders)
    QString docNo;        // the saved document the lines go under
    QString docDate;      // the document's date box, "dd/mm/yyyy" Buddhist era
    QString today;        // the writing date, the new line's default lot
    QString custNo;       // the supplier, for the previous prices
    QString stockLot;     // the office whose lots the first balance counts
    bool continuous = false; // SKIN_RENT "1": an added line starts the next at once
};

// The line editor of the purchase window (`Panel8`): product search and
// list, lot and "SN2", expiry, warranty, quantity, unit, unit price,
// discount, the five sale prices of the lot, the lot list and previous
// prices, and the write of one purchase line with the header totals. It
// lies over the window's line grid while it is open; a refused line stores
// nothing and keeps its boxes.
class PurchaseLineEditor : public QFrame
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };

    explicit PurchaseLineEditor(const DocumentContext &ctx, QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // Opens on a new line of the document.
    void openForAdd(const PurchaseLineSetup &setup);
    // Opens on the stored line `autoKey` of the document.
    void openForEdit(const PurchaseLineSetup &setup, qint64 autoKey);
    // "จบ/ยกเลิก": closes without writing.
    void cancel();

signals:
    // A line was stored with the header totals.
    void lineWritten(qint64 autoKey, bool added);
    // The panel closed (cancel, or after a write outside continuous entry).
    void closed();

private:
    DocumentContext mCtx;
    Mode mMode = Mode::Normal;
    PurchaseLineSetup mSetup;
};
