/*
 * Runs a window with a grid of billing groups above a grid of the current group's documents, a
 * status editor and a grand total. Process hands the derived window's filter to BillingLists, then
 * the grids, the buttons and the editor are brought in line with the lists' current rows. A row
 * picked in a grid moves the matching list, while selections set from the lists are made with
 * signals blocked, so neither direction sets off the other. Reports work on the same lists, so
 * resync has to follow them. A derived constructor must call build, since the base constructor
 * creates the widgets without laying them out.
 */
#include "billing/billingwindow.h"

#include "billing/billinglistlayout.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "platform/ui/windowclose.h"
#include "registers/listgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The grand total uses this mask on both sides, whatever amountMask the grids take.
const QString grandMask = QStringLiteral("###,###,##0.00");

// Both captions are kept because the language is known only at run time, when text() picks one.
// The width is in pixels.
struct Column
{
    // The field is decoded as Latin-1 and the captions as UTF-8, so a field name has to stay plain
    // ASCII.
    const char *field, *thai, *english;
    int width;
};

// What differs between the two windows' grids and captions.
struct SideTexts
{
    // The extents must match the rows given in the tables below. A shorter initialiser would leave
    // null names and zero widths, which setColumns would still turn into columns.
    Column groups[3];
    Column documents[5];
    const char *groupsLabel, *documentsLabel, *editorTitle;
    const char *amountMask;
};

// The constructor masks the group amount through BillingLists::totalField, so a total field
// renamed in this table has to agree with that name.
const SideTexts debtorTexts{
    {{"p_bill", "เลขใบวางบิล", "The bill No", 189},
     {"mcust_name", "ชื่อลูกค้า", "Customer Name", 257},
     {"msum_sum_total", "รวมเงิน", "Total", 147}},
    {{"inv_no", "เลขที่ใบสำคัญ", "Invoice No", 91},
     {"inv_date", "วันที่", "Date", 79},
     {"due_date", "วันครบชำระ", "Due Date", 96},
     {"sum_total", "รวมเงิน", "Total", 93},
     {"fg_ok", "สถานะ", "Status", 45}},
    "บันทึกการรับเงิน",
    "ใบส่งของ",
    "สถานะเงิน",
    "###,###,#00.00",
};

// The document fields are in upper case here, while the mask and the status are looked up as
// sum_total and fg_ok. Both lookups therefore depend on field names matching regardless of case.
const SideTexts creditorTexts{
    {{"p_bill", "เลขที่ใบรับวางบิล", "The bill No", 199},
     {"mcust_name", "ชื่อผู้ขาย", "Supply Name", 241},
     {"mmsum_total", "รวมเงิน", "Total", 128}},
    {{"INV_NO", "เลขที่บิล", "Invoice No", 88},
     {"INV_DATE", "วันที่บิล", "Date", 74},
     {"DUE_DATE", "วันครบชำระ", "Due Date", 76},
     {"SUM_TOTAL", "รวม", "Total", 94},
     {"FG_OK", "สถานะ", "Status", 38}},
    "รายละเอียดการรับวางบิล",
    "รายละเอียดใบส่งของ",
    " สถานะเงิน ",
    "###,###,##0.00",
};

QString text(const char *thai, const char *english)
{
    return lang(QString::fromUtf8(thai), QString::fromUtf8(english));
}

// N is deduced from the array, so the tables of three and five columns share this code and no
// count can disagree with its table.
template <size_t N> void setColumns(DataSetModel *model, QTableView *grid, const Column (&columns)[N])
{
    QStringList fields, titles;
    for (const Column &c : columns) {
        fields << QString::fromLatin1(c.field);
        titles << text(c.thai, c.english);
    }
    model->setColumns(fields, titles);
    // The widths come after the model has its columns, because a header ignores a resize of a
    // section it does not have yet.
    for (size_t i = 0; i < N; ++i)
        grid->setColumnWidth(int(i), columns[i].width);
}

// The position of an item is the status code itself: 1 means received, both when fg_ok sets the
// editor and when Save passes itemIndex on. Reordering or inserting items would change the meaning
// of stored statuses.
QStringList statusItems(bool numbered)
{
    const QStringList thai{QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"),
                           QStringLiteral("รอเรียกเก็บ")};
    const QStringList english{QStringLiteral("No Receive "), QStringLiteral("Received"),
                              QStringLiteral("Wait")};
    // English captions carry no numbers, whichever group asks.
    if (Language::english())
        return english;
    if (!numbered)
        return thai;
    QStringList items;
    // Item 1 becomes "&1 : " and its caption. The ampersand makes the digit the keyboard mnemonic,
    // and the digit equals the stored status.
    for (int i = 0; i < thai.size(); ++i)
        items << QStringLiteral("&%1 : %2").arg(i).arg(thai[i]);
    return items;
}

} // namespace

// No query runs here: the filter comes from a pure virtual method, which cannot be called before
// the derived object exists. The lists are therefore first filled by Process.
BillingWindow::BillingWindow(BillingSide side, QWidget *parent) : QWidget(parent)
{
    // Closing deletes the window, so it must be created with new, and a pointer to it is dead
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // A failed open is reported and construction goes on, because the models and grids below need
    // mLists in either case.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    mLists = std::make_unique<BillingLists>(mConn, side, G.ProviderNo, G.SysSettings.HAVE_VAT);
    const SideTexts &t = side == BillingSide::Debtors ? debtorTexts : creditorTexts;

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), text(" กรองข้อมูลเฉพาะที่ ", " Status "),
                                 statusItems(false), this);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), text(t.editorTitle, " Status "),
                                 statusItems(true), this);
    // The models get the addresses of data sets reached through mLists, so mLists has to exist
    // first and stay the same object while the grids are in use.
    mGroupModel = new DataSetModel(&mLists->groups(), this);
    mDocumentModel = new DataSetModel(&mLists->documents(), this);
    DBGrid2 = newListGrid("DBGrid2", mGroupModel, this);
    DBGrid1 = newListGrid("DBGrid1", mDocumentModel, this);
    setColumns(mGroupModel, DBGrid2, t.groups);
    setColumns(mDocumentModel, DBGrid1, t.documents);
    // The groups' total field differs between the two sides, so the lists name it; the documents
    // use one name for both.
    mGroupModel->setDisplayMask(mLists->totalField(), QString::fromLatin1(t.amountMask));
    mDocumentModel->setDisplayMask(QStringLiteral("sum_total"), QString::fromLatin1(t.amountMask));

    const auto label = [this](const char *name, const QString &caption) {
        auto *l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1", text(t.groupsLabel, "Master"));
    Label2 = label("Label2", text(t.documentsLabel, "Detail"));
    Label3 = label("Label3", text("ยอดรวมทั้งหมด", "Sum Total"));
    Label4 = label("Label4", QStringLiteral("0.00"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SpeedButton2 = namedButton("SpeedButton2", text("ประมวลผล", "&Process"), this);
    BitBtn4 = namedButton("BitBtn4", text("รายงาน", "&Report"), this);
    SpeedButton1 = namedButton("SpeedButton1", text("เลิก", "E&xit"), this);
    BitBtn1 = namedButton("BitBtn1", text("แก้ไข", "&Edit"), this);
    BitBtn3 = namedButton("BitBtn3", text("ยกเลิก", "&Cancel"), this);
    BitBtn2 = namedButton("BitBtn2", text("บันทึก", "&Save"), this);
    mHelp = new HelpPicture([this] { showHelp(); }, this);

    connect(SpeedButton2, &QPushButton::clicked, this, &BillingWindow::SpeedButton2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &BillingWindow::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { closeWindow(this); });
    connect(BitBtn1, &QPushButton::clicked, this, &BillingWindow::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BillingWindow::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BillingWindow::BitBtn2Click);
    // A view gets a new selection model with each setModel, so these two connections last only
    // while the grids keep the models given above.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // An invalid index has row -1, which chooseGroup would pass on as record 0 of a
                // list that counts from 1.
                if (current.isValid())
                    chooseGroup(current.row());
            });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    chooseDocument(current.row());
            });

    // Nothing to edit, save or print before a Process.
    for (QPushButton *b : {BitBtn4, BitBtn1, BitBtn3, BitBtn2})
        b->setEnabled(false);
}

// The lists work on mConn, so they go before it closes. Member destruction alone would be too
// late, because it runs after this body and thus after close().
BillingWindow::~BillingWindow()
{
    mLists.reset();
    mConn.close();
}

// With labels at the left, each label and its box share a row; with labels above, they share a
// column. The second box lands in cell 1, 1 either way, so only the first box and the second label
// move.
QWidget *BillingWindow::periodBox(QLabel *firstLabel, QWidget *first, QLabel *secondLabel, QWidget *second,
                                  bool labelsAbove)
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(firstLabel, 0, 0);
    grid->addWidget(first, labelsAbove ? 1 : 0, labelsAbove ? 0 : 1);
    grid->addWidget(secondLabel, labelsAbove ? 0 : 1, labelsAbove ? 1 : 0);
    grid->addWidget(second, 1, 1);
    return box;
}

// Called once, at a point where the derived constructor has made its period boxes and print
// buttons, since they are placed here together with the shared widgets.
void BillingWindow::build(QWidget *period, const QList<QPushButton *> &printButtons)
{
    auto *top = new QHBoxLayout;
    top->addWidget(period);
    top->addWidget(RadioGroup1);
    top->addWidget(SpeedButton2);
    top->addStretch(1);
    top->addWidget(mHelp);

    auto *total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(Label3);
    total->addWidget(Label4);

    auto *editor = new QHBoxLayout;
    editor->addWidget(RadioGroup2, 1);
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2})
        editor->addWidget(b);

    auto *buttons = new QHBoxLayout;
    // The buttons keep the order of the list. With an empty list Report comes first.
    for (QPushButton *b : printButtons)
        buttons->addWidget(b);
    buttons->addWidget(BitBtn4);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label1);
    // The stretch factors give the groups twice the documents' share of the spare height.
    layout->addWidget(DBGrid2, 2);
    layout->addLayout(total);
    layout->addWidget(Label2);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(editor);
    layout->addLayout(buttons);
}

QString BillingWindow::grandTotalText() const
{
    return Label4->text();
}

void BillingWindow::showGrandTotal()
{
    Label4->setText(MoneyFormat::format(mLists->grandTotal(), grandMask));
}

void BillingWindow::setReportEnabled(bool enabled)
{
    BitBtn4->setEnabled(enabled);
}

void BillingWindow::showQueryFailure()
{
    if (mLists->readFailed())
        return;
    Messages::error(withFailureReason(text("ไม่สามารถอ่านข้อมูลการวางบิลได้ ...", "Cannot read billing data ..."),
                                      mLists->failure(), mLists->lastError()));
}

// The steps are ordered: the lists are filled first, then the group selection follows them, then
// the derived window sets its buttons, and the documents come last. A failure goes through the
// same steps, so the window does not keep the state of an earlier result.
void BillingWindow::SpeedButton2Click()
{
    BillingLists::Outcome outcome;
    {
        BusyCursor busy;
        Label4->setText(QStringLiteral("0.00"));
        outcome = mLists->process(currentFilter());
        showGrandTotal();
    }
    // The message waits until the block above has ended, so that the busy cursor is gone when the
    // user has to answer it.
    if (outcome == BillingLists::Outcome::Failed)
        showQueryFailure();
    selectCurrentGroup();
    processed(outcome);
    documentsShown();
}

// The grids follow the lists' current rows without reading anything again.
void BillingWindow::selectCurrentGroup()
{
    // Without the blocker, setting the row would call chooseGroup and query the documents a second
    // time.
    const QSignalBlocker block(DBGrid2->selectionModel());
    // Records count from 1 and rows from 0: record 1 is row 0, and record 0 gives -1, which clears
    // the selection.
    const int row = mLists->groups().recNo() - 1;
    if (row >= 0)
        DBGrid2->selectionModel()->setCurrentIndex(
            mGroupModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        DBGrid2->selectionModel()->clear();
}

// To be called whenever the documents may have changed. The blocked signal does not reach
// chooseDocument, so documentChanged is called by hand at the end.
void BillingWindow::documentsShown()
{
    {
        const QSignalBlocker block(DBGrid1->selectionModel());
        const int row = mLists->documents().recNo() - 1;
        if (row >= 0)
            DBGrid1->selectionModel()->setCurrentIndex(mDocumentModel->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
        else
            DBGrid1->selectionModel()->clear();
    }
    documentChanged();
}

void BillingWindow::documentChanged()
{
    DataSet &documents = mLists->documents();
    const bool any = documents.isOpen() && !documents.isEmpty();
    // An enabled Save button stands for editing mode, in which Edit has to stay off.
    if (!BitBtn2->isEnabled())
        BitBtn1->setEnabled(any);
    // With no documents there is no fg_ok to read, and the editor keeps the status it last showed.
    if (any)
        RadioGroup2->setItemIndex(documents.value(QStringLiteral("fg_ok")).toInt());
}

// Row 2 of the grid is group 3 of the list. On failure the derived window is told as after a
// failed Process, and documentsShown still runs so that the lower grid and the editor match what
// the list now holds.
void BillingWindow::chooseGroup(int row)
{
    if (!mLists->showGroup(row + 1, currentFilter())) {
        showQueryFailure();
        processed(BillingLists::Outcome::Failed);
    }
    documentsShown();
}

void BillingWindow::chooseDocument(int row)
{
    mLists->documents().moveTo(row + 1);
    documentChanged();
}

// Edit is on exactly when Cancel and Save are off, and documentChanged reads the mode back from
// Save. RadioGroup2 is left to the callers because Cancel does not treat it alike in both windows.
void BillingWindow::setEditing(bool editing)
{
    BitBtn1->setEnabled(!editing);
    BitBtn3->setEnabled(editing);
    BitBtn2->setEnabled(editing);
}

void BillingWindow::BitBtn1Click()
{
    RadioGroup2->setEnabled(true);
    // The status is read again because the editor may have stayed enabled after a Cancel, so its
    // choice can differ from the current document's.
    RadioGroup2->setItemIndex(mLists->documents().value(QStringLiteral("fg_ok")).toInt());
    setEditing(true);
}

// Nothing is written, and the editor's choice is not put back here; the next row change or Edit
// loads fg_ok again.
void BillingWindow::BitBtn3Click()
{
    if (!mCancelKeepsEditor)
        RadioGroup2->setEnabled(false);
    setEditing(false);
}

void BillingWindow::BitBtn2Click()
{
    const int status = RadioGroup2->itemIndex();
    // Without a chosen status there is nothing to save, and editing goes on.
    if (status < 0)
        return;
    bool saved;
    {
        BusyCursor busy;
        saved = mLists->saveStatus(status);
    }
    if (!saved) {
        // The editing state stays: the user may try again or cancel.
        Messages::error(withFailureReason(text("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data... "),
                                          mLists->failure(), mLists->lastError()));
        return;
    }
    RadioGroup2->setEnabled(false);
    setEditing(false);
    // This comes after setEditing, which turns Edit on unconditionally: documentChanged corrects
    // Edit only once Save is off, for instance when no documents are left.
    documentsShown();
}

std::unique_ptr<Report> BillingWindow::makeGroupList()
{
    // The request points to the live groups rather than a copy, so the lists must outlive the
    // report, and printing moves their current row. The initialisers are positional and follow the
    // order of the struct.
    const BillingListRequest request{&mLists->groups(), mLists->totalField(), mLists->currentKey(),
                                     mLists->grandTotal(), Language::english()};
    if (mLists->side() == BillingSide::Debtors)
        return std::make_unique<TrBillRE>(request);
    return std::make_unique<TrPbill1>(request);
}

void BillingWindow::BitBtn4Click()
{
    runLayout(makeGroupList());
}

// Takes ownership of the report. A null one means that its maker could not read its data, so there
// is nothing to preview and no row to restore.
void BillingWindow::runLayout(std::unique_ptr<Report> report)
{
    if (!report)
        return;
    runReport(std::move(report), RunMode::Preview, this);
    resync();
}

// The grids still hold the chosen rows after a report has moved the lists: grid row 4 takes the
// list back to record 5. The groups are moved directly rather than through chooseGroup, which
// would query the documents again.
void BillingWindow::resync()
{
    const QModelIndex group = DBGrid2->selectionModel()->currentIndex();
    if (group.isValid())
        mLists->groups().moveTo(group.row() + 1);
    const QModelIndex document = DBGrid1->selectionModel()->currentIndex();
    if (document.isValid())
        mLists->documents().moveTo(document.row() + 1);
}
