/*
 * Runs the credit note window: Qt boxes, grids and buttons laid over a CreditNoteSession that
 * holds the document, its lines, its totals and the entry mode. The constructor builds hidden
 * widgets; the first show event activates the session, fills captions and lists, and reveals the
 * window. Button handlers change the session first and then call setToolbar and showDocument,
 * which redraw from it, so that order matters. Line entry has its own state, mLineMode and mLine,
 * filled from the current line or from a picked invoice line and handed to the session by
 * Button2Click. The connection mDb is shared by the session, the picker and the staff list.
 */
#include "documents/ccreditnote1.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "documents/documenttotals.h"
#include "layouts/creditnotelayout.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/thaidate.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/navigator.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Shared by the total labels and the money columns of the line grid, so both show amounts in the
// same form.
const QString moneyMask = QStringLiteral("##,###,##0.00");

QLineEdit *namedEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Read-only, with one whole row selected at a time: handlers can take the current index as the one
// line meant, and values change only through the line editor.
QTableView *namedGrid(const char *name, QWidget *parent)
{
    auto *g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

QString today()
{
    return DateToThaiText(QDate::currentDate());
}

// 24-hour clock without a leading zero on the hour, for example 9:05:07 or 14:30:00. The session
// gets it as text with save and carryOver.
QString timeNow()
{
    return QTime::currentTime().toString(QStringLiteral("h:mm:ss"));
}

// The coloured shape of a mode: blue while adding, green while editing,
// yellow while browsing.
void paintMode(QLabel *shape, const QString &mode)
{
    const char *colour = mode == QLatin1String("add")    ? "blue"
                         : mode == QLatin1String("edit") ? "green"
                                                         : "yellow";
    shape->setText(mode);
    shape->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
}

// For display labels only; boxes that are read back are filled with toPlainText instead, without
// the mask.
QString money(const Money &value)
{
    return MoneyFormat::format(value, moneyMask);
}

} // namespace

// The session and the picker must exist before the build methods run, because buildLines and
// buildLineEditor hand their data sets to the grid models.
Tcreditnote1::Tcreditnote1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("creditnote1"));
    // Printing goes through this replaceable function, so SpeedButton9Click only decides between
    // preview and print and does not call runReport itself.
    mRunner = [this](std::unique_ptr<Report> report, bool preview) {
        runReport(std::move(report), preview ? RunMode::Preview : RunMode::Print, this);
    };
    mDb.openOdbc(G.ConnString);
    mSession = std::make_unique<CreditNoteSession>(mDb, G.ProviderNo);
    // A data set of its own on the same connection: browsing invoice lines in the picker does not
    // move the session's line cursor.
    mPicker = std::make_unique<DataSet>(mDb);
    auto *root = new QVBoxLayout(this);
    root->addWidget(buildToolbar());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *page = new QVBoxLayout(TabSheet1);
    page->addWidget(buildHeader());
    page->addWidget(buildLineEditor());
    page->addWidget(buildLines(), 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("หน้าหลัก"));
    root->addWidget(PageControl1, 1);
    move(2, 1);
    // Toolbar and pages stay hidden until activate has set captions and loaded the document, so
    // the empty, uncaptioned widgets are not shown.
    Panel2->hide();
    PageControl1->hide();
}

Tcreditnote1::~Tcreditnote1()
{
    // The grids' models and the shared pages work on the session and its
    // connection: they go first.
    qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    // Repeats the reset of closeEvent, because Qt sends no close event when a widget is simply
    // deleted.
    G.CreditNoteOpen = false;
}

QWidget *Tcreditnote1::buildToolbar()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setStyleSheet(QStringLiteral("background-color: silver;"));
    auto *row = new QHBoxLayout(Panel2);
    SpeedButton1 = namedButton("SpeedButton1", QString(), Panel2);
    SpeedButton4 = namedButton("SpeedButton4", QString(), Panel2);
    SpeedButton3 = namedButton("SpeedButton3", QStringLiteral("&ลบ"), Panel2);
    SpeedButton6 = namedButton("SpeedButton6", QString(), Panel2);
    SpeedButton8 = namedButton("SpeedButton8", QString(), Panel2);
    SpeedButton9 = namedButton("SpeedButton9", QString(), Panel2);
    SpeedButton5 = namedButton("SpeedButton5", QString(), Panel2);
    SpeedButton11 = namedButton("SpeedButton11", QStringLiteral("ฝาก&ต่อ"), Panel2);
    SpeedButton11->setToolTip(QStringLiteral("เพิ่มข้อมูล"));
    SpeedButton2 = namedButton("SpeedButton2", QString(), Panel2);
    // This list sets the order on screen, which differs from the numbers in the names.
    for (QPushButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton6, SpeedButton8, SpeedButton9,
                           SpeedButton5, SpeedButton11, SpeedButton2})
        row->addWidget(b);
    Shape1 = namedLabel("Shape1", Panel2);
    row->addWidget(Shape1);
    row->addStretch();
    row->addWidget(new HelpPicture([] { ShowHelpVideoCreditNote(); }, Panel2));
    // A saved credit note is never deleted here.
    SpeedButton3->hide();
    connect(SpeedButton1, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton8Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton9Click);
    connect(SpeedButton11, &QPushButton::clicked, this, &Tcreditnote1::SpeedButton11Click);
    // mPages is created in activate, not in the constructor, hence the null check.
    connect(SpeedButton5, &QPushButton::clicked, this, [this] {
        if (mPages)
            mPages->showDocumentSearchPage();
    });
    // Leaves through close, so closeEvent also clears the open flag and closes the connection.
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);
    return Panel2;
}

QWidget *Tcreditnote1::buildHeader()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    Edit2 = namedEdit("Edit2", box);
    Edit3 = namedEdit("Edit3", box);
    Edit4 = namedEdit("Edit4", box);
    Edit9 = namedEdit("Edit9", box);
    Edit11 = namedEdit("Edit11", box);
    Edit12 = namedEdit("Edit12", box);
    Edit13 = namedEdit("Edit13", box);
    DBEdit2 = namedEdit("DBEdit2", box);
    DBEdit1 = new ThaiDateBox(G.english(), box);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    DBEdit4 = namedEdit("DBEdit4", box);
    ComboBox3 = new QComboBox(box);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    DBEdit6 = namedEdit("DBEdit6", box);
    DBEdit3 = namedEdit("DBEdit3", box);
    // The label arrays hold addresses of the members, since the labels are created in the loop
    // below. The box arrays copy pointer values, so the boxes must already exist here. Entry r of
    // all arrays forms grid row r: row 0 is Label17 with Edit2, and Label8 with DBEdit2.
    QLabel **left[] = {&Label17, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    QLabel **right[] = {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14};
    QWidget *leftBoxes[] = {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13};
    QWidget *rightBoxes[] = {DBEdit2, DBEdit1, ComboBox1, DBEdit4, ComboBox3, DBEdit6, DBEdit3};
    const char *leftNames[] = {"Label17", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
    const char *rightNames[] = {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};
    for (int r = 0; r < 7; ++r) {
        *left[r] = namedLabel(leftNames[r], box);
        *right[r] = namedLabel(rightNames[r], box);
        grid->addWidget(*left[r], r, 0);
        grid->addWidget(leftBoxes[r], r, 1);
        grid->addWidget(*right[r], r, 2);
        grid->addWidget(rightBoxes[r], r, 3);
    }
    DBNavigator1 = newNavigator(box, [this](NavigatorMove move) {
        // Indexed by the numeric value of NavigatorMove, so the order first, prior, next, last
        // must match that enum. A new or reordered enum value needs the same change here.
        static constexpr bool (DocumentBrowse::*steps[])() = {&DocumentBrowse::first, &DocumentBrowse::prior,
                                                              &DocumentBrowse::next, &DocumentBrowse::last};
        // The window is redrawn only when the session reports that it moved.
        if (mSession->move(steps[int(move)]))
            showDocument();
    });
    grid->addWidget(DBNavigator1, 7, 0, 1, 2);

    // Enter in the code box works only during entry. An empty box opens the party search page, a
    // lone "+" is left alone, and other text is looked up as a party code; the result comes back
    // through takePartyFromPages.
    connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        if (mSession->mode() == CreditNoteSession::Mode::Normal || !mPages)
            return;
        const QString code = Edit2->text().trimmed();
        if (code.isEmpty())
            mPages->showPartySearchPage();
        else if (code != QLatin1String("+"))
            mPages->lookupPartyCode(code);
    });
    // While browsing, DBEdit4 shows the stored due date, which must not be replaced by a computed
    // one; so the term rule applies only in add and edit.
    const auto dueDateInEntry = [this] {
        if (mSession->mode() != CreditNoteSession::Mode::Normal)
            SetDueDateFromTerm();
    };
    // QComboBox emits activated for a choice by the user, not for setEditText, so showDocument can
    // fill the boxes without starting this rule.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, dueDateInEntry);
    connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, dueDateInEntry);
    connect(DBEdit1, &QLineEdit::editingFinished, this, dueDateInEntry);
    new EnterSequence(this, {Edit3, Edit4, Edit9, Edit11, Edit12});
    // The cast gives both list entries the same type, as DBEdit1 is a ThaiDateBox.
    new EnterSequence(this, {static_cast<QLineEdit *>(DBEdit1), DBEdit4});
    return box;
}

QWidget *Tcreditnote1::buildLines()
{
    auto *box = new QWidget(TabSheet1);
    auto *grid = new QGridLayout(box);
    DBGrid2 = namedGrid("DBGrid2", box);
    // The model shows the session's own data set, so a grid row number is also the row number in
    // lines(); currentLineText relies on this.
    mLineModel = new DataSetModel(&mSession->lines(), this);
    DBGrid2->setModel(mLineModel);
    grid->addWidget(DBGrid2, 0, 0);
    auto *buttons = new QVBoxLayout;
    BitBtn1 = namedButton("BitBtn1", QString(), box);
    BitBtn3 = namedButton("BitBtn3", QString(), box);
    BitBtn2 = namedButton("BitBtn2", QString(), box);
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2})
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &Tcreditnote1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tcreditnote1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tcreditnote1::BitBtn3Click);

    auto *totals = new QGridLayout;
    // Captions and values pair up by column: Label55 old value, Label56 true value, Label57
    // credit, Label16 tax, Panel3 grand total, the same members that showTotals fills.
    QLabel **captions[] = {&Label50, &Label51, &Label52, &Label53, &Label54};
    QLabel **values[] = {&Label55, &Label56, &Label57, &Label16, &Panel3};
    const char *captionNames[] = {"Label50", "Label51", "Label52", "Label53", "Label54"};
    const char *valueNames[] = {"Label55", "Label56", "Label57", "Label16", "Panel3"};
    for (int c = 0; c < 5; ++c) {
        *captions[c] = namedLabel(captionNames[c], box);
        *values[c] = namedLabel(valueNames[c], box);
        (*values[c])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(*captions[c], 0, c);
        totals->addWidget(*values[c], 1, c);
    }
    grid->addLayout(totals, 1, 0, 1, 2);
    return box;
}

// Builds the panel for one credit line: entry boxes on the left and the invoice line picker on the
// right. It stays hidden until BitBtn1Click or BitBtn3Click opens it.
QFrame *Tcreditnote1::buildLineEditor()
{
    Panel8 = new QFrame(TabSheet1);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(Panel8);
    Shape2 = namedLabel("Shape2", Panel8);
    grid->addWidget(Shape2, 0, 0);
    // Boxes and captions pair up by index and take grid rows 1 to 8, below Shape2 in row 0; the
    // buttons follow in row 9 and the picker grid spans all ten rows.
    QLineEdit **boxes[] = {&Edit5, &Edit6, &Edit7, &Edit10, &Edit16, &Edit17, &Edit18, &Edit19};
    QLabel **captions[] = {&Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27};
    const char *boxNames[] = {"Edit5", "Edit6", "Edit7", "Edit10", "Edit16", "Edit17", "Edit18", "Edit19"};
    const char *captionNames[] = {"Label20", "Label21", "Label22", "Label23",
                                  "Label24", "Label25", "Label26", "Label27"};
    for (int r = 0; r < 8; ++r) {
        *captions[r] = namedLabel(captionNames[r], Panel8);
        *boxes[r] = namedEdit(boxNames[r], Panel8);
        grid->addWidget(*captions[r], r + 1, 0);
        grid->addWidget(*boxes[r], r + 1, 1);
    }
    // The unit is taken from the picked or edited line and is not typed.
    Edit17->setReadOnly(true);
    // The option names what the product box holds: its caption only.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QString(), {QString(), QString()}, Panel8);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Set before the toggled signals are connected, so the first selection does not touch Label21;
    // applyCaptions gives it its first text.
    RadioGroup1->setItemIndex(0);
    grid->addWidget(RadioGroup1, 2, 2);
    for (int i = 0; i < 2; ++i)
        connect(RadioGroup1->button(i), &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                Label21->setText(i == 0 ? QStringLiteral("รหัสสินค้า ") : QStringLiteral("ชื่อสินค้า "));
        });
    Button10 = namedButton("Button10", QString(), Panel8);
    Button11 = namedButton("Button11", QString(), Panel8);
    Button2 = namedButton("Button2", QString(), Panel8);
    Button1 = namedButton("Button1", QString(), Panel8);
    auto *row = new QHBoxLayout;
    for (QPushButton *b : {Button10, Button11, Button2, Button1})
        row->addWidget(b);
    grid->addLayout(row, 9, 0, 1, 2);
    DBGrid3 = namedGrid("DBGrid3", Panel8);
    mPickerModel = new DataSetModel(mPicker.get(), this);
    DBGrid3->setModel(mPickerModel);
    grid->addWidget(DBGrid3, 0, 3, 10, 1);
    // Button10 limits the picker to the bill number typed in Edit5, while Button11 ignores that
    // box.
    connect(Button10, &QPushButton::clicked, this, [this] { openPicker(Edit5->text().trimmed()); });
    connect(Button11, &QPushButton::clicked, this, [this] { openPicker(QString()); });
    connect(Button2, &QPushButton::clicked, this, &Tcreditnote1::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tcreditnote1::Button1Click);
    // A single click on a picker row already copies that invoice line into the editor.
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &at) { pickLine(at.row()); });
    connect(Edit5, &QLineEdit::returnPressed, Button10, [this] { Button10->setFocus(); });
    new EnterSequence(this, {Edit7, Edit10, Edit16}, Button2);
    new EnterSequence(this, {Edit17, Edit18, Edit19}, Button2);
    return Panel8;
}

// Needs the activated session for its language and the finished widgets, as the tables below copy
// their pointers; activate therefore calls it after both are ready.
void Tcreditnote1::applyCaptions()
{
    const bool en = mSession->english();
    const auto t = [en](const char *thai, const char *english) {
        return en ? QString::fromUtf8(english) : QString::fromUtf8(thai);
    };
    setWindowTitle(t("ใบลดหนี้", "Credit Note"));
    const std::pair<QLabel *, QString> labels[] = {{Label17, t("รหัสลูกค้า", "Customer No.")},
                                                   {Label2, t("ชื่อลูกค้า ", "Customer Name")},
                                                   {Label3, t("       ที่อยู่", "Address")},
                                                   {Label4, t("   จังหวัด", "Province")},
                                                   {Label5, t("รหัสไปรษณีย์", "Zip")},
                                                   {Label6, t("       โทร.", "Tel")},
                                                   {Label7, t("โทร. / Fax", "Fax")},
                                                   {Label8, t("ใบสำคัญเลขที่", "Bill No.")},
                                                   {Label9, t("วันที่", "Bill Date")},
                                                   {Label10, t("การชำระเงิน", "Credit")},
                                                   {Label11, t("วันครบชำระ", "Due Date")},
                                                   {Label12, t("พนักงานขาย", "Sales")},
                                                   {Label13, t("ส่วนลดรวม (บาท)", "Discount Bath")},
                                                   {Label14, t("อ้างถึงใบสั่งซื้อ", "Reference order")},
                                                   {Label50, t("มูลค่าเดิม", "Old Total")},
                                                   {Label51, t("มูลค่าที่ถูกต้อง", "True Total")},
                                                   {Label52, t("มูลค่าลดหนี้", "Credit Total")},
                                                   {Label53, t("ภาษี", "Tax")},
                                                   {Label54, t("รวมสุทธิ", "Grand Total")},
                                                   {Label20, t("เลขใบสำคัญ", "Bill No.")},
                                                   {Label21, t("รหัสสินค้า ", "Search for... ")},
                                                   {Label22, t("มูลค่าเดิม", "Old")},
                                                   {Label23, t("จำนวนที่ขายได้", "Sale")},
                                                   {Label24, t("จำนวนลดหนี้", "Credit")},
                                                   {Label25, t("หน่วยนับ", "Unit")},
                                                   {Label26, t("ราคา/หน่วย", "Unit Price")},
                                                   {Label27, t("ลด %", "Disc %")}};
    for (const auto &[label, text] : labels)
        label->setText(text);
    const std::pair<QPushButton *, QString> buttons[] = {{SpeedButton1, t("เ&พิ่ม", "&Add")},
                                                         {SpeedButton4, t("แ&ก้ไข", "&Edit")},
                                                         {SpeedButton6, t("ไ&ม่บันทึก", "&Cancel")},
                                                         {SpeedButton8, t("บัน&ทึก", "&Post")},
                                                         {SpeedButton9, t("ใบลดหนี้", "&Print Note")},
                                                         {SpeedButton5, t("ค้นหา", "&Search")},
                                                         {SpeedButton2, t("เ&ลิก", "E&xit")},
                                                         {BitBtn1, t("เพิ่ม", "&1.Add")},
                                                         {BitBtn3, t("แก้ไข", "&2.Edit")},
                                                         {BitBtn2, t("ลบ", "&3.Delete")},
                                                         {Button10, t("ค้นหา", "&Search")},
                                                         {Button11, t("ดูทั้งหมด", "&View all")},
                                                         {Button2, t("ตกลง", "Post")},
                                                         {Button1, t("ยกเลิก", "Cancel")}};
    for (const auto &[button, text] : buttons)
        button->setText(text);
    RadioGroup1->setCaptions(t("ค้นหาโดย", " Search By "),
                             {t("รหัสสินค้า", "Product No."), t("ชื่อสินค้า", "Product Name")});
    // The column names are fields of the session's line data set, and the headings follow in the
    // same order: an added column needs an entry at the same place in both lists.
    mLineModel->setColumns(
        {"inv_ref", "pro_no", "pro_name", "attrib", "pro_sale", "pro_qty", "unit_price", "discount", "price"},
        {t("อ้างถึง", "Invoice Ref"), t("รหัสสินค้า", "Product No"), t("ชื่อสินค้า", "Product Name"),
         t("รายละเอียด / SN", "Lot No - S/N"), t("ขายได้", "Sale"), t("ลดหนี้", "Credit"),
         t("ราคา/หน่วย", "Unit Price"), t("ลด%", "Disc %"), t("เป็นเงิน", "Amount")});
    for (const char *column : {"pro_sale", "pro_qty", "unit_price", "price"})
        mLineModel->setDisplayMask(QLatin1String(column), moneyMask);
    mPickerModel->setColumns({"inv_no", "pro_no", "pro_name", "attrib", "pro_qty"},
                             {t("อ้างถึงเลขใบสำคัญ", "Reference"), t("รหัสสินค้า", "Product No."),
                              t("ชื่อสินค้า", "Product Name"), t("Lot No. - SN", "Lot No-S/N"),
                              t("จำนวน", "QTY")});
}

// Show events come each time the window is shown again; activate ignores all but the first.
void Tcreditnote1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
}

// Clears the open flag and closes the shared connection before the window goes, so the session and
// the picker cannot query after this point.
void Tcreditnote1::closeEvent(QCloseEvent *event)
{
    G.CreditNoteOpen = false;
    mDb.close();
    QWidget::closeEvent(event);
}

// One-time setup that waits for the first show. The session is activated first, because the
// settings, the language and the context used further down come from it.
void Tcreditnote1::activate()
{
    if (mActivated)
        return;
    // Set before the work starts, so a second show event, for instance while the error message is
    // open, does not run the setup twice.
    mActivated = true;
    BusyCursor busy;
    Panel8->hide();
    setHeaderEditable(false);
    // An error is reported but does not end the setup; a false result without an error text passes
    // without a message.
    if (!mSession->activate() && !mSession->lastError().isEmpty())
        Messages::error(mSession->lastError());
    G.CreditNoteOpen = true;
    G.OfficeNo = mSession->settings().OF_NO.trimmed();
    mPages = new PartyPages(PageControl1, *this, mSession->context(), 2, this);
    applyCaptions();
    ComboBox1->clear();
    // The term texts depend on the language, so they are loaded here and not in buildHeader.
    ComboBox1->addItems(creditTermTexts(mSession->english()));
    ComboBox3->clear();
    DataSet staff(mDb);
    // The box lists names only; sale_no is read but not kept, and save passes the chosen name. If
    // the query fails the list stays empty, and a name can still be typed.
    if (staff.open(SqlText(" select sale_no, sale_name from sale order by sale_name ")))
        for (staff.first(); !staff.eof(); staff.next())
            ComboBox3->addItem(staff.text(QStringLiteral("sale_name")));
    setToolbar(Toolbar::Browsing);
    // setToolbar leaves the print button alone in the Browsing state, so its first state is set
    // here.
    SpeedButton9->setEnabled(true);
    // Must follow the filling of both combo boxes: adding items to an empty QComboBox selects the
    // first one, and showDocument puts the document's own term and staff name over it.
    showDocument();
    PageControl1->setCurrentIndex(0);
    Panel2->show();
    PageControl1->show();
    DBEdit2->setFocus();
}

// Three states: Editing enables only save and cancel and disables print; AfterSave returns to
// browsing and enables print; Browsing returns to browsing and keeps print as it was. SpeedButton4
// is enabled here without looking at the document, so callers follow with showDocument or set it
// again themselves.
void Tcreditnote1::setToolbar(Toolbar state)
{
    const bool browsing = state != Toolbar::Editing;
    setBrowseButtons(browsing);
    SpeedButton6->setEnabled(!browsing);
    SpeedButton8->setEnabled(!browsing);
    // After a cancel the print button keeps what it had.
    if (state != Toolbar::Browsing)
        SpeedButton9->setEnabled(state == Toolbar::AfterSave);
    // Lines are changed only while the header is not in entry, so the line buttons disappear
    // during add and edit.
    for (QWidget *w : {BitBtn1, BitBtn2, BitBtn3})
        w->setVisible(browsing);
}

// Also used alone by the line editor, which must block browsing without enabling the header's save
// and cancel. With the navigator and search off, the document cannot be changed from the toolbar
// under an open entry.
void Tcreditnote1::setBrowseButtons(bool on)
{
    // The list type is spelled out because buttons and the navigator have different widget types.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton1, SpeedButton11, SpeedButton4,
                                                       SpeedButton2, SpeedButton5, DBNavigator1})
        w->setEnabled(on);
}

// Only boxes the user may type in follow the flag. Name, address and document number stay
// read-only in both states: they are filled from the chosen party and from the session. The two
// combo boxes are not covered here.
void Tcreditnote1::setHeaderEditable(bool editable)
{
    for (QLineEdit *e : {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, DBEdit2})
        e->setReadOnly(true);
    for (QLineEdit *e : {Edit2, static_cast<QLineEdit *>(DBEdit1), DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(!editable);
}

void Tcreditnote1::showMode()
{
    paintMode(Shape1, mSession->modeWord());
    paintMode(Shape2, mLineMode);
}

// Copies the session's totals without computing anything, so it has to be called again after each
// line change.
void Tcreditnote1::showTotals()
{
    const CreditNote::Totals &t = mSession->totals();
    Label55->setText(money(t.oldValue));
    Label56->setText(money(t.trueValue));
    Label57->setText(money(t.credit));
    Label16->setText(money(t.vat));
    Panel3->setText(money(t.grandTotal));
}

// Redraws the whole window from the session and overwrites typed boxes, so it must not run in the
// middle of an entry. Call setToolbar first: the state of SpeedButton4 below is derived from
// SpeedButton1.
void Tcreditnote1::showDocument()
{
    const HeaderRow &h = mSession->header();
    const PickedParty &p = mSession->party();
    const std::pair<QLineEdit *, QString> boxes[] = {
        {Edit2, p.CUST_NO},   {Edit3, p.CUST_NAME}, {Edit4, p.CUST_ADD1}, {Edit9, p.CUST_ADD2},
        {Edit11, p.CUST_ZIP}, {Edit12, p.CUST_TEL}, {Edit13, p.CUST_FAX}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
    // During entry the number is shown even without a stored header, as in a new note. While
    // browsing with no document the box is emptied.
    DBEdit2->setText(mSession->hasHeader() || mSession->mode() != CreditNoteSession::Mode::Normal
                         ? mSession->number()
                         : QString());
    DBEdit1->setDateText(h.text(QStringLiteral("inv_date")));
    ComboBox1->setEditText(h.text(QStringLiteral("cust_cre")));
    ComboBox3->setEditText(mSession->staffName());
    DBEdit4->setText(h.text(QStringLiteral("due_date")));
    DBEdit3->setText(h.text(QStringLiteral("ref_order")));
    // While browsing, the discount is the one stored in the header, with missing or unreadable
    // text taken as zero. During entry it is the discount of the session's party.
    const Money discount = mSession->mode() == CreditNoteSession::Mode::Normal
                               ? readNumberBox(h.text(QStringLiteral("discount"))).value_or(Money())
                               : p.CUST_DISC;
    DBEdit6->setText(discount.toPlainText());
    SpeedButton11->setVisible(mSession->hasDocuments());
    // Edit needs both the browsing state and a document: in entry SpeedButton1 is disabled, so
    // this gives false even when a header exists.
    SpeedButton4->setEnabled(SpeedButton1->isEnabled() && mSession->hasHeader());
    // The global document number follows the shown note; without a header it keeps its earlier
    // value.
    if (mSession->hasHeader())
        G.NoteDocNo = mSession->number();
    showTotals();
    showMode();
}

void Tcreditnote1::SpeedButton1Click()
{
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    // The session must enter its add mode first, because showDocument chooses the number and the
    // discount by that mode.
    mSession->beginAdd(random, today());
    setHeaderEditable(true);
    setToolbar(Toolbar::Editing);
    showDocument();
    // Comes after showDocument, which would otherwise fill these boxes again: a new note starts
    // without term and staff and with discount 0.
    ComboBox1->setEditText(QString());
    ComboBox3->setEditText(QString());
    DBEdit6->setText(QStringLiteral("0"));
    Edit2->setFocus();
}

void Tcreditnote1::SpeedButton4Click()
{
    // When the session refuses, nothing in the window has changed yet and it stays in browsing.
    if (!mSession->beginEdit())
        return;
    setToolbar(Toolbar::Editing);
    setHeaderEditable(true);
    showDocument();
    ComboBox3->setFocus();
}

// The session drops the entry first, so that showDocument then replaces the typed boxes with what
// the session holds.
void Tcreditnote1::SpeedButton6Click()
{
    mSession->cancel();
    setHeaderEditable(false);
    PageControl1->setCurrentIndex(0);
    setToolbar(Toolbar::Browsing);
    showDocument();
}

void Tcreditnote1::SpeedButton8Click()
{
    PageControl1->setCurrentIndex(0);
    // A term typed into the editable combo box may not have raised activated. Computing the due
    // date again keeps the box in step with date and term, also when the save is refused and the
    // entry stays open.
    if (mSession->mode() != CreditNoteSession::Mode::Normal)
        SetDueDateFromTerm();
    // The values go as the texts in the boxes; checking and converting them is left to the
    // session.
    const CreditNoteSession::HeaderBoxes boxes{DBEdit1->dateText(), ComboBox1->currentText(),
                                               ComboBox3->currentText(), DBEdit3->text(), DBEdit6->text()};
    // The toolbar follows the commit: a refused or failed save keeps the
    // typed boxes, save and cancel.
    if (mSession->save(boxes, timeNow()) != CreditNoteSession::Result::Done)
        return;
    setHeaderEditable(false);
    setToolbar(Toolbar::AfterSave);
    showDocument();
    DBEdit2->setFocus();
}

// Prints the number shown in DBEdit2. The globals are set first and then copied into the request,
// so they are changed even when no report follows.
void Tcreditnote1::SpeedButton9Click()
{
    G.NoteDocNo = DBEdit2->text();
    G.NoteDocKind = 0;
    G.NoteDocType = 1;
    const QString view = mSession->settings().VIEW1;
    // VIEW1 selects the output: "0" gives a preview, "1" prints directly, and with another value
    // the button starts no report.
    if (view != QLatin1String("0") && view != QLatin1String("1"))
        return;
    DocumentPrintRequest request;
    request.docNo = G.NoteDocNo;
    request.docKind = G.NoteDocKind;
    request.docType = G.NoteDocType;
    request.appPath = G.AppPath;
    request.connString = G.ConnString;
    mRunner(std::make_unique<TfprnNOTE8_1_1>(request), view == QLatin1String("0"));
}

// Has the session carry the document over with the current date and time. The toolbar moves to
// AfterSave only on success, while the window is redrawn in either case.
void Tcreditnote1::SpeedButton11Click()
{
    if (mSession->carryOver(today(), timeNow()) == CreditNoteSession::Result::Done)
        setToolbar(Toolbar::AfterSave);
    showDocument();
}

void Tcreditnote1::clearLineEditor()
{
    for (QLineEdit *e : {Edit5, Edit6, Edit7, Edit17})
        e->clear();
    // Number boxes start at "0" and not empty, so an untouched box still holds a number.
    for (QLineEdit *e : {Edit10, Edit16, Edit18, Edit19})
        e->setText(QStringLiteral("0"));
    // Drops everything kept from the previous line, including its key and edit mode. Callers must
    // therefore fill mLine after this call, not before it.
    mLine = {};
}

// Shared end of line entry, for both a written and a cancelled line.
void Tcreditnote1::closeLineEditor()
{
    mLineMode = QStringLiteral("normal");
    Panel8->hide();
    setToolbar(Toolbar::Browsing);
    // setToolbar has just enabled edit without a condition; this limits it again to a window that
    // has a document.
    SpeedButton4->setEnabled(mSession->hasHeader());
    showMode();
    DBGrid2->setFocus();
}

void Tcreditnote1::BitBtn1Click()
{
    // A line needs a document to belong to, so without a header the button does nothing.
    if (!mSession->hasHeader())
        return;
    mLineMode = QStringLiteral("add");
    clearLineEditor();
    Edit6->setReadOnly(false);
    // setToolbar(Editing) would enable the header's save and cancel, but a line is posted by
    // Button2, so only the browse buttons are switched.
    setBrowseButtons(false);
    Panel8->show();
    showMode();
    Edit7->setFocus();
}

// Loads the current grid line into the editor. Fields that have no box of their own, such as
// cut_stock, tax_rate and fg_bill, travel in mLine, so they reach the session again unchanged when
// the line is posted.
void Tcreditnote1::BitBtn3Click()
{
    if (mSession->lineCount() == 0) {
        Messages::info(CreditNoteTexts::noLineToEdit());
        return;
    }
    mLineMode = QStringLiteral("edit");
    clearLineEditor();
    mLine.mode = CreditNote::LineRequest::Edit;
    mLine.autoKey = currentLineAuto();
    const auto col = [this](const char *c) { return currentLineText(QLatin1String(c)); };
    mLine.invRef = col("inv_ref");
    mLine.proNo = col("pro_no");
    mLine.proName = col("pro_name");
    mLine.attrib = col("attrib");
    mLine.proUnit = col("pro_unit");
    mLine.cutStock = col("cut_stock");
    mLine.taxRate = readNumberBox(col("tax_rate")).value_or(Money());
    mLine.attrib2 = col("attrib2");
    mLine.warnDate = col("warn_date");
    mLine.sPrice = readNumberBox(col("s_price")).value_or(Money());
    mLine.fgBill = col("fg_bill").toInt();
    // Loads the lines of the invoice this credit refers to and places the picker's cursor on the
    // same product.
    openPicker(mLine.invRef);
    mPicker->locate(QStringLiteral("pro_no"), mLine.proNo);
    Edit5->setText(mLine.invRef);
    Edit6->setText(mLine.proNo);
    // The product of an existing line cannot be typed over, though clicking a picker row still
    // replaces it through pickLine.
    Edit6->setReadOnly(true);
    const auto plain = [&col](const char *c) { return readNumberBox(col(c)).value_or(Money()); };
    Edit7->setText(plain("old_total").toPlainText());
    Edit10->setText(plain("pro_sale").toPlainText());
    // The credited quantity is stored with the opposite sign: a stored -3 is shown as 3.
    Edit16->setText((-plain("pro_qty")).toPlainText());
    Edit17->setText(mLine.proUnit);
    Edit18->setText(plain("unit_price").toPlainText());
    Edit19->setText(plain("discount").toPlainText());
    setBrowseButtons(false);
    Panel8->show();
    showMode();
    Edit7->setFocus();
}

// Deletes by the line's key directly in the session, without opening the editor. Only the totals
// need a redraw here, since the grid reads the session's data set through its model.
void Tcreditnote1::BitBtn2Click()
{
    mSession->deleteLine(currentLineAuto());
    showTotals();
}

// Reloads the picker grid for one bill number. The data set is closed first, so the rows of the
// previous search do not remain. A failure without an error text gives no message.
void Tcreditnote1::openPicker(const QString &number)
{
    mPicker->close();
    if (!openInvoiceLines(*mPicker, mSession->context().dialect(), number) && !mPicker->lastError().isEmpty())
        Messages::error(mPicker->lastError());
}

void Tcreditnote1::pickLine(int row)
{
    // Grid rows count from 0 and moveTo counts from 1, so the first row, 0, becomes record 1. If
    // the picker is closed or the record is not there, the editor is left as it is.
    if (!mPicker->isOpen() || !mPicker->moveTo(row + 1))
        return;
    const auto col = [this](const char *c) { return mPicker->text(QLatin1String(c)); };
    const auto plain = [this](const char *c) {
        return mPicker->money(QLatin1String(c), RoundingMode::HalfEven).toPlainText();
    };
    mLine.invRef = col("inv_no");
    mLine.proNo = col("pro_no");
    mLine.proName = col("pro_name");
    mLine.attrib = col("attrib");
    mLine.proUnit = col("pro_unit");
    mLine.cutStock = col("cut_stock");
    mLine.taxRate = mPicker->money(QStringLiteral("tax_rate"), RoundingMode::HalfEven);
    Edit5->setText(mLine.invRef);
    Edit6->setText(mLine.proNo);
    // The amount of the invoice line becomes the old value of the credit line, in add and edit
    // alike.
    Edit7->setText(plain("price"));
    // Only a new line takes price and discount from the invoice and starts its quantities at 0. In
    // edit the amounts already loaded from the credit line stay, so picking again does not wipe
    // them.
    if (mLineMode == QLatin1String("add")) {
        Edit10->setText(QStringLiteral("0"));
        Edit16->setText(QStringLiteral("0"));
        Edit17->setText(mLine.proUnit);
        Edit18->setText(plain("unit_price"));
        Edit19->setText(plain("discount"));
        Edit10->setFocus();
    }
}

// Joins the two halves of a line: bill, product and hidden fields from mLine, and the typed
// amounts from the boxes. Text typed in Edit5 or Edit6 is not read here, so the product is the one
// picked or loaded.
void Tcreditnote1::Button2Click()
{
    // Works on a copy, so a refused write leaves mLine as it was for the next try.
    CreditNote::LineRequest r = mLine;
    // pickLine does not set a mode in mLine, so it is derived from mLineMode here; any word other
    // than "edit" counts as add.
    r.mode =
        mLineMode == QLatin1String("edit") ? CreditNote::LineRequest::Edit : CreditNote::LineRequest::Add;
    r.oldValue = Edit7->text();
    r.sold = Edit10->text();
    r.credited = Edit16->text();
    r.unitPrice = Edit18->text();
    r.discount = Edit19->text();
    // A refused or failed line keeps the editor open with what was typed.
    if (mSession->writeLine(r) != CreditNoteSession::Result::Done)
        return;
    showTotals();
    closeLineEditor();
}

// Needs no undo: nothing was written yet, and the next opening clears the boxes and mLine.
void Tcreditnote1::Button1Click()
{
    closeLineEditor();
}

// Key of the current line, or 0 when there is no line, because the empty text converts to 0.
qint64 Tcreditnote1::currentLineAuto() const
{
    return currentLineText(QStringLiteral("auto")).toLongLong();
}

// Reads one field of the current line without moving the data set's cursor. An unknown column or a
// row outside the fetched ones gives an empty string; with no lines, row 0 is not below the count
// 0 and the result is empty.
QString Tcreditnote1::currentLineText(const QString &column) const
{
    DataSet &lines = mSession->lines();
    // Without a current index the first row counts as the current line.
    const int row = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() : 0;
    const int field = lines.fieldIndex(column);
    if (field < 0 || row >= lines.fetchedCount())
        return {};
    return lines.valueAt(row, field).toString();
}

// A party handed over from a register takes the same path as one from the pages, marked as not
// coming from the search page.
void Tcreditnote1::takeParty(const PickedParty &party)
{
    takePartyFromPages(party, false);
}

// Only the name is taken over, as ComboBox3 holds names and save passes its text.
void Tcreditnote1::takeStaff(const PickedStaff &staff)
{
    ComboBox3->setEditText(staff.SALE_NAME);
}

void Tcreditnote1::takePartyFromPages(const PickedParty &party, bool fromSearchPage)
{
    // The session must know the party as well as the boxes, since showDocument later draws the
    // party from the session.
    mSession->setParty(party);
    const std::pair<QLineEdit *, QString> boxes[] = {{Edit2, party.CUST_NO},   {Edit3, party.CUST_NAME},
                                                     {Edit4, party.CUST_ADD1}, {Edit9, party.CUST_ADD2},
                                                     {Edit11, party.CUST_ZIP}, {Edit12, party.CUST_TEL},
                                                     {Edit13, party.CUST_FAX}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
    ComboBox1->setEditText(party.CUST_CRE);
    DBEdit6->setText(party.CUST_DISC.toPlainText());
    if (fromSearchPage || mSession->mode() == CreditNoteSession::Mode::Add)
        DBEdit3->clear();
    else
        DBEdit3->setText(mSession->header().text(QStringLiteral("ref_bill")));
    // setEditText above raised no activated signal, so the due date for the party's term has to be
    // computed here. While browsing, the stored date is left alone.
    if (mSession->mode() != CreditNoteSession::Mode::Normal)
        SetDueDateFromTerm();
    focusStaffBox();
}

// Derives the due date from the texts in the date and term boxes and overwrites what DBEdit4 held;
// callers check the entry mode before calling it.
void Tcreditnote1::SetDueDateFromTerm()
{
    DBEdit4->setText(DueDateFromTerm(DBEdit1->dateText(), ComboBox1->currentText()));
}

// Only places the code and the focus. The lookup starts when the user presses Enter, because
// setText does not raise returnPressed.
void Tcreditnote1::setPartyCode(const QString &code)
{
    Edit2->setText(code);
    Edit2->setFocus();
}

void Tcreditnote1::focusStaffBox()
{
    ComboBox3->setFocus();
}

// Return path from the pages to a chosen document: the session moves first, then the main page and
// the toolbar come back into view.
void Tcreditnote1::goToDocument(const QString &number)
{
    mSession->goTo(number);
    PageControl1->setCurrentIndex(0);
    setToolbarShown(true);
    // During add or edit the redraw is skipped, because showDocument would overwrite what has been
    // typed.
    if (mSession->mode() == CreditNoteSession::Mode::Normal)
        showDocument();
}

// Lets the toolbar be hidden and shown apart from the state of its buttons, which setToolbar
// controls.
void Tcreditnote1::setToolbarShown(bool shown)
{
    Panel2->setVisible(shown);
}
