#include "reports/crep_history_pro.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "reports/historyreportlayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Trep_history_pro::Trep_history_pro(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    move(2, 15);
    group1 = new RadioGroup(
        QStringLiteral("group1"), lang(text("  สินค้าที่..... "), QStringLiteral(" Choose Product type ")),
        {lang(text("ซื้อ"), QStringLiteral("Buy")), lang(text("ขาย"), QStringLiteral("Sale"))});
    group1->setItemIndex(0);
    addFilter(group1);
    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), lang(text("  สินค้า  "), QStringLiteral(" Product ")),
        {lang(text("ทั้งหมด"), QStringLiteral("All")), lang(text("เฉพาะราย"), QStringLiteral("List"))});
    RadioGroup2->setItemIndex(0);
    addFilter(RadioGroup2);
    auto *subjectLabel = new QLabel(text("สินค้า  ( คลิ๊กเลือกจากตาราง )"), this);
    subjectLabel->setObjectName(QStringLiteral("Label1"));
    addFilter(subjectLabel);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    addFilter(Edit1);
    RadioGroup3 = new RadioGroup(
        QStringLiteral("RadioGroup3"), lang(text(" เรียงลำดับโดย "), QStringLiteral(" Order by ")),
        {lang(text("เลขใบสำคัญ"), QStringLiteral("Bill")), lang(text("จำนวน"), QStringLiteral("Quantity")),
         lang(text("ราคา"), QStringLiteral("Price"))});
    RadioGroup3->setItemIndex(0);
    addFilter(RadioGroup3);
    addOfficeList(lang(text("สนง. / สาขา"), QStringLiteral("Office/Branch")), true);
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    processButton()->setText(lang(text("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(text("เลิก"), QStringLiteral("E&xit")));
    const auto report = [this] { return HistoryLayout::makeByProductReport(Query1, request(), mTotals); };
    addReportButton(QStringLiteral("SpeedButton4"), lang(text("รายงาน"), QStringLiteral("&Report")), report);
    addReportButton(QStringLiteral("SpeedButton3"), text("รายงาน"), report);
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export CSV")), [this] { exportCsv(); });
    mQty = addTotal(QStringLiteral("LabelQty"), lang(text("จำนวน / หน่วย :"), QStringLiteral("Quantity")));
    mTax = addTotal(QStringLiteral("LabelTax"), lang(text("ภาษี :"), QStringLiteral("Tax")));
    mDiscount = addTotal(QStringLiteral("LabelDiscount"), lang(text("ส่วนลด :"), QStringLiteral("Discount")));
    mNet = addTotal(QStringLiteral("LabelNet"), lang(text("รวมเงินสุทธิ"), QStringLiteral("Total")));
    // The tax shows only where the documents carry VAT.
    setTotalVisible(mTax, G.SysSettings.HAVE_VAT != QLatin1String("0"));
    connect(group1->button(0), &QRadioButton::toggled, this, [this] { sideChanged(); });
    connect(RadioGroup2->button(1), &QRadioButton::toggled, this, [this] { subjectChoiceChanged(); });
    connect(grid(), &QTableView::clicked, this,
            [this](const QModelIndex &index) { rowClicked(index.row() + 1); });
    subjectChoiceChanged();
    sideChanged();
}

History::Side Trep_history_pro::side() const
{
    return group1->itemIndex() == 1 ? History::Side::Sale : History::Side::Purchase;
}

History::Request Trep_history_pro::request() const
{
    ReportRequest period;
    fillRequest(period);
    History::Request r;
    r.providerNo = period.providerNo;
    r.side = side();
    r.from = period.beginDate;
    r.to = period.endDate;
    r.office = period.office;
    r.oneSubject = RadioGroup2->itemIndex() == 1;
    r.subject = Edit1->text().trimmed();
    r.order = qMax(0, RadioGroup3->itemIndex());
    r.haveVat = period.haveVat;
    r.english = english();
    return r;
}

void Trep_history_pro::firstActivation()
{
    fillOffices(side() == History::Side::Purchase ? QStringLiteral("order0") : QStringLiteral("invoice"));
}

void Trep_history_pro::sideChanged()
{
    setWindowTitle(History::byProductCaption.in(side(), english()));
    std::vector<History::GridColumn> columns = History::byProductGrid(side());
    QStringList fields, titles;
    for (const History::GridColumn &c : columns) {
        fields << QString::fromLatin1(c.field);
        titles << c.heading.in(english());
    }
    setGrid(Query1, fields, titles, {QStringLiteral("m_Price")});
    if (!isVisible())
        return;
    fillOffices(side() == History::Side::Purchase ? QStringLiteral("order0") : QStringLiteral("invoice"));
}

void Trep_history_pro::subjectChoiceChanged()
{
    const bool one = RadioGroup2->itemIndex() == 1;
    Edit1->setEnabled(one);
}

bool Trep_history_pro::runQuery(QString &error)
{
    mTotals = {};
    const History::Request r = request();
    if (!History::open(Query1, History::byProduct(), r)) {
        error = Query1.lastError();
        return false;
    }
    mTotals = History::totals(Query1, History::byProduct(), r);
    if (mTotals.rows == 0)
        Messages::info(History::byProductEmptyResult.in(english()));
    return true;
}

void Trep_history_pro::showTotals()
{
    showAmounts(
        {{mQty, mTotals.qty}, {mTax, mTotals.tax}, {mDiscount, mTotals.discount}, {mNet, mTotals.net}});
}

void Trep_history_pro::rowClicked(int recNo)
{
    if (!Query1.moveTo(recNo))
        return;
    Edit1->setText(Query1.text(QString::fromLatin1(History::byProduct().subjectField)));
}

void Trep_history_pro::exportCsv()
{
    const History::Request r = request();
    const QString name = History::byProductCsv.in(r.side, r.english);
    if (History::exportCsv(db(), History::byProduct(), r, G.AppPath, name) == History::CsvOutcome::Failed)
        Messages::error(History::exportFailed.in(r.english));
}
