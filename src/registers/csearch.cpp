/*
 * Builds the product search window and forwards its clicks and Enter keys to a ProductSearch,
 * which does the searching and holds both lists. The grids show its two data sets through models,
 * so a click first moves the data set to the clicked row and then acts on it. The window then
 * reads back what it needs: the status text for Label3 and whether Button5 may be used. Panel2
 * stays hidden until a pick list opens, and a picked value goes into Edit1 or Edit2 by the kind
 * that ProductSearch reports.
 */
#include "registers/csearch.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "registers/listgrid.h"
#include "registers/productsearch.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tsearch::Tsearch(QWidget *parent) : QWidget(parent)
{
    // Closing destroys the window, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    move(10, 10);
    // A failure is only reported and construction goes on, so the code below must not count on an
    // open connection.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    // Created before the widgets, because Label3 and both models read from it below.
    mWork = new ProductSearch(mConn, this);
    const bool english = Language::english();
    setWindowTitle(english ? QStringLiteral("SEARCH") : QStringLiteral(" ค้นหาสินค้า"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Button1 = namedButton("Button1", QStringLiteral("?"), this);
    Button2 = namedButton("Button2", QStringLiteral("?"), this);
    Button3 = namedButton("Button3", english ? QStringLiteral("Start") : QStringLiteral("เริ่มการค้นหา"), this);
    Button4 = namedButton("Button4", english ? QStringLiteral("Clear") : QStringLiteral("Clear "), this);
    Button5 = namedButton("Button5", english ? QStringLiteral("Select") : QStringLiteral("เลือกใช้ข้อมูลนี้"), this);
    Label3 = new QLabel(mWork->status(), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    mResultModel = new DataSetModel(&mWork->results(), this);
    mResultModel->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name")},
                             {english ? QStringLiteral("Product/Course Id.") : QStringLiteral("รหัสคอร์ส/สินค้า"),
                              english ? QStringLiteral("Product/Course Name") : QStringLiteral("ชื่อคอร์ส/สินค้า")});
    DBGrid1 = newListGrid("DBGrid1", mResultModel, this);
    DBGrid1->installEventFilter(this);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    mPickModel = new DataSetModel(&mWork->pickList(), this);
    DBGrid2 = newListGrid("DBGrid2", mPickModel, Panel2);
    DBGrid2->installEventFilter(this);
    Button6 = namedButton("Button6", english ? QStringLiteral("OK") : QStringLiteral("<<<   ตกลง"), Panel2);
    auto *pick = new QVBoxLayout(Panel2);
    pick->addWidget(DBGrid2);
    pick->addWidget(Button6);
    Panel2->hide();

    auto *boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Ref1"), this), 0, 0);
    boxes->addWidget(Edit1, 0, 1);
    boxes->addWidget(Button1, 0, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Ref2"), this), 1, 0);
    boxes->addWidget(Edit2, 1, 1);
    boxes->addWidget(Button2, 1, 2);
    boxes->addWidget(Button3, 2, 1);
    boxes->addWidget(Button4, 2, 2);
    auto *layout = new QGridLayout(this);
    layout->addLayout(boxes, 0, 0);
    // The pick panel spans three rows, beside the boxes, the results and the status line.
    layout->addWidget(Panel2, 0, 1, 3, 1);
    layout->addWidget(DBGrid1, 1, 0);
    layout->addWidget(Label3, 2, 0);
    layout->addWidget(Button5, 3, 0);

    new EnterSequence(this);
    connect(Button1, &QPushButton::clicked, this, [this] { OpenReferencePickList(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { OpenReferencePickList(2); });
    connect(Button3, &QPushButton::clicked, this, &Tsearch::RunReferenceSearch);
    connect(Button4, &QPushButton::clicked, this, &Tsearch::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tsearch::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tsearch::Button6Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tsearch::RunReferenceSearch);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tsearch::RunReferenceSearch);
    // Model rows count from 0 and data set positions from 1: a click on the third row has i.row()
    // 2 and calls moveTo(3).
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mWork->results().moveTo(i.row() + 1);
        DBGrid1Click();
    });
    // The first click of a double click has already run DBGrid1Click for the row when this
    // arrives.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        mWork->results().moveTo(i.row() + 1);
        DBGrid1DblClick();
    });
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) { mWork->pickList().moveTo(i.row() + 1); });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        mWork->pickList().moveTo(i.row() + 1);
        DBGrid2DblClick();
    });
    // Covers every reset of the results, whichever call caused it.
    connect(&mWork->results(), &DataSet::reset, this, &Tsearch::setUseButton);
    setUseButton();
}

// The child objects, mWork among them, are deleted by the base class only after this body has run
// and mConn itself is gone.
Tsearch::~Tsearch()
{
    mConn.close();
}

void Tsearch::setUseButton()
{
    Button5->setEnabled(mWork->hasResults());
}

void Tsearch::showStatus()
{
    Label3->setText(mWork->status());
}

// Reached from Button3 and from Enter in either box. Both texts are passed on as typed, empty ones
// included.
void Tsearch::RunReferenceSearch()
{
    mWork->search(Edit1->text(), Edit2->text());
    setUseButton();
}

// A kind of 1 means Ref1 and any other value Ref2. The text of Edit1 goes along for both kinds.
// When no list opens, the panel and the status line stay as they were.
void Tsearch::OpenReferencePickList(int kind)
{
    const auto pickKind = kind == 1 ? ProductSearch::PickKind::Ref1 : ProductSearch::PickKind::Ref2;
    if (!mWork->openPickList(pickKind, Edit1->text()))
        return;
    const QString column = kind == 1 ? QStringLiteral("pro_brand") : QStringLiteral("pro_type");
    mPickModel->setColumns({column}, {kind == 1 ? QStringLiteral("Ref1.") : QStringLiteral("Ref2.")});
    // In English this second call replaces the heading just set, so both kinds read "Detail".
    if (Language::english())
        mPickModel->setColumns({column}, {QStringLiteral("Detail")});
    DBGrid2->setColumnWidth(0, 190);
    Panel2->show();
    showStatus();
}

// The target follows the kind of the pick list, not the box that last had the focus. The panel
// stays open, so another value can be picked.
void Tsearch::copyPicked()
{
    QLineEdit *target = mWork->pickKind() == ProductSearch::PickKind::Ref1 ? Edit1 : Edit2;
    target->setText(mWork->pickedValue());
    target->setFocus();
}

void Tsearch::DBGrid2DblClick()
{
    copyPicked();
}

void Tsearch::Button6Click()
{
    copyPicked();
    // Takes the focus from the box where copyPicked put it, so the search can be started next.
    Button3->setFocus();
}

void Tsearch::Button4Click()
{
    Edit1->clear();
    Edit2->clear();
    // Must come before the two calls below, which read the status and the result state from mWork.
    mWork->clear();
    showStatus();
    setUseButton();
}

void Tsearch::DBGrid1Click()
{
    // showCurrent also answers whether the row can be used. The button is enabled before it gets
    // the focus, because Qt gives no focus to a disabled widget.
    Button5->setEnabled(mWork->showCurrent());
    showStatus();
    Button5->setFocus();
}

void Tsearch::DBGrid1DblClick()
{
    mWork->copyCurrent();
    showStatus();
    // Minimised rather than closed, so the results are still there when the window is restored.
    showMinimized();
}

void Tsearch::Button5Click()
{
    mWork->useCurrent();
    showStatus();
}

bool Tsearch::eventFilter(QObject *watched, QEvent *event)
{
    // Reaching the grid by Tab counts as well as by mouse. The event then goes on to the default
    // handling, so the grid still takes the focus normally.
    if (watched == DBGrid1 && event->type() == QEvent::FocusIn) {
        Button5->setEnabled(mWork->enterResults());
        showStatus();
    }
    // Enter in the pick list hides it without copying.
    if (watched == DBGrid2 && isEnterKey(event)) {
        Panel2->hide();
        // True stops the key here, so the grid just hidden does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
