/*
 * Runs the entry window for sales documents: browsing, adding, editing, deleting and printing
 * them, with their lines and totals. The document, its mode and its totals live in mSession;
 * handlers change the session and then redraw the widgets from it, mostly through showDocument or
 * showTotals. Button states are kept in mToolbar and reach the buttons through applyToolbar. The
 * constructor builds the widgets hidden, and firstActivation must run before use, because it
 * settles the document kind and creates the pages and the line editor. Header entry starts with
 * beginAdd or beginEdit and ends with save or cancel.
 */
#include "documents/cmobile.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "documents/cfsuit.h"
#include "documents/documentkind.h"
#include "documents/documentwindowparts.h"
#include "documents/salesprint.h"
#include "documents/supervisorpanel.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/navigator.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

#include <QComboBox>
#include <QEvent>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString moneyMask = QStringLiteral("##,###,##0.00");

using namespace DocumentWindowParts;

} // namespace

Tmobile::Tmobile(QWidget *parent) : DocumentWindow(G.MobileOpen, parent)
{
    setObjectName(QStringLiteral("mobile"));
    // The session has to exist before build runs, because buildLines ties the grid's model to the
    // session's line data set.
    mSession = std::make_unique<SaleSession>(mDb, G.ProviderNo);
    build();
    move(2, 1);
    // Nothing is shown until the first activation has set the window up.
    Panel2->hide();
    PageControl1->hide();
}

// Qt deletes remaining children in a base class destructor, which runs after this class's members
// are gone; that would be too late here. Direct children are enough, since each deletes its own
// children, and a recursive list would delete those twice.
Tmobile::~Tmobile()
{
    // The parts that work on the session and its connection (the line grid's
    // model, the line editor, the shared pages) go before them.
    qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
}

void Tmobile::build()
{
    auto *root = new QVBoxLayout(this);
    // The order of the build calls matters: buildLines puts Button88 from the toolbar and DBEdit4,
    // ComboBox3 and DBEdit3 from the header into its Enter sequence, so both must be built before
    // it.
    root->addWidget(buildToolbar());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *page = new QVBoxLayout(TabSheet1);
    page->addWidget(buildSupervisorPanel());
    page->addWidget(buildHeader());
    page->addWidget(buildLines(), 1);
    PageControl1->addTab(TabSheet1, lang(QStringLiteral("หน้าหลัก"), QStringLiteral("Main")));
    root->addWidget(PageControl1, 1);
}

QWidget *Tmobile::buildToolbar()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *row = new QHBoxLayout(Panel2);
    SpeedButton1 = namedButton("SpeedButton1", QStringLiteral("เ&พิ่ม"), Panel2);
    SpeedButton4 = namedButton("SpeedButton4", QStringLiteral("แ&ก้ไข"), Panel2);
    SpeedButton3 = namedButton("SpeedButton3", QStringLiteral("&ลบ"), Panel2);
    SpeedButton5 = namedButton("SpeedButton5", QStringLiteral("ค้นหา"), Panel2);
    SpeedButton6 = namedButton("SpeedButton6", QStringLiteral("ไ&ม่บันทึก"), Panel2);
    Button88 = namedButton("Button88", QStringLiteral("บัน&ทึก"), Panel2);
    // The three print buttons without a caption get theirs in applyCaptions, because the wording
    // depends on the document kind.
    SpeedButton9 = namedButton("SpeedButton9", QString(), Panel2);
    SpeedButton10 = namedButton("SpeedButton10", QString(), Panel2);
    SpeedButton7 = namedButton("SpeedButton7", QString(), Panel2);
    SpeedButton8 = namedButton("SpeedButton8", QStringLiteral("ใบ&รับมัดจำ"), Panel2);
    SpeedButton11 = namedButton("SpeedButton11", QStringLiteral("โอนเป็นใบลงทะเบียนเต็ม"), Panel2);
    SpeedButton2 = namedButton("SpeedButton2", QStringLiteral("เ&ลิก"), Panel2);
    for (QPushButton *b :
         {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton6, Button88, SpeedButton9,
          SpeedButton10, SpeedButton7, SpeedButton8, SpeedButton11, SpeedButton2})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(new HelpPicture([] { ShowHelpVideoOutStock(); }, Panel2));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tmobile::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tmobile::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tmobile::SpeedButton4Click);
    // mPages is created in firstActivation; the test makes a click before that do nothing.
    connect(SpeedButton5, &QPushButton::clicked, this, [this] {
        if (mPages)
            mPages->showDocumentSearchPage();
    });
    connect(SpeedButton6, &QPushButton::clicked, this, &Tmobile::SpeedButton6Click);
    connect(Button88, &QPushButton::clicked, this, &Tmobile::Button88Click);
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { print(SalesPrintButton::Delivery); });
    connect(SpeedButton10, &QPushButton::clicked, this, [this] { print(SalesPrintButton::Receipt); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { print(SalesPrintButton::DocumentSet); });
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { print(SalesPrintButton::Deposit); });
    connect(SpeedButton11, &QPushButton::clicked, this, &Tmobile::SpeedButton11Click);
    return Panel2;
}

QWidget *Tmobile::buildHeader()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    Label17 = namedLabel("Label17", QString(), box);
    Label2 = namedLabel("Label2", QString(), box);
    // The boxes that this method does not create itself, such as Edit2 and ComboBox1, must exist
    // before the grid takes them below, so this call comes first.
    buildHeaderBoxes(box);
    Button10 = namedButton("Button10", QStringLiteral("ค้น/เพิ่ม"), box);
    grid->addWidget(Label17, 0, 0);
    grid->addWidget(Edit2, 0, 1);
    grid->addWidget(Button10, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit3, 1, 1, 1, 2);
    grid->addWidget(new QLabel(lang(QStringLiteral("สาขาที่"), QStringLiteral("Branch no.")), box), 2, 0);
    grid->addWidget(Edit23, 2, 1);
    grid->addWidget(new QLabel(lang(QStringLiteral("เลขประจำตัว"), QStringLiteral("Id card")), box), 2, 2);
    grid->addWidget(Edit24, 2, 3);
    grid->addWidget(new QLabel(lang(QStringLiteral("ที่อยู่"), QStringLiteral("Address")), box), 3, 0);
    grid->addWidget(Edit4, 3, 1, 1, 3);
    grid->addWidget(Edit9, 4, 1, 1, 3);
    grid->addWidget(Edit11, 5, 1);
    grid->addWidget(Edit12, 5, 2);
    grid->addWidget(Edit13, 6, 1);
    grid->addWidget(Edit14, 6, 2);

    DBEdit2 = namedEdit("DBEdit2", box);
    Button27 = namedButton("Button27", QStringLiteral("ค้น"), box);
    DBEdit3 = namedEdit("DBEdit3", box);
    DBEdit6 = namedEdit("DBEdit6", box);
    // DBEdit6 is hidden and never put into the grid. It carries the party's discount, filled by
    // showParty and set to 0 for a new document.
    DBEdit6->hide();
    Label58 = namedLabel("Label58", lang(QStringLiteral("หมายเหตุ"), QStringLiteral("Remark")), box);
    Edit20 = namedEdit("Edit20", box);
    lblPoint = namedLabel("lblPoint", QStringLiteral("0"), box);
    // The position in this list is the grid row, counted from 0. A new entry moves the rows after
    // it, and the fixed row of Button27 below does not move with them.
    const std::pair<QString, QWidget *> right[] = {
        {lang(QStringLiteral("เลขที่"), QStringLiteral("Bill No.")), DBEdit2},
        {lang(QStringLiteral("วันที่"), QStringLiteral("Bill Date")), DBEdit1},
        {lang(QStringLiteral("เครดิต"), QStringLiteral("Credit")), ComboBox1},
        {lang(QStringLiteral("วันครบกำหนด"), QStringLiteral("Due Date")), DBEdit4},
        {lang(QStringLiteral("ครู/พนักงาน"), QStringLiteral("Teacher/staff")), ComboBox3},
        {lang(QStringLiteral("อ้างถึง"), QStringLiteral("Referenace")), DBEdit3},
        {lang(QStringLiteral("แต้มสะสม"), QStringLiteral("Balance Point")), lblPoint}};
    int r = 0;
    for (const auto &[caption, widget] : right) {
        grid->addWidget(new QLabel(caption, box), r, 4);
        grid->addWidget(widget, r, 5);
        ++r;
    }
    // Row 4 is the row of ComboBox3, the fifth entry of the list. After the loop r is 7, so the
    // remark goes into the row under the points.
    grid->addWidget(Button27, 4, 6);
    grid->addWidget(Label58, r, 4);
    grid->addWidget(Edit20, r, 5);

    DBNavigator1 = newNavigator(box, [this](NavigatorMove move) {
        switch (move) {
        case NavigatorMove::First:
            mSession->first();
            break;
        case NavigatorMove::Prior:
            mSession->prior();
            break;
        case NavigatorMove::Next:
            mSession->next();
            break;
        case NavigatorMove::Last:
            mSession->last();
            break;
        }
        // The session has already moved at this point; browseMoved redraws the window only while
        // no header is being entered.
        browseMoved();
    });
    Button22 = namedButton("Button22", QStringLiteral("Refresh"), box);
    grid->addWidget(DBNavigator1, 7, 0, 1, 2);
    grid->addWidget(Button22, 7, 2);

    connect(Button10, &QPushButton::clicked, this, &Tmobile::Button10Click);
    connect(Button27, &QPushButton::clicked, this, &Tmobile::Button27Click);
    connect(Button22, &QPushButton::clicked, this, [this] {
        mSession->refresh();
        browseMoved();
    });
    // Enter in the party code looks the party up only during an add or edit and only for a code
    // that is not blank. While browsing the key changes nothing.
    connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        if (mSession->mode() != SaleSession::HeaderMode::Normal && !Edit2->text().trimmed().isEmpty() &&
            mPages)
            mPages->lookupPartyCode(Edit2->text().trimmed());
    });
    // The activated signal comes from a choice by the user, not from setEditText, so showing
    // another document does not recalculate its due date.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] {
        if (mSession->mode() == SaleSession::HeaderMode::Normal)
            return;
        mSession->setStaffName(ComboBox3->currentText());
        SetDueDateFromTerm();
        DBEdit4->setFocus();
    });
    // This fires on Enter and also when the box loses focus, so a changed bill date moves the due
    // date however the user leaves the box.
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] {
        if (mSession->mode() != SaleSession::HeaderMode::Normal)
            SetDueDateFromTerm();
    });
    new EnterSequence(this, {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit23, Edit14});
    new EnterSequence(this, {DBEdit2, DBEdit1, ComboBox1});
    new EnterSequence(this, {Edit20, ComboBox1});
    return box;
}

QWidget *Tmobile::buildLines()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    DBGrid2 = newLineGrid(box);
    // The model holds a pointer into the session, so it must be deleted before the session; the
    // destructor sees to that.
    mLineModel = new DataSetModel(&mSession->lines(), this);
    // Names and captions pair up by position, nine of each. eventFilter relies on the order as
    // well: its Enter walk covers the first six columns, pro_no to pro_unit.
    mLineModel->setColumns(
        {"pro_no", "pro_name", "attrib", "attrib2", "pro_qty", "pro_unit", "unit_price", "discount", "price"},
        {lang(QStringLiteral("รหัส"), QStringLiteral("Product No")),
         lang(QStringLiteral("รายการ"), QStringLiteral("Product Name")),
         lang(QStringLiteral("Lot No - S/N"), QStringLiteral("Lot No - S/N")), QStringLiteral("S/N2"),
         lang(QStringLiteral("จำนวน"), QStringLiteral("Qty")),
         lang(QStringLiteral("หน่วย"), QStringLiteral("Unit")),
         lang(QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price")),
         lang(QStringLiteral("ลด%"), QStringLiteral("Disc%")),
         lang(QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"))});
    for (const char *column : {"pro_qty", "unit_price", "price"})
        mLineModel->setDisplayMask(QLatin1String(column), moneyMask);
    DBGrid2->setModel(mLineModel);
    DBGrid2->installEventFilter(this);
    grid->addWidget(DBGrid2, 0, 0, 6, 1);

    auto *buttons = new QVBoxLayout;
    BitBtn1 = namedButton("BitBtn1", lang(QStringLiteral("เพิ่ม"), QStringLiteral("&1.Add")), box);
    BitBtn4 = namedButton(
        "BitBtn4", lang(QStringLiteral("เพิ่มคอร์ส/สินค้าจัดชุด"), QStringLiteral("&2.Add Product set")), box);
    BitBtn3 = namedButton("BitBtn3", lang(QStringLiteral("แก้ไข"), QStringLiteral("&2.Edit")), box);
    BitBtn2 = namedButton("BitBtn2", lang(QStringLiteral("ลบ"), QStringLiteral("&3.Delete")), box);
    BitBtn5 = namedButton("BitBtn5", QStringLiteral("ใบปะหน้ากล่อง(สั้น)"), box);
    BitBtn6 = namedButton("BitBtn6", QStringLiteral("ใบปะหน้ากล่อง(ยาว)"), box);
    for (QPushButton *b : {BitBtn1, BitBtn4, BitBtn3, BitBtn2, BitBtn5, BitBtn6})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 6, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tmobile::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tmobile::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tmobile::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tmobile::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { print(SalesPrintButton::ShortCover); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { print(SalesPrintButton::LongCover); });

    // The totals beside the grid.
    auto *totals = new QFormLayout;
    Label55 = namedLabel("Label55", QString(), box);
    Label31 = namedLabel("Label31", lang(QStringLiteral("ส่วนลด"), QStringLiteral("Discount Bath")), box);
    Edit8 = namedEdit("Edit8", box);
    Label59 =
        namedLabel("Label59", lang(QStringLiteral("หลังหักส่วนลด"), QStringLiteral("After discount")), box);
    lbl_after_discount = namedLabel("lbl_after_discount", QString(), box);
    Label60 = namedLabel("Label60", lang(QStringLiteral("ภาษี"), QStringLiteral("Tax")), box);
    // The rate is fixed text. The tax amount beside it comes from the session's totals, so a
    // change of the calculation does not reach this label.
    Label62 = namedLabel("Label62", QStringLiteral("7 %"), box);
    Label16 = namedLabel("Label16", QString(), box);
    Label32 = namedLabel("Label32", QString(), box);
    Edit16 = namedEdit("Edit16", box);
    Label11 = namedLabel("Label11", QString(), box);
    Label50 = namedLabel("Label50", QString(), box);
    Panel3 = namedLabel("Panel3", QString(), box);
    // A label has no clicked signal, so the press is caught in eventFilter.
    Panel3->installEventFilter(this);
    totals->addRow(lang(QStringLiteral("รวมเงิน"), QStringLiteral("Total")), Label55);
    totals->addRow(Label31, Edit8);
    totals->addRow(Label59, lbl_after_discount);
    auto *vat = new QHBoxLayout;
    vat->addWidget(Label62);
    vat->addWidget(Label16);
    totals->addRow(Label60, vat);
    totals->addRow(lang(QStringLiteral("บาท"), QStringLiteral("Bath")), Panel3);
    totals->addRow(Label32, Edit16);
    totals->addRow(Label11, Label50);
    grid->addLayout(totals, 0, 2, 6, 1);
    // Leaving either amount box runs the same check and recalculation. amountBoxLeft ignores a
    // read-only box, so passing through them while browsing changes nothing.
    connect(Edit8, &QLineEdit::editingFinished, this, [this] { amountBoxLeft(Edit8); });
    connect(Edit16, &QLineEdit::editingFinished, this, [this] { amountBoxLeft(Edit16); });
    // The discount box is offered only by the kinds without VAT (hidden
    // boxes are passed over); save ends both sequences, and keeps the focus
    // where it is while browsing (save disabled).
    new EnterSequence(this, {DBEdit4, ComboBox3, DBEdit3, Edit8}, Button88);
    new EnterSequence(this, {Edit16}, Button88);
    return box;
}

// The panel starts hidden, by firstActivation, and opens when a line edit or delete is asked for
// while G.CanEditLines is off.
QFrame *Tmobile::buildSupervisorPanel()
{
    Panel17 = new SupervisorPanel(mDb, {"Edit21", "Edit22", "Button15", "Button16", "Button17"}, TabSheet1);
    return Panel17;
}

bool Tmobile::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking the grand total hides it.
    if (watched == Panel3 && event->type() == QEvent::MouseButtonPress) {
        Panel3->hide();
        return true;
    }
    // Enter in the line grid walks its first six columns and wraps.
    if (watched == DBGrid2 && isEnterKey(event)) {
        const QModelIndex at = DBGrid2->currentIndex();
        // From column 2 the cursor goes to column 3, and from column 5 back to column 0 of the
        // same row. Beyond column 5 it stays where it is.
        if (at.isValid() && at.column() <= 5)
            DBGrid2->setCurrentIndex(mLineModel->index(at.row(), at.column() == 5 ? 0 : at.column() + 1));
        // Enter is consumed even when the cursor did not move, so the grid's own key handling does
        // not see it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Does the setup that needs the settings and the document kind. The session is activated first,
// because the globals, pages, line editor, captions and toolbar below are all derived from it; the
// panels are shown last, when their contents are complete.
void Tmobile::firstActivation()
{
    Panel17->hide();
    LockHeaderEdits();
    // A false answer without an error text is passed over in silence, and the setup goes on in
    // either case.
    if (!mSession->activate(G.DocKind) && !mSession->lastError().isEmpty())
        Messages::error(mSession->lastError());
    const SettingsRow &s = mSession->settings();
    G.SysSettings.OF_ADD1 = s.OF_ADD1;
    G.SysSettings.OF_ADD2 = s.OF_ADD2;
    G.SysSettings.OF_ADD4 = s.OF_ADD4;
    G.SysSettings.OF_ZIP = s.OF_ZIP;
    G.SysSettings.OF_TEL = s.OF_TEL;
    G.SysSettings.OF_FAX = s.OF_FAX;
    G.SysSettings.OF_EMAIL = s.OF_EMAIL;
    G.OfficeNo = s.OF_NO;
    // The kind is taken back from the session, so the global and the window agree from here on.
    G.DocKind = mSession->kind();
    // G.OfficeNo must already hold the value from the settings here. With FG_STOCK equal to "0"
    // the lot is "0"; with another value it is the office number. lineSetup hands it to the line
    // editor.
    mStockLot = G.SysSettings.FG_STOCK != QLatin1String("0") ? G.OfficeNo : QStringLiteral("0");

    const DocumentContext ctx = mSession->context();
    mPages = new PartyPages(PageControl1, *this, ctx, mSession->kind(), this);
    // The editor gets the same parent as the grid, which lets openLineEditor copy the grid's
    // geometry without converting coordinates.
    Panel8 = new SaleLineEditor(ctx, DBGrid2->parentWidget());
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->hide();
    // The lines are read again first, because a line just added can be selected by its key only
    // once it is in the data set.
    connect(Panel8, &SaleLineEditor::lineWritten, this, [this](qint64 autoKey, bool) {
        ReloadDocumentLines();
        RecalcHeaderTotals();
        goToLine(autoKey);
    });
    connect(Panel8, &SaleLineEditor::accepted, this, [this] { saveHeaderAgain(); });
    // Undoes the toolbar change that openLineEditor made, whichever way the editor was closed.
    connect(Panel8, &SaleLineEditor::closed, this, [this] {
        mToolbar = lineEditorToolbar(mToolbar, false);
        applyToolbar();
    });

    applyCaptions();
    ComboBox1->clear();
    ComboBox1->addItems(creditTermTexts(mSession->english()));
    ComboBox3->clear();
    DataSet staff(mDb);
    // If the staff list cannot be read, the box stays without entries and no message appears; a
    // name can still be put in as text.
    if (staff.open(SqlText(" select sale_name from sale order by sale_name ")))
        for (staff.first(); !staff.eof(); staff.next())
            ComboBox3->addItem(staff.text(QStringLiteral("sale_name")));

    mToolbar = browseToolbar(mToolbar, mSession->kind());
    applyToolbar();
    // The discount and paid boxes open for typing in SpeedButton1Click and SpeedButton4Click, and
    // backToBrowsing locks them again.
    Edit8->setReadOnly(true);
    Edit16->setReadOnly(true);
    showDocument();
    PageControl1->setCurrentIndex(0);
    Panel2->show();
    PageControl1->show();
}

// Sets the texts and the visibility that depend on the kind and language. It must run before
// showDocument, whose calls to showTotals and applyToolbar decide again about the VAT labels and
// some of the buttons.
void Tmobile::applyCaptions()
{
    const int kind = mSession->kind();
    const KindCaptions c = kindCaptions(kind, mSession->english());
    const KindVisibility v = kindVisibility(kind);
    setWindowTitle(c.title);
    SpeedButton9->setText(c.deliveryButton);
    SpeedButton10->setText(c.receiptButton);
    SpeedButton7->setText(c.setButton);
    // A kind without a deposit caption keeps the one given in buildToolbar.
    if (!c.depositButton.isEmpty())
        SpeedButton8->setText(c.depositButton);
    Label17->setText(c.partyCode);
    Label2->setText(c.partyName);
    Label32->setText(c.paidLabel);
    Label11->setText(c.dueLabel);
    for (QWidget *w : {SpeedButton9, SpeedButton10, SpeedButton7})
        w->setVisible(v.printButtons);
    for (QWidget *w : {static_cast<QWidget *>(Label31), static_cast<QWidget *>(Edit8),
                       static_cast<QWidget *>(Label59), static_cast<QWidget *>(lbl_after_discount)})
        w->setVisible(v.headerDiscount);
    for (QWidget *w : {Label16, Label60, Label62})
        w->setVisible(v.vatLabels);
    Label58->setVisible(v.remark);
    Edit20->setVisible(v.remark);
    SpeedButton8->setVisible(v.deposit);
    SpeedButton1->setVisible(true);
    // These buttons were built with Thai captions, so only English needs a change here.
    if (mSession->english()) {
        SpeedButton1->setText(QStringLiteral("&Add"));
        SpeedButton4->setText(QStringLiteral("&Edit"));
        SpeedButton3->setText(QStringLiteral("&Delete"));
        SpeedButton6->setText(QStringLiteral("&Cancel"));
        Button88->setText(QStringLiteral("&Post"));
        SpeedButton2->setText(QStringLiteral("E&xit"));
        Button10->setText(QStringLiteral("&Search"));
        Button27->setText(QStringLiteral("?"));
        SpeedButton11->setText(QStringLiteral("Registration Transfer"));
    }
}

// Carries mToolbar over to the buttons. Some flags are only wishes: editing also needs a current
// header, and deleting and navigating need at least one document. It therefore has to run again
// whenever the session's position or contents change, which showDocument takes care of.
void Tmobile::applyToolbar()
{
    const SaleToolbar &b = mToolbar;
    SpeedButton1->setEnabled(b.addOn);
    SpeedButton1->setVisible(b.addShown);
    SpeedButton2->setEnabled(b.exitOn);
    SpeedButton2->setVisible(b.exitShown);
    SpeedButton4->setEnabled(b.editOn && mSession->hasHeader());
    SpeedButton5->setEnabled(b.searchOn);
    SpeedButton3->setEnabled(b.deleteOn && mSession->hasDocuments());
    SpeedButton6->setEnabled(b.discardOn);
    Button88->setEnabled(b.saveOn);
    SpeedButton8->setEnabled(b.depositOn);
    SpeedButton9->setEnabled(b.deliveryOn);
    SpeedButton10->setEnabled(b.receiptOn);
    SpeedButton7->setEnabled(b.setOn);
    Button10->setEnabled(b.partySearchOn);
    Button27->setEnabled(b.partySearchOn);
    for (QWidget *w : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        w->setVisible(b.lineButtonsShown);
    BitBtn5->setVisible(b.coversShown);
    BitBtn6->setVisible(b.coversShown);
    // The transfer button needs both the toolbar flag and a kind that allows a transfer.
    SpeedButton11->setVisible(b.transferShown && kindVisibility(mSession->kind()).transfer);
    DBNavigator1->setEnabled(b.navigationOn && mSession->hasDocuments());
    Button22->setEnabled(b.navigationOn);
}

// The new state is worked out from the present mToolbar, so flags set just before the call are
// part of its input. This window uses 1 on starting an add or edit, 4 after a cancel or delete and
// 5 after a save.
void Tmobile::SetToolbarState(int state)
{
    mToolbar = toolbarState(mToolbar, state, mSession->kind());
    applyToolbar();
}

void Tmobile::LockHeaderEdits()
{
    // The cast gives the braced list a single pointer type, since DBEdit1 is of a class derived
    // from QLineEdit.
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14,
                         static_cast<QLineEdit *>(DBEdit1), DBEdit2, DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(true);
}

// Only the party code, bill date, reference and discount open for typing. Name and address stay
// locked because they are filled from the chosen party.
void Tmobile::UnlockHeaderEdits()
{
    for (QLineEdit *e : {Edit2, static_cast<QLineEdit *>(DBEdit1), DBEdit3, DBEdit6})
        e->setReadOnly(false);
    // The number comes from the session and the due date follows from the bill date and credit
    // term, so both stay locked during entry.
    DBEdit2->setReadOnly(true);
    DBEdit4->setReadOnly(true);
}

// Adds the discount to what showPartyBoxes fills, so code that shows a party should call this
// method rather than the shared one.
void Tmobile::showParty(const PickedParty &p)
{
    showPartyBoxes(p);
    DBEdit6->setText(p.CUST_DISC.toPlainText());
}

void Tmobile::ShowHeaderValues()
{
    const HeaderRow &h = mSession->header();
    showParty(mSession->party());
    DBEdit2->setText(mSession->number());
    DBEdit1->setDateText(h.text(QStringLiteral("inv_date")));
    ComboBox1->setEditText(h.text(QStringLiteral("cust_cre")));
    ComboBox3->setEditText(mSession->staffName());
    DBEdit4->setText(h.text(QStringLiteral("due_date")));
    // The remark is kept in the column ret_date, despite the column's name.
    Edit20->setText(h.text(QStringLiteral("ret_date")));
    DBEdit3->setText(h.text(QStringLiteral("ref_order")));
}

void Tmobile::showTotals()
{
    const DocumentTotals &t = mSession->totals();
    const bool vat = isVatKind(mSession->kind());
    // This runs after applyCaptions on activation and again with each redraw of the totals, so
    // isVatKind has the last word on these three labels.
    for (QWidget *w : {Label16, Label60, Label62})
        w->setVisible(vat);
    Label55->setText(MoneyFormat::format(t.total, moneyMask));
    lbl_after_discount->setText(MoneyFormat::format(t.afterDiscount, moneyMask));
    Label16->setText(MoneyFormat::format(t.tax, moneyMask));
    Panel3->setText(MoneyFormat::format(t.sumTotal, moneyMask));
    // These amounts are shown without thousands separators. The texts of Edit8 and Edit16 are read
    // back by amountBoxLeft and RecalcHeaderTotals and passed on when saving.
    Edit8->setText(MoneyFormat::format(t.discount, QStringLiteral("#######0.00")));
    Edit16->setText(MoneyFormat::format(t.earn, QStringLiteral("#######0.00")));
    Label50->setText(MoneyFormat::format(t.payable, QStringLiteral("#######0.00")));
}

// Redraws the header, points, totals and buttons from the session. It overwrites whatever was
// typed in the boxes, so it should be called only when the entry is over or its values are already
// stored.
void Tmobile::showDocument()
{
    ShowHeaderValues();
    // With no document to show, the number and date are emptied. The mode test keeps the number
    // and date of a document that is just being added.
    if (!mSession->hasHeader() && mSession->mode() == SaleSession::HeaderMode::Normal) {
        DBEdit2->clear();
        DBEdit1->setDateText(QString());
    }
    lblPoint->setText(MoneyFormat::format(mSession->points(), QStringLiteral("###,###,###")));
    showTotals();
    // The globals for printing follow the document on show. Without a header they keep their last
    // values, and the points change only for kinds 1 and 2.
    if (mSession->hasHeader()) {
        G.PrnDocNo = mSession->number();
        if (mSession->kind() == 1 || mSession->kind() == 2)
            G.PrnPoints = mSession->points();
    }
    // Comes last because the edit, delete and navigation buttons depend on whether the session now
    // has a header and documents.
    applyToolbar();
}

void Tmobile::browseMoved()
{
    // During an add or edit a redraw would replace the typed boxes with stored values, so it is
    // left out.
    if (mSession->mode() == SaleSession::HeaderMode::Normal)
        showDocument();
}

void Tmobile::ReloadDocumentLines()
{
    mSession->lines().refresh();
}

// Takes the discount and paid amounts as they stand in the boxes. showTotals then writes both
// boxes again, so their text comes back in the standard format.
void Tmobile::RecalcHeaderTotals()
{
    mSession->recalcTotals(Edit8->text(), Edit16->text());
    showTotals();
}

SaleSession::HeaderBoxes Tmobile::headerBoxes() const
{
    // The values are matched by position: date, credit, staff, reference, remark, discount, paid.
    // Swapping two of them would still compile, since the boxes all deliver text.
    return {DBEdit1->dateText(), ComboBox1->currentText(), ComboBox3->currentText(),
            DBEdit3->text(),     Edit20->text(),           Edit8->text(),
            Edit16->text()};
}

// After every use of the line editor's accept and after a line delete the
// header is stored again, which stores its discount and totals.
bool Tmobile::saveHeaderAgain()
{
    // If the session refuses the edit, nothing has changed and the window is left as it is.
    if (!mSession->beginEdit())
        return false;
    // The texts now in the boxes are what gets stored. If the save does not succeed, the edit is
    // cancelled, so the session does not stay in edit mode behind a toolbar set for browsing.
    const bool saved = mSession->save(headerBoxes(), G.OfficeNo, timeNow()) == SaleSession::SaveResult::Saved;
    if (!saved)
        mSession->cancel();
    showDocument();
    return saved;
}

// Starts a new document. beginAdd comes first, because the number and date put into the boxes
// below are read from the session; the boxes are cleared before those values go in.
void Tmobile::SpeedButton1Click()
{
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    mSession->beginAdd(random, today(), G.CurStaffName);
    UnlockHeaderEdits();
    SetToolbarState(1);
    for (QLineEdit *e : {Edit2, Edit3, Edit23, Edit24, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit3,
                         DBEdit4, Edit20})
        e->clear();
    DBEdit2->setText(mSession->number());
    DBEdit1->setDateText(mSession->header().text(QStringLiteral("inv_date")));
    DBEdit6->setText(QStringLiteral("0"));
    ComboBox1->setEditText(QString());
    ComboBox3->setEditText(G.CurStaffName);
    lblPoint->setText(QStringLiteral("0"));
    // Zero discount and zero paid amount reset the session's totals, and showTotals brings the
    // zeros into Edit8 and Edit16.
    mSession->recalcTotals(QStringLiteral("0"), QStringLiteral("0"));
    showTotals();
    Panel3->setText(QStringLiteral("0"));
    Edit8->setReadOnly(false);
    Edit16->setReadOnly(false);
    // This comes after SetToolbarState so that it overrides the receipt flag. It lasts until the
    // next applyToolbar, which sets the button from mToolbar again.
    SpeedButton10->setEnabled(false);
    Edit2->setFocus();
    // Automatic navigation: the student, then the staff member, each from
    // its register.
    if (G.SysSettings.SKIN_RENT == QLatin1String("1")) {
        QWidget *party = Button10Click();
        // The staff register opens when the party register is destroyed, so the two appear one
        // after the other. With this window as the context, the call is dropped if the window is
        // gone first.
        connect(party, &QObject::destroyed, this, [this] { Button27Click(); });
    }
}

void Tmobile::SpeedButton4Click()
{
    // A refused edit returns before any box or button is touched, so the window stays in browsing.
    if (!mSession->beginEdit())
        return;
    SetToolbarState(1);
    UnlockHeaderEdits();
    Edit8->setReadOnly(false);
    Edit16->setReadOnly(false);
    ComboBox3->setFocus();
    RecalcHeaderTotals();
}

void Tmobile::SpeedButton6Click()
{
    // The session must leave its edit first: backToBrowsing redraws from it, and would otherwise
    // show the abandoned entry.
    mSession->cancel();
    PageControl1->setCurrentIndex(0);
    backToBrowsing(4);
    Edit2->setFocus();
}

void Tmobile::Button88Click()
{
    // The main page is brought to the front before saving, so the boxes being stored are in view
    // if the save is refused.
    PageControl1->setCurrentIndex(0);
    const auto result = mSession->save(headerBoxes(), G.OfficeNo, timeNow());
    // A refused or failed save keeps the typed boxes and the buttons.
    if (result != SaleSession::SaveResult::Saved)
        return;
    backToBrowsing(5);
    DBEdit2->setFocus();
}

// After a cancel (state 4) or a save (5): the header boxes read-only, the
// line buttons and the navigation back, the party search off.
void Tmobile::backToBrowsing(int state)
{
    LockHeaderEdits();
    Edit8->setReadOnly(true);
    Edit16->setReadOnly(true);
    // The flags are set before SetToolbarState, because it builds the new state on top of mToolbar
    // and applies it at once.
    mToolbar.partySearchOn = false;
    mToolbar.lineButtonsShown = true;
    mToolbar.navigationOn = true;
    mToolbar.transferShown = true;
    SetToolbarState(state);
    showDocument();
}

void Tmobile::SpeedButton3Click()
{
    // The session's answer is not examined. The window goes back to the browsing buttons and shows
    // whatever document the session then stands on.
    mSession->deleteDocument();
    SetToolbarState(4);
    showDocument();
}

void Tmobile::SpeedButton11Click()
{
    // As with a delete, the result is not examined; the redraw shows the document the session
    // stands on afterwards.
    mSession->transfer(today(), timeNow());
    showDocument();
}

// Opens the supplier register for kinds whose party is a supplier and the customer register for
// the others. The register is returned so that SpeedButton1Click can wait for its end; the pick
// mode in G is set before it is constructed.
QWidget *Tmobile::Button10Click()
{
    ComboBox3->setFocus();
    if (documentKind(mSession->kind()).supplierParty) {
        G.SupplyPickMode = QStringLiteral("1");
        return showRegister(new TRef_Supply_Sql(this, nullptr), false);
    }
    G.CustPickMode = QStringLiteral("1");
    return showRegister(new TRef_Cust_Sql(this, nullptr), true);
}

void Tmobile::Button27Click()
{
    ComboBox3->setFocus();
    G.SalePickMode = QStringLiteral("2");
    showRegister(new TRef_Sale_Sql(this, nullptr), true);
}

// Text that is not a number, such as the empty text, gives 0, so callers can receive 0 instead of
// a key.
qint64 Tmobile::currentLineAuto() const
{
    return currentLineText(QStringLiteral("auto")).toLongLong();
}

QString Tmobile::currentLineText(const QString &column) const
{
    return lineText(mSession->lines(), DBGrid2, column);
}

void Tmobile::goToLine(qint64 autoKey)
{
    selectLine(mSession->lines(), DBGrid2, mLineModel, autoKey);
}

// Gathers afresh, at each opening of the line editor, what the editor needs to know about the
// document. The party values come from the session and not from the boxes, so the grade and
// discount belong to the party last set there.
SaleLineSetup Tmobile::lineSetup() const
{
    SaleLineSetup s;
    s.kind = mSession->kind();
    s.docNo = mSession->number();
    s.today = today();
    s.custNo = mSession->party().CUST_NO;
    s.custDisc = mSession->party().CUST_DISC;
    s.custGrade = mSession->party().CUST_GROUP;
    s.stockLot = mStockLot;
    return s;
}

void Tmobile::BitBtn1Click()
{
    // Lines exist only under a saved header.
    if (!mSession->hasHeader() || mSession->mode() != SaleSession::HeaderMode::Normal)
        return;
    // The editor is placed and raised before it is filled, in the same order as in BitBtn3Click.
    openLineEditor();
    Panel8->openForAdd(lineSetup());
}

// The editor lies over the line grid while it is open, with the toolbar off.
void Tmobile::openLineEditor()
{
    // The closed signal of Panel8 calls the same function with false, which ends this state again.
    mToolbar = lineEditorToolbar(mToolbar, true);
    applyToolbar();
    // The geometry is copied at each opening, because the grid may have been resized since the
    // last one. Raising puts the editor above the grid, which remains visible beneath it in the
    // stacking order.
    Panel8->setGeometry(DBGrid2->geometry());
    Panel8->raise();
}

void Tmobile::BitBtn3Click()
{
    // Without the right to edit lines, the click only opens the supervisor panel; once the right
    // is given, the user has to press the button again.
    if (!G.CanEditLines) {
        Panel17->open();
        return;
    }
    if (mSession->lineCount() == 0) {
        Messages::info(lang(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No Data...")));
        return;
    }
    // A line without a product number cannot be opened in the editor; the message asks the user to
    // delete it and add it again.
    if (currentLineText(QStringLiteral("pro_no")).isEmpty()) {
        Messages::info(QStringLiteral("รายการนี้ไม่สามารถแก้ไขได้ ต้องลบอกกแล้วเพิ่มใหม่..."));
        return;
    }
    // The key is taken from the grid's current row before the editor covers it.
    const qint64 line = currentLineAuto();
    openLineEditor();
    Panel8->openForEdit(lineSetup(), line);
}

void Tmobile::BitBtn2Click()
{
    if (!G.CanEditLines) {
        Panel17->open();
        return;
    }
    const auto result = mSession->deleteLine(currentLineAuto());
    // Deleted and Failed both store the header again, so its totals are saved along with the lines
    // as they now are. With other answers the header is not stored and only the totals are
    // redrawn.
    if (result == SaleSession::LineDeleteResult::Deleted || result == SaleSession::LineDeleteResult::Failed)
        saveHeaderAgain();
    else
        showTotals();
}

void Tmobile::BitBtn4Click()
{
    if (!mSession->hasHeader())
        return;
    Tfsuit chooser(mSession->context(), mSession->kind(), mSession->number(), today(), this);
    chooser.exec();
    // After a cancel there is nothing to reload. After a write the lines are read again before the
    // totals are recalculated and shown.
    if (chooser.linesWritten()) {
        ReloadDocumentLines();
        RecalcHeaderTotals();
    }
}

void Tmobile::amountBoxLeft(QLineEdit *box)
{
    if (box->isReadOnly())
        return;
    const auto value = readNumberBox(box->text());
    if (!value)
        Messages::warning(QStringLiteral("Data Error..."));
    // Unreadable text has already brought a warning and becomes 0.00; a negative amount such as -5
    // becomes 0.00 without one. The box therefore holds a number of zero or more when the totals
    // are recalculated.
    if (!value || *value < Money())
        box->setText(QStringLiteral("0.00"));
    RecalcHeaderTotals();
}

// Collects the document, party and totals into one request, lets planSalesPrint decide which
// reports the button means for this kind, and then runs them in the order of the plan.
void Tmobile::print(SalesPrintButton button)
{
    DocumentPrintRequest base;
    base.docNo = DBEdit2->text();
    const PickedParty &p = mSession->party();
    // The customer fields are matched by position, as are the window totals below, so their order
    // must stay in step with the structures they fill.
    base.customer = {p.CUST_NO,   p.CUST_NAME, p.CUST_CARD, p.CUST_ATTN, p.CUST_ADD1,           p.CUST_ADD2,
                     p.CUST_ADD4, p.CUST_ZIP,  p.CUST_TEL,  p.CUST_FAX,  mSession->partyEmail()};
    base.points = mSession->points();
    base.appPath = G.AppPath;
    base.connString = G.ConnString;
    // The receipts print the amounts the window shows; the short parcel
    // cover prints the line the grid stands on.
    const DocumentTotals &t = mSession->totals();
    base.windowTotals = {t.total, t.discount, t.afterDiscount, t.tax, t.sumTotal, t.earn, t.payable};
    base.coverAuto = currentLineAuto();
    SalesPrintPlan plan = planSalesPrint(button, mSession->kind(), mSession->settings(), base,
                                         mSession->lineCount(), mSession->english());
    // The two messages are independent of each other and of the jobs: both can appear, and the
    // jobs in the plan still run afterwards.
    if (!plan.message.isEmpty())
        Messages::info(plan.message);
    if (!plan.notAvailable.isEmpty())
        Messages::info(plan.notAvailable);
    // Each report is moved into the runner, so the plan cannot be used for a second run.
    for (SalesPrintJob &job : plan.jobs)
        mRunner(std::move(job.report), job.preview);
}

void Tmobile::takeParty(const PickedParty &party)
{
    // A party handed over here counts as not coming from the search page, so during an edit the
    // reference box is filled from the header instead of being cleared.
    takePartyFromPages(party, false);
}

void Tmobile::takePartyFromPages(const PickedParty &party, bool fromSearchPage)
{
    // The session gets the party first, so that what follows, and a later save, work with the new
    // party.
    mSession->setParty(party);
    showParty(party);
    // The party's own credit term has to be in the box before the due date is worked out from the
    // term below.
    ComboBox1->setEditText(party.CUST_CRE);
    // The reference is emptied for a new document or a party from the search page. Otherwise it is
    // filled again from the stored header.
    if (fromSearchPage || mSession->mode() == SaleSession::HeaderMode::Add)
        DBEdit3->clear();
    else
        DBEdit3->setText(mSession->header().text(QStringLiteral("ref_bill")));
    // While browsing, the due date on show belongs to a stored document and is left alone.
    if (mSession->mode() != SaleSession::HeaderMode::Normal)
        SetDueDateFromTerm();
    // Points are looked up for the new party only with kinds 1 and 2; with other kinds the label
    // keeps its text.
    if (mSession->kind() == 1 || mSession->kind() == 2)
        lblPoint->setText(
            MoneyFormat::format(mSession->pointsOf(party.CUST_NO), QStringLiteral("###,###,###")));
    focusStaffBox();
}

// The name goes to the session as well as the box, because ShowHeaderValues fills the box from the
// session and would otherwise bring back the old name.
void Tmobile::takeStaff(const PickedStaff &staff)
{
    mSession->setStaffName(staff.SALE_NAME);
    ComboBox3->setEditText(staff.SALE_NAME);
}

// Moves the session to the document, brings the main page to the front and shows the toolbar
// again. If a header is being entered, browseMoved leaves the typed boxes as they are.
void Tmobile::goToDocument(const QString &number)
{
    mSession->goTo(number);
    PageControl1->setCurrentIndex(0);
    setToolbarShown(true);
    browseMoved();
}
