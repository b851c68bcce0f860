/*
 * Lays out the line listing as one of three reports over the same rows. columnsOf() picks the
 * column table for the report number, and that table drives the heading, the detail cells and the
 * subtotals, so they stay aligned. The overall totals arrive computed in LineListingPrint and go
 * to the summary as formatted values; only the subtotals of report 1 are summed from the rows.
 */
#include "reports/linelistinglayout.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"
#include "reports/reportlayout.h"

using ReportLayout::Column;

namespace {

using ReportLayout::column;

// Any number other than 2 and 3 gets the columns of report 1. Left edge and width follow the field
// name, and neighbours stay 1 apart: inv_no at 0 with width 24 puts inv_date at 25. Widening a
// column means moving all those after it.
std::vector<Column> columnsOf(int number, bool sales)
{
    // This set runs out to 228 + 21 = 249 and needs the landscape page that
    // makeLineListingReport() asks for with number 2; the other two end at 195 and 196.
    if (number == 2)
        return {column("inv_no", 0, 24, "เลขใบสำคัญ", "Bill No."),
                column("inv_date", 25, 18, "วันที่", "Date"),
                sales ? column("CUST_NO", 44, 20, "ลูกค้า", "Cust.")
                      : column("CUST_NO", 44, 20, "ผู้ขาย", "Supp."),
                column("PRO_NAME", 65, 50, "รายการ", "Descript"),
                column("ATTRIB2", 116, 24, "S/N 2", "S/N 2"),
                column("PRO_QTY", 141, 14, "จำนวน", "Qty", true),
                column("tt_price", 156, 20, "เป็นเงิน", "Price", true),
                column("DISCOUNT", 177, 12, "ลด %", "Disc%", true),
                column("Total_price", 190, 20, "รวม", "Sub Total", true),
                column("TAX_1", 211, 16, "ภาษี", "Tax", true),
                column("total", 228, 21, "รวมสุทธิ", "Total", true)};
    if (number == 3)
        return {column("of_no", 0, 9, "สนง.", "Off."),
                column("inv_no", 10, 22, "ใบสำคัญ", "Bill No."),
                column("inv_date", 33, 17, "วันที่", "Date"),
                column("PRO_NAME", 51, 40, "รายการ", "Descript"),
                column("REF_ORDER", 92, 20, "อ้างถึง", "Ref."),
                column("PRO_QTY", 113, 12, "จำนวน", "Qty", true),
                column("DISCOUNT", 126, 10, "ลด %", "Disc%", true),
                column("Total_price", 137, 20, "รวม", "Sub Total", true),
                column("TAX_1", 158, 16, "ภาษี", "Tax", true),
                column("total", 175, 20, "รวมสุทธิ", "Total", true)};
    return {column("of_no", 0, 9, "สนง.", "Off."),
            column("inv_no", 10, 22, "ใบสำคัญ", "Bill No."),
            column("inv_date", 33, 17, "วันที่", "Date"),
            column("PRO_NAME", 51, 44, "รายการ", "Descript"),
            column("PRO_QTY", 96, 12, "จำนวน", "Qty", true),
            column("tt_price", 109, 19, "เป็นเงิน", "Price", true),
            column("DISCOUNT", 129, 10, "ลด %", "Disc%", true),
            column("Total_price", 140, 19, "รวม", "Sub Total", true),
            column("TAX_1", 160, 15, "ภาษี", "Tax", true),
            column("total", 176, 20, "รวมสุทธิ", "Total", true)};
}

} // namespace

QString lineListingTitle(bool sales, bool english)
{
    if (english)
        return sales ? QStringLiteral("Report Sale - Out Stock") : QStringLiteral("Report Buy - In Stock");
    return sales ? QStringLiteral("รายงานรายการขาย - จำหน่าย") : QStringLiteral("รายงานรายการซื้อ - นำเข้า");
}

std::unique_ptr<Report> makeLineListingReport(int number, DataSet &rows, const LineListingPrint &print)
{
    const bool en = print.english;
    auto report = ReportLayout::newReport(lineListingTitle(print.sales, en), number == 2, &rows, en);
    const std::vector<Column> columns = columnsOf(number, print.sales);
    ReportLayout::addColumnHeader(*report, columns, en);
    ReportLayout::addDetail(*report, &rows, columns);

    // The group header has height 0 and serves only to tie the footer to inv_no. The rows must
    // come sorted by inv_no, as LineListing::query() orders them, or one document could get
    // several subtotals.
    if (number == 1) {
        // A subtotal line after the last line of each document.
        Band *group = report->addGroupHeader(QStringLiteral("inv_no"), 0);
        Band *subtotal = report->addGroupFooter(group, ReportLayout::rowHeight + 2);
        const double width = report->page().printableRect().width();
        subtotal->addHorizontalLine(0, 0.5, width);
        // Index 3 is PRO_NAME in the columns of report 1, so the word stands left of the quantity
        // sum; it has to follow when columns are added in front.
        subtotal->addLabel(columns[3].cell(1), en ? QStringLiteral("Total") : QStringLiteral("รวม "),
                           ReportLayout::rowFont);
        // DISCOUNT is left out because it is a percentage, and adding percentages up gives no
        // meaningful figure.
        ReportLayout::addSums(subtotal, &rows, columns,
                              {QStringLiteral("PRO_QTY"), QStringLiteral("tt_price"),
                               QStringLiteral("Total_price"), QStringLiteral("TAX_1"),
                               QStringLiteral("total")},
                              1);
        subtotal->addHorizontalLine(0, ReportLayout::rowHeight + 1.5, width);
    }

    // Reports 1 and 2 print the totals the VAT flag shows on the window;
    // report 3 prints all five.
    const bool all =
        number == 3 || (print.vatFlag != QLatin1String("0") && print.vatFlag != QLatin1String("1"));
    // The flag is compared untrimmed. In reports 1 and 2, "0" prints all but the tax, and "1"
    // prints sum, tax and grand total; an empty or other flag prints all five. A line left out
    // does not change the grand total, which was computed beforehand with both discount and tax.
    const bool noVat = print.vatFlag == QLatin1String("0");
    const LineListingTotals &t = print.totals;
    const double right = report->page().printableRect().width();
    ReportLayout::addSummary(
        *report,
        {{en ? QStringLiteral("Sum") : QStringLiteral("รวม"), ReportFrame::shown(t.sum), true},
         {en ? QStringLiteral("Discount") : QStringLiteral("ส่วนลดรวม"), ReportFrame::shown(t.discount),
          all || noVat},
         {en ? QStringLiteral("After Disc") : QStringLiteral("หลังส่วนลดรวม"),
          ReportFrame::shown(t.afterDiscount), all || noVat},
         {en ? QStringLiteral("Tax") : QStringLiteral("ภาษี"), ReportFrame::shown(t.tax), all || !noVat},
         {en ? QStringLiteral("Grand Total") : QStringLiteral("รวมสุทธิ"), ReportFrame::shown(t.grandTotal),
          true}},
        right - 110, right);
    return report;
}
