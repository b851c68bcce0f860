/*
 * Lays out the product movement rows for printing, either as a flat list or grouped by product
 * with an optional short form. Both layouts share the page setup, the summary and the footer, and
 * differ in their heads, columns and grouping. The rows come from the caller's data set, whereas
 * the totals are figures already computed in the request and printed as labels. The caller must
 * therefore pass totals that belong to the rows it passes.
 */
#include "reports/productmovementlayout.h"

#include "layouts/listcolumns.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"

namespace {

using namespace ListColumns;

const QString totalMask = QStringLiteral("###,###,##0.00");

std::unique_ptr<Report> newReport(const MovementPrintRequest &request)
{
    // Paper, orientation and margins are set here, before the layouts ask for the printable width
    // that their right-hand columns and rules are measured from.
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("รายงาน"));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 12, 10, 5);
    report->setFont(rowFont);
    // Only the pointer is handed over, so the data set has to live as long as the report.
    report->setDataSet(request.rows);
    return report;
}

QString period(const MovementPrintRequest &request)
{
    return QStringLiteral(" ระหว่างวันที่ ") + request.from + QStringLiteral(" ถึงวันที่ ") + request.to;
}

// "ภาษี" and the amount total, each only when above 0.
void addSummary(Report &report, const MovementPrintRequest &request, const QString &amountCaption,
                double width)
{
    // High enough for the rule and two lines, the most that can be printed. With VAT of 0 and a
    // positive amount, one line is left unused at the bottom.
    Band *summary = report.addBand(BandKind::Summary, 2 * rowHeight + 3);
    summary->addHorizontalLine(0, 1, width);
    double top = 2;
    // `top` moves down only after a line is printed, so a skipped VAT line leaves no gap and the
    // amount takes its place. Zero and negative values are both skipped.
    const auto line = [&](const QString &caption, Money value) {
        if (value <= Money())
            return;
        // The caption ends at width - 50 and the figure starts at width - 40, so 10 always lies
        // between them.
        summary->addLabel({width - 110, top, 60, rowHeight}, caption, rowFont, Qt::AlignRight);
        summary->addLabel({width - 40, top, 40, rowHeight}, MoneyFormat::format(value, totalMask), rowFont,
                          Qt::AlignRight);
        top += rowHeight;
    };
    // The VAT shown is already contained in the amount below it: for one kind 2 line of 100, the
    // lines read 7 and 107. The two are not meant to be added.
    line(QStringLiteral("ภาษี"), request.totals.vat);
    line(amountCaption, request.totals.amount);
}

void addFooter(Report &report, bool statusLine, double width)
{
    Band *footer = report.addBand(BandKind::PageFooter, rowHeight + 2);
    // The legend of status codes belongs to the layouts that print document lines; the short form
    // passes false and gets only the page number.
    if (statusLine)
        footer->addLabel({0, 1, 130, rowHeight},
                         QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ"), rowFont);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          QStringLiteral("หน้า %1"), rowFont, Qt::AlignRight);
}

} // namespace

std::unique_ptr<Report> makeMovementLineReport(const MovementPrintRequest &request)
{
    auto report = newReport(request);
    const double width = report->page().printableRect().width();
    const bool purchases = request.direction == ProductMovement::Direction::Purchases;

    Band *header = report->addBand(BandKind::PageHeader, 18);
    header->addLabel({0, 0, width, 10}, QStringLiteral("รายงาน "), titleFont, Qt::AlignHCenter);
    header->addLabel({0, 10, width, rowHeight},
                     (purchases ? QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด")
                                : QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด")) +
                         period(request),
                     rowFont, Qt::AlignHCenter);

    // Built inside the function because the last column depends on the page: starting at width -
    // 30 and 30 wide, it ends exactly at the right margin. The other positions are fixed.
    const Column columns[] = {
        {"inv_no", 0, 24, Qt::AlignLeft, {}},
        {"inv_Date", 25, 20, Qt::AlignLeft, {}},
        {"pro_no", 46, 28, Qt::AlignLeft, {}},
        {"Pro_Name", 75, 66, Qt::AlignLeft, {}},
        {"Pro_Qty", 142, 22, Qt::AlignRight, amountMask},
        {"Price", width - 30, 30, Qt::AlignRight, amountMask},
    };
    // Matched to `columns` by index, so both must change together.
    const QString titles[] = {QStringLiteral("เลขใบส่งของ"), QStringLiteral("ว.ด.ป.ส่งของ"),
                              QStringLiteral("รหัสสินค้า"),    QStringLiteral("สินค้า"),
                              QStringLiteral("จำนวน"),      QStringLiteral("จำนวนเงิน")};
    Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width);

    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    addFields(detail, request.rows, columns);

    addSummary(*report, request, QStringLiteral("รวมเงิน"), width);
    addFooter(*report, true, width);
    return report;
}

std::unique_ptr<Report> makeMovementGroupReport(const MovementPrintRequest &request, bool summaryOnly)
{
    auto report = newReport(request);
    const double width = report->page().printableRect().width();
    const bool purchases = request.direction == ProductMovement::Direction::Purchases;

    Band *header = report->addBand(BandKind::PageHeader, 18);
    header->addLabel({0, 0, width, 10}, QStringLiteral("รายงาน"), titleFont, Qt::AlignHCenter);
    header->addLabel({0, 10, width, rowHeight},
                     (purchases ? QStringLiteral("สินค้าที่ซื้อ") : QStringLiteral("สินค้าที่ขาย")) + period(request),
                     rowFont, Qt::AlignHCenter);

    // Product code and name are left out here because the group header prints them once for the
    // rows below it.
    const Column columns[] = {
        {"inv_no", 10, 30, Qt::AlignLeft, {}},
        {"inv_Date", 45, 25, Qt::AlignLeft, {}},
        {"Pro_Qty", 100, 30, Qt::AlignRight, amountMask},
        {"Price", width - 40, 40, Qt::AlignRight, amountMask},
    };
    // The short form prints no document lines, so it needs no heads for them either.
    if (!summaryOnly) {
        const QString titles[] = {QStringLiteral("เลขใบส่งของ"), QStringLiteral("ว.ด.ป.ส่งของ"),
                                  QStringLiteral("จำนวน"), QStringLiteral("จำนวนเงิน")};
        Band *columnHeader = report->addBand(BandKind::ColumnHeader, rowHeight + 2);
        for (size_t i = 0; i < std::size(columns); ++i)
            columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
        columnHeader->addHorizontalLine(0, rowHeight + 1, width);
    }

    // The grouping field has to suit the order of the rows, which this layout does not sort: the
    // caller sets the flag to match its sort. The header shows both name and code whichever of
    // them forms the group.
    Band *group = report->addGroupHeader(
        request.groupByCode ? QStringLiteral("pro_no") : QStringLiteral("Pro_Name"), rowHeight + 1);
    group->addLabel({0, 0, 25, rowHeight}, QStringLiteral("** ชื่อสินค้า"), rowFont);
    group->addField({26, 0, 90, rowHeight}, request.rows, QStringLiteral("Pro_Name"), rowFont);
    group->addLabel({120, 0, 22, rowHeight}, QStringLiteral("รหัสสินค้า"), rowFont);
    group->addField({143, 0, width - 143, rowHeight}, request.rows, QStringLiteral("pro_no"), rowFont);

    // The summary keeps the detail band, invisible, so that the groups still
    // follow the rows.
    Band *detail = report->addBand(BandKind::Detail, summaryOnly ? 0 : rowHeight);
    // For the short form the band stays empty as well as 0 high; fields placed in it would have no
    // room.
    if (!summaryOnly)
        addFields(detail, request.rows, columns);

    // This total covers the whole report; the groups carry no subtotals of their own.
    addSummary(*report, request, QStringLiteral("รวมเป็นเงินทั้งสิ้น"), width);
    addFooter(*report, !summaryOnly, width);
    return report;
}
