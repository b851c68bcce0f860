/*
 * Carries the life cycle and the header boxes shared by the document windows. The first show leads
 * through activate, which raises the open flag and hands over to the derived window's
 * firstActivation; closing lowers the flag and closes the connection. The box pointers are null
 * until buildHeaderBoxes has run, so the methods that fill or focus boxes must come after it.
 * Panel2 is not among those boxes and must be set before setToolbarShown.
 */
#include "documents/documentwindow.h"

#include "core/creditterm.h"
#include "core/globals.h"
#include "documents/documentwindowparts.h"
#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

void DocumentWindow::SetDueDateFromTerm()
{
    // The term box is editable and currentText also returns a typed term, so the due date follows
    // either.
    DBEdit4->setText(DueDateFromTerm(DBEdit1->dateText(), ComboBox1->currentText()));
}

void DocumentWindow::setPartyCode(const QString &code)
{
    Edit2->setText(code);
    Edit2->setFocus();
}

void DocumentWindow::focusStaffBox()
{
    ComboBox3->setFocus();
}

void DocumentWindow::setToolbarShown(bool shown)
{
    Panel2->setVisible(shown);
}

// Qt calls this at each show; the guard in activate keeps the set-up to the first.
void DocumentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activate();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // Given up at the close, not only in the destructor, since the window object can outlive its
    // closing.
    mOpenFlag = false;
    mDb.close();
    QWidget::closeEvent(event);
}

void DocumentWindow::activate()
{
    if (mActivated)
        return;
    // Set before the set-up runs, so a call that comes back here during firstActivation returns at
    // once.
    mActivated = true;
    BusyCursor busy;
    mOpenFlag = true;
    firstActivation();
}

// The flag is held by reference and written even in the destructor, so the caller's bool must
// outlive the window. Construction alone does not raise it.
DocumentWindow::DocumentWindow(bool &openFlag, QWidget *parent) : QWidget(parent), mOpenFlag(openFlag)
{
    mDb.openOdbc(G.ConnString);
    // The default runner, replaced by setReportRunner. It takes ownership of the report and uses
    // this window as its parent.
    mRunner = [this](std::unique_ptr<Report> report, bool preview) {
        runReport(std::move(report), preview ? RunMode::Preview : RunMode::Print, this);
    };
}

DocumentWindow::~DocumentWindow()
{
    // Covers a window that is destroyed without a close event.
    mOpenFlag = false;
}

// `box` becomes the parent and so frees the widgets. They are only created here; arranging them is
// left to the caller.
void DocumentWindow::buildHeaderBoxes(QWidget *box)
{
    using DocumentWindowParts::namedEdit;
    Edit2 = namedEdit("Edit2", box);
    Edit3 = namedEdit("Edit3", box);
    Edit23 = namedEdit("Edit23", box);
    Edit24 = namedEdit("Edit24", box);
    Edit4 = namedEdit("Edit4", box);
    Edit9 = namedEdit("Edit9", box);
    Edit11 = namedEdit("Edit11", box);
    Edit12 = namedEdit("Edit12", box);
    Edit13 = namedEdit("Edit13", box);
    Edit14 = namedEdit("Edit14", box);
    DBEdit1 = new ThaiDateBox(G.english(), box);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    DBEdit4 = namedEdit("DBEdit4", box);
    ComboBox3 = new QComboBox(box);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
}

QTableView *DocumentWindow::newLineGrid(QWidget *box)
{
    auto *grid = new QTableView(box);
    grid->setObjectName(QStringLiteral("DBGrid2"));
    // Whole rows, one at a time, so the current index stands for one line, as lineText expects.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

void DocumentWindow::showPartyBoxes(const PickedParty &p)
{
    // Each box is written, empty values too, so nothing of the party shown before remains.
    const std::pair<QLineEdit *, QString> boxes[] = {
        {Edit2, p.CUST_NO},   {Edit3, p.CUST_NAME}, {Edit23, p.CUST_ATTN}, {Edit24, p.CUST_CARD},
        {Edit4, p.CUST_ADD1}, {Edit9, p.CUST_ADD2}, {Edit11, p.CUST_ADD4}, {Edit12, p.CUST_ZIP},
        {Edit13, p.CUST_TEL}, {Edit14, p.CUST_FAX}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
}

QString DocumentWindow::lineText(DataSet &lines, const QTableView *grid, const QString &column)
{
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    const int field = lines.fieldIndex(column);
    // Also catches a column the set does not have and a grid row beyond the rows fetched so far.
    if (field < 0 || row >= lines.fetchedCount())
        return {};
    return lines.valueAt(row, field).toString();
}

void DocumentWindow::selectLine(DataSet &lines, QTableView *grid, QAbstractItemModel *model, qint64 autoKey)
{
    const int field = lines.fieldIndex(QStringLiteral("auto"));
    // Called for its effect on the set, not its value, as the loop looks only at rows already
    // fetched.
    lines.recordCount();
    // Without a matching line the grid keeps its current one.
    for (int row = 0; field >= 0 && row < lines.fetchedCount(); ++row)
        if (lines.valueAt(row, field).toLongLong() == autoKey)
            grid->setCurrentIndex(model->index(row, 0));
}
