/*
 * Builds the stock card of one product: the user types or picks a code, runQuery has
 * StockCard::build fill two data sets over the window's memory database, and the window then shows
 * the opening and closing balances. Query1 holds the period lines, which decide whether Print is
 * enabled and feed the CSV file; Query_Memory holds the lines of the printed card. View and Print
 * both go through makeCard, which rewinds the sets and gathers the balances, the period start and
 * the office details. The product list is read over the main connection, apart from the memory
 * database.
 */
#include "reports/crStock_Card.h"

#include "core/globals.h"
#include "core/settingsrow.h"
#include "platform/messages.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"
#include "reports/reportframe.h"
#include "reports/searchboxes.h"
#include "reports/stockcardlayout.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Puts `widget` right after `anchor` in the box layout that holds it.
void placeAfter(QWidget *anchor, QWidget *widget)
{
    // Searches the parent's layouts, nested ones included, for the one that holds the anchor
    // directly; indexOf gives -1 in the others. If none holds it, the widget is not placed.
    for (QBoxLayout *layout : anchor->parentWidget()->findChildren<QBoxLayout *>()) {
        const int at = layout->indexOf(anchor);
        if (at >= 0) {
            layout->insertWidget(at + 1, widget);
            return;
        }
    }
}

} // namespace

// Members are built in the order the class declares them, mWork before the two queries that are
// given it. Keep that order in the header.
TrStock_Card::TrStock_Card(QWidget *parent)
    : ReportWindow(parent), Query1(mWork), Query_Memory(mWork), mProducts(db())
{
    const bool en = english();
    setWindowTitle(lang(QStringLiteral(" รายงานสินค้า และ วัตถุดิบ"), QStringLiteral(" Report Stock Card")));
    move(2, 2);
    if (!mWork.openSqliteMemory())
        Messages::error(mWork.lastError());

    const QDate today = QDate::currentDate();
    addPeriod(ReportFrame::firstDayOfMonth(today), ReportFrame::lastDayOfMonth(today));
    // The labels are found by object name and used at once with no null check, so addPeriod has to
    // run first and must go on creating them under these names.
    findChild<QLabel *>(QStringLiteral("LabelBegin"))
        ->setText(lang(QStringLiteral("เริ่มต้น"), QStringLiteral("Begin Date")));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))
        ->setText(lang(QStringLiteral("สิ้นสุด"), QStringLiteral("End Date")));
    // When editing of the begin date ends, the end date becomes the last day of that month,
    // replacing what was there.
    connect(beginBox(), &QLineEdit::editingFinished, this,
            [this] { endBox()->setDateText(ReportFrame::lastDayOfMonthOf(beginBox()->dateText())); });

    // The product choice: a code typed or picked from the products with
    // lines, which the list reads a window at a time.
    auto *choice = new QWidget(this);
    auto *choiceLayout = new QVBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = SearchBoxes::label(
        "LabelProduct", lang(QStringLiteral("เลือกรหัสสินค้าที่ต้องการ"), QStringLiteral("Choose Product...")),
        choice);
    mProductBox = SearchBoxes::box("ComboBox1", choice);
    mProductModel = new KeyedDataSetModel(&mProducts, this);
    mProductModel->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name")},
                              en ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name")}
                                 : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
    mProductList = new QTableView(choice);
    mProductList->setObjectName(QStringLiteral("ProductList"));
    mProductList->setModel(mProductModel);
    mProductList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mProductList->setSelectionMode(QAbstractItemView::SingleSelection);
    mProductList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mProductList->verticalHeader()->hide();
    mProductList->verticalHeader()->setDefaultSectionSize(20);
    mProductList->setFixedHeight(160);
    choiceLayout->addWidget(caption);
    choiceLayout->addWidget(mProductBox);
    choiceLayout->addWidget(mProductList);
    addFilter(choice);
    // textEdited is emitted for the user's typing but not for setText. That is why the code
    // written by productChosen does not start a search of the list.
    connect(mProductBox, &QLineEdit::textEdited, this, &TrStock_Card::locateTyped);
    // Enter goes on to the process button; choosing runs nothing.
    connect(mProductBox, &QLineEdit::returnPressed, this, [this] { processButton()->setFocus(); });
    connect(mProductList, &QTableView::clicked, this,
            [this](const QModelIndex &i) { productChosen(i.row()); });

    processButton()->setText(lang(QStringLiteral("ประมวลผล"), QStringLiteral("Pr&ocess")));
    exitButton()->setText(lang(QStringLiteral("เลิก"), QStringLiteral("E&xit")));
    QPushButton *view =
        addReportButton(QStringLiteral("SpeedButton4"), lang(QStringLiteral("ดู"), QStringLiteral("&View")),
                        [this] { return makeCard(); });
    mPrint = new QPushButton(lang(QStringLiteral("พิมพ์"), QStringLiteral("&Print")), this);
    mPrint->setObjectName(QStringLiteral("SpeedButton3"));
    // Print is a plain button of this class, not one made by addReportButton, so it has to be put
    // beside View by hand and enabled by followPeriodRows.
    placeAfter(view, mPrint);
    connect(mPrint, &QPushButton::clicked, this, &TrStock_Card::printCard);
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export CSV")), [this] { exportCsv(); });
    mOpening = addTotal(QStringLiteral("LabelOpening"),
                        lang(QStringLiteral("ยอดยกมา"), QStringLiteral("Incoming Balance")));
    mClosing = addTotal(QStringLiteral("LabelClosing"),
                        lang(QStringLiteral("ยอดคงเหลือ"), QStringLiteral("Balance")));

    // The result is seen in the preview only: the grid follows the period
    // rows for the buttons and stays hidden.
    setGrid(Query1, {QStringLiteral("Inv_No")}, {QStringLiteral("Inv_No")}, {});
    grid()->hide();
    // Each reset of the period rows updates the Print button. The direct call below sets its first
    // state, as no rows are open yet and Print must start disabled.
    connect(&Query1, &DataSet::reset, this, &TrStock_Card::followPeriodRows);
    followPeriodRows();

    QString error;
    // A failed read is reported but the window still opens; the pack setting, office name and tax
    // number then stay empty.
    if (const auto settings = readSettingsRow(db(), &error)) {
        mPack = settings->PACK;
        mOfficeName = settings->OF_NAME;
        mTaxId = settings->OF_TAXID;
    } else {
        Messages::error(error);
    }
    // Without the list the window still works for a typed code, since runQuery takes the product
    // from the box and not from the selected row.
    if (!mProducts.open(StockCard::productList(G.ProviderNo)))
        Messages::error(mProducts.lastError());
}

// The order matters: SQLite refuses to drop a table while a statement is still reading it, so both
// data sets are closed before the drop, and the connection goes last.
TrStock_Card::~TrStock_Card()
{
    Query1.close();
    Query_Memory.close();
    mWork.exec(SqlText("drop table if exists stock"));
    mWork.close();
}

// Selects the match in the list but leaves the typed text alone, so part of a code stays part of a
// code until a row is clicked. With no match the former selection remains.
void TrStock_Card::locateTyped(const QString &typed)
{
    if (!mProducts.locate(QStringLiteral("pro_no"), typed.trimmed(), KeyedDataSet::PartialKey))
        return;
    const int row = mProducts.position();
    if (row >= 0)
        mProductList->selectRow(row);
}

void TrStock_Card::productChosen(int row)
{
    // The list is read in windows, so the data set must first be moved to the clicked row; if that
    // fails, the box keeps its text.
    if (mProducts.moveToRow(row))
        mProductBox->setText(mProducts.text(QStringLiteral("pro_no")));
}

// Takes the period and provider from the base window's request and adds the trimmed product code
// and the pack setting read at creation. build fills both data sets and mBalances, which
// showTotals and makeCard read afterwards.
bool TrStock_Card::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    StockCard::Request r;
    r.providerNo = period.providerNo;
    r.proNo = mProductBox->text().trimmed();
    r.from = period.beginDate;
    r.to = period.endDate;
    r.pack = mPack;
    // Kept for makeCard: the begin box may be edited between the run and the preview, and the card
    // must carry the start its lines were read for.
    mFrom = r.from;
    const bool ok = StockCard::build(db(), mWork, Query1, Query_Memory, r, &mBalances, &error);
    // The general message comes first and the cause from build on the next line.
    if (!ok)
        error = ReportFrame::cannotProcessText(english()) + QLatin1Char('\n') + error;
    return ok;
}

void TrStock_Card::showTotals()
{
    showAmounts({{mOpening, mBalances.opening}, {mClosing, mBalances.closing}});
}

void TrStock_Card::followPeriodRows()
{
    mPrint->setEnabled(Query1.isOpen() && !Query1.isEmpty());
}

// Shared by View and Print. The date of the first period line is read after Query1 is rewound, and
// Query_Memory is rewound last so that the card starts at its first line. The report receives a
// pointer to this window's data set, so the window must outlive it.
std::unique_ptr<Report> TrStock_Card::makeCard()
{
    StockCardPrintRequest p;
    p.rows = &Query_Memory;
    p.english = english();
    p.from = mFrom;
    Query1.first();
    p.firstDate = Query1.text(QStringLiteral("Inv_Date"));
    p.officeName = mOfficeName;
    p.taxId = mTaxId;
    p.balances = mBalances;
    Query_Memory.first();
    return makeStockCardReport(p);
}

void TrStock_Card::printCard()
{
    // The same test that enables the button, repeated because makeCard reads the first period
    // line.
    if (Query1.isOpen() && !Query1.isEmpty())
        runReport(makeCard(), RunMode::Print, this);
}

void TrStock_Card::exportCsv()
{
    // Writes the period lines of Query1, not the card lines of Query_Memory.
    StockCard::exportCsv(Query1, G.AppPath, english());
}
