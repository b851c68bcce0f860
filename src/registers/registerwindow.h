#pragma once

#include "registers/registerdefinition.h"
#include "registers/registersession.h"

#include <QWidget>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class EnterSequence;
class HelpPicture;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RegisterComboBox;
class RegisterSearchPanel;

// The register window pattern: one record at a time on an entry page with a
// button bar, the rows browsed in code order, a search panel with
// incremental locate.
//
// The work is done by a RegisterSession (no widget: states, key check, save
// with re-locate, delete, cancel, refresh, search); this class binds the
// widgets to it. A register derives from this class (the person registers
// through PartyRegisterWindow), builds its labels and entry boxes on
// entryPanel(), hands the boxes over in their Enter order with
// addEntryBox(), and calls finishSetUp() at the end of its constructor. It
// then adds only what differs through the hooks below.
//
// The definition chooses a top-level window of fixed size, centred on the
// desktop, or a child for the main window's MDI area. Either frees itself
// when closed; its session owns its connection, opened on `G.ConnString`.
//
// Components: add `SpeedButton1`, edit `SpeedButton3`, delete
// `SpeedButton4`, refresh `SpeedButton11`, cancel `SpeedButton6`, save
// `Button8`, exit `SpeedButton2`, navigator `DBNavigator1` (`NavFirst`,
// `NavPrior`, `NavNext`, `NavLast`), search `BitBtn1`, help picture
// `Image3`, pages `RefSheet` with the register page `TabSheet1`.
class RegisterWindow : public QWidget
{
    Q_OBJECT
public:
    using EntryState = RegisterSession::EntryState;

    ~RegisterWindow() override;

    EntryState entryState() const { return mSession->state(); }
    // "normal", "add" or "edit".
    QString entryStateText() const { return mSession->stateText(); }
    KeyedDataSet &browseSet() { return mSession->browse(); }
    RegisterSession &session() { return *mSession; }

protected:
    RegisterWindow(std::unique_ptr<RegisterSession> session, QWidget *parent);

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
    // A button of the bar, after save, that works on the record shown: it
    // works while browsing on the register page, never while a record is
    // added or edited or the search panel covers the record.
    QPushButton *addRecordButton(const char *name, const QString &caption);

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
    // The bar in English, before ApplyEnglishCaptions.
    virtual void applyEnglishBarCaptions();
    virtual QString exitCaption() const;
    // An add has begun (boxes writable, cleared and given their defaults).
    virtual void addBegun() {}
    // An edit has begun (boxes writable).
    virtual void editBegun() {}
    // The shown record was copied into the boxes.
    virtual void recordShown() {}
    // A new record was inserted or a record updated under `code`.
    virtual void recordSaved(const QString &code) { Q_UNUSED(code); }
    // Cancel, after the state went back to "normal" and the last record
    // was shown.
    virtual void cancelled() {}
    // Opening the search panel, before the list is built.
    virtual void searchOpening() {}
    // The search panel was shown or hidden.
    virtual void searchShown(bool shown) { Q_UNUSED(shown); }
    // The focus left an entry box (not for another window or a popup).
    virtual void boxLeft(QWidget *box) { Q_UNUSED(box); }
    // The entry state changed (boxes and buttons already set).
    virtual void entryStateChanged() {}

    // --- helpers ---
    QString boxText(const QString &column) const;
    void setBoxText(const QString &column, const QString &text);
    QWidget *codeBox() const;
    // The register page, without reopening anything.
    void showRegisterPage();
    void ShowRecord();
    RegisterSearchPanel *searchPanel() const { return mSearchPanel; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *SpeedButton1;  // add
    QPushButton *SpeedButton3;  // edit
    QPushButton *SpeedButton4;  // delete
    QPushButton *SpeedButton11; // refresh
    QPushButton *SpeedButton6;  // cancel
    QPushButton *Button8;       // save
    QPushButton *SpeedButton2;  // exit
    QPushButton *BitBtn1;       // search
    QWidget *DBNavigator1;
    HelpPicture *Image3;

private:
    void buildBar();
    QLabel *newLabel(const QString &name, const QString &text);
    // The register page is the page shown (add, cancel, refresh and the
    // record buttons work only then).
    bool registerPageShown() const;
    QWidget *entryBox(const QString &column) const;
    // Enter in an entry box moves along the sequence, to save at its end.
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton11Click();
    void SpeedButton6Click();
    void Button8Click();
    void BitBtn1Click();
    void Button4Click();
    void Image3Click();
    void DBEdit1Exit();
    void setCodeBoxFixed(bool fixed);
    void setEntryReadOnly(bool readOnly);
    void UnlockEntryEdits();
    void LockEntryEdits();
    void ClearEntryEdits();
    void SetEditingButtons();
    void SetBrowsingButtons();
    void setNavigatorEnabled(bool enabled);
    void setRecordButtonsEnabled(bool enabled);
    RegisterValues collectValues() const;
    void showValues(const RegisterValues &values);

    // A child of the window, made so after its widgets: it outlives them.
    RegisterSession *mSession;
    const RegisterDefinition &mDef;
    bool mInKeyCheck = false;

    QStackedWidget *mSheet;
    QWidget *mRegisterPage;
    QStackedWidget *mRegisterStack;
    QWidget *mEntryPanel;
    RegisterSearchPanel *mSearchPanel;
    QWidget *mBar;
    QHBoxLayout *mBarLayout = nullptr;
    std::vector<QPushButton *> mRecordButtons;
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
    EnterSequence *mEnter = nullptr;
};
