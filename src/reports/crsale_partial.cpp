/*
 * Lists partial registrations in a grid whose rows also feed the printed report and the CSV
 * export, all through the one dataset Query1. First activation sets the caption, reads the VAT
 * flag and fills the offices. Each run then combines that stored flag with the period and office
 * from the controls into one statement and opens it. The flag is not read again per run, so first
 * activation has to come before any query.
 */
#include "reports/crsale_partial.h"

#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "reports/partialreglayout.h"
#include "reports/partialreglisting.h"
#include "reports/reportframe.h"

#include <QComboBox>

namespace {

// The Thai literals passed here are plain char strings, so they must be decoded as UTF-8
// explicitly.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Trsale_partial::Trsale_partial(QWidget *parent) : ReportWindow(parent), Query1(db())
{
    move(1, 1);
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    addOfficeList(QString(), false);
    officeList()->setEnabled(false);
    addReportButton(QStringLiteral("SpeedButton4"), lang(text("รายงาน"), QStringLiteral("Report")),
                    [this] { return makePartialRegReport(Query1, english()); });
    addCsvButton(QStringLiteral("Export CSV"), [this] { exportCsv(); });
    const bool en = english();
    // Nine fields, matched by position with nine titles in either language. The last list repeats
    // three of the field names as the amount columns and must spell them the same way; TAX is not
    // among them.
    setGrid(Query1,
            {QStringLiteral("OF_NO"), QStringLiteral("INV_NO"), QStringLiteral("INV_DATE"),
             QStringLiteral("CUST_NO"), QStringLiteral("mcust_name"), QStringLiteral("TAX"),
             QStringLiteral("SUM_TOTAL"), QStringLiteral("EARN"), QStringLiteral("PAYABLE")},
            en ? QStringList{QStringLiteral("Off."), QStringLiteral("Bill No"), QStringLiteral("Date"),
                             QStringLiteral("Student Id."), QStringLiteral("Student name"),
                             QStringLiteral("Tax"), QStringLiteral("Price"), QStringLiteral("Paid"),
                             QStringLiteral("Payable")}
               : QStringList{text("สนง"), text("เลขใบสำคัญ"), text("วันที่"), text("นักเรียน"), text("ชื่อนักเรียน"),
                             text("ภาษี"), text("ยอดรวม"), text("ชำระแล้ว"), text("ค้างชำระ")},
            {QStringLiteral("SUM_TOTAL"), QStringLiteral("EARN"), QStringLiteral("PAYABLE")});
}

void Trsale_partial::firstActivation()
{
    setWindowTitle(PartialRegListing::caption(english()));
    mVatFlag = ReportFrame::readHaveVat(db());
    fillOffices(QStringLiteral("invoice"));
}

// The provider number picks the SQL dialect, and listingSql receives params to fill along with the
// text. A failure is reported through error and the return value of openRows, which is passed on
// unchanged.
bool Trsale_partial::runQuery(QString &error)
{
    ReportRequest period;
    fillRequest(period);
    PartialRegRequest r;
    r.from = period.beginDate;
    r.to = period.endDate;
    r.vatFlag = mVatFlag;
    r.office = period.office;
    SqlParams params;
    return ReportFrame::openRows(
        Query1, PartialRegListing::listingSql(ReportFrame::dialect(period.providerNo), r, params), params,
        error);
}

// File name and failure text are chosen at the time of export, so they follow the language then in
// use.
void Trsale_partial::exportCsv()
{
    const bool en = english();
    ReportFrame::exportCsv(Query1, PartialRegListing::csvFileName(en), QString(),
                           ReportFrame::cannotProcessText(en));
}
