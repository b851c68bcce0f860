#pragma once

#include "documents/documentcontext.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "documents/sessionsteps.h"
#include "registers/pickmode.h"

#include <QString>
#include <memory>

class DataSet;
class QRandomGenerator;

// The work of the purchase window without its screen: purchases and
// expenses (kinds 3/4) and purchase orders (5/6). The window shows one
// document at a time, the one at a 0-based place among the kind's numbers;
// the session holds that place, the count, the header mode, the current
// header with its supplier, staff, lines and totals, and the add, edit,
// cancel, save and delete of a header and the delete of a line. Messages and
// questions go through the message seam.
class InstockSession
{
public:
    using HeaderMode = SessionSteps::HeaderMode;

    // What the header boxes hold when a save reads them.
    struct HeaderBoxes
    {
        QString date, term, staffName, reference, headerDiscount;
    };

    // Which navigation buttons are enabled: "<", ">", "[<", ">]".
    struct Navigation
    {
        bool prior = false, next = false, first = false, last = false;
        friend bool operator==(const Navigation &, const Navigation &) = default;
    };

    InstockSession(SqlConnection &db, const QString &providerNo);
    ~InstockSession();

    // A requested 3 becomes 3 or 4, a requested 5 becomes 5 or 6, by
    // `haveVat` "0" or "1"; any other request or setting keeps the request.
    static int resolveKind(int requested, const QString &haveVat);

    // Reads the settings row, resolves the kind, counts its documents and
    // shows the newest. False when a select failed (lastError()).
    bool activate(int requestedKind);
    int kind() const { return mKind; }
    const SettingsRow &settings() const { return mSettings; }
    DocumentContext context() const;
    bool english() const { return mSettings.LANGQUE == QLatin1String("1"); }
    QString lastError() const { return mError; }

    HeaderMode mode() const { return mMode; }
    QString modeWord() const { return SessionSteps::modeWord(mMode); }

    // The place shown and the kind's count.
    int position() const { return mPosition; }
    int count() const { return mCount; }
    const Navigation &navigation() const { return mNavigation; }
    // "<", ">", "[<", ">]" and "Refresh"; each shows the document it lands
    // on. Nothing moves outside browsing.
    void prior();
    void next();
    void first();
    void last();
    void refresh();
    // Shows the document numbered `number` (a searched one) and takes its place.
    bool goTo(const QString &number);

    QString number() const { return mNumber; }
    bool hasHeader() const { return mHasHeader; }
    const HeaderRow &header() const { return mHeader; }
    const PickedParty &party() const { return mParty; }
    QString staffName() const { return mStaffName; }
    const DocumentTotals &totals() const { return mTotals; }
    DataSet &lines() { return *mLines; }
    int lineCount();
    void reloadLines();

    void setParty(const PickedParty &party) { mParty = party; }
    void setStaffName(const QString &name) { mStaffName = name; }

    // The totals of the lines as last read with the header discount box (an
    // unreadable or negative one counts as 0; the VAT kinds use none).
    const DocumentTotals &recalcTotals(const QString &headerDiscount);

    // "Add": a new, empty document numbered "TEMP" + a random number, dated
    // `today`, staffed by `staffName`, placed after the last one.
    void beginAdd(QRandomGenerator &random, const QString &today, const QString &staffName);
    bool beginEdit();
    // Back to browsing: an add returns to the place and count before it.
    void cancel();

    using SaveResult = SessionSteps::SaveResult;
    SaveResult save(const HeaderBoxes &boxes, const QString &officeNo, const QString &time);

    // The two questions, the refusal while lines exist and the counter
    // rebuild whatever the second answer; true when deleted.
    bool deleteDocument();

    using LineDeleteResult = SessionSteps::LineDeleteResult;
    LineDeleteResult deleteLine(qint64 autoKey);

private:
    QString headerTable() const;
    QString head() const;
    bool recount();
    // Shows the document at `position` (clamped to the count).
    void show(int position);
    void loadNumber(const QString &number);
    void clearDocument();
    void enableEnds();

    SqlConnection &mDb;
    QString mProviderNo;
    SettingsRow mSettings;
    int mKind = 3;
    HeaderMode mMode = HeaderMode::Normal;
    int mPosition = 0;
    int mCount = 0;
    int mBeforePosition = 0;
    Navigation mNavigation;
    std::unique_ptr<DataSet> mLines;
    QString mNumber;
    bool mHasHeader = false;
    HeaderRow mHeader;
    PickedParty mParty;
    QString mStaffName;
    DocumentTotals mTotals;
    QString mError;
};

// The toolbar of the purchase window as data. Its print rules follow the
// window's own kind, never the kind another document window last set.
struct InstockToolbar
{
    bool addOn = true, editOn = true, deleteOn = true, exitOn = true, searchOn = true;
    bool printOn = true;                    // SpeedButton9
    bool discardOn = false, saveOn = false; // SpeedButton6, Button88
    bool partySearchOn = false;             // Button10, Button26
    bool lineButtonsShown = true;           // BitBtn1..3 and their panel
    bool navigationOn = true;               // "<", ">", "[<", ">]", "Refresh"

    friend bool operator==(const InstockToolbar &, const InstockToolbar &) = default;
};
// The browse state of the activation, and states 1 (add or edit), 4 (after
// a cancel or delete: printing only the orders, 5 and 6) and 5 (after a
// save: printing every kind). Back from 1, the line buttons, navigation
// and party searches return as in browsing.
InstockToolbar instockToolbar(int state, int kind);

// The purchase window's own texts.
namespace InstockTexts {
// A save without a supplier.
QString supplierMissing();
} // namespace InstockTexts
