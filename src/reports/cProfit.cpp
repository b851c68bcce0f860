/*
 * Compares purchases and expenses with sales for one period and office and shows the result as
 * three amounts. runQuery() turns the window's filters into a request and fills mTotals, which
 * showTotals() then writes to the labels made in the constructor.
 */
#include "reports/cProfit.h"

#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "reports/reportframe.h"

#include <QLabel>
#include <QTableView>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Tprofit::Tprofit(QWidget *parent) : ReportWindow(parent)
{
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    addOfficeList(lang(text("สนง / สาขา"), QStringLiteral("Office/Branch")), true);
    grid()->hide();
    Label7 = addTotal(QStringLiteral("Label7"), lang(text("รายการซื้อสินค้า/ค่าใช้จ่าย"), QStringLiteral("Debit")));
    Label6 =
        addTotal(QStringLiteral("Label6"), lang(text("รายการลงทะเบียนขายสินค้า"), QStringLiteral("Credit")));
    Label8 = addTotal(QStringLiteral("Label8"), lang(text("ส่วนต่าง"), QStringLiteral("Balance")));
}

void Tprofit::firstActivation()
{
    setWindowTitle(
        lang(text("มูลค่าซื้อ/ค่าใช้ข่าย - มูลค่าลงทะเบียน/ขายสินค้า"), QStringLiteral("Report Debit-Credit")));
    fillOffices(QStringLiteral("invoice"));
}

bool Tprofit::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    // Only the two dates and the office go into the request; the provider number is used just to
    // pick the SQL dialect.
    const IncomeExpenseRequest r{period.beginDate, period.endDate, period.office};
    // Cleared first, so figures of an earlier run cannot survive a failed one.
    mTotals = {};
    return IncomeExpense::run(db(), ReportFrame::dialect(period.providerNo), r, mTotals, &error);
}

void Tprofit::showTotals()
{
    showAmounts({{Label7, mTotals.purchases}, {Label6, mTotals.sales}, {Label8, mTotals.balance()}});
}
