#include "reports/stafflistinglayout.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"
#include "reports/reportlayout.h"

using ReportLayout::Column;

namespace {

using ReportLayout::column;

// The five totals; the discount pair with VAT off, the tax with VAT on.
void addTotals(Report &report, const StaffListingPrint &print)
{
    const bool en = print.english;
    const bool noVat = print.haveVat == QLatin1String("0");
    const StaffListingTotals &t = print.totals;
    const double right = report.page().printableRect().width();
    ReportLayout::addSummary(
        report,
        {{en ? QStringLiteral("Sum") : QStringLiteral("รวม"), ReportFrame::shown(t.total), true},
         {QStringLiteral("ส่วนลดรวม"), ReportFrame::shown(t.discount), noVat},
         {QStringLiteral("หลังส่วนลดรวม"), ReportFrame::shown(t.afterDiscount), noVat},
         {en ? QStringLiteral("Tax") : QStringLiteral("ภาษี"), ReportFrame::shown(t.tax), !noVat},
         {en ? QStringLiteral("Grand Total") : QStringLiteral("รวมสุทธิ"), ReportFrame::shown(t.sumTotal),
          true}},
        right - 110, right);
}

QString staffTitle(bool english)
{
    return english ? QStringLiteral("Product out stock by Date/Time and Sale")
                   : QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน");
}

} // namespace

std::unique_ptr<Report> makeTeacherIncomeReport(DataSet &rows, const StaffListingPrint &print)
{
    const bool en = print.english;
    auto report = ReportLayout::newReport(en ? QStringLiteral("Receipts show the teacher name and details")
                                             : QStringLiteral("รายงานรายรับตามครูและรายละเอียดคอร์ส"),
                                          true, &rows, en);
    const std::vector<Column> columns{
        column("INV_NO", 0, 23, "เลขใบสำคัญ", "Bill No."),
        column("INV_DATE", 24, 18, "วันที่", "Date"),
        column("SALE_NAME", 43, 36, "พนักงาน", "Teacher/Staff"),
        column("CUST_NAME", 80, 40, "นักเรียน", "Student"),
        column("PRO_NAME", 121, 40, "คอร์ส/สินค้า", "Course/Product"),
        column("ATTRIB2", 162, 28, "รายละเอียดคอร์ส", "Course detail"),
        column("PRO_QTY", 191, 14, "จำนวน", "Qty", true),
        column("Tt_price", 206, 21, "เป็นเงิน", "Price", true),
        column("TOTAL", 228, 21, "รวมสุทธิ", "Total", true),
    };
    ReportLayout::addColumnHeader(*report, columns, en);
    ReportLayout::addDetail(*report, &rows, columns);
    addTotals(*report, print);
    return report;
}

std::unique_ptr<Report> makeStaffSalesReport(int number, DataSet &rows, const StaffListingPrint &print)
{
    const bool en = print.english;
    const bool landscape = number >= 3;
    const bool byDocument = number == 2 || number == 4;
    auto report = ReportLayout::newReport(staffTitle(en), landscape, &rows, en);

    std::vector<Column> columns;
    if (landscape)
        columns = {column("INV_NO", 0, 23, "เลขใบสำคัญ", "Bill No."),
                   column("INV_DATE", 24, 18, "วันที่", "Date"),
                   column("INV_TIME", 43, 16, "เวลา", "Time"),
                   column("SALE_NO", 60, 18, "พนักงาน", "Staff"),
                   column("CUST_NO", 79, 20, "ลูกค้า", "Cust."),
                   column("PRO_NAME", 100, 50, "รายการ", "Descript"),
                   column("PRO_QTY", 151, 13, "จำนวน", "Qty", true),
                   column("Tt_price", 165, 19, "เป็นเงิน", "Price", true),
                   column("DISCOUNT", 185, 10, "ลด %", "Disc%", true),
                   column("Total_price", 196, 19, "รวม", "Sub Total", true),
                   column("Total_rate_vat", 216, 15, "ภาษี", "Tax", true),
                   column("TOTAL", 232, 17, "รวมสุทธิ", "Total", true)};
    else
        columns = {column("INV_NO", 0, 22, "เลขใบสำคัญ", "Bill No."),
                   column("INV_DATE", 23, 17, "วันที่", "Date"),
                   column("SALE_NO", 41, 16, "พนักงาน", "Staff"),
                   column("PRO_NAME", 58, 46, "รายการ", "Descript"),
                   column("PRO_QTY", 105, 11, "จำนวน", "Qty", true),
                   column("Tt_price", 117, 18, "เป็นเงิน", "Price", true),
                   column("DISCOUNT", 136, 9, "ลด %", "Disc%", true),
                   column("Total_price", 146, 17, "รวม", "Sub Total", true),
                   column("Total_rate_vat", 164, 14, "ภาษี", "Tax", true),
                   column("TOTAL", 179, 17, "รวมสุทธิ", "Total", true)};

    if (!byDocument) {
        ReportLayout::addColumnHeader(*report, columns, en);
        ReportLayout::addDetail(*report, &rows, columns);
    } else {
        // One row per document: its keys and the sums of its lines.
        const QStringList keys = landscape
                                     ? QStringList{QStringLiteral("INV_NO"), QStringLiteral("INV_DATE"),
                                                   QStringLiteral("INV_TIME"), QStringLiteral("SALE_NO")}
                                     : QStringList{QStringLiteral("INV_DATE"), QStringLiteral("SALE_NO")};
        const QStringList sums{QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"),
                               QStringLiteral("TOTAL")};
        std::vector<Column> shown;
        for (const Column &c : columns)
            if (keys.contains(c.field) || sums.contains(c.field))
                shown.push_back(c);
        ReportLayout::addColumnHeader(*report, shown, en);
        Band *detail = report->addBand(BandKind::Detail, 0);
        detail->setVisible(false);
        Band *group = report->addGroupHeader(QStringLiteral("INV_NO"), 0);
        Band *document = report->addGroupFooter(group, ReportLayout::rowHeight);
        for (const Column &c : shown)
            if (keys.contains(c.field))
                document->addField(c.cell(), &rows, c.field, ReportLayout::rowFont);
        ReportLayout::addSums(document, &rows, shown, sums, 0);
    }
    addTotals(*report, print);
    return report;
}
