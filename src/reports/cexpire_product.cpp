/*
 * Lists purchase lines whose goods expire within a date range, with a choice of search field and
 * sort order. The constructor builds all the filters and the grid, and firstActivation() puts the
 * search label and box in their idle state. searchChosen() adjusts them as the user picks a search
 * field, and runQuery() reads them into a request that ExpiryReport::run() uses to open Query1.
 * The grid, the report and the CSV export share those rows, so they follow the last run.
 */
#include "reports/cexpire_product.h"

#include "core/globals.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "reports/expiryreport.h"
#include "reports/expiryreportlayout.h"
#include "reports/reportframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Texpire_product::Texpire_product(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    const bool en = english();
    setWindowTitle(en ? QStringLiteral(" Report Product Expire") : text(" สินค้าหมดอายุ"));
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    // The period labels are looked up by object name and used without a check, so this has to stay
    // after addPeriod().
    findChild<QLabel *>(QStringLiteral("LabelBegin"))
        ->setText(en ? QStringLiteral("Expire Begin") : text("วันที่หมดอายุ (เริ่มต้น)"));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))
        ->setText(en ? QStringLiteral("Expire End") : text("วันที่หมดอายุ (เสิ้นสุด)"));
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), en ? QStringLiteral(" Search by ") : text(" ค้นหาโดย "),
        en ? QStringList{QStringLiteral("All"), QStringLiteral("Product No"), QStringLiteral("Product Name")}
           : QStringList{text("ทั้งหมด"), text("รหัสสินค้า"), text("ชื่อสินค้า")});
    RadioGroup1->setItemIndex(0);
    // Each button captures its own index by value; searchChosen() uses it to pick the caption.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this, [this, i] { searchChosen(i); });
    addFilter(RadioGroup1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    addFilter(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Enter goes on to the process button.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { processButton()->setFocus(); });
    addFilter(Edit1);
    // The English list has the two code and name orders only.
    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), en ? QStringLiteral(" Order by ") : text(" จัด เรียงโดย  "),
        en ? QStringList{QStringLiteral("Product No."), QStringLiteral("Product Name")}
           : QStringList{text("รหัสสินค้า"), text("ชื่อสินค้า"), text("วันหมดอายุ > ->>"), text("วันหมดอายุ >> ->")});
    // Set in code so that a run has a defined order even if the user never touches the group.
    RadioGroup2->setItemIndex(0);
    addFilter(RadioGroup2);
    addOfficeList(en ? QStringLiteral("Office") : text("สาขา"), false);
    processButton()->setText(en ? QStringLiteral("Process") : text("ประมวลผล"));
    exitButton()->setText(en ? QStringLiteral("Exit") : text("เลิก"));
    // The button is kept in a member because searchChosen() enables it. The report is built from
    // Query1 as it stands when the button is pressed.
    mReport = addReportButton(QStringLiteral("SpeedButton8"), en ? QStringLiteral("Report") : text("รายงาน"),
                              [this] { return makeExpiryReport(Query1, english()); });
    // Its factory returns an empty pointer, so there is no report behind this button and it has to
    // stay disabled.
    QPushButton *second = addReportButton(
        QStringLiteral("SpeedButton1"), text("รายงาน 2 "), [] { return std::unique_ptr<Report>(); }, true);
    // Shown, never enabled.
    second->setEnabled(false);
    addCsvButton(en ? QStringLiteral("Export to CSV") : QStringLiteral("Export CSV"),
                 [this] { exportCsv(); });
    // Field names and headings pair up by position, seven of each in either language. The last
    // list is empty, unlike in windows that name their amount columns there.
    setGrid(Query1,
            {QStringLiteral("INV_NO"), QStringLiteral("pro_no"), QStringLiteral("pro_name"),
             QStringLiteral("ATTRIB"), QStringLiteral("mtotal"), QStringLiteral("pro_unit"),
             QStringLiteral("EXP_DATE")},
            en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Product No"),
                             QStringLiteral("Product Name"), QStringLiteral("Lot No.-S/N"),
                             QStringLiteral("Balance"), QStringLiteral("Unit"), QStringLiteral("Expire Date")}
               : QStringList{text("เลขใบสำคัญ"), text("รหัสสินค้า"), text("ชื่อสินค้า"),
                             QStringLiteral("Lot No - S/N"), text("จำนวนคงเหลือ"), text("หน่วยนับ"),
                             text("วันหมดอายุ")},
            {});
}

void Texpire_product::firstActivation()
{
    move(15, 5);
    Label1->setText(english() ? QStringLiteral("All Data...") : text("สินค้าทั้งหมด"));
    // The search starts on all products, where no search text is needed, so the label and box are
    // disabled.
    Label1->setEnabled(false);
    Edit1->setEnabled(false);
    fillOffices(QStringLiteral("order0"));
}

// The index is the button position, 0 to 2, and goes straight into the caption tables without a
// range check. A new search button needs an entry in both tables.
void Texpire_product::searchChosen(int index)
{
    static const char *const thai[] = {"สินค้าทั้งหมด", "รหัสสินค้า", "ชื่อสินค้า"};
    static const char *const eng[] = {"All product", "Product Id.", "Product Name"};
    // The Thai captions are UTF-8 and go through text(), while the English ones are plain ASCII.
    Label1->setText(english() ? QString::fromLatin1(eng[index]) : text(thai[index]));
    Edit1->setEnabled(true);
    // Picking the number or name search empties the box, because a number typed before makes no
    // sense as a name, and moves the focus there for typing.
    if (index > 0) {
        Label1->setEnabled(true);
        Edit1->clear();
        Edit1->setFocus();
    }
    mReport->setEnabled(true);
}

bool Texpire_product::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    ExpiryReport::Request r;
    // The request is filled field by field from the period. The office is not copied, so the run
    // is not limited to one.
    r.providerNo = period.providerNo;
    r.from = period.beginDate;
    r.to = period.endDate;
    // The button position is cast to the enum, so button order and enum order must agree; a
    // negative index becomes 0.
    r.search = static_cast<ExpiryReport::Search>(std::max(0, RadioGroup1->itemIndex()));
    r.pattern = Edit1->text();
    // The English window offers positions 0 and 1 only. Positions 2 and 3, the two expiry date
    // orders, can come from the Thai list alone.
    r.order = static_cast<ExpiryReport::Order>(std::max(0, RadioGroup2->itemIndex()));
    r.english = english();
    // A failure is shown by the run itself and leaves the result closed.
    ExpiryReport::run(Query1, r);
    // The caller gets true and an empty text in both cases, so the return value does not tell a
    // failed run from a good one; a closed Query1 does.
    error.clear();
    return true;
}

void Texpire_product::exportCsv()
{
    // Exports the rows of the last run without querying again.
    ExpiryReport::exportCsv(Query1, G.AppPath);
}
