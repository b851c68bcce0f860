/*
 * Runs the product set dialog: a list of sets, the items of the current set, a panel for picking a
 * product and a panel for finding a set. The widgets hold no data rules; handlers pass box texts
 * to mWork, and its refusals keep the current state on screen. Moves in the set and item lists
 * come back through currentChanged, which refreshes the boxes and the grid selection. Sets switch
 * between browsing and editing, while an item is edited in Panel2 with the item buttons disabled.
 * Focus and Enter handling for several boxes and grids is gathered in eventFilter.
 */
#include "registers/cfsuit_product.h"

#include "core/globals.h"
#include "layouts/productsetlayout.h"
#include "platform/messages.h"
#include "platform/sql/datasetmodel.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/navigator.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "registers/listgrid.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Groups thousands and keeps two decimals, so 1234.5 reads 1,234.50.
const QString amountMask = QStringLiteral("###,###,##0.00");

// The object name matters beyond styling: buildItemPanel and buildSetSearch find their search
// boxes again by it.
QLineEdit *namedEdit(const char *name, QWidget *parent, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

// Leaving a box for another box or button of the window (not for another
// window or a popup).
bool leftWithinWindow(QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // The cast is valid because the event type was checked first. Switching to another window or
    // opening a popup must not run the leaving rules, since the user has not finished with the
    // box.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// mConn is declared before mWork in the class, so it already exists when mWork is built on it and
// is destroyed after it.
Tfsuit_product::Tfsuit_product(QWidget *parent)
    : QDialog(parent), mWork(mConn, SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr))
{
    setObjectName(QStringLiteral("fsuit_product"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(lang(QStringLiteral("จัดชุดหลักสูตร / สินค้า"), QStringLiteral("Product sets")));
    // A failed connection is reported but the window is still built; the data is then not opened
    // further down.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());

    // The build steps must come before the layouts, Enter sequences and event filters below,
    // because those use the buttons, boxes and grids made here.
    buildSetBar();
    DBEdit1 = namedEdit("DBEdit1", this);
    DBEdit1->setMaxLength(15);
    DBEdit2 = namedEdit("DBEdit2", this);
    DBEdit2->setMaxLength(80);
    auto *setBoxes = new QGridLayout;
    setBoxes->addWidget(new QLabel(lang(QStringLiteral("รหัสชุดสินค้า"), QStringLiteral("Set Id.")), this), 0, 0);
    setBoxes->addWidget(DBEdit1, 0, 1);
    setBoxes->addWidget(new QLabel(lang(QStringLiteral("ชื่อชุดสินค้า"), QStringLiteral("Set name")), this), 1, 0);
    setBoxes->addWidget(DBEdit2, 1, 1);
    setBoxes->setColumnStretch(1, 1);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = buildItemPage();
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
    Panel2 = buildItemPanel();
    Panel3 = buildSetSearch();

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(DBNavigator1);
    bar->addWidget(BitBtn8);
    bar->addWidget(BitBtn7);
    auto *body = new QHBoxLayout;
    body->addWidget(PageControl1, 1);
    body->addWidget(Panel2);
    body->addWidget(Panel3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(setBoxes);
    layout->addLayout(body, 1);

    // Enter: code, name, then save.
    new EnterSequence(this, {DBEdit1, DBEdit2}, BitBtn4);
    // In the item panel Enter goes from quantity to unit price and then to the save button.
    new EnterSequence(this, {Edit8, Edit9}, Button4);
    // These are the widgets eventFilter compares against; one that is missing here would never
    // reach its branch there.
    for (QWidget *w :
         {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(DBGrid2),
          static_cast<QWidget *>(Edit8), static_cast<QWidget *>(Edit9), static_cast<QWidget *>(Edit10),
          static_cast<QWidget *>(DBGrid3)})
        w->installEventFilter(this);
    // The set boxes are plain line edits, so they are filled again whenever the current set
    // changes, for example through the navigator.
    connect(&mWork.sets(), &DataSet::currentChanged, this, &Tfsuit_product::showSet);
    connect(&mWork.items(), &DataSet::currentChanged, this, [this] {
        // Record numbers start at 1 and grid rows at 0, so record 3 selects row 2. Record number 0
        // means there is no current item, and the selection is left alone.
        if (mWork.items().recNo() > 0)
            DBGrid1->selectRow(mWork.items().recNo() - 1);
    });

    Panel2->hide();
    Panel3->hide();
    setBrowseState();
    // Without a connection nothing is opened, but the calls below still run, so the boxes and item
    // buttons match a list that has no record.
    if (mConn.isOpen())
        mWork.open();
    showSet();
    setItemButtons(mWork.sets().recNo() > 0);
}

// The previews must go in the destructor body: it runs before mWork and mConn are destroyed,
// whereas Qt would delete remaining children only afterwards, in the base class.
Tfsuit_product::~Tfsuit_product()
{
    // A preview reads the items of this window's connection.
    qDeleteAll(findChildren<PreviewWindow *>(Qt::FindDirectChildrenOnly));
}

void Tfsuit_product::buildSetBar()
{
    BitBtn1 = namedButton("BitBtn1", lang(QStringLiteral("เพิ่ม"), QStringLiteral("Add")), this);
    BitBtn2 = namedButton("BitBtn2", lang(QStringLiteral("แก้ไข"), QStringLiteral("Edit")), this);
    BitBtn3 = namedButton("BitBtn3", lang(QStringLiteral("ลบ"), QStringLiteral("Delete")), this);
    BitBtn4 = namedButton("BitBtn4", lang(QStringLiteral("บันทึก"), QStringLiteral("Save")), this);
    BitBtn5 = namedButton("BitBtn5", lang(QStringLiteral("ยกเลิก"), QStringLiteral("Cancle")), this);
    BitBtn6 = namedButton("BitBtn6", lang(QStringLiteral("พิมพ์"), QStringLiteral("Print")), this);
    BitBtn7 = namedButton("BitBtn7", lang(QStringLiteral("เลิก"), QStringLiteral("Exit")), this);
    BitBtn8 = namedButton("BitBtn8", lang(QStringLiteral("ค้นหา"), QStringLiteral("Search")), this);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfsuit_product::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfsuit_product::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tfsuit_product::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tfsuit_product::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Tfsuit_product::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &Tfsuit_product::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn8, &QPushButton::clicked, this, &Tfsuit_product::BitBtn8Click);

    // The callback keeps the item buttons in step with the set list: they are enabled while there
    // is a current set.
    DBNavigator1 = newNavigator(this, mWork.sets(), [this] { setItemButtons(mWork.sets().recNo() > 0); });
    // The exit button is in neither group, so switching between browsing and editing does not
    // touch it.
    mStates.addBrowsing({BitBtn8, BitBtn1, BitBtn2, BitBtn3, DBNavigator1, BitBtn6});
    mStates.addEditing({BitBtn4, BitBtn5});
}

QWidget *Tfsuit_product::buildItemPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet1"));
    // The model works on the item list of mWork itself, so the grid and the handlers share one
    // current record.
    mItemModel = new DataSetModel(&mWork.items(), this);
    mItemModel->setColumns(
        {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_qty"),
         QStringLiteral("pro_unit"), QStringLiteral("pro_group"), QStringLiteral("unit_price"),
         QStringLiteral("sum"), QStringLiteral("cut_stock")},
        Language::english()
            ? QStringList{QStringLiteral("Course/Product Id."), QStringLiteral("Course/Product Name"),
                          QStringLiteral("Qty"), QStringLiteral("Unit"), QStringLiteral("Group"),
                          QStringLiteral("Unit Price"), QStringLiteral("Total"), QStringLiteral("Stock")}
            : QStringList{QStringLiteral("รหัสคอร์ส/สินค้า"), QStringLiteral("ชื่อคอร์ส/สินค้า"),
                          QStringLiteral("จำนวน"), QStringLiteral("หน่วยนับ"), QStringLiteral("กลุ่ม"),
                          QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("รวม"), QStringLiteral("ตัดสต๊อก")});
    for (const char *f : {"pro_qty", "unit_price", "sum"})
        mItemModel->setDisplayMask(QLatin1String(f), amountMask);
    DBGrid1 = newListGrid("DBGrid1", mItemModel, page);
    // The opposite of the selection rule in the constructor: clicking row 0 moves to record 1.
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex &i) { mWork.items().moveTo(i.row() + 1); });

    Button1 = namedButton("Button1", lang(QStringLiteral("เพิ่ม"), QStringLiteral("Add")), page);
    Button2 = namedButton("Button2", lang(QStringLiteral("แก้ไข"), QStringLiteral("Edit")), page);
    Button3 = namedButton("Button3", lang(QStringLiteral("ลบ"), QStringLiteral("Delete")), page);
    connect(Button1, &QPushButton::clicked, this, &Tfsuit_product::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfsuit_product::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tfsuit_product::Button3Click);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Button1, Button2, Button3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget *Tfsuit_product::buildItemPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    // The product list has the same titles in both languages.
    addFinder(panel, mWork.products(), {"RadioGroup1", "Edit1", "DBGrid2"},
              {lang(QStringLiteral("รหัส"), QStringLiteral("Id.")),
               lang(QStringLiteral("ชื่อ"), QStringLiteral("Name"))},
              {QStringLiteral("Product Id."), QStringLiteral("Product Name")},
              &Tfsuit_product::RadioGroup1Click, &Tfsuit_product::loadChosenProduct);
    // addFinder returns nothing, so its widgets are fetched by the names just passed to it. The
    // two spellings must agree, or findChild gives null and the next use of the pointer fails.
    RadioGroup1 = panel->findChild<RadioGroup *>(QStringLiteral("RadioGroup1"));
    Edit1 = panel->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    Edit1->setMaxLength(40);
    DBGrid2 = panel->findChild<QTableView *>(QStringLiteral("DBGrid2"));

    // The product's own details cannot be typed over; they come from showLoaded. Quantity and unit
    // price, made last, are the two boxes left open for typing.
    Edit2 = namedEdit("Edit2", panel, true);
    Edit3 = namedEdit("Edit3", panel, true);
    Edit4 = namedEdit("Edit4", panel, true);
    Edit5 = namedEdit("Edit5", panel, true);
    Edit6 = namedEdit("Edit6", panel, true);
    Edit7 = namedEdit("Edit7", panel, true);
    Edit8 = namedEdit("Edit8", panel);
    Edit9 = namedEdit("Edit9", panel);
    auto *boxes = new QGridLayout;
    // The order of this table is the order on screen, since the loop below gives entry n grid row
    // n.
    const struct
    {
        QLineEdit *box;
        const char *thai;
        const char *english;
    } rows[] = {{Edit2, "รหัสคอร์ส/สินค้า", "Product Id."},
                {Edit3, "ชื่อคอร์ส/สินค้า", "Product name"},
                {Edit4, "หน่วยนับ", "Unit"},
                {Edit5, "กลุ่ม", "Group"},
                {Edit6, "อัตราภาษี", "Tax rate"},
                {Edit7, "ตัดสต๊อก", "Stock"},
                {Edit8, "จำนวน", "QTY"},
                {Edit9, "ราคาต่อหน่วย", "Unit Price"}};
    int row = 0;
    for (const auto &r : rows) {
        boxes->addWidget(new QLabel(lang(QString::fromUtf8(r.thai), QString::fromUtf8(r.english)), panel),
                         row, 0);
        boxes->addWidget(r.box, row++, 1);
    }
    auto *legend =
        new QLabel(lang(QStringLiteral("0=ไม่ตัด 1=ตัด"), QStringLiteral("Stock 0=Not or 1=The stock")), panel);
    legend->setObjectName(QStringLiteral("LabelStock"));
    // Row 5 is the stock flag's row: Edit7 is the sixth entry of the table, counted from 0. Adding
    // an entry above it means changing this number too.
    boxes->addWidget(legend, 5, 2);

    Button4 = namedButton("Button4", lang(QStringLiteral("กลับ"), QStringLiteral("Next")), panel);
    Button5 = namedButton("Button5", lang(QStringLiteral("ยกเลิก"), QStringLiteral("Back")), panel);
    connect(Button4, &QPushButton::clicked, this, &Tfsuit_product::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tfsuit_product::Button5Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button4);
    buttons->addWidget(Button5);

    // The cast relies on addFinder having given the panel a QVBoxLayout, so this must stay after
    // that call. The same holds in buildSetSearch.
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    return panel;
}

QWidget *Tfsuit_product::buildSetSearch()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    addFinder(panel, mWork.setSearch(), {"RadioGroup2", "Edit10", "DBGrid3"},
              {lang(QStringLiteral("รหัสชุด"), QStringLiteral("Set Id.")),
               lang(QStringLiteral("ชื่อชุด"), QStringLiteral("Set Name"))},
              {lang(QStringLiteral("รหัสชุดสินค้า"), QStringLiteral("Set Id.")),
               lang(QStringLiteral("ชื่อชุดสินค้า"), QStringLiteral("Set Name"))},
              &Tfsuit_product::RadioGroup2Click, &Tfsuit_product::chooseSearchedSet);
    RadioGroup2 = panel->findChild<RadioGroup *>(QStringLiteral("RadioGroup2"));
    Edit10 = panel->findChild<QLineEdit *>(QStringLiteral("Edit10"));
    DBGrid3 = panel->findChild<QTableView *>(QStringLiteral("DBGrid3"));
    Button6 = namedButton("Button6", lang(QStringLiteral("กลับใช้งาน"), QStringLiteral("Next")), panel);
    Button7 = namedButton("Button7", lang(QStringLiteral("กลับ"), QStringLiteral("Back")), panel);
    connect(Button6, &QPushButton::clicked, this, &Tfsuit_product::Button6Click);
    // Going back just hides the panel; the current set stays as it was, unlike with Button6.
    connect(Button7, &QPushButton::clicked, panel, &QWidget::hide);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button6);
    buttons->addWidget(Button7);
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(buttons);
    return panel;
}

// The lambdas below keep a reference to the list, so it has to live as long as the panel's widgets
// are in use. Both callers pass a list owned by mWork.
void Tfsuit_product::addFinder(QWidget *panel, CodeNameList &list, const FinderNames &names,
                               const QStringList &items, const QStringList &titles,
                               void (Tfsuit_product::*byChanged)(), void (Tfsuit_product::*chosen)())
{
    // Choice 0 searches by code and choice 1 by name; the handlers test for 1 when they open the
    // list.
    auto *by = new RadioGroup(QLatin1String(names.radio),
                              lang(QStringLiteral("ค้นหาโดย"), QStringLiteral("Search by")), items, panel);
    by->setItemIndex(0);
    // idClicked is sent for a user's click and not for setItemIndex, so presetting the choice
    // above opens no list while the window is being built.
    connect(by->button(0)->group(), &QButtonGroup::idClicked, this, byChanged);
    QLineEdit *box = namedEdit(names.box, panel);
    // textChanged is also sent when code fills the box. mCopying tells the two apart, so a text
    // copied from the list does not start a new search in it.
    connect(box, &QLineEdit::textChanged, this, [this, &list](const QString &typed) {
        if (!mCopying)
            list.locateTyped(typed);
    });
    auto *model = new KeyedDataSetModel(&list.rows(), this);
    model->setColumns({list.codeColumn(), list.nameColumn()}, titles);
    QTableView *grid = newListGrid(names.grid, model, panel);
    connect(grid, &QTableView::clicked, this, [this, &list, chosen](const QModelIndex &i) {
        // The list must stand on the clicked row before the handler runs, because the handler
        // reads the current record and is given no row.
        list.rows().moveToRow(i.row());
        (this->*chosen)();
    });
    connect(&list.rows(), &KeyedDataSet::currentChanged, this, [grid, &list] {
        // Keeps the highlighted row with the record found by typing. A negative position means no
        // current record, and the selection then stays.
        const int row = list.rows().position();
        if (row >= 0)
            grid->selectRow(row);
    });
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(by);
    layout->addWidget(box);
    layout->addWidget(grid, 1);
}

// --- the set ---

void Tfsuit_product::setBrowseState()
{
    // Both boxes are locked here, so a way out of editing needs no locking of its own. Coming back
    // to TabSheet1 shows the items again.
    mStates.setEditing(false);
    PageControl1->setCurrentWidget(TabSheet1);
    DBEdit1->setReadOnly(true);
    DBEdit2->setReadOnly(true);
}

// Swaps the item page for the empty one, so items cannot be changed while their set is being
// edited. Unlocking the boxes is left to the caller, because adding and editing open different
// ones.
void Tfsuit_product::setEditState()
{
    mStates.setEditing(true);
    PageControl1->setCurrentWidget(TabSheet2);
}

// Used both for the set list, where no set means no items to work on, and for the item panel,
// which holds the buttons disabled while it is open.
void Tfsuit_product::setItemButtons(bool enabled)
{
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setEnabled(enabled);
}

void Tfsuit_product::showSet()
{
    // Copies the current record into the boxes, replacing whatever was typed; cancelling relies on
    // this.
    DBEdit1->setText(mWork.sets().text(QStringLiteral("suit_no")));
    DBEdit2->setText(mWork.sets().text(QStringLiteral("suit_name")));
}

void Tfsuit_product::BitBtn1Click()
{
    setEditState();
    DBEdit1->clear();
    DBEdit2->clear();
    DBEdit1->setReadOnly(false);
    DBEdit2->setReadOnly(false);
    // The mode has to be Add before the code box is left, since DBEdit1Exit does nothing in
    // another mode.
    mWork.beginSetAdd();
    DBEdit1->setFocus();
}

void Tfsuit_product::BitBtn2Click()
{
    // On refusal the window simply stays in browsing.
    if (!mWork.beginSetEdit())
        return;
    setEditState();
    // The name alone is unlocked: the code of an existing set stays read-only, unlike when adding.
    DBEdit2->setReadOnly(false);
    DBEdit2->setFocus();
}

// Called by eventFilter when the focus leaves the code box for another widget of the window. A
// code already in use is cleared and the focus returns for another try; otherwise it moves on to
// the name.
void Tfsuit_product::DBEdit1Exit()
{
    if (mWork.setMode() != ProductSets::Mode::Add)
        return;
    if (mWork.codeTaken(DBEdit1->text())) {
        DBEdit1->clear();
        DBEdit1->setFocus();
        return;
    }
    DBEdit2->setFocus();
}

void Tfsuit_product::BitBtn4Click()
{
    // A refused save leaves the window in editing with the typed texts intact, so they can be
    // corrected and saved again.
    if (!mWork.saveSet(DBEdit1->text(), DBEdit2->text()))
        return;
    setBrowseState();
    showSet();
    // After a successful save there is a set to hold items, even if the list was empty before.
    setItemButtons(true);
}

void Tfsuit_product::BitBtn5Click()
{
    // The edit is dropped first, so that showSet then fills the boxes from the current record and
    // not from what was typed.
    mWork.cancelSet();
    setBrowseState();
    showSet();
}

void Tfsuit_product::BitBtn3Click()
{
    mWork.removeSet();
    showSet();
    // The set removed may have been the last one, in which case the record number is 0 and the
    // item buttons are disabled.
    setItemButtons(mWork.sets().recNo() > 0);
}

void Tfsuit_product::BitBtn6Click()
{
    if (mWork.sets().recNo() == 0)
        return;
    DataSet &items = mWork.items();
    // The report works on the same item list as the grid, so the current record is noted here and
    // put back afterwards.
    const int shown = items.recNo();
    // The preview prepares its pages before it returns.
    runReport(makeProductSetReport(DBEdit1->text(), DBEdit2->text(), items, Language::english()),
              RunMode::Preview, this);
    items.moveTo(shown);
}

// --- the set search ---

void Tfsuit_product::BitBtn8Click()
{
    Panel3->show();
    // The list is opened in the order of the last choice, which the radio group keeps while the
    // panel is hidden: true for name, false for code.
    mWork.setSearch().open(RadioGroup2->itemIndex() == 1);
    // Empties the box without searching, so the freshly opened list is not moved by the empty
    // text.
    setSearchText(Edit10, QString());
    Edit10->setFocus();
}

void Tfsuit_product::RadioGroup2Click()
{
    mWork.setSearch().open(RadioGroup2->itemIndex() == 1);
}

void Tfsuit_product::chooseSearchedSet()
{
    // Shows the chosen row's text in the search box. Going through setSearchText keeps that text
    // from searching the list again. With an empty list the typed text stays.
    if (mWork.setSearch().rows().hasRecord())
        setSearchText(Edit10, mWork.setSearch().orderText());
}

void Tfsuit_product::Button6Click()
{
    Panel3->hide();
    // Moves the main list to the set found. If the search has no current record, the panel closes
    // and the main list is left where it is.
    if (mWork.setSearch().rows().hasRecord())
        mWork.locateSet(mWork.setSearch().code());
}

// --- the items ---

void Tfsuit_product::Button1Click()
{
    // An item belongs to a set, so without a current set there is nothing to add to.
    if (mWork.sets().recNo() == 0)
        return;
    mWork.beginItemAdd();
    // Stays off until Button4 or Button5 closes the panel, so a second add, edit or delete cannot
    // start on top of this one.
    setItemButtons(false);
    clearItemBoxes();
    Panel2->show();
    openProducts();
    setSearchText(Edit1, QString());
    Edit1->setFocus();
}

void Tfsuit_product::Button2Click()
{
    if (!mWork.beginItemEdit())
        return;
    setItemButtons(false);
    clearItemBoxes();
    Panel2->show();
    openProducts();
    // The item is shown by finding its product in the list. If the product is not found there, the
    // panel opens with empty boxes.
    const QString code = mWork.items().text(QStringLiteral("pro_no"));
    if (mWork.products().findCode(code))
        loadProduct(code);
}

void Tfsuit_product::Button3Click()
{
    mWork.removeItem();
}

void Tfsuit_product::openProducts()
{
    // The order follows the radio group, true for name, and showLoaded uses the same test to pick
    // the text for the search box.
    mWork.products().open(RadioGroup1->itemIndex() == 1);
}

void Tfsuit_product::loadChosenProduct()
{
    // Reached from a clicked row and from Enter in the search box or the grid. With no current
    // product the boxes keep their contents.
    if (mWork.products().rows().hasRecord())
        loadProduct(mWork.products().code());
}

void Tfsuit_product::loadProduct(const QString &code)
{
    // When no item comes back, both the boxes and mLoadedCode stay as they were, so the two keep
    // describing the same product.
    const std::optional<ProductSets::Item> item = mWork.productItem(code);
    if (!item)
        return;
    mLoadedCode = code;
    showLoaded(*item);
}

void Tfsuit_product::showLoaded(const ProductSets::Item &item)
{
    Edit2->setText(item.code);
    Edit3->setText(item.name);
    Edit4->setText(item.unit);
    Edit5->setText(item.group);
    Edit6->setText(item.taxRate);
    Edit7->setText(item.cutStock);
    Edit8->setText(item.quantity);
    Edit9->setText(item.unitPrice);
    // Matches the chosen search: the name when searching by name, otherwise the code.
    setSearchText(Edit1, RadioGroup1->itemIndex() == 1 ? item.name : item.code);
}

void Tfsuit_product::clearItemBoxes()
{
    // Forgetting the code along with the texts stops RadioGroup1Click from bringing back a product
    // of an earlier add or edit.
    mLoadedCode.clear();
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        e->clear();
}

void Tfsuit_product::RadioGroup1Click()
{
    // Reopens the products in the new order and loads the product shown before again. The search
    // box is emptied last because loadProduct writes into it through showLoaded.
    openProducts();
    if (!mLoadedCode.isEmpty())
        loadProduct(mLoadedCode);
    setSearchText(Edit1, QString());
}

void Tfsuit_product::Button4Click()
{
    // The values are matched by position, so the boxes must follow the field order of
    // ProductSets::Item; showLoaded has the same pairing by name.
    const ProductSets::Item item{Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
                                 Edit6->text(), Edit7->text(), Edit8->text(), Edit9->text()};
    // If the save is refused, the panel stays open with its values and the item buttons stay
    // disabled.
    if (!mWork.saveItem(item))
        return;
    Panel2->hide();
    setItemButtons(true);
}

void Tfsuit_product::Button5Click()
{
    // Ends the add or edit begun by Button1Click or Button2Click; hiding the panel alone would
    // leave it pending in mWork.
    mWork.cancelItem();
    Panel2->hide();
    setItemButtons(true);
}

// --- shared ---

void Tfsuit_product::setSearchText(QLineEdit *box, const QString &text)
{
    // setText sends textChanged before it returns, so raising the flag just around the call is
    // enough to keep the finder's lambda quiet.
    mCopying = true;
    box->setText(text);
    mCopying = false;
}

bool Tfsuit_product::eventFilter(QObject *watched, QEvent *event)
{
    // An empty quantity becomes 1 and an empty price 0 when the box is left; a text already there
    // is not examined. The event itself is passed on, so the box still finishes losing the focus.
    if (leftWithinWindow(event)) {
        if (watched == DBEdit1)
            DBEdit1Exit();
        else if (watched == Edit8 && Edit8->text().isEmpty())
            Edit8->setText(QStringLiteral("1"));
        else if (watched == Edit9 && Edit9->text().isEmpty())
            Edit9->setText(QStringLiteral("0"));
    }
    if (isEnterKey(event)) {
        // Enter in the search box loads the product but leaves the focus there, so the search can
        // go on. Returning true keeps the key from the dialog, where Enter could press a default
        // button.
        if (watched == Edit1) {
            loadChosenProduct();
            return true;
        }
        // In the grid Enter also means the choice is made, so the focus goes to the save button
        // and a second Enter can confirm it.
        if (watched == DBGrid2) {
            loadChosenProduct();
            Button4->setFocus();
            return true;
        }
        // Same pattern for the set search: the row's text is copied and Button6 is left ready to
        // use it.
        if (watched == DBGrid3) {
            chooseSearchedSet();
            Button6->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfsuit_product::closeEvent(QCloseEvent *event)
{
    // The window closes without a question, even during an edit. Accepting the event lets
    // WA_DeleteOnClose free it.
    mConn.close();
    event->accept();
}
