#pragma once

#include "documents/documentbrowse.h"
#include "documents/documentcontext.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "documents/sessionsteps.h"
#include "registers/pickmode.h"

#include <QString>
#include <memory>
#include <optional>

class DataSet;
class QRandomGenerator;

// The work of the sales window without its screen: the header mode, the
// document list of the window's kind, the current header with its party,
// staff, lines and totals, and the add, edit, cancel, save, delete and
// transfer of a header. Messages and questions go through the message seam;
// the window shows what the session holds after each call.
class SaleSession
{
public:
    using HeaderMode = SessionSteps::HeaderMode;

    // What the header boxes hold when a save or a recompute reads them.
    struct HeaderBoxes
    {
        QString date, term, staffName, reference, remark;
        QString headerDiscount, earn;
    };

    SaleSession(SqlConnection &db, const QString &providerNo);
    ~SaleSession();

    // The kind a menu request opens with the VAT setting: 1, 3, 7 and 9
    // become their VAT partners 2, 4, 8 and 0 when `haveVat` is "1"; any
    // other request or setting keeps the requested kind.
    static int resolveKind(int requested, const QString &haveVat);

    // Reads the settings row, resolves the kind and opens the document list
    // on its newest document. False when a select failed (the reason is in
    // lastError()).
    bool activate(int requestedKind);
    int kind() const { return mKind; }
    const SettingsRow &settings() const { return mSettings; }
    DocumentContext context() const;
    bool english() const { return mSettings.LANGQUE == QLatin1String("1"); }
    QString lastError() const { return mError; }

    HeaderMode mode() const { return mMode; }
    QString modeWord() const { return SessionSteps::modeWord(mMode); }

    // Browsing: each move loads the document it lands on; false when there
    // is no such document (or in a mode other than normal).
    bool first();
    bool last();
    bool next();
    bool prior();
    bool goTo(const QString &number);
    // Reads the list again and the current document (the refresh button).
    bool refresh();
    bool hasDocuments() const;
    int documentCount();
    DocumentBrowse &browse() { return *mBrowse; }

    // The current document: its number ("TEMP..." while it is new), the
    // header as stored, the party, staff, lines and totals.
    QString number() const { return mNumber; }
    bool hasHeader() const { return mHasHeader; }
    const HeaderRow &header() const { return mHeader; }
    const PickedParty &party() const { return mParty; }
    QString partyEmail() const { return mPartyEmail; }
    QString staffName() const { return mStaffName; }
    const DocumentTotals &totals() const { return mTotals; }
    double points() const { return mPoints; }
    DataSet &lines() { return *mLines; }
    int lineCount();

    // The header boxes' party: a register pick or a code lookup.
    void setParty(const PickedParty &party, const QString &email = {});
    void setStaffName(const QString &name) { mStaffName = name; }

    // Recomputes the totals from the lines as last read (lines()), the
    // header discount and the amount paid as the boxes hold them (an
    // unreadable or negative discount counts as 0).
    const DocumentTotals &recalcTotals(const QString &headerDiscount, const QString &earn);
    // The reward points of a customer: the sum of after_discount of its
    // invoices; 0 when it has none or the select fails.
    double pointsOf(const QString &custNo);

    // "Add": a new document numbered "TEMP" + a random number, dated
    // `today`, staffed by `staffName`; the number shown before is kept for
    // cancel.
    void beginAdd(QRandomGenerator &random, const QString &today, const QString &staffName);
    // "Edit" of the stored header shown.
    bool beginEdit();
    // Back to browsing on the number shown before the add or edit (where it
    // still exists), with the stored document reloaded.
    void cancel();

    using SaveResult = SessionSteps::SaveResult;
    // Checks and stores the header; a new series asks for its first running
    // number. Saved ends in normal mode on the saved document.
    SaveResult save(const HeaderBoxes &boxes, const QString &officeNo, const QString &time);

    // Deletes the document shown after the two questions; a document with
    // lines is refused. The counter row is rebuilt whatever the second
    // answer. True when the header was deleted.
    bool deleteDocument();

    using LineDeleteResult = SessionSteps::LineDeleteResult;
    // Deletes the line `autoKey` after its question.
    LineDeleteResult deleteLine(qint64 autoKey);

    // Turns the partial registration shown into a full registration of the
    // kind 1 or 2 under a new number; the session goes on in that kind.
    bool transfer(const QString &today, const QString &time);

private:
    bool openList();
    bool move(bool (DocumentBrowse::*step)());
    void loadCurrent();
    void clearDocument();
    void reopenLines();
    // A new series needs its first running number: the prompt, with the
    // proposal as default and the answer on cancel; nullopt when the typed
    // text is no usable number (after its messages).
    std::optional<QString> askFirstNumber(const QString &proposal);

    SqlConnection &mDb;
    QString mProviderNo;
    SettingsRow mSettings;
    int mKind = 1;
    HeaderMode mMode = HeaderMode::Normal;
    std::unique_ptr<DocumentBrowse> mBrowse;
    std::unique_ptr<DataSet> mLines;
    QString mNumber;
    QString mBeforeNumber;
    bool mHasHeader = false;
    HeaderRow mHeader;
    PickedParty mParty;
    QString mPartyEmail;
    QString mStaffName;
    DocumentTotals mTotals;
    double mPoints = 0;
    QString mError;
};
