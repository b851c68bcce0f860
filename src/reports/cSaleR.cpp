/*
 * Lists the sale documents of a period with each teacher's commission, and prints or exports the
 * same rows. runQuery() opens the listing in Query1, refills the teacher box after a run for all
 * teachers, and sums the rows into mTotals. The grid, the report and the CSV file all read Query1,
 * so they show the last run and not the filters as they stand now. Choosing a single teacher needs
 * an earlier run that found rows, which mFound remembers.
 */
#include "reports/cSaleR.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/commissionlayout.h"
#include "reports/reportframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TfSaleR::TfSaleR(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    const QDate today = QDate::currentDate();
    // The period starts as the whole current month.
    addPeriod(ReportFrame::firstDayOfMonth(today), ReportFrame::lastDayOfMonth(today));
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), text(" เลือกตาม "),
                                 {text("ว.ด.ป.ที่ส่งของ"), text("ว.ด.ป.ที่ครบชำระ")});
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), text(" แสดง "),
                                 {text("0. ทั้งหมด"), text("1. เฉพาะราย")});
    GroupBox1 = new QGroupBox(text(" รหัสพนักงานต้องการให้แสดง "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);
    addFilter(RadioGroup2);
    addFilter(RadioGroup1);
    addFilter(GroupBox1);
    addReportButton(QStringLiteral("SpeedButton2"), lang(text("&รายงาน"), QStringLiteral("&Report")), [this] {
        // Evaluated when the report is asked for. It passes the dates and date column saved by
        // runQuery(), so the period line matches the rows even if the filters were changed since.
        // The values must follow the member order of CommissionLayoutRequest.
        return makeCommissionReport(Query1, {mFrom, mTo, mRunColumn, english(), mTotals});
    });
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export CSV")), [this] { exportCsv(); });
    Label3 = addTotal(QStringLiteral("Label3"), lang(text("รวมเงินที่ขายสินค้า"), QStringLiteral("Total Price")));
    Label4 =
        addTotal(QStringLiteral("Label4"), lang(text("รวมเงินค่าคอมมิสชั่น"), QStringLiteral("Total Commission")));
    const bool en = english();
    setGrid(Query1,
            {QStringLiteral("INV_NO"), QStringLiteral("INV_DATE"), QStringLiteral("DUE_DATE"),
             QStringLiteral("msale_name"), QStringLiteral("TOTAL"), QStringLiteral("SALE_COM"),
             QStringLiteral("Value_Com"), QStringLiteral("CUST_NO"), QStringLiteral("SALE_NO")},
            en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Due Date"),
                             QStringLiteral("Teacher/Staff"), QStringLiteral("Price"),
                             QStringLiteral("% Com"), QStringLiteral("Commission"),
                             QStringLiteral("Student Id."), QStringLiteral("Teacher Id.")}
               : QStringList{text("เลขใบสำคัญ"), text("วันที่ส่งของ"), text("วันครบชำระ"), text(" ชื่อพนักงานขาย"),
                             text("จำนวนเงิน"), text("อัตราคอมฯ"), text("เงินค่าคอมฯ"), text("รหัสลูกค้า"),
                             text("รหัสครู/พนักงาน")},
            {QStringLiteral("TOTAL"), QStringLiteral("SALE_COM"), QStringLiteral("Value_Com")});

    // Finishing the begin date overwrites the end date with the last day of that month: 15/04/2567
    // sets 30/04/2567. A different end date therefore has to be entered after the begin date.
    connect(beginBox(), &QLineEdit::editingFinished, this,
            [this] { endBox()->setDateText(ReportFrame::lastDayOfMonthOf(beginBox()->dateText())); });
    // Both groups have exactly two buttons, so one loop connects them.
    for (int i = 0; i < 2; ++i) {
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this, &TfSaleR::teacherChoiceClicked);
        connect(RadioGroup2->button(i), &QRadioButton::clicked, this, &TfSaleR::dateChoiceClicked);
    }
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &i) { gridClicked(i.row()); });
}

void TfSaleR::firstActivation()
{
    setWindowTitle(lang(text(" ผลงานครู"), QStringLiteral("Report Commission")));
    if (english()) {
        RadioGroup2->setCaptions(QStringLiteral(" Choose Date by "),
                                 {QStringLiteral("Bill Date"), QStringLiteral("Due Date")});
        RadioGroup1->setCaptions(QStringLiteral(" View "), {QStringLiteral("All"), QStringLiteral("List")});
        GroupBox1->setTitle(QStringLiteral("Search by..."));
    }
    // Both groups get a selection before dateChoiceClicked() runs, because it reads the date
    // choice to word the labels. That call also leaves the teacher box empty and disabled at the
    // start.
    RadioGroup2->setItemIndex(0);
    RadioGroup1->setItemIndex(0);
    dateChoiceClicked();
}

CommissionRequest::DateColumn TfSaleR::dateColumn() const
{
    return RadioGroup2->itemIndex() == 1 ? CommissionRequest::DateColumn::DueDate
                                         : CommissionRequest::DateColumn::DocumentDate;
}

void TfSaleR::teacherChoiceClicked()
{
    // The box opens only for the single-teacher choice and only when the last run found rows,
    // since its list is filled from a run.
    if (RadioGroup1->itemIndex() == 1 && mFound) {
        ComboBox1->setEnabled(true);
        return;
    }
    ComboBox1->setEditText(QString());
    ComboBox1->setEnabled(false);
    // Reached with the single-teacher choice only when mFound is false. The user is told to
    // process everything first and the choice goes back to all.
    if (RadioGroup1->itemIndex() == 1) {
        Messages::info(lang(text("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."),
                            QStringLiteral("Process first...")));
        RadioGroup1->setItemIndex(0);
    }
}

void TfSaleR::dateChoiceClicked()
{
    // Going back to all teachers first means teacherChoiceClicked() takes its clearing path and
    // shows no message. A teacher picked under the other date column is dropped.
    RadioGroup1->setItemIndex(0);
    teacherChoiceClicked();
    const bool due = dateColumn() == CommissionRequest::DateColumn::DueDate;
    // Both labels are found by object name and used without a check, so those names must not
    // change.
    auto *begin = findChild<QLabel *>(QStringLiteral("LabelBegin"));
    auto *end = findChild<QLabel *>(QStringLiteral("LabelEnd"));
    if (english()) {
        begin->setText(due ? QStringLiteral("Due Date") : QStringLiteral("Bill Date"));
        end->setText(due ? QStringLiteral("End Due Date") : QStringLiteral("End Bill Date"));
    } else {
        begin->setText(due ? text("วันที่ครบชำระตั้งแต่") : text("วันที่ส่งของตั้งแต่"));
        end->setText(text("ถึงวันที่"));
    }
}

bool TfSaleR::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    CommissionRequest r;
    // The period and date column are kept as members for the report, which may be printed after
    // the filters have moved on.
    r.from = mFrom = period.beginDate;
    r.to = mTo = period.endDate;
    r.dateColumn = mRunColumn = dateColumn();
    r.oneTeacher = RadioGroup1->itemIndex() == 1;
    // Read before the box is cleared and refilled further down. The text is passed on in every
    // case, but the listing uses it only when oneTeacher is set.
    r.teacher = ComboBox1->currentText();
    const SqlDialect dialect = ReportFrame::dialect(period.providerNo);
    SqlParams params;
    mTotals = {};
    if (!ReportFrame::openRows(Query1, CommissionReport::listingSql(dialect, r, params), params, error)) {
        // Without rows the single-teacher choice is locked again.
        mFound = false;
        return false;
    }
    mFound = !Query1.isEmpty();
    // A run for one teacher leaves the list alone, so the user can go on to another teacher
    // without processing everything again.
    if (!r.oneTeacher) {
        const QStringList teachers = CommissionReport::teachers(db(), dialect, r, &error);
        ComboBox1->clear();
        ComboBox1->addItems(teachers);
        ComboBox1->setCurrentIndex(0);
        // An empty list can mean no teachers or a failed query; only the error text tells them
        // apart.
        if (!error.isEmpty())
            return false;
    }
    // Walks all the rows and returns to the first one, so it comes after the listing is open.
    mTotals = CommissionReport::totals(Query1);
    return true;
}

void TfSaleR::showTotals()
{
    showAmounts({{Label3, mTotals.sales}, {Label4, mTotals.commission}});
}

void TfSaleR::gridClicked(int row)
{
    // Grid rows count from 0 while moveTo() is given 1 for the first row, so grid row 4 becomes 5.
    // A row that cannot be reached is ignored.
    if (!Query1.moveTo(row + 1))
        return;
    const QString no = Query1.text(QStringLiteral("INV_NO"));
    if (!no.isEmpty())
        Messages::info(text("หมายเลขใบส่งของ = ") + no);
}

void TfSaleR::exportCsv()
{
    const bool en = english();
    ReportFrame::exportCsv(Query1, CommissionReport::csvFileName(en), QString(),
                           ReportFrame::cannotProcessText(en));
}
