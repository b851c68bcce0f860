/*
 * Lists booking lines for a period, with a quantity and an amount total. The constructor builds
 * the controls and binds the grid to Query1; runQuery() fills Query1 and keeps the period and the
 * totals, which showTotals() and makeReport() read afterwards. The report therefore carries the
 * dates of the last run, even if the period boxes have been changed since.
 */
#include "reports/crep_booking.h"

#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/bookinglayout.h"
#include "reports/reportframe.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Trep_booking::Trep_booking(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    move(1, 1);
    const QDate today = QDate::currentDate();
    addPeriod(ReportFrame::firstDayOfMonth(today), ReportFrame::lastDayOfMonth(today));
    findChild<QLabel *>(QStringLiteral("LabelBegin"))->setText(text("ช่วงเวลาเริ่มต้น"));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))->setText(text("สิ้นสุด"));
    // The order of these items is a contract with BookingRequest::Sort, as runQuery() casts the
    // index straight to it.
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), text(" เรียงลำดับโดย "),
                                 {text("เลขใบสำคัญ"), text("รหัสสินค้า"), text("ชื่อสินค้า"), text("ลูกค้า")});
    addFilter(RadioGroup3);
    processButton()->setText(text("ประมวลผล"));
    exitButton()->setText(text("เลิก"));
    addReportButton(QStringLiteral("SpeedButton4"), text("รายงาน"), [this] { return makeReport(); });
    Label13 = addTotal(QStringLiteral("Label13"), text("จำนวน / หน่วย :"));
    Label15 = addTotal(QStringLiteral("Label15"), text("รวมเงิน"));
    setGrid(Query1,
            {QStringLiteral("INV_NO"), QStringLiteral("RET_DATE"), QStringLiteral("CUST_NO"),
             QStringLiteral("CUST_NAME"), QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"),
             QStringLiteral("PRO_QTY"), QStringLiteral("PRICE")},
            {text("เลขที่ใบสำคัญ"), text("กำหนดส่งวันที่"), text("รหัสลูกค้า"), text("ชื่อลูกค้า"), text("รหัสสินค้า"),
             text("ชื่อสินค้า"), text("จำนวน"), text("ราคา")},
            {QStringLiteral("PRO_QTY"), QStringLiteral("PRICE")});
}

void Trep_booking::firstActivation()
{
    setWindowTitle(BookingListing::caption(english()));
    RadioGroup3->setItemIndex(0);
}

bool Trep_booking::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    BookingRequest r;
    // The dates are kept in members as well as in the request, so that makeReport() can print the
    // period that was really queried.
    r.from = mFrom = period.beginDate;
    r.to = mTo = period.endDate;
    // A negative index, meaning no choice, counts as 0; index 2, the product name, becomes
    // Sort(2).
    r.sort = BookingRequest::Sort(qMax(0, RadioGroup3->itemIndex()));
    r.vatFlag = period.haveVat;
    SqlParams params;
    // Cleared before the query, so a failed run or an empty period does not leave the previous
    // run's totals behind.
    mTotals = {};
    const SqlText sql = BookingListing::listingSql(BookingListing::dialect(period.providerNo), r, params);
    if (!ReportFrame::openRows(Query1, sql, params, error))
        return false;
    // An empty period is not an error: the user gets a message, the totals stay at their defaults
    // and the run still succeeds.
    if (Query1.isEmpty())
        Messages::info(BookingListing::notFoundMessage(english()));
    else
        mTotals = BookingListing::totals(Query1);
    return true;
}

void Trep_booking::showTotals()
{
    Label13->setText(MoneyFormat::format(mTotals.quantity, ReportFrame::windowMask));
    Label15->setText(MoneyFormat::format(mTotals.amount, ReportFrame::windowMask));
}

std::unique_ptr<Report> Trep_booking::makeReport()
{
    return makeBookingReport(Query1, {mFrom, mTo, english(), mTotals});
}
