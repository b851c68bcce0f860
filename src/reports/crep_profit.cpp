/*
 * Builds the profit window and moves its data from the filter controls to the grid, the totals,
 * the printed report and the CSV file. The constructor binds the grid and the report button to one
 * dataset, Query1. Each run turns the controls into a request that fills Query1 and mTotals
 * together. Display, print and export then take what the last run left in those two members, so
 * they can differ from what the boxes say at that moment. A failed run resets both members, which
 * keeps rows and totals in step.
 */
#include "reports/crep_profit.h"

#include "core/globals.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "reports/profitreportlayout.h"
#include "reports/reportframe.h"
#include "reports/searchboxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

Trep_profit::Trep_profit(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    const bool en = english();
    setWindowTitle(lang(QStringLiteral(" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"),
                        QStringLiteral("Report Profit <Before Vat>")));
    move(10, 5);
    const QString today = DateToThaiText(QDate::currentDate());
    // Both ends of the period start as today, so an untouched window asks for a single day.
    addPeriod(today, today);
    // The two period labels are looked up by object name and used directly. addPeriod must
    // therefore have run first, and the names here must match the ones it gives its labels.
    findChild<QLabel *>(QStringLiteral("LabelBegin"))
        ->setText(lang(QStringLiteral("ขายสินค้าตั้งแต่วันที่"), QStringLiteral("Begin Date")));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))
        ->setText(lang(QStringLiteral("ถึงวันที่"), QStringLiteral("End Date")));

    // Shared by the product and lot choices. The order matters, not the text: index 1 means "only
    // the one in the box", and both the click handlers and runQuery test for it.
    const QStringList allOrList = en ? QStringList{QStringLiteral("All"), QStringLiteral("List")}
                                     : QStringList{QStringLiteral("ทั้งหมด"), QStringLiteral("ที่กำหนด")};
    RadioGroup1 =
        new RadioGroup(QStringLiteral("RadioGroup1"),
                       lang(QStringLiteral("  สินค้า  "), QStringLiteral(" Course/Product ")), allOrList);
    addFilter(RadioGroup1);
    Label1 = SearchBoxes::label("Label1", lang(QStringLiteral("ชื่อสินค้าที่ต้องการ"), QStringLiteral("Search...")),
                                this);
    addFilter(Label1);
    Edit1 = SearchBoxes::box("Edit1", this);
    addFilter(Edit1);
    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"),
        lang(QStringLiteral("  Lot No.-S/N  "), QStringLiteral(" Choose Lot No.-S/N ")), allOrList);
    addFilter(RadioGroup2);
    Label2 = SearchBoxes::label(
        "Label2", lang(QStringLiteral("Lot No.-S/N  ที่ต้องการ"), QStringLiteral("Lot No.-S/N ")), this);
    addFilter(Label2);
    Edit2 = SearchBoxes::box("Edit2", this);
    addFilter(Edit2);
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"),
                                 lang(QStringLiteral("  จัดเรียงโดย  "), QStringLiteral(" Order by ")),
                                 en ? QStringList{QStringLiteral("Bill"), QStringLiteral("Product")}
                                    : QStringList{QStringLiteral("ใบสำคัญ"), QStringLiteral("สินค้า")});
    // All groups start at index 0: every product, every lot, ordered by bill. firstActivation
    // disables both search boxes to match.
    for (RadioGroup *g : {RadioGroup1, RadioGroup2, RadioGroup3})
        g->setItemIndex(0);
    addFilter(RadioGroup3);
    // Each group has exactly two buttons, hence 0 and 1; a third choice would stay unconnected
    // unless the bound grows. The handlers ask the group for its index at the time of the click
    // instead of capturing i, so both buttons of a group can share the same code.
    for (int i = 0; i < 2; ++i) {
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this,
                [this] { SearchBoxes::follow(RadioGroup1->itemIndex() == 1, Label1, Edit1); });
        // The order choice also starts the lot box over.
        for (RadioGroup *g : {RadioGroup2, RadioGroup3})
            connect(g->button(i), &QRadioButton::clicked, this,
                    [this] { SearchBoxes::follow(RadioGroup2->itemIndex() == 1, Label2, Edit2); });
    }
    // The list is disabled, and runQuery copies no office out of the period request, so whatever
    // is selected here cannot narrow the result.
    addOfficeList(lang(QStringLiteral("สนง / สาขา"), QStringLiteral("Office/Branch")), false);
    officeList()->setEnabled(false);

    processButton()->setText(lang(QStringLiteral("&ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(QStringLiteral("เ&ลิก"), QStringLiteral("E&xit")));
    // The lambda captures the window and reads Query1, mTotals and the language when the button is
    // pressed, so it prints the latest run and not the state at construction.
    addReportButton(QStringLiteral("SpeedButton1"), lang(QStringLiteral("รายงาน"), QStringLiteral("&Report")),
                    [this] { return makeProfitReport(Query1, mTotals, english()); });
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export CSV")), [this] { exportCsv(); });
    mSumIn = addTotal(QStringLiteral("LabelSumIn"), lang(QStringLiteral("รวมซื้อ"), QStringLiteral("Sum IN")));
    mSumOut =
        addTotal(QStringLiteral("LabelSumOut"), lang(QStringLiteral("รวมขาย"), QStringLiteral("Sum OUT")));
    mProfit =
        addTotal(QStringLiteral("LabelProfit"), lang(QStringLiteral("รวมส่วนต่าง"), QStringLiteral("Profit")));
    mDiscount = addTotal(QStringLiteral("LabelDiscount"),
                         lang(QStringLiteral("รวมส่วนลด"), QStringLiteral("Discount")));
    mGrandTotal = addTotal(QStringLiteral("LabelGrandTotal"),
                           lang(QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand Total")));

    // The amount columns are named once and used twice: inside the field list and as the last
    // argument of setGrid. The full list has 4 + 5 + 2 = 11 fields, and each language must supply
    // 11 titles in the same order.
    const QStringList money{QStringLiteral("min_price"), QStringLiteral("munit_price"),
                            QStringLiteral("msum_aver_price_in"), QStringLiteral("msum_total"),
                            QStringLiteral("mbalance")};
    setGrid(Query1,
            QStringList{QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("attrib"),
                        QStringLiteral("pro_qty")} +
                money + QStringList{QStringLiteral("inv_no"), QStringLiteral("inv_date")},
            en ? QStringList{QStringLiteral("Product Id."), QStringLiteral("Product Name"),
                             QStringLiteral("Lot No.-S/N"), QStringLiteral("Qty"),
                             QStringLiteral("Buy Per Unit"), QStringLiteral("Sale Per Unit"),
                             QStringLiteral("Price Buy"), QStringLiteral("Price Sale"),
                             QStringLiteral("Balance"), QStringLiteral("Bill No"),
                             QStringLiteral("Bill Date")}
               : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot - S/N"),
                             QStringLiteral("จำนวนขาย"), QStringLiteral("ราคาซื้อ/หน่วย"),
                             QStringLiteral(" ราคาขาย/หน่วย"), QStringLiteral("รวมเงินซื้อ"),
                             QStringLiteral("รวมเงินขาย"), QStringLiteral("ส่วนต่าง"),
                             QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่")},
            money);
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &i) { rowClicked(i.row()); });
}

// Disables the boxes because both choices start at "all"; from then on SearchBoxes::follow sets
// their state when a choice is clicked. The office list is filled from "invoice".
void Trep_profit::firstActivation()
{
    Label1->setEnabled(false);
    Edit1->setEnabled(false);
    Label2->setEnabled(false);
    Edit2->setEnabled(false);
    fillOffices(QStringLiteral("invoice"));
}

// Fills both boxes whatever the choices are and starts no run. The copied text counts only once
// the matching choice is at index 1, because runQuery takes oneName and oneLot from the choices
// and not from whether a box holds text. Fields are found by name, so the order of the grid
// columns can change freely.
void Trep_profit::rowClicked(int row)
{
    Edit1->setText(Query1.valueAt(row, Query1.fieldIndex(QStringLiteral("pro_name"))).toString());
    Edit2->setText(Query1.valueAt(row, Query1.fieldIndex(QStringLiteral("attrib"))).toString());
}

// Reads the shared controls through fillRequest, copies what this report needs into its own
// request and adds the filters. ProfitReport::run then fills the rows and the totals in one call.
bool Trep_profit::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    ProfitReport::Request r;
    r.providerNo = period.providerNo;
    r.haveVat = period.haveVat;
    r.from = period.beginDate;
    r.to = period.endDate;
    // The box text is passed along even under "all"; the flag beside it says whether it applies.
    // Trimming turns " AB " into "AB", so stray blanks do not take part in the search.
    r.oneName = RadioGroup1->itemIndex() == 1;
    r.name = Edit1->text().trimmed();
    r.oneLot = RadioGroup2->itemIndex() == 1;
    r.lot = Edit2->text().trimmed();
    // Only index 1 selects product order; any other index, including none selected, falls back to
    // bill order.
    r.order = RadioGroup3->itemIndex() == 1 ? ProfitReport::Order::Product : ProfitReport::Order::Bill;
    const bool ok = ProfitReport::run(Query1, r, &mTotals, &error);
    // Drops the rows and the totals together, so that nothing from an earlier or half-finished run
    // is left to be shown, printed or exported. The general "cannot process" text goes on the
    // first line and the reason from the query on the second.
    if (!ok) {
        Query1.close();
        mTotals = {};
        error = ReportFrame::cannotProcessText(english()) + QLatin1Char('\n') + error;
    }
    return ok;
}

// The amounts come from mTotals as the run computed them and are not added up from the grid, so
// after a failed run they are the defaults.
void Trep_profit::showTotals()
{
    showAmounts({{mSumIn, mTotals.sumIn},
                 {mSumOut, mTotals.sumOut},
                 {mProfit, mTotals.profit},
                 {mDiscount, mTotals.discount},
                 {mGrandTotal, mTotals.grandTotal}});
}

void Trep_profit::exportCsv()
{
    ProfitReport::exportCsv(Query1, G.AppPath, english());
}
