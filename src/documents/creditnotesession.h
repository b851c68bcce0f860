#pragma once

#include "documents/creditnote.h"
#include "documents/documentbrowse.h"
#include "documents/documentcontext.h"
#include "documents/headersave.h"
#include "registers/pickmode.h"

#include <QString>
#include <memory>
#include <optional>

class DataSet;
class QRandomGenerator;

// The work of the credit note window without its screen. Credit notes live
// in the sales tables with inv_type "0" and are numbered on the tax-invoice
// series, so the list is that of the kind-2 numbers: tax invoices and
// credit notes alike. The session holds the header mode, the shown note
// with its party, staff, lines and five totals, and runs the add, edit,
// cancel, save, line write and delete and the carry-over; messages and
// questions go through the message seam, and a failure leaves the mode and
// everything typed as it was.
class CreditNoteSession
{
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };

    // What the header boxes hold at a save.
    struct HeaderBoxes
    {
        QString date, term, staffName, reference, discount;
    };

    enum class Result
    {
        Done,
        Refused, // a check, a question or the numbering stopped it: nothing written
        Failed   // rolled back: nothing written
    };

    CreditNoteSession(SqlConnection &db, const QString &providerNo);
    ~CreditNoteSession();

    // Reads the settings row and opens the list on its newest number. False
    // when a select failed (the reason is in lastError()).
    bool activate();
    const SettingsRow &settings() const { return mSettings; }
    DocumentContext context() const;
    bool english() const { return mSettings.LANGQUE == QLatin1String("1"); }
    QString lastError() const { return mError; }

    Mode mode() const { return mMode; }
    QString modeWord() const;

    // Browsing in normal mode: a step of the list (&DocumentBrowse::next
    // ...) or a number; each move loads the note it lands on.
    bool move(bool (DocumentBrowse::*step)());
    bool goTo(const QString &number);
    bool hasDocuments() const;
    DocumentBrowse &browse() { return *mBrowse; }

    // The shown note ("TEMP..." while new).
    QString number() const { return mNumber; }
    bool hasHeader() const { return mHasHeader; }
    const HeaderRow &header() const { return mHeader; }
    const PickedParty &party() const { return mParty; }
    QString staffName() const { return mStaffName; }
    const CreditNote::Totals &totals() const { return mTotals; }
    DataSet &lines() { return *mLines; }
    int lineCount();

    // The party a code lookup or a register pick gave: its credit term and
    // discount become the note's.
    void setParty(const PickedParty &party);

    // "Add": a new note under a temporary number, dated `today`.
    void beginAdd(QRandomGenerator &random, const QString &today);
    bool beginEdit();
    // Back to normal mode on the newest number, the stored note reloaded.
    void cancel();

    // Checks and stores the header (numbered on the tax-invoice series
    // when new, the first-number prompt for a new series). Done ends in
    // normal mode on the saved note; otherwise the mode is kept.
    Result save(const HeaderBoxes &boxes, const QString &time);

    // The line editor's "ตกลง" on the shown note.
    Result writeLine(CreditNote::LineRequest request);
    // Deletes the line `autoKey` after its question; a note without lines
    // is told so.
    Result deleteLine(qint64 autoKey);

    // "ฝาก&ต่อ" after its question: the shown note's lines carried into a
    // new note, all or nothing. Done shows the new note.
    Result carryOver(const QString &today, const QString &time);

private:
    bool openList();
    // Shows the messages of a line write or delete; Done when it was saved.
    Result lineOutcome(const CreditNote::Answer &answer);
    void loadCurrent();
    void reopenLines();
    std::optional<QString> askFirstNumber(const QString &proposal);

    SqlConnection &mDb;
    QString mProviderNo;
    SettingsRow mSettings;
    Mode mMode = Mode::Normal;
    std::unique_ptr<DocumentBrowse> mBrowse;
    std::unique_ptr<DataSet> mLines;
    QString mNumber;
    bool mHasHeader = false;
    HeaderRow mHeader;
    PickedParty mParty;
    QString mStaffName;
    CreditNote::Totals mTotals;
    QString mError;
};

// The invoice-line picker: the lines of the tax-invoice series, of one
// number ("ค้นหา") or of every number ("ดูทั้งหมด", `number` empty).
bool openInvoiceLines(DataSet &set, const SqlDialect &dialect, const QString &number);

namespace CreditNoteTexts {
QString carryOverQuestion();
QString lineDeleteQuestion();
QString noLineToEdit();
QString noLineToDelete();
QString notFound(bool english);
} // namespace CreditNoteTexts
