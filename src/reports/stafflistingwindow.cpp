#include "reports/stafflistingwindow.h"

#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/reportframe.h"
#include "reports/stafflistinglayout.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

StaffListingWindow::StaffListingWindow(StaffListKind kind, QWidget *parent)
    : ReportWindow(parent), mKind(kind), mListing(db())
{
    move(2, 5);
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    auto timeBox = [this](const char *name, const char *text) {
        auto *e = new QLineEdit(QString::fromLatin1(text), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(70);
        connect(e, &QLineEdit::returnPressed, this, &ReportWindow::process);
        return e;
    };
    Edit2 = timeBox("Edit2", "00:00:00");
    Edit3 = timeBox("Edit3", "23:59:59");
    addFilter(new QLabel(lang(QStringLiteral("เวลา"), QStringLiteral("Time"))));
    addFilter(Edit2);
    addFilter(new QLabel(lang(QStringLiteral("เวลา"), QStringLiteral("Time"))));
    addFilter(Edit3);
    const bool teacher = kind == StaffListKind::TeacherIncome;
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"),
        teacher ? lang(QStringLiteral("  กำหนดครูโดย   "), QStringLiteral(" Search Teacher by "))
                : lang(QStringLiteral("  กำหนดพนักงานโดย   "), QStringLiteral(" Search sales by ")),
        teacher ? QStringList{lang(QStringLiteral("รหัสครู"), QStringLiteral("Code")),
                              lang(QStringLiteral("ชื่อครู"), QStringLiteral("Name")),
                              lang(QStringLiteral("รายละเอียดคอร์ส"), QStringLiteral("Course SN2")),
                              lang(QStringLiteral("ทั้งหมด"), QStringLiteral("All"))}
                : QStringList{lang(QStringLiteral("รหัส"), QStringLiteral("Code")),
                              lang(QStringLiteral("ชื่อ"), QStringLiteral("Name")),
                              lang(QStringLiteral("ทั้งหมด"), QStringLiteral("All"))},
        this);
    addFilter(RadioGroup1);
    mSearchLabel = new QLabel(this);
    mSearchLabel->setObjectName(QStringLiteral("LabelSearch"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    addFilter(mSearchLabel);
    addFilter(Edit1);
    addOfficeList(lang(QStringLiteral("ต้องการดู สนง / สาขา"), QStringLiteral("Office/Branch")), false);
    connect(Edit1, &QLineEdit::returnPressed, this, &ReportWindow::process);
    connect(RadioGroup1->button(0)->group(), &QButtonGroup::idClicked, this, [this] { choiceClicked(); });
    connect(grid(), &QTableView::clicked, this, [this](const QModelIndex &i) { gridClicked(i.row()); });

    mTotal = addTotal(QStringLiteral("LabelTotal"), lang(QStringLiteral("รวม"), QStringLiteral("Sum")));
    mDiscount = addTotal(QStringLiteral("LabelDiscount"),
                         lang(QStringLiteral("ส่วนลดรวม/บาท"), QStringLiteral("Disc Bath")));
    mAfterDiscount = addTotal(QStringLiteral("LabelAfterDiscount"),
                              lang(QStringLiteral("หลังหักส่วนลด"), QStringLiteral("After Disc")));
    mTax = addTotal(QStringLiteral("LabelTax"), lang(QStringLiteral("ภาษี"), QStringLiteral("Tax")));
    mSumTotal = addTotal(QStringLiteral("LabelSumTotal"),
                         lang(QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand Total")));
}

void StaffListingWindow::firstActivation()
{
    RadioGroup1->setItemIndex(RadioGroup1->count() - 1);
    choiceClicked();
    applyCaptions();
    fillOffices(QStringLiteral("invoice"));
    applyVatVisibility();
}

void StaffListingWindow::choiceClicked()
{
    const bool search = personChoice() != PersonChoice::All;
    const bool thaiLabelEmpty = mKind == StaffListKind::StaffSales && !english();
    mSearchLabel->setText(
        thaiLabelEmpty ? QString() : lang(QStringLiteral("ข้อมูลที่ต้องการค้นหา..."), QStringLiteral("Search...")));
    mSearchLabel->setVisible(search);
    Edit1->setVisible(search);
    if (search) {
        Edit1->clear();
        Edit1->setFocus();
    }
}

PersonChoice StaffListingWindow::personChoice() const
{
    const int i = RadioGroup1->itemIndex();
    if (mKind == StaffListKind::StaffSales && i == 2)
        return PersonChoice::All;
    return i < 0 || i > 3 ? PersonChoice::All : PersonChoice(i);
}

void StaffListingWindow::applyVatVisibility()
{
    // The after-discount pair never shows on the window.
    const bool noVat = G.SysSettings.HAVE_VAT == QLatin1String("0");
    setTotalVisible(mDiscount, noVat);
    setTotalVisible(mAfterDiscount, false);
    setTotalVisible(mTax, !noVat);
}

void StaffListingWindow::gridClicked(int row)
{
    DataSet &rows = mListing.rows();
    if (!rows.moveTo(row + 1))
        return;
    switch (personChoice()) {
    case PersonChoice::Code:
        Edit1->setText(rows.text(QStringLiteral("SALE_NO")));
        break;
    case PersonChoice::Name:
        Edit1->setText(rows.text(QStringLiteral("SALE_NAME")));
        break;
    case PersonChoice::CourseDetail:
        Edit1->setText(rows.text(QStringLiteral("ATTRIB2")));
        break;
    case PersonChoice::All:
        break;
    }
}

bool StaffListingWindow::runQuery(QString &error)
{
    StaffListingRequest r;
    fillRequest(r);
    r.kind = mKind;
    r.choice = personChoice();
    r.search = Edit1->text();
    r.beginTime = Edit2->text();
    r.endTime = Edit3->text();
    const bool ok = mListing.run(r);
    error = mListing.error();
    return ok;
}

void StaffListingWindow::showTotals()
{
    const StaffListingTotals &t = mListing.totals();
    showAmounts({{mTotal, t.total},
                 {mDiscount, t.discount},
                 {mAfterDiscount, t.afterDiscount},
                 {mTax, t.tax},
                 {mSumTotal, t.sumTotal}});
}

StaffListingPrint StaffListingWindow::print() const
{
    return {Language::english(), G.SysSettings.HAVE_VAT, mListing.totals()};
}

void StaffListingWindow::exportCsv()
{
    const bool en = english();
    const bool staff = mKind == StaffListKind::StaffSales;
    ReportFrame::exportCsv(
        mListing.rows(), StaffListing::csvFileName(mKind, en), StaffListing::csvConfirmation(mKind, en),
        staff && en ? QStringLiteral("Cannot process...") : ReportFrame::cannotProcessText(en));
}
