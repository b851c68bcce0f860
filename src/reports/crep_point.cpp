/*
 * Computes and lists customer points, using scratch rows in the main database that are marked with
 * this window's desk key. The constructor builds the choices and binds the grid to Query1;
 * runQuery() turns the choices into a request and lets MemberPoints fill Query1. Report and CSV
 * read that same result, and the destructor removes the scratch rows.
 */
#include "reports/crep_point.h"

#include "core/globals.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/thaidate.h"
#include "platform/ui/radiogroup.h"
#include "reports/memberpoints.h"
#include "reports/memberpointslayout.h"
#include "reports/reorderpoint.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The desk key is made once per window and never changes, so the rows written by a run are the
// ones the destructor clears.
Trep_point::Trep_point(QWidget *parent)
    : ReportWindow(parent), mDesk(ReorderPoint::newDeskKey()), Query1(db())
{
    setWindowTitle(text(" แต้มสะสม"));
    RadioGroup1 =
        new RadioGroup(QStringLiteral("RadioGroup1"), text("  วันที่  "), {text("ทั้งหมด"), text("กำหนดวันที่")});
    RadioGroup1->setItemIndex(0);
    addFilter(RadioGroup1);
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    findChild<QLabel *>(QStringLiteral("LabelBegin"))->setText(text("วันที่เริ่มต้น"));
    findChild<QLabel *>(QStringLiteral("LabelEnd"))->setText(text("สิ้นสุด"));
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), text("  เงือนไข  "),
                                 {text("ทั้งหมด"), text("เฉพาะที่มีแต้ม")});
    RadioGroup2->setItemIndex(0);
    addFilter(RadioGroup2);
    // Item order must match MemberPoints::Order, since runQuery() casts the index to it.
    RadioGroup3 = new RadioGroup(
        QStringLiteral("RadioGroup3"), text("  จัดเรียงโดย  "),
        {text("รหัสลูกค้า - สมาชิก"), text("ชื่อลูกค้า - สมาชิก"), text("แต้ม > ->>"), text("แต้ม >> ->")});
    RadioGroup3->setItemIndex(0);
    addFilter(RadioGroup3);
    processButton()->setText(text("ประมวลผล"));
    exitButton()->setText(text("เลิก"));
    addReportButton(QStringLiteral("BitBtnReport"), text("รายงาน"),
                    [this] { return makeMemberPointsReport(Query1); });
    addCsvButton(QStringLiteral("Export CSV"), [this] { MemberPoints::exportCsv(Query1, G.AppPath); });
    // Must come before the mask and column settings below, which work on the model and columns it
    // gives the grid.
    setGrid(Query1,
            {QStringLiteral("cust_no"), QStringLiteral("cust_name"), QStringLiteral("mbath"),
             QStringLiteral("mrate"), QStringLiteral("mpoint"), QStringLiteral("mbonus")},
            {text("รหัสลูกค้า - สมาชิก"), text("ชื่อลูกค้า - สมาชิก"), text("จำนวนเงิน  ซื้อ - ใช้บริการ"),
             text("อัตรา ต่อ 1 แต้ม"), text("จำนวนแต้ม"), text("โบนัส")},
            {QStringLiteral("mbath")});
    // Rate and points show as whole numbers; the stored points keep their
    // decimals (the CSV writes them).
    auto *model = qobject_cast<DataSetModel *>(grid()->model());
    for (const QString &field : {QStringLiteral("mrate"), QStringLiteral("mpoint")})
        model->setDisplayMask(field, QStringLiteral("#########"));
    // Columns count from 0, so 5 is mbonus, the sixth field above; inserting a field before it
    // means changing this number.
    grid()->setColumnHidden(5, true);
}

Trep_point::~Trep_point()
{
    // The result is closed before its scratch rows are deleted. The connection may already be
    // closed at this point, and then the clearing is skipped.
    Query1.close();
    if (db().isOpen())
        MemberPoints::clear(db(), mDesk);
}

bool Trep_point::runQuery(QString &error)
{
    ReportRequest window;
    fillRequest(window);
    MemberPoints::Request r;
    r.providerNo = window.providerNo;
    r.haveVat = window.haveVat;
    // Anything but the second item means all dates, even no choice at all; the period is still
    // passed along.
    r.allDates = RadioGroup1->itemIndex() != 1;
    r.from = window.beginDate;
    r.to = window.endDate;
    r.condition =
        RadioGroup2->itemIndex() == 1 ? MemberPoints::Condition::WithPoints : MemberPoints::Condition::All;
    // No choice falls back to the first order; index 2 becomes Order(2).
    r.order = static_cast<MemberPoints::Order>(std::max(0, RadioGroup3->itemIndex()));
    // A failure is shown by the run itself and leaves the result closed.
    MemberPoints::run(db(), Query1, mDesk, r);
    // Reports success with an empty error even after a failed run, so the user does not see a
    // second message for it.
    error.clear();
    return true;
}
