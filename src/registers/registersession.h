#pragma once

#include "platform/sql/keyeddataset.h"
#include "platform/sql/sqlconnection.h"
#include "registers/registerdefinition.h"
#include "registers/registerstore.h"

#include <QObject>
#include <memory>

// The work of a register without its window: the entry state, the rows
// browsed by code, the search list, the key check, the save with its
// re-locate, delete, cancel and refresh. Messages go through the message
// seam; what is left for a window is to show the boxes and move the focus,
// which the results below tell it.
//
// Every move is by key in SQL (see KeyedDataSet), so a register of 100,000
// rows costs what a register of ten does.
class RegisterSession : public QObject
{
    Q_OBJECT
public:
    enum class EntryState
    {
        Normal,
        Add,
        Edit
    };
    enum class SaveResult
    {
        Saved,
        NotEditing,
        // The code is empty; the code box takes the focus.
        EmptyCode,
        // A check of the register refused it; refusedColumn() takes the focus.
        Refused,
        // The code belongs to another row; the code box takes the focus and
        // save waits for another code.
        Duplicate,
        // The server refused the write; the state is kept.
        Failed,
        // Another desk changed the row since the edit began: nothing was
        // written, the stored row is shown, and the state is back to
        // "normal". (A row another desk deleted is Failed: the typed values
        // stay, to be added again or cancelled.)
        Changed
    };
    enum class KeyCheck
    {
        NotChecked,
        Free,
        Taken
    };

    RegisterSession(RegisterDefinition definition, const SqlDialect &dialect, QObject *parent = nullptr);
    ~RegisterSession() override;

    // Connects and shows the first row; false with the reason shown.
    bool open(const QString &connString);
    // Ends the session: closes its rows and its connection. Once only.
    virtual void close();
    bool isClosed() const { return mClosed; }

    const RegisterDefinition &definition() const { return mDef; }
    SqlConnection &connection() { return mConn; }
    KeyedDataSet &browse() { return mBrowse; }
    KeyedDataSet &searchList() { return mSearch; }
    const QString &codeColumn() const { return mDef.table.codeColumn(); }

    EntryState state() const { return mState; }
    // "normal", "add" or "edit".
    QString stateText() const;
    bool hasRecord() const { return mBrowse.hasRecord(); }
    // The text a box of `column` shows for the current row.
    QString shownText(const QString &column) const;

    // A new record: its starting values (the register's defaults).
    RegisterValues beginAdd();
    // An edit of the shown record; false without one. Of the fixed code
    // (the walk-in customer) its message is shown and codeFixed() holds.
    bool beginEdit();
    bool codeFixed() const { return mCodeFixed; }
    const QString &oldCode() const { return mOldCode; }
    // The key check of the code box when it is left: a code another row
    // holds is Taken (its message shown); the edited row's own code is Free.
    KeyCheck checkCode(const QString &code);
    // `values` holds the text of every written column's box; a check may
    // change them (an empty discount becomes "0"). After a save the saved
    // row is current, located by key.
    SaveResult save(RegisterValues &values);
    const QString &refusedColumn() const { return mRefusedColumn; }
    // Why the last save or delete failed.
    SqlFailure lastFailure() const { return mStore->failure(); }
    // Back to browsing, on the last row, after its message.
    void cancel();
    // Asks, then deletes the shown row and shows the last; false when
    // nothing was deleted (no row, refused, answered No, or failed: the
    // refusal and the failure shown).
    bool removeShown();
    bool refresh();

    // The search panel: the list ordered by search choice `choice`, located
    // as the search text is typed; back shows its row in the browse rows.
    void beginSearch();
    bool openSearchList(int choice);
    bool searchFor(int choice, const QString &text);
    QString searchCode() const;
    void endSearch();
    bool searching() const { return mSearching; }

signals:
    void stateChanged();

protected:
    // Step 1 of a save, before the empty-code test: false stops it as
    // checkValues() does (the product register checks its code and its tax
    // rate before anything else).
    virtual bool checkFirst(RegisterValues &values)
    {
        Q_UNUSED(values);
        return true;
    }
    // Step 2 of a save: false stops it, after the check has told the user
    // why and named the column at fault with refuse().
    virtual bool checkValues(RegisterValues &values);
    virtual RegisterValues addDefaults() const { return mDef.addDefaults; }
    // Cancel, after the state went back to "normal" and before the move to
    // the last record.
    virtual void cancelled() {}
    void refuse(const QString &column) { mRefusedColumn = column; }

private:
    void setState(EntryState state);
    bool isTaken(const QString &code);

    RegisterDefinition mDef;
    SqlDialect mDialect;
    SqlConnection mConn;
    KeyedDataSet mBrowse;
    KeyedDataSet mSearch;
    std::unique_ptr<RegisterStore> mStore;
    EntryState mState = EntryState::Normal;
    QString mOldCode;
    // The edited row as it was shown when the edit began.
    RowVersion mRead;
    QString mRefusedColumn;
    bool mCodeFixed = false;
    bool mSearching = false;
    bool mClosed = false;
};
