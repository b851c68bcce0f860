/*
 * Adds the help, party search, add-party and document search pages to a document window's tab
 * widget and runs them. Buttons and the Enter key, caught in eventFilter, move a keyed list or
 * read a party through PartyLookup, and the result goes back to the window through PartyPagesHost.
 * Each search page has its own list, whose current row, grid selection and search box are kept in
 * step. showPage hides the toolbar and showMainPage brings it back, so every way out of a page has
 * to pass through showMainPage. The window's own page must be the tab at index 0.
 */
#include "documents/partypages.h"

#include "core/creditterm.h"
#include "documents/helptextreport.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "platform/sql/keyeddataset.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "registers/listgrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *newButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLineEdit *newBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The add-party page's boxes in their Enter order, the credit-term list
// between the group and the first address line.
struct AddBox
{
    const char *column;
    const char *thai;
    const char *english;
};
// cust_no must stay first: the page limits the length of the first box, puts the cursor there when
// it opens and returns there when a code is refused.
constexpr AddBox kBeforeTerm[] = {{"cust_no", "รหัส", "Code"},
                                  {"cust_name", "ชื่อ", "Name"},
                                  {"cust_card", "เลขบัตร/เลขผู้เสียภาษี", "Id card"},
                                  {"cust_birth", "วันเกิด", "Birth date"},
                                  {"cust_group", "กลุ่ม", "Group"}};
// The first entry is the box the cursor goes to once a credit term is chosen, so the address line
// has to stay at the head of this table.
constexpr AddBox kAfterTerm[] = {{"cust_add1", "ที่อยู่", "Address"},    {"cust_add2", "ที่อยู่ (ต่อ)", "Address 2"},
                                 {"cust_add4", "จังหวัด", "Province"}, {"cust_zip", "รหัสไปรษณีย์", "Zip"},
                                 {"cust_tel", "โทรศัพท์", "Tel"},      {"cust_fax", "โทรสาร", "Fax"}};

// The grid of a list marks the list's current row.
void followCurrentRow(KeyedDataSet &list, QTableView *grid)
{
    // A position below 0 means the list has no current row; the old selection is then cleared so
    // that the grid does not go on marking a row that is no longer current.
    const int row = list.position();
    if (row < 0) {
        grid->clearSelection();
        return;
    }
    grid->selectRow(row);
    grid->scrollTo(grid->model()->index(row, 0));
}

} // namespace

// Without a window given, the pages follow the rules of the sales window.
PartyPages::PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind,
                       QObject *parent)
    : PartyPages(pages, host, ctx, kind, Window::Sales, parent)
{
}

// The two lists are created before the pages because the page builders bind grid models and
// signals to them. They are children of this object and are deleted with it. Neither is opened
// here: the party list opens when its page is first shown, the document list when a search is run.
PartyPages::PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind,
                       Window window, QObject *parent)
    : QObject(parent), mPages(pages), mHost(host), mCtx(ctx), mKind(kind), mWindow(window),
      mPartyList(new KeyedDataSet(ctx.db, this)), mDocList(new KeyedDataSet(ctx.db, this))
{
    buildHelpPage();
    buildPartySearchPage();
    buildAddPartyPage();
    buildDocumentSearchPage();
    // The pages are reached through the window's buttons only, so that each
    // opens as its button opens it, with the toolbar hidden.
    mPages->tabBar()->hide();
}

PartyPages::~PartyPages() = default;

// ---- building ---------------------------------------------------------------

void PartyPages::buildHelpPage()
{
    mHelpPage = new QWidget;
    mHelpPage->setObjectName(QStringLiteral("TabSheetHelp"));
    mMemo = new QPlainTextEdit(documentHelpText(mWindow == Window::Purchase), mHelpPage);
    mMemo->setObjectName(QStringLiteral("Memo1"));
    QPushButton *back =
        newButton("Button4", lang(QStringLiteral("กลับหน้าหลัก"), QStringLiteral("Back")), mHelpPage);
    QPushButton *print =
        newButton("Button2", lang(QStringLiteral("พิมพ์"), QStringLiteral("Print")), mHelpPage);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(mHelpPage);
    layout->addWidget(mMemo, 1);
    layout->addLayout(buttons);

    connect(back, &QPushButton::clicked, this, &PartyPages::showMainPage);
    connect(print, &QPushButton::clicked, this,
            [this] { runReport(helpReport(), RunMode::Preview, mPages->window()); });
    mPages->addTab(mHelpPage, lang(QStringLiteral("ช่วยเหลือ"), QStringLiteral("Help")));
}

void PartyPages::buildPartySearchPage()
{
    // Decides between vendor and customer in the English captions only; the Thai ones are the same
    // for both.
    const bool supplier = PartyLookup::partySource(mKind) == PickedParty::Source::Supplier;
    mPartyPage = new QWidget;
    mPartyPage->setObjectName(QStringLiteral("TabSheetParty"));
    mPartySeek = newBox(QStringLiteral("Edit26"), mPartyPage);
    mPartyBy = new RadioGroup(
        QStringLiteral("RadioGroup2"), lang(QStringLiteral("ค้นหาโดย"), QStringLiteral(" Search By ")),
        {lang(QStringLiteral("รหัส"), supplier ? QStringLiteral("Vendor Id.") : QStringLiteral("Cust No.")),
         lang(QStringLiteral("ชื่อ"), supplier ? QStringLiteral("Vendor Name") : QStringLiteral("Cust Name"))},
        mPartyPage);
    // Starts on the code. searchByName takes index 1 as the name, so the order of the two captions
    // above carries meaning.
    mPartyBy->setItemIndex(0);
    mPartyModel = new KeyedDataSetModel(mPartyList, this);
    mPartyModel->setColumns(
        {QStringLiteral("cust_no"), QStringLiteral("cust_name")},
        {lang(QStringLiteral("รหัส"), supplier ? QStringLiteral("Vendor Id.") : QStringLiteral("Customer No")),
         lang(QStringLiteral("ชื่อ"),
              supplier ? QStringLiteral("Vendor Name") : QStringLiteral("Customer Name"))});
    mPartyGrid = newListGrid("DBGrid1", mPartyModel, mPartyPage);
    // Section 1 is the name column, which takes the width the code column leaves.
    mPartyGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    mPartyGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QPushButton *cancel =
        newButton("Button3", lang(QStringLiteral("ยกเลิก"), QStringLiteral("Cancel")), mPartyPage);
    mUseParty = newButton("Button7", lang(QStringLiteral("ใช้ข้อมูลนี้"), QStringLiteral("Use Data")), mPartyPage);

    auto *top = new QHBoxLayout;
    top->addWidget(mPartyBy);
    top->addWidget(mPartySeek, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mUseParty);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(mPartyPage);
    layout->addLayout(top);
    layout->addWidget(mPartyGrid, 1);
    layout->addLayout(buttons);

    mPartySeek->installEventFilter(this);
    mPartyGrid->installEventFilter(this);
    // Text typed as a code is no use as a name, nor the other way round, so a change of button
    // empties the box.
    for (int i = 0; i < mPartyBy->count(); ++i)
        connect(mPartyBy->button(i), &QRadioButton::clicked, this, [this] {
            mPartySeek->clear();
            mPartySeek->setFocus();
        });
    // The list must move first: copyPartyToSearchBox reads the list's current record, not the row
    // clicked in the grid.
    connect(mPartyGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mPartyList->moveToRow(i.row());
        copyPartyToSearchBox();
    });
    // Keeps the grid on the row the list moves to when the move comes from the search box and not
    // from a click.
    connect(mPartyList, &KeyedDataSet::currentChanged, this, &PartyPages::showPartyRow);
    connect(cancel, &QPushButton::clicked, this, [this] {
        showMainPage();
        focusPartyCodeBox();
    });
    connect(mUseParty, &QPushButton::clicked, this, &PartyPages::takeSearchedParty);
    new EnterSequence(mPartyPage);
    mPages->addTab(mPartyPage, lang(QStringLiteral("ค้นหา"), QStringLiteral("Search")));
}

void PartyPages::buildAddPartyPage()
{
    mAddPage = new QWidget;
    mAddPage->setObjectName(QStringLiteral("TabSheetAddParty"));
    auto *form = new QFormLayout;
    auto *sequence = new EnterSequence(mAddPage);
    const auto addBox = [&](const AddBox &b) {
        const QString column = QString::fromLatin1(b.column);
        // The widget is named in capitals, but the box is kept under the column name in small
        // letters, which is the key addParty saves by: the box CUST_NO fills cust_no.
        QLineEdit *box = newBox(column.toUpper(), mAddPage);
        form->addRow(lang(QString::fromUtf8(b.thai), QString::fromLatin1(b.english)), box);
        mAddBoxes.emplace_back(column, box);
        sequence->append(box);
    };
    for (const AddBox &b : kBeforeTerm)
        addBox(b);
    // The term list is not among mAddBoxes, so clearing and saving the page each have to deal with
    // it separately.
    mAddTerm = new QComboBox(mAddPage);
    mAddTerm->setObjectName(QStringLiteral("CUST_CRE"));
    mAddTerm->addItems(creditTermTexts(Language::english()));
    form->addRow(lang(QStringLiteral("เครดิต"), QStringLiteral("Credit")), mAddTerm);
    sequence->append(mAddTerm);
    for (const AddBox &b : kAfterTerm)
        addBox(b);
    // The first box is the code, as kBeforeTerm is added first; it takes at most 10 characters.
    mAddBoxes.front().second->setMaxLength(10);

    mAddSave =
        newButton("Button5", lang(QStringLiteral("กลับ / บันทึกเข้าระบบ"), QStringLiteral("Save")), mAddPage);
    QPushButton *cancel =
        newButton("Button9", lang(QStringLiteral("กลับ/ไม่บันทึก"), QStringLiteral("Cancel")), mAddPage);
    sequence->setEnd(mAddSave);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mAddSave);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(mAddPage);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    // Choosing a term goes on to the first address line.
    QLineEdit *address1 = mAddBoxes.at(std::size(kBeforeTerm)).second;
    // The address box is found by position: the five boxes before the term have indexes 0 to 4, so
    // index 5 is cust_add1. `activated` comes from the user's choice and not from setCurrentIndex,
    // so clearing the page does not move the cursor.
    connect(mAddTerm, &QComboBox::activated, this, [address1] { address1->setFocus(); });
    connect(mAddSave, &QPushButton::clicked, this, &PartyPages::addParty);
    connect(cancel, &QPushButton::clicked, this, [this] {
        clearAddPartyPage();
        showMainPage();
        focusPartyCodeBox();
    });
    mPages->addTab(mAddPage, lang(QStringLiteral("เพิ่มข้อมูล"), QStringLiteral("Add")));
}

void PartyPages::buildDocumentSearchPage()
{
    const bool purchase = mWindow == Window::Purchase;
    mDocPage = new QWidget;
    mDocPage->setObjectName(QStringLiteral("Inv_Seek"));
    mDocSeek = newBox(QStringLiteral("Edit15"), mDocPage);
    // searchField turns the index of the chosen button into a field, so the order here and the
    // mapping there must change together. Index 1 is the date for purchases but the customer for
    // sales.
    const QStringList items =
        purchase ? QStringList{lang(QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No")),
                               lang(QStringLiteral("วันที่"), QStringLiteral("Date")),
                               lang(QStringLiteral("รหัสผู้ขาย"), QStringLiteral("Supplier Name"))}
                 : QStringList{lang(QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No")),
                               lang(QStringLiteral("รหัสลูกค้า"), QStringLiteral("Cust Name")),
                               lang(QStringLiteral("วันที่"), QStringLiteral("Date")),
                               lang(QStringLiteral("เวลา"), QStringLiteral("Time")),
                               lang(QStringLiteral("ยอดรวม"), QStringLiteral("Total"))};
    mDocBy =
        new RadioGroup(QStringLiteral("RadioGroup3"),
                       lang(QStringLiteral("  ค้นหาโดย  "), QStringLiteral(" Search By ")), items, mDocPage);
    mDocBy->setItemIndex(0);

    mDocModel = new KeyedDataSetModel(mDocList, this);
    const QString number = lang(QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No"));
    const QString date = lang(QStringLiteral("วันที่"), QStringLiteral("Date"));
    // The captions follow the columns one to one. inv_no must be readable from the list in both
    // windows, since goToSearchedDocument opens the document by it.
    if (purchase) {
        mDocModel->setColumns(
            {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_no")},
            {number, date, lang(QStringLiteral("ผู้ขาย"), QStringLiteral("Vendor"))});
    } else {
        mDocModel->setColumns({QStringLiteral("inv_no"), QStringLiteral("cust_no"),
                               QStringLiteral("inv_date"), QStringLiteral("inv_time"),
                               QStringLiteral("sum_total")},
                              {number, lang(QStringLiteral("ลูกค้า"), QStringLiteral("Cust No.")), date,
                               lang(QStringLiteral("เวลา"), QStringLiteral("Time")),
                               lang(QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand total"))});
    }
    mDocGrid = newListGrid("DBGrid4", mDocModel, mDocPage);
    mDocGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mDocBack = newButton("Button6", lang(QStringLiteral("กลับ"), QStringLiteral("Exit")), mDocPage);
    QPushButton *all =
        newButton("Button24", lang(QStringLiteral("ดูทั้งหมด"), QStringLiteral("Show All")), mDocPage);
    mDocFound = newButton("Button25",
                          purchase ? lang(QStringLiteral("ดูรายการ"), QStringLiteral("Process"))
                                   : lang(QStringLiteral("ดูรายการที่ค้นหา"), QStringLiteral("Process")),
                          mDocPage);

    auto *top = new QHBoxLayout;
    top->addWidget(mDocBy);
    top->addWidget(mDocSeek, 1);
    top->addWidget(mDocFound);
    top->addWidget(all);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDocBack);
    auto *layout = new QVBoxLayout(mDocPage);
    layout->addLayout(top);
    layout->addWidget(mDocGrid, 1);
    layout->addLayout(buttons);

    mDocSeek->installEventFilter(this);
    mDocGrid->installEventFilter(this);
    for (int i = 0; i < mDocBy->count(); ++i)
        connect(mDocBy->button(i), &QRadioButton::clicked, this, &PartyPages::chooseSearchField);
    // As on the party page, the list moves before its field is copied into the box.
    connect(mDocGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mDocList->moveToRow(i.row());
        copyDocumentToSearchBox();
    });
    connect(mDocList, &KeyedDataSet::currentChanged, this, &PartyPages::showDocumentRow);
    connect(all, &QPushButton::clicked, this, &PartyPages::showAllDocuments);
    connect(mDocFound, &QPushButton::clicked, this, &PartyPages::showFoundDocuments);
    connect(mDocBack, &QPushButton::clicked, this, &PartyPages::goToSearchedDocument);
    new EnterSequence(mDocPage);
    mPages->addTab(mDocPage, lang(QStringLiteral("ค้นหาเอกสาร"), QStringLiteral("Search ...")));
}

// ---- pages ------------------------------------------------------------------

void PartyPages::showPage(QWidget *page)
{
    // The toolbar stays hidden until showMainPage, so its buttons cannot be used while another
    // page covers the document.
    mHost.setToolbarShown(false);
    mPages->setCurrentWidget(page);
}

void PartyPages::showMainPage()
{
    // Index 0 is the window's own page; the pages built here are appended after it.
    mPages->setCurrentIndex(0);
    mHost.setToolbarShown(true);
}

void PartyPages::showHelpPage()
{
    showPage(mHelpPage);
}

void PartyPages::showPartySearchPage()
{
    showPage(mPartyPage);
    // refresh is tried only on an open list. A list that is closed, or whose refresh fails, is
    // opened anew, and the user is warned only when that fails too. The page is already in front
    // by then, so its Cancel button can be reached even without a list.
    if (!mPartyList->isOpen() || !mPartyList->refresh()) {
        if (!mPartyList->open(PartyLookup::searchListQuery(mKind, mCtx.dialect())))
            Messages::warning(mPartyList->lastError());
    }
    mPartySeek->clear();
    mPartySeek->setFocus();
}

void PartyPages::showAddPartyPage()
{
    // Emptied on opening as well as on leaving, so each visit starts with blank boxes whichever
    // way the last one ended.
    clearAddPartyPage();
    showPage(mAddPage);
    mAddBoxes.front().second->setFocus();
}

void PartyPages::showDocumentSearchPage()
{
    showPage(mDocPage);
    // The sales window begins with a text that suits the chosen field; the purchase window begins
    // with an empty box.
    mDocSeek->setText(mWindow == Window::Purchase ? QString()
                                                  : DocumentSearch::prefill(mCtx, mKind, searchField()));
    mDocSeek->setFocus();
}

void PartyPages::focusPartyCodeBox()
{
    // The code box belongs to the window and is found by its object name on page 0. If the page or
    // the box is not there, the focus stays where it is.
    if (QWidget *main = mPages->widget(0)) {
        if (auto *code = main->findChild<QWidget *>(QStringLiteral("Edit2")))
            code->setFocus();
    }
}

// Takes the memo's text at the moment of the call, so changes typed into the memo are printed as
// well.
std::unique_ptr<Report> PartyPages::helpReport() const
{
    return makeHelpTextReport(lang(QStringLiteral("คำแนะนำการใช้งาน"), QStringLiteral("Help")),
                              mMemo->toPlainText());
}

// ---- the party --------------------------------------------------------------

PickedParty PartyPages::takenParty(const PickedParty &party) const
{
    // Both ways of taking a party pass through here, which keeps the discount rule the same for a
    // typed code and a searched one. For example, a discount of 5 becomes 0 in the purchase window
    // for kind 4 and stays 5 for kind 3. The caller's party is left as it was.
    PickedParty p = party;
    PartyLookup::applyDiscountRule(p, mWindow, mKind);
    return p;
}

void PartyPages::lookupPartyCode(const QString &code)
{
    // Nothing is looked up for an empty code or while the header is in its "normal" mode, so no
    // message appears and the party shown does not change.
    if (code.isEmpty() || mHost.headerMode() == QLatin1String("normal"))
        return;
    // New parties come from the register or the add-party page.
    if (mWindow == Window::Purchase && code == QLatin1String("+"))
        return;
    const PartyLookup::Read read = PartyLookup::byCode(mCtx.db, mKind, code);
    if (read.failed) {
        // The code may well exist: keep it for another try.
        Messages::warning(PartyLookup::readFailedMessage(read));
        mHost.setPartyCode(code);
        return;
    }
    // The select worked and found nothing, so the code is wrong and is cleared, unlike after a
    // failed read.
    if (!read.party) {
        Messages::warning(PartyLookup::notFoundMessage());
        mHost.setPartyCode(QString());
        return;
    }
    // The second argument is false for a typed code and true from takeSearchedParty, which lets
    // the host tell the two ways apart.
    mHost.takePartyFromPages(takenParty(*read.party), false);
    mHost.focusStaffBox();
}

// With no button chosen the index is not 1 either, so the search then goes by code.
bool PartyPages::searchByName() const
{
    return mPartyBy->itemIndex() == 1;
}

void PartyPages::locateSearchedParty()
{
    // Without a match the text and the focus stay, so that the user can go on typing. With one,
    // the box gets the stored value: typing ab01 may find AB01, and AB01 is then what the purchase
    // window looks up.
    if (!PartyLookup::locateInList(*mPartyList, searchByName(), mPartySeek->text()))
        return;
    copyPartyToSearchBox();
    mUseParty->setFocus();
}

void PartyPages::copyPartyToSearchBox()
{
    mPartySeek->setText(
        mPartyList->text(searchByName() ? QStringLiteral("cust_name") : QStringLiteral("cust_no")));
}

void PartyPages::showPartyRow()
{
    followCurrentRow(*mPartyList, mPartyGrid);
}

void PartyPages::takeSearchedParty()
{
    PartyLookup::Read read;
    if (mWindow == Window::Purchase) {
        // The purchase window takes what the search box holds.
        const QString text = mPartySeek->text();
        read = searchByName() ? PartyLookup::byName(mCtx.db, mCtx.dialect(), mKind, text)
                              : PartyLookup::byCode(mCtx.db, mKind, text);
    } else if (mPartyList->hasRecord()) {
        // The sales window ignores the search box and reads the list's current row again by its
        // code. Without a current row `read` keeps its initial state, no party and no failure,
        // which ends in the not-found message below.
        read = PartyLookup::byCode(mCtx.db, mKind, mPartyList->text(QStringLiteral("cust_no")));
    }
    // The main page comes back before the outcome is known, because the message, the code box and
    // the staff box all belong to it.
    showMainPage();
    if (!read.party) {
        Messages::warning(read.failed ? PartyLookup::readFailedMessage(read)
                                      : PartyLookup::notFoundMessage());
        mHost.setPartyCode(QString());
        return;
    }
    mHost.takePartyFromPages(takenParty(*read.party), true);
    mHost.focusStaffBox();
}

void PartyPages::clearAddPartyPage()
{
    for (auto &[column, box] : mAddBoxes)
        box->clear();
    // Index -1 leaves no term chosen. Saved like that, the term text is empty and
    // PartyLookup::addParty puts in the first term of the language.
    mAddTerm->setCurrentIndex(-1);
}

bool PartyPages::addParty()
{
    RegisterValues values;
    // Every box is sent, empty ones too, so the defaults in PartyLookup::addParty do not replace a
    // column that has a box here.
    for (const auto &[column, box] : mAddBoxes)
        values.insert(column, box->text());
    values.insert(QStringLiteral("cust_cre"), mAddTerm->currentText());
    const PartyLookup::AddAnswer answer = PartyLookup::addParty(mCtx.db, mKind, values);
    if (answer.outcome != PartyLookup::AddOutcome::Added) {
        Messages::warning(answer.message);
        // A bad term leads to the term list; an empty or taken code, and a failed save, lead to
        // the code box. The page keeps its contents for another try.
        QWidget *box = answer.outcome == PartyLookup::AddOutcome::BadTerm ? static_cast<QWidget *>(mAddTerm)
                                                                          : mAddBoxes.front().second;
        box->setFocus();
        return false;
    }
    // The code is read from `values` because the boxes are about to be emptied.
    const QString code = values.value(QStringLiteral("cust_no"));
    clearAddPartyPage();
    // A list that was never opened needs no refresh: showPartySearchPage opens it and reads the
    // new party then.
    if (mPartyList->isOpen())
        mPartyList->refresh();
    showMainPage();
    // Enter in the code box then looks the new party up.
    mHost.setPartyCode(code);
    return true;
}

// ---- documents --------------------------------------------------------------

DocumentSearch::Field PartyPages::searchField() const
{
    // No chosen button gives -1, which counts as the first item, the document number.
    const int item = std::max(0, mDocBy->itemIndex());
    if (mWindow == Window::Purchase) {
        static constexpr DocumentSearch::Field fields[] = {
            DocumentSearch::Field::Number, DocumentSearch::Field::Date, DocumentSearch::Field::Customer};
        // The three entries follow the three purchase buttons; a higher index is held at the last
        // one, the supplier.
        return fields[std::min(item, 2)];
    }
    // The cast needs the values of DocumentSearch::Field to follow the order of the five sales
    // buttons: number, customer, date, time, total.
    return DocumentSearch::Field(item);
}

void PartyPages::chooseSearchField()
{
    // The text left from the former field is replaced in the same way as when the page opens.
    mDocSeek->setText(mWindow == Window::Purchase ? QString()
                                                  : DocumentSearch::prefill(mCtx, mKind, searchField()));
    mDocSeek->setFocus();
}

void PartyPages::showAllDocuments()
{
    // On failure the focus stays where it was, so the user does not land in a grid that could not
    // be filled.
    if (!DocumentSearch::showAll(*mDocList, mCtx, mKind, searchField())) {
        Messages::warning(mDocList->lastError());
        return;
    }
    mDocGrid->setFocus();
}

void PartyPages::showFoundDocuments()
{
    const DocumentSearch::Found found =
        DocumentSearch::showFound(*mDocList, mCtx, mKind, searchField(), mDocSeek->text());
    for (DocMessage m : found.messages)
        Messages::warning(docMessageText(m));
    // Messages about the search come before the test of `ok`: they send the user back to the box,
    // and the list's own error is not shown on top of them.
    if (!found.messages.empty()) {
        mDocSeek->setFocus();
        return;
    }
    if (!found.ok) {
        Messages::warning(mDocList->lastError());
        return;
    }
    // The purchase window goes to the grid to pick a row; the sales window goes straight to the
    // button that opens the list's current document.
    if (mWindow == Window::Purchase)
        mDocGrid->setFocus();
    else
        mDocBack->setFocus();
}

void PartyPages::copyDocumentToSearchBox()
{
    // Copies the field being searched by, so the box holds a date when searching by date and a
    // number when searching by number.
    mDocSeek->setText(mDocList->text(DocumentSearch::columnOf(searchField())));
}

void PartyPages::showDocumentRow()
{
    followCurrentRow(*mDocList, mDocGrid);
}

void PartyPages::goToSearchedDocument()
{
    // The list stays closed until a search has been run, so isOpen is asked before hasRecord. The
    // number is taken here, before the page changes and the host moves to the document.
    const bool chosen = mDocList->isOpen() && mDocList->hasRecord();
    const QString number = chosen ? mDocList->text(QStringLiteral("inv_no")) : QString();
    // "กลับ" is the page's only way back, so it goes back either way.
    showMainPage();
    if (!chosen) {
        Messages::warning(mWindow == Window::Purchase
                              ? lang(QStringLiteral("ไม่พบรายการที่ค้นหา...."), QStringLiteral("Not Found..."))
                              : docMessageText(DocMessage::NoSearchData));
        return;
    }
    mHost.goToDocument(number);
}

bool PartyPages::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter is handled here. Returning true below keeps the key from the widget itself, which
    // would otherwise act on it after the focus has moved.
    if (!isEnterKey(event))
        return QObject::eventFilter(watched, event);
    if (watched == mPartySeek) {
        locateSearchedParty();
        return true;
    }
    // Enter in the grid copies the list's current row into the box before going to the button,
    // because the purchase window takes the party from the box.
    if (watched == mPartyGrid) {
        copyPartyToSearchBox();
        mUseParty->setFocus();
        return true;
    }
    if (watched == mDocSeek) {
        // In the purchase window Enter runs the search at once; in the sales window it only moves
        // on to the button that runs it.
        if (mWindow == Window::Purchase)
            showFoundDocuments();
        mDocFound->setFocus();
        return true;
    }
    // The button reached here opens the list's current document, so Enter in the grid chooses a
    // row without opening it yet.
    if (watched == mDocGrid) {
        copyDocumentToSearchBox();
        mDocBack->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
