/*
 * Works out the cost of the stock on hand in a private in-memory SQLite database and lists it.
 * runQuery() has InventoryCost::build() read from the main connection, work in mWork and leave the
 * rows in Query_Memory and the sums in mTotals; grid, report and CSV then use those. Clicks in the
 * grid feed product names back into the search box, and a double click can start a new run.
 */
#include "reports/crep_product_cost.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "reports/inventorycostlayout.h"
#include "reports/reportframe.h"
#include "reports/searchboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

Trep_product_course::Trep_product_course(QWidget *parent) : ReportWindow(parent), Query_Memory(mWork)
{
    const bool en = english();
    setWindowTitle(lang(QStringLiteral(" ต้นทุนสินค้าคงเหลือ"), QStringLiteral(" Report Product")));
    move(15, 5);
    // A failed open is shown but does not stop the window from being built.
    if (!mWork.openSqliteMemory())
        Messages::error(mWork.lastError());

    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("  จากสินค้า  "),
                                 {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะสินค้า")});
    // The index is captured by value, so each button reports its own position to productChosen().
    for (int i = 0; i < RadioGroup3->count(); ++i)
        connect(RadioGroup3->button(i), &QRadioButton::clicked, this, [this, i] { productChosen(i); });
    addFilter(RadioGroup3);
    Label1 = SearchBoxes::label(
        "Label1", lang(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), QStringLiteral("Search for...")), this);
    addFilter(Label1);
    Edit1 = SearchBoxes::box("Edit1", this);
    // Enter moves the focus to the process button and does not start the run itself.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { processButton()->setFocus(); });
    addFilter(Edit1);
    // The English list offers a third order, by group, which orders as the code does.
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"),
                                 lang(QStringLiteral(" จัด เรียงโดย  "), QStringLiteral(" Order by By ")),
                                 en ? QStringList{QStringLiteral("Product Name"),
                                                  QStringLiteral("Product No"), QStringLiteral("Group")}
                                    : QStringList{QStringLiteral("ชื่อ"), QStringLiteral("รหัส")});
    RadioGroup2->setItemIndex(0);
    addFilter(RadioGroup2);

    processButton()->setText(lang(QStringLiteral("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(QStringLiteral("เลิก"), QStringLiteral("&Exit")));
    addReportButton(QStringLiteral("SpeedButton1"),
                    lang(QStringLiteral("รายงาน 1"), QStringLiteral("&Print")),
                    [this] { return makeInventoryCostReport(Query_Memory, mTotals, english()); });
    addCsvButton(lang(QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"), QStringLiteral("&Export to CSV")),
                 [this] { exportCsv(); });
    mQuantity = addTotal(QStringLiteral("LabelQuantity"), QStringLiteral("รวม"));
    // Has no caption of its own, as it follows the quantity under the shared caption "รวม".
    mCost = addTotal(QStringLiteral("LabelCost"), QString());
    // The column titles are Thai in both languages, as on the report; the
    // five sale prices are not shown.
    setGrid(Query_Memory,
            {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("attrib"),
             QStringLiteral("inv_no"), QStringLiteral("pro_unit"), QStringLiteral("m_unit_price"),
             QStringLiteral("m_pro_total"), QStringLiteral("m_sum_price")},
            {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("Lot NO. - S/N"),
             QStringLiteral("เลขที่บิล"), QStringLiteral("หน่วยนับ"), QStringLiteral("ราคาทุน"),
             QStringLiteral("จำนวนที่มี"), QStringLiteral("ต้นทุน")},
            {QStringLiteral("m_unit_price"), QStringLiteral("m_sum_price")});
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &i) { rowClicked(i.row()); });
    connect(grid(), &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { rowDoubleClicked(i.row()); });
}

Trep_product_course::~Trep_product_course()
{
    // The rows belong to a query on mWork, so they are closed before the connection.
    Query_Memory.close();
    mWork.close();
}

// Starts with all products, and so disables the search label and box directly; productChosen() is
// tied to clicks on the buttons.
void Trep_product_course::firstActivation()
{
    RadioGroup3->setItemIndex(0);
    Label1->setEnabled(false);
    Edit1->setEnabled(false);
}

bool Trep_product_course::oneProduct() const
{
    return RadioGroup3->itemIndex() == 1;
}

void Trep_product_course::productChosen(int index)
{
    SearchBoxes::follow(index == 1, Label1, Edit1);
}

// Reads the given row directly and finds the field by name, so the order of the grid's columns
// does not matter.
QString Trep_product_course::nameAt(int row)
{
    return Query_Memory.valueAt(row, Query_Memory.fieldIndex(QStringLiteral("pro_name"))).toString();
}

// With all products chosen, a click leaves the search text alone.
void Trep_product_course::rowClicked(int row)
{
    if (oneProduct())
        Edit1->setText(nameAt(row));
}

// The name is copied in either mode, but the run starts only for one product. With index 0 the
// text changes and nothing else happens; with index 1 the box also gets the focus and process()
// runs for that name.
void Trep_product_course::rowDoubleClicked(int row)
{
    Edit1->setText(nameAt(row));
    if (!oneProduct())
        return;
    Edit1->setFocus();
    process();
}

bool Trep_product_course::runQuery(QString &error)
{
    InventoryCost::Request r;
    r.oneProduct = oneProduct();
    r.name = Edit1->text();
    // Index 0 orders by name and any other by code, so the English list's index 2 gives the same
    // order as index 1.
    r.order = RadioGroup2->itemIndex() == 0 ? InventoryCost::Order::Name : InventoryCost::Order::Code;
    const bool ok = InventoryCost::build(db(), mWork, Query_Memory, r, &mTotals, &error);
    if (!ok) {
        // Closing the result keeps rows of a failed run out of the grid, the report and the CSV.
        Query_Memory.close();
        // The general message comes first, with the detail from build() on the line below.
        error = ReportFrame::cannotProcessText(english()) + QLatin1Char('\n') + error;
    }
    return ok;
}

// Shows the sums that the last build() left in mTotals, without adding up the grid again.
void Trep_product_course::showTotals()
{
    showAmounts({{mQuantity, mTotals.quantity}, {mCost, mTotals.cost}});
}

// Writes the rows already in Query_Memory, so changed choices count only after another run.
void Trep_product_course::exportCsv()
{
    InventoryCost::exportCsv(Query_Memory, G.AppPath, english());
}
