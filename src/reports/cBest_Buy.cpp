/*
 * Runs the window that ranks products by quantity or value. The constructor fixes the mode and
 * builds the controls; runQuery() turns the chosen period and order into a query and refreshes the
 * total; the report and the CSV export then work on the rows that run left in Query1. Rows and
 * total belong together, so code that reopens Query1 has to renew mGrandTotal as well.
 */
#include "reports/cBest_Buy.h"

#include "core/globals.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "reports/bestsellerslayout.h"
#include "reports/reportframe.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// BestReportMode is read once: 0 means buys and any other value sellers. Since mMode is const, a
// later change of the global does not touch an open window.
TBest_Buy::TBest_Buy(QWidget *parent)
    : ReportWindow(parent),
      mMode(G.BestReportMode == 0 ? BestSellersRequest::Mode::Buys : BestSellersRequest::Mode::Sellers),
      Query1(db())
{
    move(2, 15);
    const bool en = english();
    setWindowTitle(BestSellers::caption(mMode, en));
    // Both ends of the period start as today, so a run without changes covers a single day.
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    // The labels are looked up by object name and used at once, so they must exist already; keep
    // this after addPeriod().
    findChild<QLabel *>(QStringLiteral("LabelBegin"))
        ->setText(lang(text("ตั้งแต่วันที่"), QStringLiteral("Begin Date...")));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))
        ->setText(lang(text("ถึงวันที่"), QStringLiteral("End Date...")));
    // The position of an entry is its meaning: runQuery() takes index 1 as value and anything else
    // as quantity.
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), lang(text("  จัดเรียงลำดับโดย  "), QStringLiteral(" Order By ")),
        {lang(text("จำนวน"), QStringLiteral("Quantity")), lang(text("ราคา"), QStringLiteral("Price"))});
    RadioGroup1->setItemIndex(0);
    addFilter(RadioGroup1);
    processButton()->setText(lang(text("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(text("เลิก"), QStringLiteral("&Exit")));
    // Evaluated when the report is requested, so it prints the rows and total of the latest run in
    // the language then set.
    addReportButton(QStringLiteral("SpeedButton2"), lang(text("รายงาน"), QStringLiteral("&Report")), [this] {
        return makeBestSellersReport(Query1, {mMode, english(), mGrandTotal});
    });
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export to CSV")),
                 [this] { exportCsv(); });
    // Field names and headings are matched by position. Query1 also holds the count and overall
    // sums of the ranking, which are not listed for the grid.
    setGrid(
        Query1,
        {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("sqty"), QStringLiteral("st")},
        en ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"), QStringLiteral("QTY"),
                         QStringLiteral("Amount")}
           : QStringList{text("รหัสสินค้า"), text("ชื่อสินค้า"), text("จำนวน"), text("เป็นเงิน")},
        {QStringLiteral("st")});
}

bool TBest_Buy::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    BestSellersRequest r;
    r.from = period.beginDate;
    r.to = period.endDate;
    r.mode = mMode;
    r.rankBy = RadioGroup1->itemIndex() == 1 ? BestSellersRequest::RankBy::Value
                                             : BestSellersRequest::RankBy::Quantity;
    r.vatFlag = period.haveVat;
    // Cleared before the query, so a run that fails does not leave the total of the previous one
    // behind.
    mGrandTotal = 0;
    SqlParams params;
    if (!ReportFrame::openRows(Query1,
                               BestSellers::rankingSql(ReportFrame::dialect(period.providerNo), r, params),
                               params, error)) {
        // The ranking's own word, whatever the language.
        error = text("ไม่มีรายการ...");
        return false;
    }
    // Needs the rows just opened, and leaves them on the first one for the grid.
    mGrandTotal = BestSellers::grandTotal(Query1);
    return true;
}

// Exports the rows of the last run without querying again. The language picks the file name, and
// the Thai confirmation is made from that same name.
void TBest_Buy::exportCsv()
{
    const bool en = english();
    const QString name = BestSellers::csvFileName(mMode, en);
    ReportFrame::exportCsv(Query1, name, en ? QString() : ReportFrame::thaiCsvConfirmation(name),
                           ReportFrame::cannotProcessText(en));
}
