#pragma once

#include "core/settingsrow.h"
#include "documents/documentcontext.h"
#include "documents/headersave.h"
#include "documents/orderimport.h"
#include "platform/sql/dataset.h"
#include "platform/sql/keyeddataset.h"
#include "registers/pickmode.h"

#include <QString>
#include <memory>
#include <optional>

class QRandomGenerator;

// The work of the order-import window without its screen, on the
// order-import file's connection: the settings row of the installation's
// office, the purchase orders that can be imported (numbers beginning
// "TORD5" for kind 3, "TORD6" for kind 4), the one shown with its supplier,
// staff and lines, and the import of it (start, save, cancel). Messages and
// the first-number prompt go through the message seam.
class OrderImportSession
{
public:
    enum class Mode
    {
        Normal,
        Add
    };
    enum class Activation
    {
        Ready,
        NoOffice, // no settings row of the office: the window closes
        Failed    // a select failed (lastError())
    };

    explicit OrderImportSession(SqlConnection &file);

    // Reads the settings row whose of_no is `branchNo`, resolves the kind
    // with the VAT setting and opens the order list on its last order.
    Activation activate(int requestedKind, const QString &branchNo);
    int kind() const { return mKind; }
    const SettingsRow &settings() const { return mSettings; }
    QString lastError() const { return mError; }
    // The office line the window shows at activation.
    QString officeMessage() const;
    static QString noOfficeMessage();
    QString caption() const;

    Mode mode() const { return mMode; }
    bool first() { return move(&KeyedDataSet::first); }
    bool last() { return move(&KeyedDataSet::last); }
    bool next() { return move(&KeyedDataSet::next); }
    bool prior() { return move(&KeyedDataSet::prior); }
    bool goTo(const QString &number);
    bool refresh();
    bool hasOrder() const { return mHasHeader; }
    // The purchase order's number, or the temporary one during an import.
    QString number() const { return mNumber; }
    QString orderNo() const { return mOrderNo; }
    const HeaderRow &header() const { return mHeader; }
    const PickedParty &party() const { return mParty; }
    QString staffNo() const { return mStaffNo; }
    QString staffName() const { return mStaffName; }
    DataSet &lines() { return mLines; }
    // The staff names for the staff box, in the order the file gives them.
    QStringList staffNames();

    // Starts an import of the order shown under a "TEMP" number.
    bool beginImport(QRandomGenerator &random);
    // Supplier by code during an import; false (after its message) when no
    // supplier has the code, which leaves the supplier empty.
    bool lookupSupplier(const QString &code) { return takeSupplier(code, false); }
    // The same by code or by a name pattern of the party search page.
    bool takeSupplier(const QString &text, bool byName);
    // The party search page's supplier list, ordered by name.
    bool openPartyList();
    KeyedDataSet &partyList() { return mPartyList; }
    // Moves the list to the supplier of that code (any case) or the first
    // name beginning with the text: that row's code or name, or nullopt.
    std::optional<QString> locateParty(const QString &text, bool byName);
    // Back to browsing on the order shown.
    void cancel();

    // The document search: the kind's orders ordered by one field.
    enum class SearchField
    {
        Number,
        Date,
        Name
    };
    static QString searchCaption(SearchField field);
    bool openSearch(SearchField field);
    KeyedDataSet &searchList() { return mSearch; }
    // The first order whose field begins with `text`: that order's field,
    // or nullopt when none does.
    std::optional<QString> locateSearch(const QString &text);
    // Shows the order the search list points at; false when there is none.
    bool takeSearched();

    struct Boxes
    {
        QString date, term, staffName, reference, headerDiscount;
    };
    enum class SaveResult
    {
        Saved,
        Refused,
        Failed
    };
    // Saves the import; the completion message is shown once it is
    // committed, and the list then shows its last order.
    SaveResult save(const Boxes &boxes, const QString &time);
    const OrderImport::Totals &savedTotals() const { return mSaved; }
    QString savedNumber() const { return mSavedNumber; }

private:
    DocumentContext context() const;
    KeyedQuery orderQuery(const QString &column) const;
    bool openList();
    bool move(bool (KeyedDataSet::*step)());
    void loadCurrent();

    SqlConnection &mDb;
    SettingsRow mSettings;
    int mKind = 3;
    Mode mMode = Mode::Normal;
    KeyedDataSet mList;
    KeyedDataSet mSearch;
    KeyedDataSet mPartyList;
    SearchField mSearchField = SearchField::Number;
    DataSet mLines;
    bool mHasHeader = false;
    HeaderRow mHeader;
    QString mNumber, mOrderNo;
    PickedParty mParty;
    QString mStaffNo, mStaffName;
    OrderImport::Totals mSaved;
    QString mSavedNumber;
    QString mError;
};
