/*
 * Provides the common frame of a report window: filters and the process button on top, the grid in
 * the middle, report buttons, totals and exit below. The first show runs firstActivation(); each
 * press of the process button calls runQuery(), then showTotals(), then followRows(). Buttons kept
 * in mFollowers are enabled only while the grid's rows are open and not empty. setGrid() ties the
 * window to those rows, and fillRequest() collects the filters for a run.
 */
#include "reports/reportwindow.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"
#include "reports/reportframe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel *label(const QString &name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

ReportWindow::ReportWindow(QWidget *parent) : QWidget(parent)
{
    // Closing the window deletes it, so it must be created with new and not used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // A failed connection is reported but the window is still built, so later statements have to
    // cope with a connection that is not open.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());

    mProcess = button(QStringLiteral("Button1"),
                      lang(QStringLiteral("&ประมวลผล"), QStringLiteral("&Process")), this);
    mExit = button(QStringLiteral("BitBtnExit"), lang(QStringLiteral("เ&ลิก"), QStringLiteral("E&xit")), this);
    mGrid = new QTableView(this);
    mGrid->setObjectName(QStringLiteral("DBGrid1"));
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->verticalHeader()->setDefaultSectionSize(20);

    mFilters = new QHBoxLayout;
    mButtons = new QHBoxLayout;
    mTotals = new QGridLayout;
    auto *top = new QHBoxLayout;
    top->addLayout(mFilters);
    top->addStretch(1);
    top->addWidget(mProcess);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(mButtons);
    bottom->addStretch(1);
    bottom->addLayout(mTotals);
    bottom->addWidget(mExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mGrid, 1);
    layout->addLayout(bottom);

    connect(mProcess, &QPushButton::clicked, this, &ReportWindow::process);
    connect(mExit, &QPushButton::clicked, this, &QWidget::close);
}

ReportWindow::~ReportWindow()
{
    mConn.close();
}

bool ReportWindow::english() const
{
    return Language::english();
}

void ReportWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!mFirstActivation)
        return;
    // Cleared before firstActivation() runs, so that a show event arriving meanwhile, for instance
    // while a message is open, does not start it again. Later shows, such as after hiding the
    // window, stop at the test above.
    mFirstActivation = false;
    for (QPushButton *b : mFollowers)
        b->setEnabled(false);
    firstActivation();
}

void ReportWindow::process()
{
    QString error;
    bool ok;
    {
        // The inner block ends the busy cursor before a message can appear, so the user does not
        // answer it under a wait cursor.
        BusyCursor wait;
        ok = runQuery(error);
    }
    if (!ok)
        Messages::error(error);
    // Also done after a failed run, so totals and buttons follow the state runQuery() left behind;
    // it must therefore not leave the figures of an earlier run.
    showTotals();
    followRows();
}

QString ReportWindow::officeFilter() const
{
    // A window without an office list reports on all offices, the meaning of the empty text.
    return mOffices ? ReportFrame::NormalizeOfficeChoice(mOffices->currentText()) : QString();
}

void ReportWindow::addPeriod(const QString &begin, const QString &end)
{
    // Meant to be called once per window: mBegin and mEnd hold a single pair, and fillRequest()
    // reads the period from them. Filters appear from left to right in the order they are added.
    mBegin = new ThaiDateBox(english(), this);
    mBegin->setObjectName(QStringLiteral("DateTimePicker1"));
    mEnd = new ThaiDateBox(english(), this);
    mEnd->setObjectName(QStringLiteral("DateTimePicker2"));
    mBegin->setDateText(begin);
    mEnd->setDateText(end);
    mFilters->addWidget(label(QStringLiteral("LabelBegin"),
                              lang(QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("Begin Date")), this));
    mFilters->addWidget(mBegin);
    mFilters->addWidget(
        label(QStringLiteral("LabelEnd"), lang(QStringLiteral("ถึงวันที่"), QStringLiteral("End Date")), this));
    mFilters->addWidget(mEnd);
}

void ReportWindow::addFilter(QWidget *widget)
{
    widget->setParent(this);
    mFilters->addWidget(widget);
}

void ReportWindow::addOfficeList(const QString &caption, bool visible)
{
    QLabel *l = label(QStringLiteral("LabelOffice"), caption, this);
    mOffices = new QComboBox(this);
    mOffices->setObjectName(QStringLiteral("ComboBox1"));
    mFilters->addWidget(l);
    mFilters->addWidget(mOffices);
    // A hidden list still exists and still feeds officeFilter(). Until fillOffices() runs it has
    // no items, which counts as all offices.
    l->setVisible(visible);
    mOffices->setVisible(visible);
}

void ReportWindow::fillOffices(const QString &headerTable)
{
    if (!mOffices)
        return;
    QString error;
    mOffices->clear();
    // At least the entry for all offices comes back even on failure, so index 0 is valid; the
    // error is shown after the list is usable.
    mOffices->addItems(ReportFrame::officeChoices(mConn, headerTable, english(), &error));
    mOffices->setCurrentIndex(0);
    if (!error.isEmpty())
        Messages::error(error);
}

void ReportWindow::setGrid(DataSet &rows, const QStringList &fields, const QStringList &titles,
                           const QStringList &moneyFields)
{
    // Only the first call binds the grid and the buttons to `rows`, which must then live as long
    // as the window uses them. Later calls change just the columns and masks, so they should pass
    // the same rows.
    if (!mModel) {
        mRows = &rows;
        mModel = new DataSetModel(&rows, this);
        mGrid->setModel(mModel);
        // Keeps the buttons right when the rows are reset outside process().
        connect(&rows, &DataSet::reset, this, &ReportWindow::followRows);
    }
    mModel->setColumns(fields, titles);
    for (const QString &f : moneyFields)
        mModel->setDisplayMask(f, ReportFrame::windowMask);
}

QPushButton *ReportWindow::addReportButton(const QString &name, const QString &caption,
                                           std::function<std::unique_ptr<Report>()> make, bool always)
{
    QPushButton *b = button(name, caption, this);
    mButtons->addWidget(b);
    if (!always)
        mFollowers.push_back(b);
    // `make` is called on each click, so every preview gets a new report built from the values of
    // that moment.
    connect(b, &QPushButton::clicked, this, [this, make = std::move(make)] {
        // Looked up at the click, so the button may be added before setGrid(). Going back to the
        // first record undoes any selection in the grid before printing.
        if (mRows)
            mRows->first();
        runReport(make(), RunMode::Preview, this);
    });
    return b;
}

QPushButton *ReportWindow::addCsvButton(const QString &caption, std::function<void()> exportRows)
{
    QPushButton *b = button(QStringLiteral("BitBtnCsv"), caption, this);
    mButtons->addWidget(b);
    // Follows the rows without exception, so there is no export before a run has given rows.
    mFollowers.push_back(b);
    connect(b, &QPushButton::clicked, this, [exportRows = std::move(exportRows)] { exportRows(); });
    return b;
}

QLabel *ReportWindow::addTotal(const QString &name, const QString &caption)
{
    // An empty QGridLayout already counts one row, so the first total lands in row 1 and the next
    // in row 2.
    const int row = mTotals->rowCount();
    // setTotalVisible() finds the caption again by this name, so `name` must be unique in the
    // window and the suffix the same in both places.
    QLabel *c = label(name + QStringLiteral("Caption"), caption, this);
    QLabel *v = label(name, ReportFrame::shown(Money()), this);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(110);
    mTotals->addWidget(c, row, 0);
    mTotals->addWidget(v, row, 1);
    return v;
}

void ReportWindow::setTotalVisible(QLabel *value, bool visible)
{
    value->setVisible(visible);
    if (auto *c = findChild<QLabel *>(value->objectName() + QStringLiteral("Caption")))
        c->setVisible(visible);
}

void ReportWindow::showAmounts(std::initializer_list<std::pair<QLabel *, Money>> amounts)
{
    for (const auto &[label, amount] : amounts)
        label->setText(ReportFrame::shown(amount));
}

void ReportWindow::fillRequest(ReportRequest &request) const
{
    // Without a date box the request keeps the date the caller put in it.
    if (mBegin)
        request.beginDate = mBegin->dateText();
    if (mEnd)
        request.endDate = mEnd->dateText();
    request.office = officeFilter();
    request.haveVat = G.SysSettings.HAVE_VAT;
    request.providerNo = G.ProviderNo;
}

void ReportWindow::followRows()
{
    // mRows is tested first because it is set only by setGrid(). Rows closed by a failed run
    // disable the buttons just as an empty result does.
    const bool rows = mRows && mRows->isOpen() && !mRows->isEmpty();
    for (QPushButton *b : mFollowers)
        b->setEnabled(rows);
}
