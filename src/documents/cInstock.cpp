/*
 * Runs the purchase document window: a header form, a grid of lines, totals and a toolbar. The
 * session object holds the document, its mode and its totals; the window copies values between it
 * and the widgets and switches what the user may press. build() makes the widgets, and
 * firstActivation() later adds the parts that need an activated session. A header change starts
 * with beginAdd() or beginEdit() and ends with save() or cancel(), while lines are changed only
 * under a stored header. After a move, save, cancel or delete, showDocument() redraws everything
 * from the session.
 */
#include "documents/cInstock.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "documents/documentkind.h"
#include "documents/documentwindowparts.h"
#include "documents/purchaselineeditor.h"
#include "documents/supervisorpanel.h"
#include "layouts/layoutchoice.h"
#include "layouts/layoutfactory.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

#include <QComboBox>
#include <QEvent>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using namespace DocumentWindowParts;

const QString moneyMask = QStringLiteral("##,###,##0.00");

struct InstockCaptions
{
    QString title, printButton;
};

// Kinds 3 and 4 are English unless the flag is "0", the orders only when it
// is "1".
bool captionsInEnglish(int kind, const QString &langque)
{
    // An empty flag therefore falls on different sides: kinds 3 and 4 get English captions, the
    // other kinds Thai ones.
    return kind == 3 || kind == 4 ? langque != QLatin1String("0") : langque == QLatin1String("1");
}

InstockCaptions captionsOf(int kind, bool english)
{
    switch (kind) {
    case 3:
        return {english ? QStringLiteral("Purchase") : QStringLiteral("ซื้อสินค้า/บันทึกค่าใช้จ่าย โดยภาษีเหมาจ่าย  "),
                english ? QStringLiteral("Purchase") : QStringLiteral("ใบนำเข้า")};
    case 4:
        return {english ? QStringLiteral("Tax Order") : QStringLiteral("ซื้อสินค้า/บันทึกค่าใช้จ่าย โดยภาษีมูลค่าเพิ่ม"),
                english ? QStringLiteral("Purchase") : QStringLiteral("ใบนำเข้า")};
    // Kinds 5 and 6, and any number without a case of its own, take the order captions.
    default:
        return {english ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อสินค้า"),
                english ? QStringLiteral("Purchase Order") : QStringLiteral("ใบสั่งซื้อ")};
    }
}

} // namespace

Tinstock::Tinstock(QWidget *parent) : DocumentWindow(G.InstockOpen, parent)
{
    setObjectName(QStringLiteral("instock"));
    // Must come before build(), since buildLines() already hands the address of the session's line
    // data to the grid model.
    mSession = std::make_unique<InstockSession>(mDb, G.ProviderNo);
    build();
    move(2, 1);
    // Nothing is shown until the first activation has set the window up.
    Panel2->hide();
    PageControl1->hide();
}

// Waiting for the QWidget destructor would be too late: C++ destroys the members, mSession among
// them, before it runs the base class destructors. The grid model and the line editor would then
// outlive the data they point to. Only direct children are listed, because each of them deletes
// its own children.
Tinstock::~Tinstock()
{
    // The parts that work on the session and its connection go before them.
    qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
}

void Tinstock::build()
{
    auto *root = new QVBoxLayout(this);
    // The title panel closes the window when clicked.
    Panel5 = namedButton("Panel5", QString(), this);
    Panel5->setFlat(true);
    connect(Panel5, &QPushButton::clicked, this, &QWidget::close);
    root->addWidget(Panel5);
    root->addWidget(buildToolbar());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page has to exist before the panels below are made, as they and the build functions take
    // TabSheet1 as their parent.
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *page = new QVBoxLayout(TabSheet1);
    Panel17 = new SupervisorPanel(mDb, {"Edit18", "Edit19", "Button16", "Button17", "Button15"}, TabSheet1);
    page->addWidget(Panel17);
    page->addWidget(buildHeader());
    page->addWidget(buildNavigation());
    page->addWidget(buildLines(), 1);
    PageControl1->addTab(TabSheet1, lang(QStringLiteral("หน้าหลัก"), QStringLiteral("Main")));
    root->addWidget(PageControl1, 1);
}

QWidget *Tinstock::buildToolbar()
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
    SpeedButton9 = namedButton("SpeedButton9", QStringLiteral("ใบส่งสิน&ค้า/ใบกำกับ"), Panel2);
    // The receipt and the document set are not offered for purchases.
    SpeedButton10 = namedButton("SpeedButton10", QStringLiteral("------"), Panel2);
    SpeedButton7 = namedButton("SpeedButton7", QStringLiteral("------"), Panel2);
    SpeedButton10->hide();
    SpeedButton7->hide();
    SpeedButton2 = namedButton("SpeedButton2", QStringLiteral("เ&ลิก"), Panel2);
    for (QPushButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton5, SpeedButton6, Button88,
                           SpeedButton9, SpeedButton10, SpeedButton7, SpeedButton2})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(new HelpPicture([] { ShowHelpVideoInStock(); }, Panel2));
    connect(SpeedButton1, &QPushButton::clicked, this, &Tinstock::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tinstock::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tinstock::SpeedButton4Click);
    // mPages is created in firstActivation(), so it is still null until the window has been
    // activated once.
    connect(SpeedButton5, &QPushButton::clicked, this, [this] {
        if (mPages)
            mPages->showDocumentSearchPage();
    });
    connect(SpeedButton6, &QPushButton::clicked, this, &Tinstock::SpeedButton6Click);
    connect(Button88, &QPushButton::clicked, this, &Tinstock::Button88Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &Tinstock::SpeedButton9Click);
    return Panel2;
}

QWidget *Tinstock::buildHeader()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    Label17 = namedLabel("Label17", lang(QStringLiteral("รหัสผู้ขาย"), QStringLiteral("Vendor No.")), box);
    Label2 = namedLabel("Label2", lang(QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor Name")), box);
    // The two arrays below copy widget pointers by value, so the boxes in them must exist before
    // the arrays are filled. That is also why DBEdit2 and DBEdit3 are made ahead of the second
    // array and not beside their rows.
    buildHeaderBoxes(box);
    Button10 = namedButton("Button10", QStringLiteral("ค้น/เพิ่ม"), box);
    const std::pair<QString, QWidget *> left[] = {
        {QString(), Edit2},
        {QString(), Edit3},
        {lang(QStringLiteral("สำนักงาน/สาขา"), QStringLiteral("Branch")), Edit23},
        {lang(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("Tax ID.")), Edit24},
        {lang(QStringLiteral("ที่อยู่"), QStringLiteral("Address")), Edit4},
        {QString(), Edit9},
        {lang(QStringLiteral("จังหวัด"), QStringLiteral("Province")), Edit11},
        {lang(QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("Zip")), Edit12},
        {lang(QStringLiteral("โทร"), QStringLiteral("Tel")), Edit13},
        {lang(QStringLiteral("แฟกซ์"), QStringLiteral("Fax")), Edit14}};
    int r = 0;
    for (const auto &[caption, widget] : left) {
        // The first two captions in the array are empty because the kept labels Label17 and Label2
        // stand in their rows; from row 2 on a plain label is made from the caption.
        grid->addWidget(r == 0 ? Label17 : r == 1 ? Label2 : new QLabel(caption, box), r, 0);
        grid->addWidget(widget, r, 1);
        ++r;
    }
    grid->addWidget(Button10, 0, 2);

    DBEdit2 = namedEdit("DBEdit2", box);
    Button26 = namedButton("Button26", QStringLiteral("ค้น"), box);
    DBEdit3 = namedEdit("DBEdit3", box);
    Label31 =
        namedLabel("Label31", lang(QStringLiteral("ส่วนลดรวม (บาท)"), QStringLiteral("Discount Bath")), box);
    DBEdit6 = namedEdit("DBEdit6", box);
    const std::pair<QString, QWidget *> right[] = {
        {lang(QStringLiteral("เลขที่"), QStringLiteral("Bill No.")), DBEdit2},
        {lang(QStringLiteral("วันที่"), QStringLiteral("Bill Date")), DBEdit1},
        {lang(QStringLiteral("เครดิต"), QStringLiteral("Credit")), ComboBox1},
        {lang(QStringLiteral("วันครบกำหนด"), QStringLiteral("Due Date")), DBEdit4},
        {lang(QStringLiteral("พนักงาน"), QStringLiteral("Staff")), ComboBox3},
        {lang(QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่"), QStringLiteral("Referenace")), DBEdit3}};
    r = 0;
    for (const auto &[caption, widget] : right) {
        grid->addWidget(new QLabel(caption, box), r, 3);
        grid->addWidget(widget, r, 4);
        ++r;
    }
    // Row 4 is the staff row of the array above, so this number must follow when an entry is added
    // or moved. After the loop r is 6, which puts the discount row just below the six others; it
    // stays outside the array because applyCaptions() has to hide its label together with its box.
    grid->addWidget(Button26, 4, 5);
    grid->addWidget(Label31, r, 3);
    grid->addWidget(DBEdit6, r, 4);

    connect(Button10, &QPushButton::clicked, this, &Tinstock::Button10Click);
    connect(Button26, &QPushButton::clicked, this, &Tinstock::Button26Click);
    // A typed code is looked up only while a header is being added or edited. While browsing,
    // Enter in this box must not replace the party of the document on show.
    connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        if (mSession->mode() != InstockSession::HeaderMode::Normal && !Edit2->text().trimmed().isEmpty() &&
            mPages)
            mPages->lookupPartyCode(Edit2->text().trimmed());
    });
    // activated() is sent for a choice by the user, not for changes made in code, so filling the
    // list in firstActivation() does not set off termChosen().
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, &Tinstock::termChosen);
    // editingFinished() also comes when the box merely loses the focus, so without the mode test a
    // walk through the boxes while browsing would change the header on show. The discount box
    // below needs the same test.
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] {
        if (mSession->mode() != InstockSession::HeaderMode::Normal)
            SetDueDateFromTerm();
    });
    connect(DBEdit6, &QLineEdit::editingFinished, this, [this] {
        if (mSession->mode() != InstockSession::HeaderMode::Normal)
            RecalcHeaderTotals();
    });
    new EnterSequence(this, {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit23, Edit14});
    new EnterSequence(this, {DBEdit2, DBEdit1, ComboBox1});
    // The discount box is offered only where the kind shows it (hidden
    // boxes are passed over); save ends the sequence.
    new EnterSequence(this, {ComboBox3, DBEdit3, DBEdit6}, Button88);
    // Installed after the sequences, so these boxes see their keys first.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox1, ComboBox3, DBEdit3, DBEdit4})
        w->installEventFilter(this);
    return box;
}

// Handles what the general Enter order cannot: focus rules for the term and staff boxes, and Enter
// in four boxes. Returning true ends the handling of a key, so the Enter sequences do not see it
// and the focus stays where this method has put it.
bool Tinstock::eventFilter(QObject *watched, QEvent *event)
{
    // While browsing the term is only shown: the focus passes on.
    if (watched == ComboBox1 && event->type() == QEvent::FocusIn &&
        mSession->mode() == InstockSession::HeaderMode::Normal)
        DBEdit4->setFocus();
    if (watched == ComboBox3 && event->type() == QEvent::FocusOut) {
        QPalette white = ComboBox3->palette();
        white.setColor(QPalette::Base, Qt::white);
        ComboBox3->setPalette(white);
    }
    // The two focus cases above do not swallow their event; like every event other than Enter it
    // goes on to the base class.
    if (!isEnterKey(event))
        return DocumentWindow::eventFilter(watched, event);
    // Enter after typing a term must do the same as picking one from the list, which arrives
    // through activated() instead.
    if (watched == ComboBox1) {
        termChosen();
        return true;
    }
    // The lot box belongs to the line editor, so it is found by its object name; renaming it there
    // would silently stop this jump. Panel8 is null until the first activation.
    if (watched == DBEdit4) {
        // On to the open line editor's lot; without one the focus stays.
        auto *lot = Panel8 ? Panel8->findChild<QLineEdit *>(QStringLiteral("DBEdit17")) : nullptr;
        if (lot && lot->isVisible() && lot->isEnabled())
            lot->setFocus();
        return true;
    }
    // The header discount follows the reference only in a shop without VAT.
    if (watched == DBEdit3 && mSession->settings().HAVE_VAT.trimmed() != QLatin1String("0"))
        return true;
    // Enter in ComboBox3 gets here, and Enter in DBEdit3 when HAVE_VAT is "0", so both stay
    // available to the Enter sequences.
    return DocumentWindow::eventFilter(watched, event);
}

void Tinstock::termChosen()
{
    // The combo box is not disabled while browsing, so a choice can still arrive here and has to
    // be dropped.
    if (mSession->mode() == InstockSession::HeaderMode::Normal)
        return;
    // ShowHeaderValues() fills the staff box from the session, so a name that stood only in the
    // box would be lost at the next redraw.
    mSession->setStaffName(ComboBox3->currentText());
    SetDueDateFromTerm();
    DBEdit4->setFocus();
}

QWidget *Tinstock::buildNavigation()
{
    auto *box = new QWidget(TabSheet1);
    auto *row = new QHBoxLayout(box);
    Button18 = namedButton("Button18", QStringLiteral("<"), box);
    Button19 = namedButton("Button19", QStringLiteral(">"), box);
    Button20 = namedButton("Button20", QStringLiteral("[<"), box);
    Button21 = namedButton("Button21", QStringLiteral(">]"), box);
    Button22 = namedButton("Button22", QStringLiteral("Refresh"), box);
    // The buttons stand as first, prior, next, last and refresh, which is not the order of their
    // numbers.
    for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22})
        row->addWidget(b);
    row->addStretch();
    connect(Button18, &QPushButton::clicked, this, [this] { navigate(&InstockSession::prior); });
    connect(Button19, &QPushButton::clicked, this, [this] { navigate(&InstockSession::next); });
    connect(Button20, &QPushButton::clicked, this, [this] { navigate(&InstockSession::first); });
    connect(Button21, &QPushButton::clicked, this, [this] { navigate(&InstockSession::last); });
    connect(Button22, &QPushButton::clicked, this, [this] { navigate(&InstockSession::refresh); });
    return box;
}

QWidget *Tinstock::buildLines()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    DBGrid2 = newLineGrid(box);
    // The model keeps a pointer to the session's line data and no list of its own here, so the
    // session must live longer than the model; the destructor sees to that.
    mLineModel = new DataSetModel(&mSession->lines(), this);
    // Columns and captions are matched by position, nine of each. A column added to the first list
    // needs its caption at the same place in the second.
    mLineModel->setColumns({"pro_no", "pro_name", "attrib", "exp_date", "pro_qty", "pro_unit", "unit_price",
                            "discount", "price"},
                           {lang(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product Id.")),
                            lang(QStringLiteral("รายการ"), QStringLiteral("Product Name")),
                            lang(QStringLiteral("Lot No - S/N"), QStringLiteral("Lot No - S/N")),
                            lang(QStringLiteral("วันสิ้นอายุ"), QStringLiteral("Expire")),
                            lang(QStringLiteral("จำนวน"), QStringLiteral("Qty")),
                            lang(QStringLiteral("หน่วย"), QStringLiteral("Unit")),
                            lang(QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price")),
                            lang(QStringLiteral("ลด%"), QStringLiteral("Disc %")),
                            lang(QStringLiteral("จำนวนเงิน"), QStringLiteral("Price"))});
    for (const char *column : {"pro_qty", "unit_price", "price"})
        mLineModel->setDisplayMask(QLatin1String(column), moneyMask);
    DBGrid2->setModel(mLineModel);
    grid->addWidget(DBGrid2, 0, 0, 6, 1);

    Panel9 = new QWidget(box);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    auto *buttons = new QVBoxLayout(Panel9);
    BitBtn1 = namedButton("BitBtn1", lang(QStringLiteral("เพิ่ม"), QStringLiteral("&1.Add")), Panel9);
    BitBtn3 = namedButton("BitBtn3", lang(QStringLiteral("แก้ไข"), QStringLiteral("&2.Edit")), Panel9);
    BitBtn2 = namedButton("BitBtn2", lang(QStringLiteral("ลบ"), QStringLiteral("&3.Delete")), Panel9);
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addWidget(Panel9, 0, 1, 6, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tinstock::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tinstock::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tinstock::BitBtn3Click);

    auto *totals = new QFormLayout;
    Label55 = namedLabel("Label55", QString(), box);
    Label59 = namedLabel("Label59", lang(QStringLiteral("ส่วนลดรวม"), QStringLiteral("Sum Discount")), box);
    Label57 = namedLabel("Label57", QString(), box);
    Label63 = namedLabel("Label63", lang(QStringLiteral("บาท"), QStringLiteral("Bath")), box);
    Label60 = namedLabel("Label60", lang(QStringLiteral("ภาษี"), QStringLiteral("Tax")), box);
    Label16 = namedLabel("Label16", QStringLiteral("0"), box);
    Label62 = namedLabel("Label62", lang(QStringLiteral("บาท"), QStringLiteral("Bath")), box);
    Label19 = namedLabel("Label19", QString(), box);
    Panel3 = namedLabel("Panel3", QString(), box);
    totals->addRow(lang(QStringLiteral("รวมเงิน"), QStringLiteral("Sum")), Label55);
    auto *discount = new QHBoxLayout;
    discount->addWidget(Label57);
    discount->addWidget(Label63);
    totals->addRow(Label59, discount);
    auto *vat = new QHBoxLayout;
    vat->addWidget(Label16);
    vat->addWidget(Label62);
    totals->addRow(Label60, vat);
    totals->addRow(lang(QStringLiteral("รวมทั้งสิ้น"), QStringLiteral("Grand Total")), Label19);
    totals->addRow(Panel3);
    grid->addLayout(totals, 0, 2, 6, 1);
    return box;
}

// Sets up what depends on the session, once it knows its kind and settings. The order matters:
// activate first, then read the settings, then create the pages and the line editor from the
// session's context, and only at the end show the toolbar and the tabs, when every box is filled.
void Tinstock::firstActivation()
{
    Panel17->hide();
    Panel5->hide();
    LockHeaderEdits();
    // A false result without an error text is not treated as a failure, and the window still
    // opens.
    if (!mSession->activate(G.DocKind) && !mSession->lastError().isEmpty())
        Messages::error(mSession->lastError());
    const SettingsRow &s = mSession->settings();
    // The shared kind is told for the windows that read it; this window
    // keeps its own.
    G.DocKind = mSession->kind();
    // The office number found at start-up goes first; the one in the settings row is used only
    // when that is empty.
    mOfficeNo = G.OfficeNo.isEmpty() ? s.OF_NO.trimmed() : G.OfficeNo;
    // With FG_STOCK "0" the lot is "0". With any other value, an empty one included, it is the
    // trimmed office number of the settings row, for example "001".
    mStockLot = G.SysSettings.FG_STOCK != QLatin1String("0") ? s.OF_NO.trimmed() : QStringLiteral("0");

    const DocumentContext ctx = mSession->context();
    mPages = new PartyPages(PageControl1, *this, ctx, mSession->kind(), PartyPages::Window::Purchase, this);
    Panel8 = new PurchaseLineEditor(ctx, DBGrid2->parentWidget());
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->hide();
    // The lines are reloaded first, so that the written row is already in the grid when goToLine()
    // looks for its key.
    connect(Panel8, &PurchaseLineEditor::lineWritten, this, [this](qint64 autoKey, bool) {
        ReloadDocumentLines();
        RecalcHeaderTotals();
        goToLine(autoKey);
    });
    // The flag must fall before applyToolbar() reads it, or the buttons would stay off after the
    // editor has closed.
    connect(Panel8, &PurchaseLineEditor::closed, this, [this] {
        mLineEditorOpen = false;
        applyToolbar();
    });

    applyCaptions();
    ComboBox1->clear();
    ComboBox1->addItems(creditTermTexts(mSession->english()));
    ComboBox1->setEditText(QStringLiteral("    "));
    ComboBox3->clear();
    DataSet staff(mDb);
    if (staff.open(SqlText(" select  sale_no , sale_name from sale order by sale_name ")))
        for (staff.first(); !staff.eof(); staff.next())
            ComboBox3->addItem(staff.text(QStringLiteral("sale_name")));

    // The state is set directly and not through SetToolbarState(), because showDocument() on the
    // next line applies the toolbar anyway.
    mToolbar = instockToolbar(0, mSession->kind());
    showDocument();
    PageControl1->setCurrentIndex(0);
    Panel2->show();
    PageControl1->show();
}

void Tinstock::applyCaptions()
{
    const int kind = mSession->kind();
    const InstockCaptions c = captionsOf(kind, captionsInEnglish(kind, mSession->settings().LANGQUE));
    setWindowTitle(c.title);
    Panel5->setText(c.title);
    SpeedButton9->setText(c.printButton);
    // Kinds 3 and 5 take a header discount; kind 6 shows only its total.
    const bool discountBox = kind == 3 || kind == 5;
    // Put together, kinds 3 and 5 show the discount box and its total, kind 6 the total alone, and
    // kind 4 neither of them but the tax line instead.
    const bool discountTotal = kind != 4;
    Label31->setVisible(discountBox);
    DBEdit6->setVisible(discountBox);
    for (QWidget *w : {Label59, Label57, Label63})
        w->setVisible(discountTotal);
    for (QWidget *w : {Label16, Label60, Label62})
        w->setVisible(kind == 4);
    SpeedButton3->setVisible(G.UserType <= 3);
    SpeedButton4->setVisible(G.UserType <= 3);
    // The button texts follow the session's english(), separately from the title, which uses the
    // rule by kind in captionsInEnglish().
    if (mSession->english())
        applyEnglishCaptions();
}

void Tinstock::applyEnglishCaptions()
{
    const std::pair<QPushButton *, const char *> buttons[] = {
        {SpeedButton1, "&Add"}, {SpeedButton4, "&Edit"}, {SpeedButton3, "&Delete"}, {SpeedButton6, "&Cancel"},
        {Button88, "&Post"},    {SpeedButton2, "E&xit"}, {Button10, "&Search"},     {Button26, "?"},
        {BitBtn1, "&1.Add"},    {BitBtn3, "&2.Edit"},    {BitBtn2, "&3.Delete"}};
    for (const auto &[button, text] : buttons)
        button->setText(QString::fromLatin1(text));
}

// Combines the fixed table of the current state with what holds right now. The live conditions can
// only take a button away, never allow one that the state forbids, so a new rule belongs here as
// one more condition. It must run again whenever the state, the mode, the document or
// mLineEditorOpen changes.
void Tinstock::applyToolbar()
{
    const InstockToolbar &b = mToolbar;
    // The line editor, while open, keeps add, delete, edit, exit and search off.
    const bool free = !mLineEditorOpen;
    // Deleting needs at least one document and a header that is not being added or edited.
    const bool any = mSession->count() > 0 && mSession->mode() == InstockSession::HeaderMode::Normal;
    SpeedButton1->setEnabled(b.addOn && free);
    SpeedButton2->setEnabled(b.exitOn && free);
    SpeedButton4->setEnabled(b.editOn && free && mSession->hasHeader());
    SpeedButton5->setEnabled(b.searchOn && free);
    SpeedButton3->setEnabled(b.deleteOn && free && any);
    SpeedButton6->setEnabled(b.discardOn);
    Button88->setEnabled(b.saveOn);
    SpeedButton9->setEnabled(b.printOn && mSession->hasHeader());
    Button10->setEnabled(b.partySearchOn);
    Button26->setEnabled(b.partySearchOn);
    Panel9->setVisible(b.lineButtonsShown);
    const InstockSession::Navigation &n = mSession->navigation();
    // An arrow needs both the state's permission and the session's own flag for that direction;
    // refresh depends on the state alone.
    Button18->setEnabled(b.navigationOn && n.prior);
    Button19->setEnabled(b.navigationOn && n.next);
    Button20->setEnabled(b.navigationOn && n.first);
    Button21->setEnabled(b.navigationOn && n.last);
    Button22->setEnabled(b.navigationOn);
}

// The states used in this window are 0 at first activation, 1 while adding or editing, 4 after a
// cancel or a delete, and 5 after a save.
void Tinstock::SetToolbarState(int state)
{
    mToolbar = instockToolbar(state, mSession->kind());
    applyToolbar();
}

void Tinstock::LockHeaderEdits()
{
    // The cast is needed because a braced list in a range-for must hold one single type, and
    // DBEdit1 is of a class derived from QLineEdit. ComboBox1 is not locked here: eventFilter()
    // and termChosen() keep it from having an effect while browsing.
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14,
                         static_cast<QLineEdit *>(DBEdit1), DBEdit2, DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(true);
    ComboBox3->setEnabled(false);
}

// Opens only the party code, the date, the reference, the discount and the staff box. The name and
// address boxes are not opened, as their contents come with the chosen party, and the document
// number and the due date stay closed to typing.
void Tinstock::UnlockHeaderEdits()
{
    for (QLineEdit *e : {Edit2, static_cast<QLineEdit *>(DBEdit1), DBEdit3, DBEdit6})
        e->setReadOnly(false);
    DBEdit2->setReadOnly(true);
    DBEdit4->setReadOnly(true);
    ComboBox3->setEnabled(true);
}

void Tinstock::ShowHeaderValues()
{
    const HeaderRow &h = mSession->header();
    showPartyBoxes(mSession->party());
    // While adding there is no stored header yet, but the session already has a number to show.
    // The box stays empty only when there is no document and none is being added or edited.
    DBEdit2->setText(mSession->hasHeader() || mSession->mode() != InstockSession::HeaderMode::Normal
                         ? mSession->number()
                         : QString());
    DBEdit1->setDateText(h.text(QStringLiteral("inv_date")));
    DBEdit6->setText(mSession->party().CUST_DISC.toPlainText());
    ComboBox1->setEditText(h.text(QStringLiteral("cust_cre")));
    ComboBox3->setEditText(mSession->staffName());
    DBEdit4->setText(h.text(QStringLiteral("due_date")));
    DBEdit3->setText(h.text(QStringLiteral("ref_order")));
}

void Tinstock::showTotals()
{
    const DocumentTotals &t = mSession->totals();
    const bool vat = isVatKind(mSession->kind());
    // Runs at every redraw, so after the first one this test, and not the one in applyCaptions(),
    // decides whether the tax line shows.
    for (QWidget *w : {Label16, Label60, Label62})
        w->setVisible(vat);
    Label55->setText(MoneyFormat::format(t.total, moneyMask));
    Label57->setText(MoneyFormat::format(t.discount, moneyMask));
    Label16->setText(MoneyFormat::format(t.tax, moneyMask));
    Label19->setText(MoneyFormat::format(t.sumTotal, moneyMask));
    Panel3->setText(Label19->text());
}

void Tinstock::showDocument()
{
    ShowHeaderValues();
    showTotals();
    // Without a header the print number is left alone and keeps the last document shown.
    if (mSession->hasHeader())
        G.PrnDocNo = mSession->number();
    applyToolbar();
}

// Takes the move as a pointer to a session method, so that the five buttons share one path and
// none of them can forget the redraw.
void Tinstock::navigate(void (InstockSession::*move)())
{
    ((*mSession).*move)();
    showDocument();
}

void Tinstock::ReloadDocumentLines()
{
    mSession->reloadLines();
}

void Tinstock::RecalcHeaderTotals()
{
    mSession->recalcTotals(DBEdit6->text());
    showTotals();
}

InstockSession::HeaderBoxes Tinstock::headerBoxes() const
{
    // The values are matched to the members of HeaderBoxes by position, so their order must not
    // change. The term is trimmed because firstActivation() puts four blanks into that box, which
    // should count as no term.
    return {DBEdit1->dateText(), ComboBox1->currentText().trimmed(), ComboBox3->currentText(),
            DBEdit3->text(), DBEdit6->text()};
}

void Tinstock::SpeedButton1Click()
{
    // Seeded from the clock in milliseconds, cut to its low 32 bits, so two adds at different
    // moments normally start from different seeds.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    // Has to come before the boxes are filled, since the number and the date shown below are read
    // back from the new header.
    mSession->beginAdd(random, today(), G.CurStaffName);
    UnlockHeaderEdits();
    SetToolbarState(1);
    for (QLineEdit *e :
         {Edit2, Edit3, Edit23, Edit24, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit3, DBEdit4})
        e->clear();
    DBEdit2->setText(mSession->number());
    DBEdit1->setDateText(mSession->header().text(QStringLiteral("inv_date")));
    DBEdit6->setText(QStringLiteral("0"));
    ComboBox1->setEditText(QString());
    ComboBox3->setEditText(G.CurStaffName);
    mSession->recalcTotals(QStringLiteral("0"));
    showTotals();
    // showTotals() has just written figures into these four labels; they are blanked again, so
    // that an empty document shows none. Label57 is not in the list and keeps its discount figure.
    for (QLabel *l : {Label55, Label16, Label19, Panel3})
        l->clear();
    Edit2->setFocus();
    // Automatic navigation: the supplier, then the staff member, each from
    // its register, then the save button.
    if (mSession->settings().SKIN_RENT == QLatin1String("1")) {
        // Each step hangs on the destruction of the register before it, so the chain goes on
        // however that register is closed, with or without a pick. Passing this window as the
        // receiver drops the connection if the window itself goes first.
        QWidget *supplier = Button10Click();
        connect(supplier, &QObject::destroyed, this, [this] {
            QWidget *staff = Button26Click();
            connect(staff, &QObject::destroyed, Button88, qOverload<>(&QWidget::setFocus));
        });
    }
}

void Tinstock::SpeedButton4Click()
{
    // When the session refuses the edit, the boxes stay locked and the toolbar keeps its state.
    if (!mSession->beginEdit())
        return;
    SetToolbarState(1);
    UnlockHeaderEdits();
    ComboBox3->setFocus();
}

void Tinstock::SpeedButton6Click()
{
    // The session must give up the change first; showDocument() then redraws from it and so
    // replaces what had been typed.
    mSession->cancel();
    LockHeaderEdits();
    PageControl1->setCurrentIndex(0);
    SetToolbarState(4);
    showDocument();
    Edit2->setFocus();
}

void Tinstock::Button88Click()
{
    PageControl1->setCurrentIndex(0);
    const auto result = mSession->save(headerBoxes(), mOfficeNo, timeNow());
    // The toolbar changes only after the commit: a refused or failed save
    // keeps the typed boxes, save and cancel.
    if (result != InstockSession::SaveResult::Saved)
        return;
    LockHeaderEdits();
    SetToolbarState(5);
    showDocument();
    G.PrnDocNo = mSession->number();
}

void Tinstock::SpeedButton3Click()
{
    mSession->deleteDocument();
    SetToolbarState(4);
    showDocument();
}

void Tinstock::SpeedButton9Click()
{
    const int kind = mSession->kind();
    const SettingsRow &s = mSession->settings();
    // The layout gets its data through this request. The same number, kind and type are also
    // written to the globals, so the two must be kept equal.
    DocumentPrintRequest request;
    request.docNo = mSession->number();
    request.docKind = kind;
    request.docType = 1;
    const PickedParty &p = mSession->party();
    // Filled by position in the member order of PrintCustomer: number, name, card, attention,
    // three address lines, zip, telephone, fax, e-mail. The last one is passed as an empty text.
    request.customer = {p.CUST_NO,   p.CUST_NAME, p.CUST_CARD, p.CUST_ATTN, p.CUST_ADD1, p.CUST_ADD2,
                        p.CUST_ADD4, p.CUST_ZIP,  p.CUST_TEL,  p.CUST_FAX,  QString()};
    request.appPath = G.AppPath;
    request.connString = G.ConnString;
    G.PrnDocNo = request.docNo;
    G.PrnDocKind = kind;
    G.PrnDocType = 1;
    const LayoutChoice choice =
        choosePurchaseLayout(PurchasePrintButton::Delivery, kind, s.LINE5, s.VIEW1, mSession->english());
    if (!choice.message.isEmpty())
        Messages::info(choice.message);
    if (!choice.notAvailable.isEmpty())
        Messages::info(choice.notAvailable);
    // The stock in/out layout comes prepared once already: it is handed
    // its page count before it is previewed or printed.
    for (PlannedLayout &planned : plannedLayouts(choice, s.VIEW1, request))
        mRunner(std::move(planned.report), planned.preview);
}

QWidget *Tinstock::Button10Click()
{
    ComboBox3->setFocus();
    // The register is told its mode through the globals, so this must stand before the constructor
    // call. The widget is returned so that the automatic navigation can wait for its end.
    G.SupplyPickMode = QStringLiteral("1");
    return showRegister(new TRef_Supply_Sql(this, nullptr), true);
}

QWidget *Tinstock::Button26Click()
{
    G.SalePickMode = QStringLiteral("1");
    return showRegister(new TRef_Sale_Sql(this, nullptr), true);
}

qint64 Tinstock::currentLineAuto() const
{
    // The line is identified by its auto key and not by its row, because rows can shift when the
    // lines are reloaded. A text that is not a number gives 0.
    return lineText(mSession->lines(), DBGrid2, QStringLiteral("auto")).toLongLong();
}

void Tinstock::goToLine(qint64 autoKey)
{
    selectLine(mSession->lines(), DBGrid2, mLineModel, autoKey);
}

// Gathers everything the line editor needs into one value, taken afresh at each opening, so the
// editor gets the party, date and number of the document on show at that moment.
PurchaseLineSetup Tinstock::lineSetup() const
{
    PurchaseLineSetup s;
    s.kind = mSession->kind();
    s.docNo = mSession->number();
    s.docDate = mSession->header().text(QStringLiteral("inv_date"));
    s.today = today();
    s.custNo = mSession->party().CUST_NO;
    s.stockLot = mStockLot;
    s.continuous = mSession->settings().SKIN_RENT == QLatin1String("1");
    return s;
}

// The editor lies over the line grid while it is open, with the toolbar off.
void Tinstock::openLineEditor()
{
    // Set before applyToolbar(), which reads it. The grid's geometry can be copied as it is
    // because firstActivation() gave the editor the same parent as the grid.
    mLineEditorOpen = true;
    applyToolbar();
    Panel8->setGeometry(DBGrid2->geometry());
    Panel8->raise();
}

void Tinstock::BitBtn1Click()
{
    // Lines exist only under a saved header.
    if (!mSession->hasHeader() || mSession->mode() != InstockSession::HeaderMode::Normal)
        return;
    // Unlike changing and deleting a line, adding one does not ask for G.CanEditLines.
    openLineEditor();
    Panel8->openForAdd(lineSetup());
}

void Tinstock::BitBtn3Click()
{
    // Without the right to edit, the click only opens the supervisor panel and is then dropped;
    // the user has to press the button again afterwards.
    if (!G.CanEditLines) {
        Panel17->open();
        return;
    }
    if (mSession->lineCount() == 0) {
        Messages::info(lang(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No data...")));
        return;
    }
    const qint64 line = currentLineAuto();
    openLineEditor();
    Panel8->openForEdit(lineSetup(), line);
}

void Tinstock::BitBtn2Click()
{
    if (!G.CanEditLines) {
        Panel17->open();
        return;
    }
    mSession->deleteLine(currentLineAuto());
    showTotals();
}

void Tinstock::takeParty(const PickedParty &party)
{
    // Works on a copy, since the party arrives as a constant reference and its discount may have
    // to be cleared.
    PickedParty p = party;
    // The VAT kinds take no party discount.
    if (isVatKind(mSession->kind()))
        p.CUST_DISC = Money();
    takePartyFromPages(p, false);
}

void Tinstock::takePartyFromPages(const PickedParty &party, bool fromSearchPage)
{
    mSession->setParty(party);
    showPartyBoxes(party);
    ComboBox1->setEditText(party.CUST_CRE);
    DBEdit6->setText(party.CUST_DISC.toPlainText());
    // A party taken from the search page, or for a new document, starts without a reference. In
    // the remaining cases the box is filled from the header again.
    if (fromSearchPage || mSession->mode() == InstockSession::HeaderMode::Add)
        DBEdit3->clear();
    else
        DBEdit3->setText(mSession->header().text(QStringLiteral("ref_bill")));
    // The term box is filled further up, so the due date is worked out with the new party's term.
    // While browsing, the stored due date is left as it is.
    if (mSession->mode() != InstockSession::HeaderMode::Normal)
        SetDueDateFromTerm();
    focusStaffBox();
}

void Tinstock::takeStaff(const PickedStaff &staff)
{
    mSession->setStaffName(staff.SALE_NAME);
    ComboBox3->setEditText(staff.SALE_NAME);
}

void Tinstock::goToDocument(const QString &number)
{
    mSession->goTo(number);
    // The call may come while another tab is in front, so the main page and the toolbar are
    // brought back before the document is drawn.
    PageControl1->setCurrentIndex(0);
    setToolbarShown(true);
    showDocument();
}
