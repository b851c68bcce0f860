#pragma once

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "registers/pickmode.h"
#include "registers/registerdefinition.h"
#include "registers/registerstore.h"

#include <QWidget>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RegisterComboBox;
class RegisterSearchPanel;

// The register window pattern: one record at a time on an entry page with a
// button bar, the rows browsed in code order, a search panel with
// incremental locate, an envelope print and pick mode.
//
// A register derives from this class, builds its labels and entry boxes on
// entryPanel(), hands the boxes over in their Enter order with
// addEntryBox(), and calls finishSetUp() at the end of its constructor. It
// then adds only what differs through the hooks below: defaults of a new
// record, checks before a save, refusals of an edit or a delete, what a
// shown record adds (pictures), the cancel rule and the hand-back. The rest
// (states, button sets, key check, save, delete, cancel, refresh, search,
// the Enter sequence, the exit caption, the envelope, closing) is done here
// once.
//
// The window is top-level, of fixed size and centred on the desktop; it owns
// its connection, opened on `G.ConnString` when created, and frees itself
// when closed.
//
// Components: add `SpeedButton1`, edit `SpeedButton3`, delete
// `SpeedButton4`, refresh `SpeedButton11`, cancel `SpeedButton6`, save
// `Button8`, envelope `SpeedButton9`, exit `SpeedButton2`, navigator
// `DBNavigator1` (`NavFirst`, `NavPrior`, `NavNext`, `NavLast`), search `BitBtn1`,
// help picture `Image3`, pages `RefSheet` with the register page `TabSheet1`.
class RegisterWindow : public QWidget
{
    Q_OBJECT
public:
    enum class EntryState
    {
        Normal,
        Add,
        Edit
    };

    ~RegisterWindow() override;

    EntryState entryState() const { return mState; }
    // "normal", "add" or "edit".
    QString entryStateText() const;
    // Opened in pick mode and not cancelled: closing hands the row back.
    bool handsBackOnClose() const { return mPick.active(); }
    DataSet &browseSet() { return mBrowse; }

protected:
    RegisterWindow(RegisterDefinition definition, PickLink pick, QWidget *parent);

    // --- building, for the derived constructor ---
    QWidget *entryPanel() const { return mEntryPanel; }
    QStackedWidget *sheet() const { return mSheet; }
    // The boxes in Enter order: QLineEdit, RegisterComboBox or
    // QPlainTextEdit, each showing and writing `column`. A box outside the
    // sequence (a hidden one) is shown and written but Enter never reaches
    // it.
    void addEntryBox(const QString &column, QWidget *box, bool inSequence = true);
    // A line edit on the entry panel.
    QLineEdit *newEdit(const QString &name, int maxLength);
    // Lays the boxes out on the entry panel, one row each: label
    // "Label_" + box name, the box, a widget beside it, note "Note_" + box
    // name (empty texts give no label or note). Returns the grid, whose
    // columns from 4 on are free.
    struct FormRow
    {
        QWidget *box;
        QString label;
        QString note;
        QWidget *beside = nullptr;
    };
    using FormRows = std::vector<FormRow>;
    QGridLayout *layOutRows(const FormRows &rows);
    static FormRows joined(std::initializer_list<FormRows> parts);

    // The boxes every person register has, with the names and limits they
    // share: code `DBEdit1` (8), name `DBEdit2` (80), address lines
    // `DBEdit3` and `DBEdit4` (80), province `DBEdit6` (80), postal code
    // `DBEdit11` (5), phone `DBEdit9` (25).
    struct PersonBoxes
    {
        QLineEdit *code, *name, *add1, *add2, *province, *zip, *tel;
    };
    PersonBoxes newPersonBoxes();
    // Their rows from address line 1 to the phone, in Thai.
    static FormRows addressRows(const PersonBoxes &b);
    // Those five boxes in the Enter sequence, writing `prefix` + "add1",
    // "add2", "add4", "zip" and "tel".
    void addAddressEntryBoxes(const PersonBoxes &b, const QString &prefix);
    // Their labels in English.
    void applyEnglishAddressCaptions();
    // Where the focus goes when `box` is entered while browsing, and when
    // its list closes (the credit-term box of the party registers).
    void setFocusSkips(RegisterComboBox *box, QWidget *whileBrowsing, QWidget *afterList);
    // Sets the text of labels and buttons by object name.
    struct NamedText
    {
        const char *name;
        const char *text;
    };
    void setTexts(std::initializer_list<NamedText> texts);
    // The set-up: state "normal", boxes read-only, English captions when
    // the flag is "1", the exit caption, the first record shown.
    void finishSetUp();

    // --- hooks ---
    virtual void ApplyEnglishCaptions() = 0;
    // Defaults of a new record after the boxes were cleared.
    virtual void fillAddDefaults() {}
    // Step 2 of a save: false stops it (the check has told the user why).
    // May change the values written (an empty discount becomes "0").
    virtual bool checkRegister(RegisterValues &values);
    // An edit has begun (boxes writable).
    virtual void editBegun() {}
    // False refuses a delete before it is confirmed.
    virtual bool deleteAllowed() { return true; }
    // The shown record was copied into the boxes.
    virtual void recordShown() {}
    // A new record was inserted or a record updated under `code`.
    virtual void recordSaved(const QString &code) { Q_UNUSED(code); }
    // Cancel, after the state went back to "normal" and before the move to
    // the last record.
    virtual void cancelled() {}
    // Refresh while the register page is shown.
    virtual void refreshRegister();
    // Opening the search panel, before the list is built.
    virtual void searchOpening() {}
    // Closing in pick mode: hand the current row to the opener.
    virtual void handBack(PickLink &pick) = 0;
    // The lookup mode flag of the globals back to "0".
    virtual void clearPickFlag() = 0;
    // The focus left an entry box (not for another window or a popup).
    virtual void boxLeft(QWidget *box) { Q_UNUSED(box); }
    // The entry state changed (boxes and buttons already set).
    virtual void entryStateChanged() {}

    // --- helpers ---
    QString boxText(const QString &column) const;
    void setBoxText(const QString &column, const QString &text);
    QWidget *codeBox() const;
    void ReopenRegister();
    // The register page, without reopening anything.
    void showRegisterPage();
    void ShowRecord();
    RegisterSearchPanel *searchPanel() const { return mSearchPanel; }
    void dropPick() { mPick.drop(); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *SpeedButton1;  // add
    QPushButton *SpeedButton3;  // edit
    QPushButton *SpeedButton4;  // delete
    QPushButton *SpeedButton11; // refresh
    QPushButton *SpeedButton6;  // cancel
    QPushButton *Button8;       // save
    QPushButton *SpeedButton9;  // envelope
    QPushButton *SpeedButton2;  // exit
    QPushButton *BitBtn1;       // search
    QWidget *DBNavigator1;
    QToolButton *Image3; // help picture

private:
    void buildBar();
    QLabel *newLabel(const QString &name, const QString &text);
    // The register page is the page shown (add, cancel, refresh and the
    // envelope work only then).
    bool registerPageShown() const;
    QWidget *entryBox(const QString &column) const;
    // Enter in an entry box moves along the sequence, to save at its end.
    void focusNextAfter(QWidget *box);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton11Click();
    void SpeedButton6Click();
    void Button8Click();
    void SpeedButton9Click();
    void BitBtn1Click();
    void Button4Click();
    void Image3Click();
    void DBEdit1Exit();
    void setEntryState(EntryState state);
    bool IsDuplicateKey(const QString &code);
    void setEntryReadOnly(bool readOnly);
    void UnlockEntryEdits();
    void LockEntryEdits();
    void ClearEntryEdits();
    void SetEditingButtons();
    void SetBrowsingButtons();
    void setNavigatorEnabled(bool enabled);
    RegisterValues collectValues() const;

    RegisterDefinition mDef;
    PickLink mPick;
    SqlConnection mConn;
    DataSet mBrowse;
    DataSet mSearch;
    std::unique_ptr<RegisterStore> mStore;

    EntryState mState = EntryState::Normal;
    QString mOldCode;
    int mSavedPosition = 0;
    bool mInKeyCheck = false;
    bool mClosed = false;

    QStackedWidget *mSheet;
    QWidget *mRegisterPage;
    QStackedWidget *mRegisterStack;
    QWidget *mEntryPanel;
    RegisterSearchPanel *mSearchPanel;
    QWidget *mBar;
    struct EntryBox
    {
        QString column;
        QWidget *box;
        bool inSequence;
        // What the user may type into a line edit; a longer stored value
        // is still shown whole.
        int limit;
    };
    const EntryBox *entry(const QString &column) const;
    std::vector<EntryBox> mBoxes;
    std::map<QWidget *, QWidget *> mSkips;
};
