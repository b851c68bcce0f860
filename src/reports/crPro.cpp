/*
 * Copies the purchase or sale lines of a period from the server into an in-memory SQLite database,
 * then shows, filters, totals and prints them from there. A run goes through runQuery, which
 * refills the memory copy and opens mRows on it; sumTotals then adds up what mRows holds. A
 * clicked cell sets mFilter and reopens the rows without asking the server, while a change of
 * direction or order queries it again. The grid, the totals and the layouts share mRows and its
 * current row. Until the first run, mProcessed keeps the radio groups from starting anything.
 */
#include "reports/crPro.h"

#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/thaidate.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"
#include "reports/productmovementlayout.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace ProductMovement;

namespace {

const QString totalMask = QStringLiteral("##,###,##0.00");
// The order matters twice: the headings given to setColumns follow it, and cellClicked uses the
// clicked column's number as an index into it. A column added or moved here needs its heading
// moved as well.
const QStringList gridFields{QStringLiteral("pro_no"),   QStringLiteral("Pro_Name"), QStringLiteral("inv_no"),
                             QStringLiteral("inv_Date"), QStringLiteral("Pro_Qty"),  QStringLiteral("Price")};

} // namespace

TrPro::TrPro(const MovementServer &server, QWidget *parent) : QWidget(parent), mServer(server)
{
    setWindowTitle(QStringLiteral("รายงานขาย ") + QStringLiteral("สินค้าที่ขายได้"));
    mWork.openSqliteMemory();
    // mRows reads through mWork. The class declares it after the connections, so it is destroyed
    // before them.
    mRows = std::make_unique<DataSet>(mWork);

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "),
                                 {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")}, this);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral(" กรองข้อมูล "),
                                 {QStringLiteral("กรอง"), QStringLiteral("ไม่กรอง")}, this);
    RadioGroup3 =
        new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral(" เรียงลำดับโดย "),
                       {QStringLiteral("วันที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, this);
    DateTimePicker1 = new ThaiDateBox(false, this);
    DateTimePicker2 = new ThaiDateBox(false, this);
    const QDate today = QDate::currentDate();
    // The period starts out as the whole current month; daysInMonth supplies the last day, so
    // April ends on 30 and a leap year's February on 29.
    DateTimePicker1->setDate(QDate(today.year(), today.month(), 1));
    DateTimePicker2->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    LabelCondition = new QLabel(QStringLiteral("เงื่อนไข"), this);
    EditCondition = new QLineEdit(this);
    EditCondition->setReadOnly(true);
    ButtonRun = new QPushButton(QStringLiteral("ประมวลผล"), this);
    ButtonReport1 = new QPushButton(QStringLiteral(" รายงาน 1"), this);
    ButtonReport2 = new QPushButton(QStringLiteral("รายงาน 2"), this);
    ButtonSummary = new QPushButton(QStringLiteral("สรุป"), this);
    ButtonExit = new QPushButton(QStringLiteral("เลิก"), this);
    LabelQty = new QLabel(this);
    LabelVat = new QLabel(this);
    LabelAmount = new QLabel(this);
    DBGrid1 = new QTableView(this);
    mModel = new DataSetModel(mRows.get(), this);
    mModel->setColumns(gridFields,
                       {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("เลขที่ใบสำคัญ"),
                        QStringLiteral("วันที่"), QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
    DBGrid1->setModel(mModel);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *period = new QGridLayout;
    period->addWidget(new QLabel(QStringLiteral("ช่วงเวลาเริ่มต้น"), this), 0, 0);
    period->addWidget(DateTimePicker1, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 1, 0);
    period->addWidget(DateTimePicker2, 1, 1);
    auto *condition = new QHBoxLayout;
    condition->addWidget(LabelCondition);
    condition->addWidget(EditCondition);
    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addLayout(period);
    top->addWidget(RadioGroup2);
    top->addLayout(condition);
    top->addWidget(RadioGroup3);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {ButtonRun, ButtonReport1, ButtonReport2, ButtonSummary, ButtonExit})
        buttons->addWidget(b);
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("จำนวน / หน่วย :"), this));
    totals->addWidget(LabelQty);
    totals->addWidget(new QLabel(QStringLiteral("ภาษี :"), this));
    totals->addWidget(LabelVat);
    totals->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    totals->addWidget(LabelAmount);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);

    // Purchases are the starting direction. The other two groups get their starting choice in
    // showEvent.
    RadioGroup1->setItemIndex(0);
    connect(ButtonRun, &QPushButton::clicked, this, &TrPro::RunButtonClick);
    connect(ButtonReport1, &QPushButton::clicked, this, &TrPro::Report1Click);
    connect(ButtonReport2, &QPushButton::clicked, this, &TrPro::Report2Click);
    connect(ButtonSummary, &QPushButton::clicked, this, &TrPro::SummaryClick);
    connect(ButtonExit, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex &index) { cellClicked(index.row(), index.column()); });
    // The groups are wired through clicked, which Qt does not emit when code merely checks a
    // button with setChecked. Code that changes a choice therefore calls the matching handler
    // itself, as cellClicked does.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this, &TrPro::directionChanged);
    for (int i = 0; i < RadioGroup3->count(); ++i)
        connect(RadioGroup3->button(i), &QRadioButton::clicked, this, &TrPro::orderChanged);
    for (int i = 0; i < RadioGroup2->count(); ++i)
        connect(RadioGroup2->button(i), &QRadioButton::clicked, this, [this] { applyFilterChoice(false); });
    // editingFinished comes on Enter or when the box loses focus, not at each keystroke, so a
    // half-typed date does not move the end of the period.
    connect(DateTimePicker1, &QLineEdit::editingFinished, this, &TrPro::startDateChosen);
}

// Defined here and not in the header, where DataSet is only forward declared: unique_ptr needs the
// complete type to delete it.
TrPro::~TrPro() = default;

// Until the first run, showing the window sets the filter to off and the order to date, and
// disables the layout buttons. After a run it returns early, so hiding and showing the window
// again keeps the user's choices and the buttons as they were.
void TrPro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mProcessed)
        return;
    RadioGroup2->setItemIndex(1);
    RadioGroup3->setItemIndex(0);
    for (QPushButton *b : {ButtonReport1, ButtonReport2, ButtonSummary})
        b->setEnabled(false);
}

Request TrPro::request() const
{
    // The index is cast straight to Order, so the enum's values must follow the buttons: date,
    // code, name. max turns a negative index, no button chosen, into the first order.
    return {RadioGroup1->itemIndex() == 1 ? Direction::Sales : Direction::Purchases,
            DateTimePicker1->dateText(), DateTimePicker2->dateText(),
            Order(std::max(0, RadioGroup3->itemIndex()))};
}

QString TrPro::directionText() const
{
    return RadioGroup1->itemIndex() == 1 ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด")
                                         : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด");
}

bool TrPro::runQuery()
{
    // The start box is checked first and the end box only if that passes. A bad date returns
    // before anything changes, so the earlier rows and totals remain.
    if (!DateTimePicker1->checkedDate() || !DateTimePicker2->checkedDate())
        return false;
    BusyCursor busy;
    ButtonRun->hide();
    mTotals = {};
    QString why;
    // The connection opens with the first query, and again after a failure.
    bool ok = mServerDb.isOpen() || openMovementServer(mServerDb, mServer, &why);
    // Runs only with an open connection. On failure the cause from fill goes below a Thai line
    // saying that the server's lines could not be read; a failed opening shows its own cause
    // alone.
    if (ok && !fill(mServerDb, mWork, request(), &why)) {
        ok = false;
        why = QStringLiteral("อ่านรายการจากเครื่องแม่ข่ายไม่ได้\n") + why;
    }
    // Only the switch is cleared. The column and value of the last clicked cell stay in mFilter,
    // so applyFilterChoice can turn the same filter on again.
    mFilter.on = false;
    // Reopened after a failure too, so mRows reads what mWork holds at that point.
    openRows(*mRows, mFilter);
    ButtonRun->show();
    if (!ok)
        Messages::error(why);
    return ok;
}

// Adds up mRows as it is open now, so with a filter on the totals cover the filtered lines only.
// Call it after openRows; the layouts print the mTotals set here.
void TrPro::sumTotals()
{
    mTotals = ProductMovement::totals(*mRows);
    LabelQty->setText(MoneyFormat::format(mTotals.qty, totalMask));
    LabelVat->setText(MoneyFormat::format(mTotals.vat, totalMask));
    LabelAmount->setText(MoneyFormat::format(mTotals.amount, totalMask));
}

void TrPro::RunButtonClick()
{
    // Set before the query: from here on the direction, order and filter groups act at once when
    // clicked, and showEvent stops resetting them.
    mProcessed = true;
    RadioGroup2->setItemIndex(1);
    setWindowTitle(QStringLiteral("รายงาน  ") + directionText() + QStringLiteral("  ") +
                   QStringLiteral(" ...กำลังประมวลผล..."));
    const bool ok = runQuery();
    sumTotals();
    setWindowTitle(QStringLiteral("รายงาน  ") + directionText() + QStringLiteral("  "));
    // Back to the first line, whose product code goes into the condition box. An empty result
    // clears the box, and an empty box makes applyFilterChoice refuse to filter.
    mRows->first();
    EditCondition->setText(mRows->isEmpty() ? QString() : mRows->text(QStringLiteral("pro_no")));
    ButtonReport1->setEnabled(ok && !mRows->isEmpty());
}

// Before the first run this only records the choice, which request() reads later. Afterwards each
// click queries the server again for the other direction and adds up the new lines.
void TrPro::directionChanged()
{
    if (!mProcessed)
        return;
    const QString kind =
        RadioGroup1->itemIndex() == 1 ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ");
    setWindowTitle(QStringLiteral("รายงานขาย  ") + kind + QStringLiteral("  ") +
                   QStringLiteral(" ...กำลังประมวลผล..."));
    runQuery();
    sumTotals();
    setWindowTitle(QStringLiteral("รายงานขาย  ") + kind);
    ButtonReport1->setEnabled(!mRows->isEmpty());
}

void TrPro::orderChanged()
{
    if (!mProcessed)
        return;
    setWindowTitle(QStringLiteral("รายงานขาย  ") + QStringLiteral("  ") +
                   QStringLiteral(" ...กำลังประมวลผล..."));
    runQuery(); // the totals stay
    setWindowTitle(QStringLiteral("รายงานขาย  "));
    const Order order = Order(std::max(0, RadioGroup3->itemIndex()));
    // The two grouped layouts are offered only when the order is by product. Date gives grouped
    // false and mGroupByCode false, Code gives true and false, Name gives true and true; the
    // layouts receive mGroupByCode when they are made.
    const bool grouped = order != Order::Date;
    mGroupByCode = order == Order::Name;
    ButtonReport2->setEnabled(grouped);
    ButtonSummary->setEnabled(grouped);
    ButtonReport1->setEnabled(true);
}

void TrPro::cellClicked(int row, int column)
{
    Column clicked;
    // A column outside gridFields yields an empty field name, as QList::value returns a default.
    // View rows count from 0 and moveTo from 1, so a click on the top row calls moveTo(1). This
    // also makes the clicked line the current one, from which the value is then read.
    if (!columnOfField(gridFields.value(column), &clicked) || !mRows->moveTo(row + 1))
        return;
    const QVariant value = mRows->value(fieldOf(clicked));
    LabelCondition->setText(conditionLabel(clicked));
    EditCondition->setText(conditionText(clicked, value));
    // Stored switched off; applyFilterChoice turns it on. The condition text, the filter and the
    // radio choice must all be set before that call, because it reads all three.
    mFilter = {false, clicked, value};
    RadioGroup2->setItemIndex(0);
    applyFilterChoice(false);
}

// Puts the filter choice into effect by reopening mRows from the memory copy. With no condition
// text the choice jumps back to off and the rows are not reopened. When the filter goes off,
// fromLeave true keeps the grouped layout buttons as they are, and false disables them.
void TrPro::applyFilterChoice(bool fromLeave)
{
    if (!mProcessed)
        return;
    if (EditCondition->text().isEmpty()) {
        RadioGroup2->setItemIndex(1);
        return;
    }
    const bool on = RadioGroup2->itemIndex() == 0;
    // Before any cell was clicked there is no filter to switch on.
    mFilter.on = on && mFilter.value.isValid();
    openRows(*mRows, mFilter);
    if (on) {
        ButtonReport2->setEnabled(true);
        ButtonSummary->setEnabled(true);
    } else if (!fromLeave) {
        ButtonReport2->setEnabled(false);
        ButtonSummary->setEnabled(false);
    }
    // The reopened rows are a different set of lines, so the labels and the totals handed to the
    // layouts are worked out again.
    sumTotals();
}

// Moves the end of the period to the last day of the start date's month: a start of 10/04/2567
// gives an end of 30/04/2567. It replaces an end date typed earlier, so the start is to be entered
// first. Text that is no valid date leaves the end alone.
void TrPro::startDateChosen()
{
    const auto parts = ThaiDateParts::fromText(DateTimePicker1->dateText());
    if (parts && parts->isValid())
        DateTimePicker2->setDateText(LastDayOfMonthText(parts->month, parts->year));
}

void TrPro::preview(std::unique_ptr<Report> report)
{
    // The totals and cell clicks move the current row, so the rows are rewound before the layout
    // reads them.
    mRows->first();
    runReport(std::move(report), RunMode::Preview, this);
}

void TrPro::Report1Click()
{
    const Request r = request();
    // The braces fill the layout's data by position, so their order must match its fields. The
    // rows go in as a plain pointer and still belong to this window.
    preview(makeMovementLineReport({mRows.get(), r.direction, r.from, r.to, mTotals, mGroupByCode}));
}

void TrPro::Report2Click()
{
    const Request r = request();
    preview(makeMovementGroupReport({mRows.get(), r.direction, r.from, r.to, mTotals, mGroupByCode}, false));
}

// Differs from Report2Click only in the last argument, which asks the same grouped layout for its
// summary form.
void TrPro::SummaryClick()
{
    const Request r = request();
    preview(makeMovementGroupReport({mRows.get(), r.direction, r.from, r.to, mTotals, mGroupByCode}, true));
}
