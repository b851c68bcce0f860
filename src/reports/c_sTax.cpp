/*
 * Produces the sales or purchase tax report of one month, with mSales fixed when the window is
 * created. The constructor builds the filters, buttons and total labels; firstActivation() adds
 * the wording, grid and office details that depend on the mode. runQuery() hands the filter texts
 * to mReport, which owns the rows and totals. The grid, the total labels and the printed report
 * all take their data from that one object, so a new run replaces it for all of them.
 */
#include "reports/c_sTax.h"

#include "core/globals.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "reports/reportframe.h"
#include "reports/taxreportlayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// The window formats totals with the mask of the printed layouts, so a figure looks the same in
// both places.
QString shownTotal(const Money &m)
{
    return MoneyFormat::format(m, ReportFrame::layoutMask);
}

} // namespace

// The global mode is read once here. Changing it later does not affect a window that is already
// open.
TsTax::TsTax(QWidget *parent) : ReportWindow(parent), mReport(db()), mSales(G.TaxReportMode == 1)
{
    const QString today = DateToThaiText(QDate::currentDate());
    mMonthLabel = new QLabel(this);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Months are padded to two digits, 1 becoming "01", the same form as the month cut from
    // today's date below.
    for (int m = 1; m <= 12; ++m)
        ComboBox2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    ComboBox2->setEditable(true);
    // The date text is dd/mm/yyyy, so in 15/08/2567 the two characters from position 3 are the
    // month "08" and the four from position 6 the year "2567".
    ComboBox2->setCurrentText(today.mid(3, 2));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    for (int y = 2539; y <= 2555; ++y)
        ComboBox3->addItem(QString::number(y));
    // Being editable lets the box hold a year that is not in its list, either today's or one typed
    // by the user.
    ComboBox3->setEditable(true);
    ComboBox3->setCurrentText(today.mid(6, 4));
    addFilter(mMonthLabel);
    addFilter(ComboBox2);
    addFilter(new QLabel(lang(QStringLiteral("พ.ศ."), QStringLiteral("Tax Year"))));
    addFilter(ComboBox3);
    addOfficeList(lang(QStringLiteral("ต้องการดู สนง / สาขา"), QStringLiteral("Office/Branch")), false);
    processButton()->setText(lang(QStringLiteral("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(QStringLiteral("เลิก"), QStringLiteral("E&xit")));

    BitBtn1 = addReportButton(
        QStringLiteral("BitBtn1"), lang(QStringLiteral("รายงาน"), QStringLiteral("&Report")),
        [this] {
            // Built each time the report is asked for, so it carries the totals of the latest run
            // and the office name and tax number that firstActivation() loaded.
            TaxReportPrint print{mSales, Language::english(), mOfficeName, mOfficeTaxId, mReport.totals()};
            return makeTaxReport(mReport.rows(), print);
        },
        true);
    // Off until runQuery() has been called once, as there are no rows to print before that.
    BitBtn1->setEnabled(false);
    mGrandTotal = addTotal(QStringLiteral("LabelGrandTotal"),
                           lang(QStringLiteral("ยอดรวมทั้งหมด"), QStringLiteral("Total")));
    mValue =
        addTotal(QStringLiteral("LabelValue"), lang(QStringLiteral("รวม"), QStringLiteral("Grand Total")));
    mVat = addTotal(QStringLiteral("LabelVat"), QStringLiteral("VAT"));
    for (QLabel *l : {mGrandTotal, mValue, mVat})
        l->setText(shownTotal(Money()));
}

void TsTax::firstActivation()
{
    const bool en = english();
    setWindowTitle(en ? (mSales ? QStringLiteral("Output Tax") : QStringLiteral("Input Tax"))
                      : (mSales ? QStringLiteral("รายงานภาษีขาย") : QStringLiteral("รายงานภาษีซื้อ")));
    mMonthLabel->setText(en ? QStringLiteral("Tax Month")
                            : (mSales ? QStringLiteral("ภาษีขายเดือน") : QStringLiteral("ภาษีซื้อเดือน")));
    // The column names, headings and money columns are matched by position and name, so a column
    // added to the first list needs a heading at the same place in both languages.
    setGrid(mReport.rows(),
            {QStringLiteral("inv_date"), QStringLiteral("inv_no"), QStringLiteral("cust_name"),
             QStringLiteral("REF_ORDER"), QStringLiteral("mcust_attn"), QStringLiteral("mcust_card"),
             QStringLiteral("total"), QStringLiteral("tax")},
            en ? QStringList{QStringLiteral("Date"), QStringLiteral("Bill No"), QStringLiteral("Descript"),
                             QStringLiteral("Reference"), QStringLiteral("Branch"), QStringLiteral("TAX ID."),
                             QStringLiteral("Value"), QStringLiteral("Vat")}
               : QStringList{QStringLiteral("วันที่"), QStringLiteral("เลขที่"),
                             mSales ? QStringLiteral("ชื่อผู้ซื้อสินค้า") : QStringLiteral("ชื่อผู้ขายสินค้า"),
                             QStringLiteral("อ้างถึง"), QStringLiteral("สนง. / สาขา"),
                             QStringLiteral("เลขผู้เสียภาษี"), QStringLiteral("มูลค่าสินค้า/บริการ"),
                             QStringLiteral("VAT")},
            {QStringLiteral("total"), QStringLiteral("tax")});
    QSqlQuery q;
    // Only the first row is used. If the query fails or returns nothing, both texts stay empty and
    // the window still works.
    if (db().select(q, SqlText(" select OF_NAME, OF_TAXID from tarnsys")) && q.next()) {
        mOfficeName = q.value(0).toString();
        mOfficeTaxId = q.value(1).toString();
    }
    // The offices come from the table that matches the mode: invoice for sales, order0 for
    // purchases.
    fillOffices(mSales ? QStringLiteral("invoice") : QStringLiteral("order0"));
}

bool TsTax::runQuery(QString &error)
{
    // Switched on before the run, so the button stays enabled whatever the result.
    BitBtn1->setEnabled(true);
    TaxReportRequest r;
    r.sales = mSales;
    // Month and year are passed as the box texts, without a check or conversion here.
    r.month = ComboBox2->currentText();
    r.year = ComboBox3->currentText();
    r.office = officeFilter();
    r.providerNo = G.ProviderNo;
    const bool ok = mReport.run(r);
    // The error text is copied whether or not the run succeeded; the return value alone says which
    // it was.
    error = mReport.error();
    return ok;
}

void TsTax::showTotals()
{
    const TaxReportTotals &t = mReport.totals();
    mValue->setText(shownTotal(t.value));
    mVat->setText(shownTotal(t.vat));
    mGrandTotal->setText(shownTotal(t.grandTotal));
}
