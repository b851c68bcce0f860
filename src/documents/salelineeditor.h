#pragma once

#include "documents/documentcontext.h"
#include "platform/money/money.h"

#include <QFrame>
#include <QString>

// What the sales window tells its line editor each time it opens it: the
// document the lines belong to and the party values the prices follow.
struct SaleLineSetup
{
    int kind = 1;
    QString docNo;
    QString today; // the writing date, "dd/mm/yyyy" Buddhist era
    QString custNo;
    Money custDisc;    // the party's discount, the new line's discount
    QString custGrade; // "A".."E", for prices by grade
    QString stockLot;  // the office whose lots the stock check counts
};

// The line entry panel of the sales window: product, lot and price entry,
// the lot list and previous prices, and the write of one line through the
// document engine. It lies over the window's line grid while it is open.
class SaleLineEditor : public QFrame
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };

    explicit SaleLineEditor(const DocumentContext &ctx, QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // Opens on a new line of the document.
    void openForAdd(const SaleLineSetup &setup);
    // Opens on the stored line `autoKey` of the document.
    void openForEdit(const SaleLineSetup &setup, qint64 autoKey);
    // "จบ/ยกเลิก": closes without writing.
    void cancel();

signals:
    // A line was stored (with its lot flag and the header totals).
    void lineWritten(qint64 autoKey, bool added);
    // "ตกลง" was pressed, whether the line was written or refused: the
    // window stores its header again.
    void accepted();
    // The panel closed (cancel, or after a write outside continuous entry).
    void closed();

private:
    DocumentContext mCtx;
    Mode mMode = Mode::Normal;
};
