/*
 * Browses orders held by an OrderImportSession and turns the one on screen into an import whose
 * header can be edited, then saved or cancelled. The constructor only builds widgets. The first
 * show opens the local database, activates the session and fills the boxes. The session owns the
 * data and the mode, so handlers ask it to act and then re-read it through showOrder or showParty.
 * Mode Add is the import state, and setHeaderEditable and applyToolbar must follow each change of
 * mode. Two hidden pages, order search and supplier choice, take the toolbar away and return
 * through backToMainPage.
 */
#include "documents/cmove_order.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "platform/local/localfiles.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/money/moneyvalue.h"
#include "platform/sql/datasetmodel.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/sql/sqliteextension.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shared by the price columns of the line grid and the four total labels, so that amounts look the
// same in both places.
const QString moneyMask = QStringLiteral("##,###,##0.00");

// A maxLength of 0 means no limit of its own: the box then keeps Qt's default length.
QLineEdit *box(const char *name, QWidget *parent, int maxLength = 0)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

QLabel *label(const char *name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A grid of whole rows that nothing edits.
QTableView *readOnlyGrid(const char *name, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

} // namespace

Tmove_order::Tmove_order(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("move_order"));
    setWindowTitle(QStringLiteral("  นำเข้าข้อมูลจากใบสั่งซื้อ"));
    // Must come before build(), which hands the session's line, search and party lists to the grid
    // models. The file itself is still closed here; activate() opens it on the first show.
    mSession = std::make_unique<OrderImportSession>(mFile);
    build();
    move(2, 1);
}

// Clears the open flag for a window destroyed without a close event. A window that never activated
// leaves the flag alone, since it never set it.
Tmove_order::~Tmove_order()
{
    if (mActivated)
        G.MoveOrderOpen = false;
}

// Creates all widgets and connections once, while no data is loaded. Whatever depends on the
// document kind, the staff list or an order waits for activate().
void Tmove_order::build()
{
    auto *top = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *bar = new QHBoxLayout(Panel2);
    First = namedButton("First", QStringLiteral("|<"), Panel2);
    Prior = namedButton("Prior", QStringLiteral("<"), Panel2);
    Next = namedButton("Next", QStringLiteral(">"), Panel2);
    Last = namedButton("Last", QStringLiteral(">|"), Panel2);
    Refresh = namedButton("Refresh", QStringLiteral("↻"), Panel2);
    SpeedButton5 = namedButton("SpeedButton5", QStringLiteral("ค้นหา"), Panel2);
    SpeedButton5->setToolTip(QStringLiteral("ค้นหา"));
    Button11 = namedButton("Button11", QStringLiteral("ดำเนินการนำเข้าข้อมูลจากใบสั่งซื้อ"), Panel2);
    SpeedButton6 = namedButton("SpeedButton6", QStringLiteral("ไ&ม่บันทึก"), Panel2);
    Button88 = namedButton("Button88", QStringLiteral("บัน&ทึก"), Panel2);
    SpeedButton2 = namedButton("SpeedButton2", QStringLiteral("เ&ลิก"), Panel2);
    for (QPushButton *b :
         {First, Prior, Next, Last, Refresh, SpeedButton5, Button11, SpeedButton6, Button88, SpeedButton2})
        bar->addWidget(b);
    bar->addStretch();
    top->addWidget(Panel2);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With the tab bar hidden, only code changes pages, and it does so by number: 0 is the main
    // page, 1 the order search, 2 the supplier choice. The order of the addTab calls below fixes
    // these numbers.
    PageControl1->tabBar()->hide();
    top->addWidget(PageControl1, 1);
    auto *TabSheet1 = new QWidget(PageControl1);
    auto *page = new QVBoxLayout(TabSheet1);
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(buildSearchPage(), QString());
    PageControl1->addTab(buildPartyPage(), QString());

    auto *header = new QGridLayout;
    DBEdit2 = box("DBEdit2", this);
    DBEdit1 = new ThaiDateBox(false, this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    Edit2 = box("Edit2", this, 13);
    Edit3 = box("Edit3", this);
    Edit23 = box("Edit23", this);
    Edit24 = box("Edit24", this);
    Edit4 = box("Edit4", this);
    Edit9 = box("Edit9", this);
    Edit11 = box("Edit11", this);
    Edit12 = box("Edit12", this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(creditTermTexts(false));
    // An empty last entry lets the user pick no term at all.
    ComboBox1->addItem(QString());
    DBEdit3 = box("DBEdit3", this);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    DBEdit4 = box("DBEdit4", this);
    Edit20 = box("Edit20", this);
    Label17 = label("Label17", QStringLiteral("รหัสผู้ขาย"), this);
    Label18 = label("Label18", QStringLiteral("ส่วนลดรวม (บาท)"), this);
    // Each logical column takes two grid columns, caption then box: row(3, 1, ...) puts the
    // caption in grid column 2 and the box in column 3. A label passed as `l` replaces the
    // caption, which keeps it reachable as a member, as Label18 needs in order to be hidden later.
    const auto row = [&](int r, int c, const QString &caption, QWidget *w, QLabel *l = nullptr) {
        header->addWidget(l ? l : new QLabel(caption, this), r, c * 2);
        header->addWidget(w, r, c * 2 + 1);
    };
    row(0, 0, QStringLiteral("เลขที่"), DBEdit2);
    row(0, 1, QStringLiteral("วันที่"), DBEdit1);
    row(1, 0, {}, Edit2, Label17);
    row(1, 1, QStringLiteral("ชื่อผู้ขาย"), Edit3);
    row(2, 0, QStringLiteral("ที่อยู่"), Edit23);
    row(2, 1, QString(), Edit24);
    row(3, 0, QStringLiteral("จังหวัด"), Edit4);
    row(3, 1, QStringLiteral("รหัสไปรษณีย์"), Edit9);
    row(4, 0, QStringLiteral("โทร"), Edit11);
    row(4, 1, QStringLiteral("แฟกซ์"), Edit12);
    row(5, 0, QStringLiteral("กำหนดชำระ"), ComboBox1);
    row(5, 1, QStringLiteral("วันครบกำหนด"), DBEdit3);
    row(6, 0, QStringLiteral("พนักงาน"), ComboBox3);
    row(6, 1, QStringLiteral("อ้างถึง"), DBEdit4);
    row(7, 0, {}, Edit20, Label18);
    page->addLayout(header);

    DBGrid2 = readOnlyGrid("DBGrid2", this);
    // The model reads the session's line list directly, so showOrder does not touch the grid when
    // another order comes up.
    mLineModel = new DataSetModel(&mSession->lines(), this);
    mLineModel->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_qty"),
                            QStringLiteral("pro_unit"), QStringLiteral("unit_price"),
                            QStringLiteral("discount"), QStringLiteral("price")},
                           {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("จำนวน"),
                            QStringLiteral("หน่วยนับ"), QStringLiteral("ราคา/หน่วย"), QStringLiteral("ลด%"),
                            QStringLiteral("เป็นเงิน")});
    for (const char *column : {"unit_price", "price"})
        mLineModel->setDisplayMask(QLatin1String(column), moneyMask);
    DBGrid2->setModel(mLineModel);
    page->addWidget(DBGrid2, 1);

    auto *totals = new QGridLayout;
    Label31 = label("Label31", {}, this); // total
    Label59 = label("Label59", {}, this); // discount
    Label16 = label("Label16", {}, this); // tax
    Label60 = label("Label60", {}, this); // net total
    Label62 = label("Label62", QStringLiteral("ภาษี"), this);
    Label58 = label("Label58", QStringLiteral("ส่วนลดรวม"), this);
    totals->addWidget(new QLabel(QStringLiteral("รวม"), this), 0, 0);
    totals->addWidget(Label31, 0, 1);
    totals->addWidget(Label58, 1, 0);
    totals->addWidget(Label59, 1, 1);
    totals->addWidget(Label62, 2, 0);
    totals->addWidget(Label16, 2, 1);
    totals->addWidget(new QLabel(QStringLiteral("รวมสุทธิ"), this), 3, 0);
    totals->addWidget(Label60, 3, 1);
    for (QLabel *amount : {Label31, Label59, Label16, Label60})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page->addLayout(totals);

    // Makes one click handler for each navigation button out of a session method. The boxes are
    // refilled only when the step returns true; otherwise the screen stays as it is.
    const auto browse = [this](bool (OrderImportSession::*step)()) {
        return [this, step] {
            if (((*mSession).*step)())
                showOrder();
        };
    };
    connect(First, &QPushButton::clicked, this, browse(&OrderImportSession::first));
    connect(Prior, &QPushButton::clicked, this, browse(&OrderImportSession::prior));
    connect(Next, &QPushButton::clicked, this, browse(&OrderImportSession::next));
    connect(Last, &QPushButton::clicked, this, browse(&OrderImportSession::last));
    connect(Refresh, &QPushButton::clicked, this, browse(&OrderImportSession::refresh));
    connect(SpeedButton5, &QPushButton::clicked, this, &Tmove_order::SpeedButton5Click);
    connect(Button11, &QPushButton::clicked, this, &Tmove_order::Button11Click);
    connect(Button88, &QPushButton::clicked, this, &Tmove_order::Button88Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tmove_order::SpeedButton6Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tmove_order::closeLater);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tmove_order::supplierEntered);
    // Qt emits activated only for a choice by the user, so the setCurrentText calls in showOrder
    // and supplierTaken do not run termChosen or move the focus.
    connect(ComboBox1, &QComboBox::activated, this, &Tmove_order::termChosen);
    // A new document date moves the due date, but only during an import. While browsing, the due
    // date shown is the stored one.
    connect(DBEdit1, &ThaiDateBox::editingFinished, this, [this] {
        if (mSession->mode() == OrderImportSession::Mode::Add)
            SetDueDateFromTerm();
    });
    // Enter walks the header and ends at save during an import.
    new EnterSequence(this, {DBEdit2, DBEdit1, ComboBox1, DBEdit3, ComboBox3, DBEdit4, Edit20}, Button88);
    setHeaderEditable(false);
    // None of these boxes is in setHeaderEditable's list, so they stay read-only during an import
    // too. Their text comes from the session, or for DBEdit3 also from the term calculation.
    for (QLineEdit *readOnly : {DBEdit2, Edit3, Edit23, Edit24, Edit4, Edit9, Edit11, Edit12, DBEdit3})
        readOnly->setReadOnly(true);
}

QWidget *Tmove_order::buildSearchPage()
{
    auto *sheet = new QWidget(PageControl1);
    auto *layout = new QVBoxLayout(sheet);
    RadioGroup3 =
        new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("  ค้นหาโดย  "),
                       {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")}, sheet);
    // Set before the buttons are connected, so building the page does not open a search on a
    // database that is still closed.
    RadioGroup3->setItemIndex(0);
    Label43 =
        label("Label43", OrderImportSession::searchCaption(OrderImportSession::SearchField::Number), sheet);
    Edit15 = box("Edit15", sheet);
    DBGrid4 = readOnlyGrid("DBGrid4", sheet);
    mSearchModel = new KeyedDataSetModel(&mSession->searchList(), this);
    // The column order must match the radio buttons, because a click on the grid uses the button's
    // index as the column: index 2 reads cust_name.
    mSearchModel->setColumns(
        {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")});
    DBGrid4->setModel(mSearchModel);
    Button6 = namedButton("Button6", QStringLiteral("กลับรายการหลัก"), sheet);
    layout->addWidget(RadioGroup3);
    layout->addWidget(Label43);
    layout->addWidget(Edit15);
    layout->addWidget(DBGrid4, 1);
    layout->addWidget(Button6);
    for (int i = 0; i < RadioGroup3->count(); ++i)
        connect(RadioGroup3->button(i), &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice toggles two buttons, the old one off and the new one on. Acting
            // on the second alone opens the search once.
            if (on)
                chooseSearchField();
        });
    connect(Edit15, &QLineEdit::returnPressed, this, [this] {
        // A hit replaces the typed text with the value found and moves on to the button that takes
        // it. Without a hit, text and focus stay for another try.
        if (const auto found = mSession->locateSearch(Edit15->text())) {
            Edit15->setText(*found);
            Button6->setFocus();
        }
    });
    connect(DBGrid4, &QTableView::clicked, this, [this](const QModelIndex &at) {
        // Makes the clicked row the current row of the session's list, then copies the value of
        // the chosen search field into the box.
        if (mSession->searchList().moveToRow(at.row()))
            Edit15->setText(mSearchModel->index(at.row(), RadioGroup3->itemIndex()).data().toString());
    });
    connect(Button6, &QPushButton::clicked, this, &Tmove_order::Button6Click);
    return sheet;
}

void Tmove_order::chooseSearchField()
{
    // The button index is cast straight to the enum, so buttons and SearchField values must keep
    // the same order. A negative index counts as 0.
    const auto field = OrderImportSession::SearchField(std::max(0, RadioGroup3->itemIndex()));
    Label43->setText(OrderImportSession::searchCaption(field));
    Edit15->clear();
    mSession->openSearch(field);
}

void Tmove_order::SpeedButton5Click()
{
    // Searching would replace the order on screen, so it is refused unless the session is in its
    // normal mode.
    if (mSession->mode() != OrderImportSession::Mode::Normal)
        return;
    Panel2->hide();
    // Called directly because the radio choice is kept from the last visit: with no button
    // toggled, nothing else would caption the box, empty it and open the list.
    chooseSearchField();
    PageControl1->setCurrentIndex(1);
    Edit15->setFocus();
}

void Tmove_order::Button6Click()
{
    // The main page comes back whether or not an order was taken; its boxes are refilled only if
    // one was.
    if (mSession->takeSearched())
        showOrder();
    backToMainPage();
}

// Qt sends a show event each time the window reappears. activate() returns at once after the
// first, so this is in effect a one-time start.
void Tmove_order::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
}

void Tmove_order::closeEvent(QCloseEvent *event)
{
    // Cleared on closing already, since the window object may outlive its close; the destructor
    // repeats it.
    if (mActivated)
        G.MoveOrderOpen = false;
    QWidget::closeEvent(event);
}

// Closing from inside an activation or a click: after the event in hand.
void Tmove_order::closeLater()
{
    // The zero timer fires once control is back in the event loop, and not at all if the window is
    // gone by then. Inside an MDI area the surrounding subwindow is closed, so that no empty frame
    // remains.
    QTimer::singleShot(0, this, [this] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
        else
            close();
    });
}

void Tmove_order::activate()
{
    if (mActivated)
        return;
    // Set before anything can fail, so a failed start is not tried again by a later show event
    // while the close is still pending.
    mActivated = true;
    // The lists order names by the "thai" collation, as on the business
    // database.
    QString why;
    // The extension is loaded into the connection just opened, so the order of the two calls
    // matters. If the open fails, the load is skipped, `why` stays empty and the file's own error
    // is shown.
    if (!LocalFiles::open(mFile, G.AppPath, QString::fromLatin1(LocalFiles::OrderImportDatabase), false) ||
        !SqliteExtension::load(mFile.database(), &why)) {
        Messages::error(why.isEmpty() ? mFile.lastError() : why);
        closeLater();
        return;
    }
    switch (mSession->activate(G.DocKind, G.BranchNo)) {
    case OrderImportSession::Activation::NoOffice:
        // Only this window closes; the program goes on.
        Messages::warning(OrderImportSession::noOfficeMessage());
        closeLater();
        return;
    case OrderImportSession::Activation::Failed:
        Messages::error(mSession->lastError());
        closeLater();
        return;
    case OrderImportSession::Activation::Ready:
        break;
    }
    Messages::info(mSession->officeMessage());
    // The session settles the kind during activation. Writing it back keeps the global in step
    // with what this window shows.
    G.DocKind = mSession->kind();
    G.MoveOrderOpen = true;
    setWindowTitle(mSession->caption());
    // Kind 3 shows the discount box and its total and hides the tax; any other kind shows the tax
    // and hides the discount.
    const bool kind3 = mSession->kind() == 3;
    for (QWidget *w : {static_cast<QWidget *>(Edit20), static_cast<QWidget *>(Label18),
                       static_cast<QWidget *>(Label58), static_cast<QWidget *>(Label59)})
        w->setVisible(kind3);
    Label62->setVisible(!kind3);
    Label16->setVisible(!kind3);
    // Must come before showOrder, which looks for the order's staff name among these entries.
    ComboBox3->addItems(mSession->staffNames());
    showOrder();
    applyToolbar();
    DBEdit2->setFocus();
}

// Derives the buttons from the session's mode, so call it after anything that changes the mode or
// the current order. Browsing and searching are off during an import, save and cancel are off
// outside it, and starting an import also needs an order. The exit button is left alone.
void Tmove_order::applyToolbar()
{
    const bool importing = mSession->mode() == OrderImportSession::Mode::Add;
    for (QPushButton *b : {First, Prior, Next, Last, Refresh, SpeedButton5})
        b->setEnabled(!importing);
    Button11->setEnabled(!importing && mSession->hasOrder());
    SpeedButton6->setEnabled(importing);
    Button88->setEnabled(importing);
}

// Covers just the fields a user may change in an import: supplier code, date, term, staff,
// reference and discount.
void Tmove_order::setHeaderEditable(bool on)
{
    for (QLineEdit *b : {Edit2, DBEdit4, Edit20})
        b->setReadOnly(!on);
    DBEdit1->setReadOnly(!on);
    ComboBox1->setEnabled(on);
    ComboBox3->setEnabled(on);
}

// Shows the supplier the session holds, not what was typed. That is why it also serves to undo a
// half-typed code when the supplier page is left without a choice.
void Tmove_order::showParty()
{
    const PickedParty &p = mSession->party();
    Edit2->setText(p.CUST_NO);
    Edit3->setText(p.CUST_NAME);
    Edit23->setText(p.CUST_ADD1);
    Edit24->setText(p.CUST_ADD2);
    Edit4->setText(p.CUST_ADD4);
    Edit9->setText(p.CUST_ZIP);
    Edit11->setText(p.CUST_TEL);
    Edit12->setText(p.CUST_FAX);
}

// Refills the header boxes and totals from the session, overwriting anything typed, and publishes
// the number in G.PrnDocNo. Use it after a step, a save or a cancel, not in the middle of an
// import.
void Tmove_order::showOrder()
{
    const HeaderRow &h = mSession->header();
    G.PrnDocNo = mSession->number();
    DBEdit2->setText(mSession->number());
    DBEdit1->setDateText(h.text(QStringLiteral("inv_date")));
    showParty();
    ComboBox1->setCurrentText(h.text(QStringLiteral("cust_cre")));
    const int staff = ComboBox3->findText(mSession->staffName());
    if (staff >= 0)
        ComboBox3->setCurrentIndex(staff);
    DBEdit3->setText(h.text(QStringLiteral("due_date")));
    DBEdit4->setText(h.text(QStringLiteral("ref_order")));
    // The discount appears twice: here as the editable text that save() receives, and in Label59
    // as a formatted total.
    Edit20->setText(MoneyValue::format(h.value(QStringLiteral("discount")), QString()));
    Label31->setText(MoneyValue::format(h.value(QStringLiteral("total")), moneyMask));
    Label59->setText(MoneyValue::format(h.value(QStringLiteral("discount")), moneyMask));
    Label16->setText(MoneyValue::format(h.value(QStringLiteral("tax")), moneyMask));
    Label60->setText(MoneyValue::format(h.value(QStringLiteral("sum_total")), moneyMask));
}

void Tmove_order::showTotals(const OrderImport::Totals &t)
{
    Label31->setText(MoneyFormat::format(t.total, moneyMask));
    Label59->setText(MoneyFormat::format(t.discount, moneyMask));
    Label16->setText(MoneyFormat::format(t.tax, moneyMask));
    Label60->setText(MoneyFormat::format(t.netTotal, moneyMask));
}

// Works from the boxes, not the stored header, so it follows unsaved edits to the date or term.
void Tmove_order::SetDueDateFromTerm()
{
    DBEdit3->setText(DueDateFromTerm(DBEdit1->dateText(), ComboBox1->currentText()));
}

void Tmove_order::Button11Click()
{
    // The seed is the low 32 bits of the clock in milliseconds. The generator lives only for this
    // call and is handed to beginImport.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    if (!mSession->beginImport(random))
        return;
    // Read again after beginImport, so the box shows the number the session now holds. When
    // beginImport refuses, the return above leaves boxes and buttons untouched.
    DBEdit2->setText(mSession->number());
    setHeaderEditable(true);
    applyToolbar();
    DBEdit1->setFocus();
}

void Tmove_order::supplierEntered()
{
    // Trimmed first, so a box of blanks counts as empty and opens the supplier page, while " A1 "
    // is looked up as "A1". A lone "+" is ignored and stays in the box.
    const QString code = Edit2->text().trimmed();
    if (mSession->mode() != OrderImportSession::Mode::Add || code == QLatin1String("+"))
        return;
    if (code.isEmpty()) {
        showPartyPage();
        return;
    }
    if (!mSession->lookupSupplier(code)) {
        // An unknown code is wiped and the focus stays for another try. The other supplier boxes
        // keep their contents.
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    supplierTaken();
    ComboBox3->setFocus();
}

// A supplier found: its boxes, its term and discount, no reference.
void Tmove_order::supplierTaken()
{
    const PickedParty &p = mSession->party();
    showParty();
    // The term has to be in its box before SetDueDateFromTerm below reads it.
    ComboBox1->setCurrentText(p.CUST_CRE);
    // Only kind 3 takes over the supplier's discount. For other kinds the box is hidden, yet
    // Button88Click still passes its text to save(), so it is set to 0 instead of keeping an old
    // value.
    Edit20->setText(mSession->kind() == 3 ? p.CUST_DISC.toPlainText() : QStringLiteral("0"));
    DBEdit4->clear();
    SetDueDateFromTerm();
}

QWidget *Tmove_order::buildPartyPage()
{
    auto *sheet = new QWidget(PageControl1);
    auto *layout = new QVBoxLayout(sheet);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("ค้นหาโดย"),
                                 {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, sheet);
    RadioGroup2->setItemIndex(1);
    Edit26 = box("Edit26", sheet);
    DBGrid1 = readOnlyGrid("DBGrid1", sheet);
    mPartyModel = new KeyedDataSetModel(&mSession->partyList(), this);
    mPartyModel->setColumns({QStringLiteral("cust_no"), QStringLiteral("cust_name")},
                            {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    DBGrid1->setModel(mPartyModel);
    Button7 = namedButton("Button7", QStringLiteral("ใช้ข้อมูลนี้"), sheet);
    Button3 = namedButton("Button3", QStringLiteral("ยกเลิก"), sheet);
    layout->addWidget(RadioGroup2);
    layout->addWidget(Edit26);
    layout->addWidget(DBGrid1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button7);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);
    // Button 1 is the name and button 0 the code. Search, grid click and choice all ask this at
    // the moment they run, so they agree on what the box holds.
    const auto byName = [this] { return RadioGroup2->itemIndex() == 1; };
    // Text typed as a code means nothing as a name, and the reverse, so a change of choice empties
    // the box.
    for (int i = 0; i < RadioGroup2->count(); ++i)
        connect(RadioGroup2->button(i), &QRadioButton::toggled, Edit26, &QLineEdit::clear);
    connect(Edit26, &QLineEdit::returnPressed, this, [this, byName] {
        if (const auto found = mSession->locateParty(Edit26->text(), byName()))
            Edit26->setText(*found);
    });
    connect(DBGrid1, &QTableView::clicked, this, [this, byName](const QModelIndex &at) {
        if (mSession->partyList().moveToRow(at.row()))
            Edit26->setText(mSession->partyList().text(byName() ? QStringLiteral("cust_name")
                                                                : QStringLiteral("cust_no")));
    });
    connect(Button7, &QPushButton::clicked, this, [this, byName] {
        // The supplier is taken by the text in the box, not by the grid's selection; a click on a
        // row counts because it fills the box. If nothing is taken, showParty puts the session's
        // supplier back.
        if (mSession->takeSupplier(Edit26->text(), byName()))
            supplierTaken();
        else
            showParty();
        backToMainPage();
    });
    // Without a choice the supplier stays, its code back in the box.
    connect(Button3, &QPushButton::clicked, this, [this] {
        showParty();
        backToMainPage();
    });
    return sheet;
}

void Tmove_order::showPartyPage()
{
    // With the toolbar hidden, the import cannot be saved or cancelled while a supplier is being
    // chosen. backToMainPage shows it again.
    Panel2->hide();
    RadioGroup2->setItemIndex(1);
    Edit26->clear();
    // The list is opened on every visit, after the page has been reset to a search by name with an
    // empty box.
    mSession->openPartyList();
    PageControl1->setCurrentIndex(2);
    Edit26->setFocus();
}

// The shared way back from both hidden pages. The buttons are worked out again because a search
// may have changed the current order; during an import this leaves save and cancel enabled.
void Tmove_order::backToMainPage()
{
    PageControl1->setCurrentIndex(0);
    Panel2->show();
    applyToolbar();
}

void Tmove_order::termChosen()
{
    if (mSession->mode() != OrderImportSession::Mode::Add)
        return;
    SetDueDateFromTerm();
    DBEdit3->setFocus();
}

void Tmove_order::Button88Click()
{
    if (mSession->mode() != OrderImportSession::Mode::Add)
        return;
    // The term box can be typed in, and typing alone need not raise activated, so the due date is
    // brought up to date once more before saving.
    SetDueDateFromTerm();
    // The values are matched by position: date, term, staff, reference, discount. The due date is
    // not among them, so the session gets only the date and term it depends on.
    const OrderImportSession::Boxes boxes{DBEdit1->dateText(), ComboBox1->currentText(),
                                          ComboBox3->currentText(), DBEdit4->text(), Edit20->text()};
    // The time has no leading zero on the hour: five past nine and seven seconds gives "9:05:07".
    const auto result = mSession->save(boxes, QTime::currentTime().toString(QStringLiteral("h:mm:ss")));
    if (result != OrderImportSession::SaveResult::Saved) {
        // The typed work stays, with save and cancel usable.
        applyToolbar();
        return;
    }
    // Only after a successful save is the header locked and re-read, so the boxes show what the
    // session holds and not what was typed.
    setHeaderEditable(false);
    showOrder();
    applyToolbar();
    DBEdit2->setFocus();
}

void Tmove_order::SpeedButton6Click()
{
    // The session must drop the import first: showOrder then overwrites the typed text with the
    // session's values, and applyToolbar sees the mode that cancel() leaves.
    mSession->cancel();
    setHeaderEditable(false);
    showOrder();
    applyToolbar();
}
