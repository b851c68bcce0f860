/*
 * Lists the products to re-order straight in a print preview, so the grid stays hidden. runQuery()
 * has ReorderPoint::run() open Query1 under this window's desk key and keeps the outcome;
 * showTotals() then builds the preview on those same rows.
 */
#include "reports/cPoint.h"

#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "reports/reorderpointlayout.h"
#include "reports/reportframe.h"

#include <QPushButton>
#include <QTableView>
#include <algorithm>

TPoint::TPoint(QWidget *parent) : ReportWindow(parent), mDesk(ReorderPoint::newDeskKey()), Query1(db())
{
    move(5, 5);
    setWindowTitle(lang(QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"), QStringLiteral("Product lower limit")));
    // The English list has the code and name orders only.
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"),
        lang(QStringLiteral("  จัดเรียงลำดับโดย  "), QStringLiteral(" Order By ")),
        english() ? QStringList{QStringLiteral("Product No."), QStringLiteral("Product Name")}
                  : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                QStringLiteral("ต้องการ > ->>"), QStringLiteral("ต้องการ >> ->")});
    RadioGroup1->setItemIndex(0);
    addFilter(RadioGroup1);
    processButton()->setObjectName(QStringLiteral("BitBtnReport"));
    processButton()->setText(lang(QStringLiteral("&รายงาน"), QStringLiteral("&Report")));
    grid()->hide();
}

TPoint::~TPoint()
{
    // Query1 is closed before the desk's scratch rows are cleared, and the clearing is skipped
    // when the connection is no longer open.
    Query1.close();
    if (db().isOpen())
        ReorderPoint::clear(db(), mDesk);
}

bool TPoint::runQuery(QString &error)
{
    // The button position is the Order value, so captions and enum must keep the same sequence. A
    // negative index becomes 0.
    const auto order = static_cast<ReorderPoint::Order>(std::max(0, RadioGroup1->itemIndex()));
    mOutcome = ReorderPoint::run(db(), Query1, mDesk, order, &error);
    if (mOutcome != ReorderPoint::Outcome::Failed)
        return true;
    error = ReportFrame::cannotProcessText(english()) + QLatin1Char('\n') + error;
    return false;
}

void TPoint::showTotals()
{
    // An outcome such as NoProducts is a successful run but opens no preview.
    if (mOutcome == ReorderPoint::Outcome::Shown)
        runReport(makeReorderPointReport(Query1, english()), RunMode::Preview, this);
}
