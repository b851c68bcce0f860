/*
 * Lays out the tax document list, for sales or for purchases, as a report over the given rows. One
 * column list drives the titles and the detail fields, and the footer takes its positions from the
 * same list. The totals are not summed while printing: they arrive computed in print.totals and
 * are placed as plain labels. The report is given the address of rows, so the data set has to live
 * as long as the report.
 */
#include "reports/taxreportlayout.h"

#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "reports/reportframe.h"
#include "reports/reportlayout.h"

using ReportLayout::Column;
using ReportLayout::column;
using ReportLayout::rowFont;
using ReportLayout::rowHeight;

std::unique_ptr<Report> makeTaxReport(DataSet &rows, const TaxReportPrint &print)
{
    const bool en = print.english;
    const bool s = print.sales;
    auto report = std::make_unique<Report>();
    report->setTitle(en ? (s ? QStringLiteral("Report Output Tax") : QStringLiteral("Report Input Tax"))
                        : (s ? QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย")
                             : QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ")));
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(&rows);
    // A month without documents still prints a page, with its headings and the totals it was
    // given.
    report->setPrintIfEmpty(true);
    const double width = report->page().printableRect().width();

    // The title takes 9, then come three text rows and 1 to spare: the note at 9, the office at
    // line2 = 9 + rowHeight and the tax number one row lower.
    Band *header = report->addBand(BandKind::PageHeader, 9 + 3 * rowHeight + 1);
    header->addLabel({0, 0, width, 9}, report->title(), ReportLayout::titleFont, Qt::AlignHCenter);
    header->addLabel({0, 9, width, rowHeight},
                     en ? QStringLiteral("For reference only")
                        : QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"),
                     rowFont, Qt::AlignHCenter);
    const double line2 = 9 + rowHeight;
    header->addLabel({0, line2, 35, rowHeight},
                     en ? QStringLiteral("Office Name") : QStringLiteral("ชื่อสถานประกอบการ"), rowFont);
    header->addLabel({36, line2, 110, rowHeight}, print.officeName, rowFont);
    header->addSystemData({width - 40, line2, 40, rowHeight}, SystemData::Kind::PageNumber,
                          en ? QStringLiteral("Page %1") : QStringLiteral("หน้า %1"), rowFont, Qt::AlignRight);
    header->addLabel({0, line2 + rowHeight, 35, rowHeight},
                     en ? QStringLiteral("Tax ID") : QStringLiteral("เลขประจำตัวผู้เสียภาษี"), rowFont);
    header->addLabel({36, line2 + rowHeight, 60, rowHeight}, print.officeTaxId, rowFont);

    // Each column starts 1 after the one before it ends: inv_no takes 18 to 40 and cust_name
    // begins at 41. The footer picks entries 5, 6 and 7 by position, so a column inserted before
    // them means changing those indexes too.
    const std::vector<Column> columns{
        column("inv_date", 0, 17, "วัน/เดือน/ปี", "Date"),
        column("inv_no", 18, 22, "เลขที่ใบสำคัญ", "Bill No"),
        column("cust_name", 41, 48, s ? "ชื่อผู้ซื้อสินค้า" : "ชื่อผู้ขายสินค้า", "Description"),
        column("REF_ORDER", 90, 20, "อ้างถึง", "Reference"),
        column("mcust_card", 111, 24, "เลขผู้เสียภาษี", "Tax Id."),
        column("mcust_attn", 136, 18, "สนง./สาขา", "Branch"),
        column("total", 155, 22, "มูลค่าสินค้า", "Value", true),
        column("tax", 178, 18, "VAT", "Vat", true),
    };
    Band *columnHeader = ReportLayout::addColumnHeader(*report, columns, en);
    columnHeader->addVerticalLine(0, 0.5, rowHeight + 1.5);
    columnHeader->addVerticalLine(width, 0.5, rowHeight + 1.5);
    ReportLayout::addDetail(*report, &rows, columns);

    // Every page ends with the month's totals, as the window shows them.
    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 3);
    footer->addRectangle({0, 0.5, width, rowHeight + 1.5});
    // The caption stands in the branch column, directly left of the two amounts, which reuse the
    // cells of their own columns.
    footer->addLabel({columns[5].left, 1, columns[5].width, rowHeight},
                     en ? QStringLiteral("Grand Total") : QStringLiteral("รวม"), rowFont);
    footer->addLabel(columns[6].cell(1), MoneyFormat::format(print.totals.value, ReportFrame::layoutMask),
                     rowFont, Qt::AlignRight);
    footer->addLabel(columns[7].cell(1), MoneyFormat::format(print.totals.vat, ReportFrame::layoutMask),
                     rowFont, Qt::AlignRight);
    return report;
}
