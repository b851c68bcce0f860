#pragma once

#include "documents/documentcontext.h"
#include "documents/documentsearch.h"
#include "documents/partylookup.h"
#include "registers/pickmode.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class KeyedDataSet;
class KeyedDataSetModel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class RadioGroup;
class Report;

// What the sales and purchase windows offer the pages they share.
class PartyPagesHost
{
public:
    virtual ~PartyPagesHost() = default;
    // "normal", "add" or "edit".
    virtual QString headerMode() const = 0;
    // A party was found by its code or taken from the search page: copy it
    // into the header's party fields and boxes (credit term, discount, due
    // date and reference as the window's header rules say).
    virtual void takePartyFromPages(const PickedParty &party, bool fromSearchPage) = 0;
    // The header's party code box: set its text and focus it.
    virtual void setPartyCode(const QString &code) = 0;
    virtual void focusStaffBox() = 0;
    // The document search page chose a number: show that document.
    virtual void goToDocument(const QString &number) = 0;
    // Pages other than the main one hide the toolbar panel.
    virtual void setToolbarShown(bool shown) = 0;
};

// The help, party search, add-party and document search pages of a document
// window, added to the window's page control after its main page.
//
// The party code box of the main page keeps its name `Edit2` in both
// windows; the pages focus it where they hand the user back to it without a
// code to set. Components: help memo `Memo1`, "กลับหน้าหลัก" `Button4`,
// "พิมพ์" `Button2`; party search box `Edit26`, "ค้นหาโดย" `RadioGroup2`,
// party list `DBGrid1`, "ยกเลิก" `Button3`, "ใช้ข้อมูลนี้" `Button7`; the
// add-party boxes named by their column (`CUST_NO` ... `CUST_FAX`, the
// credit-term list `CUST_CRE`), "กลับ / บันทึกเข้าระบบ" `Button5`,
// "กลับ/ไม่บันทึก" `Button9`; document search box `Edit15`, "  ค้นหาโดย  "
// `RadioGroup3`, result grid `DBGrid4`, "กลับ" `Button6`, "ดูทั้งหมด"
// `Button24`, "ดูรายการที่ค้นหา" (purchase window "ดูรายการ") `Button25`.
class PartyPages : public QObject
{
    Q_OBJECT
public:
    using Window = PartyLookup::Window;

    // `pages` holds the main page as its first tab; the four pages are
    // added behind it and the tab bar is hidden (the window's buttons open
    // the pages). The sales window's pages.
    PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind,
               QObject *parent = nullptr);
    // The same for either window: the purchase window differs in a few
    // rules (the "+" code, the party discount of its VAT kinds, the take by
    // the search box, the document search's fields and messages).
    PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind, Window window,
               QObject *parent = nullptr);
    ~PartyPages() override;

    void showMainPage();
    void showHelpPage();
    void showPartySearchPage();
    void showAddPartyPage();
    void showDocumentSearchPage();

    // Enter in the header's party code box: looks the party up by code.
    void lookupPartyCode(const QString &code);

    // "ใช้ข้อมูลนี้": takes the party the search page points at.
    void takeSearchedParty();
    // "กลับ / บันทึกเข้าระบบ": adds the party of the add-party page; true
    // when it was added.
    bool addParty();
    // "กลับ" of the document search page: shows the chosen document.
    void goToSearchedDocument();

    // The help text printed as "พิมพ์" prints it.
    std::unique_ptr<Report> helpReport() const;

    Window window() const { return mWindow; }
    QWidget *helpPage() const { return mHelpPage; }
    QWidget *partySearchPage() const { return mPartyPage; }
    QWidget *addPartyPage() const { return mAddPage; }
    QWidget *documentSearchPage() const { return mDocPage; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHelpPage();
    void buildPartySearchPage();
    void buildAddPartyPage();
    void buildDocumentSearchPage();
    void showPage(QWidget *page);
    void focusPartyCodeBox();
    PickedParty takenParty(const PickedParty &party) const;

    // Party search page.
    bool searchByName() const;
    void locateSearchedParty();
    void copyPartyToSearchBox();
    void showPartyRow();
    // Document search page.
    DocumentSearch::Field searchField() const;
    void chooseSearchField();
    void showAllDocuments();
    void showFoundDocuments();
    void copyDocumentToSearchBox();
    void showDocumentRow();
    void clearAddPartyPage();

    QTabWidget *mPages;
    PartyPagesHost &mHost;
    DocumentContext mCtx;
    int mKind;
    Window mWindow = Window::Sales;

    QWidget *mHelpPage = nullptr;
    QPlainTextEdit *mMemo = nullptr;

    QWidget *mPartyPage = nullptr;
    KeyedDataSet *mPartyList = nullptr;
    KeyedDataSetModel *mPartyModel = nullptr;
    QLineEdit *mPartySeek = nullptr;
    RadioGroup *mPartyBy = nullptr;
    QTableView *mPartyGrid = nullptr;
    QPushButton *mUseParty = nullptr;

    QWidget *mAddPage = nullptr;
    std::vector<std::pair<QString, QLineEdit *>> mAddBoxes;
    QComboBox *mAddTerm = nullptr;
    QPushButton *mAddSave = nullptr;

    QWidget *mDocPage = nullptr;
    KeyedDataSet *mDocList = nullptr;
    KeyedDataSetModel *mDocModel = nullptr;
    QLineEdit *mDocSeek = nullptr;
    RadioGroup *mDocBy = nullptr;
    QTableView *mDocGrid = nullptr;
    QPushButton *mDocBack = nullptr;
    QPushButton *mDocFound = nullptr;
};
