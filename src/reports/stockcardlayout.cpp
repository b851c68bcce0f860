/*
 * Lays out the printed stock card on the frame that StockListLayout::newList() provides, enlarging
 * its page header and adding the column header, detail and footer bands. The opening balances are
 * formatted into labels while the report is built, whereas the lines are fields bound to
 * request.rows. One table of columns places the titles, the opening line and the fields, so the
 * three stay aligned.
 */
#include "reports/stockcardlayout.h"

#include "platform/money/moneyformat.h"
#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeStockCardReport(const StockCardPrintRequest &request)
{
    const bool en = request.english;
    const auto tr = [en](const char *thai, const char *english) {
        return en ? QString::fromUtf8(english) : QString::fromUtf8(thai);
    };
    const QString openingMask = QStringLiteral("##,###,##0.00");
    auto report = StockListLayout::newList(tr("รายงานสินค้าและวัตถุดิบ", "Report Stock Card"), request.rows,
                                           StockListLayout::Stamp::Date);
    const double width = StockListLayout::width(*report);

    // The last column takes what is left of the width: about 196 mm between the margins leaves
    // about 56 for the remark. The arrays titles and opening further down are matched to this
    // table by index and need one entry for each column, in the same order.
    const Column columns[] = {
        {"Inv_no", 0, 28, Qt::AlignLeft, {}},
        {"Inv_Date", 29, 24, Qt::AlignLeft, {}},
        {"min", 54, 26, Qt::AlignRight, amountMask},
        {"mout", 81, 26, Qt::AlignRight, amountMask},
        {"mbalance", 108, 28, Qt::AlignRight, amountMask},
        {"Cust_Name", 140, width - 140, Qt::AlignLeft, {}},
    };

    // newList() has already added this band for the title. Seven text rows follow from rowHeight
    // down, the last ending at 8 * rowHeight, so the height has to grow with any row added.
    Band *header = report->band(BandKind::PageHeader);
    header->setHeight(8 * rowHeight + 4);
    double top = rowHeight;
    header->addSystemData({width - 40, top, 40, rowHeight}, SystemData::Kind::PageNumber,
                          tr("หน้า", "Page") + QStringLiteral(" %1"), rowFont, Qt::AlignRight);
    top += rowHeight;
    // Cuts the month and year out of dd/mm/yyyy: 15/02/2567 gives 02 and 2567. For an empty date
    // mid() returns empty text and only the captions print.
    header->addLabel({0, top, 120, rowHeight},
                     tr("เดือนภาษี  ", "Month Vat  ") + request.firstDate.mid(3, 2) +
                         tr("    ปี  ", "    Year  ") + request.firstDate.mid(6, 4),
                     rowFont);
    top += rowHeight;
    header->addLabel({0, top, 120, rowHeight},
                     tr("ชื่อผู้ประกอบการ ...........................................................",
                        "Owner ............................................................"),
                     rowFont);
    header->addLabel({width - 60, top, 60, rowHeight}, tr("เลขประจำตัวผู้เสียภาษี", "Tax ID"), rowFont,
                     Qt::AlignRight);
    top += rowHeight;
    header->addLabel({0, top, 120, rowHeight}, tr("ชื่อสถานประกอบการ  ", "Office Name  ") + request.officeName,
                     rowFont);
    header->addLabel({width - 60, top, 60, rowHeight}, request.taxId, rowFont, Qt::AlignRight);
    top += rowHeight;
    header->addLabel({0, top, 30, rowHeight}, tr("ชื่อสินค้า/วัตถุดิบ", "Product Name"), rowFont);
    header->addField({31, top, 100, rowHeight}, request.rows, QStringLiteral("Pro_Name"), rowFont);
    top += rowHeight;
    header->addLabel(
        {0, top, 110, rowHeight},
        tr("ชนิด/ขนาด   .....................................        ปริมาณนับ    .................",
           "Type/Quantity ................................................. Unit"),
        rowFont);
    header->addField({111, top, 30, rowHeight}, request.rows, QStringLiteral("Pro_Unit"), rowFont);
    top += rowHeight;
    // Spans the three quantity columns, from 54 to 108 + 28 = 136.
    header->addLabel({54, top, 82, rowHeight}, tr("ปริมาณสินค้า วัตถุดิบ", "Quantity"), rowFont, Qt::AlignHCenter);

    Band *columnHeader = report->addBand(BandKind::ColumnHeader, 2 * rowHeight + 2);
    const QString titles[] = {
        tr("เลขใบสำคัญ", "Bill No."), tr("วัน เดือน ปี", "Bill Date"), tr("รับ", "In"), tr("จ่าย", "Out"),
        tr("คงเหลือ", "Balance"),     tr("หมายเหตุ", "Remark")};
    for (size_t i = 0; i < std::size(columns); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    // The opening line.
    const StockCard::Balances &b = request.balances;
    // The loop below skips an empty text, so the document column stays blank on this line, which
    // sits one rowHeight under the titles.
    const QString opening[] = {QString(),
                               request.from,
                               MoneyFormat::format(b.openingIn, openingMask),
                               MoneyFormat::format(b.openingOut, openingMask),
                               MoneyFormat::format(b.opening, openingMask),
                               tr("ยอดยกมา", "Incoming Balance")};
    for (size_t i = 0; i < std::size(columns); ++i)
        if (!opening[i].isEmpty())
            columnHeader->addLabel(columns[i].cell(rowHeight), opening[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, 2 * rowHeight + 1, width);

    addFields(report->addBand(BandKind::Detail, rowHeight), request.rows, columns);

    Band *footer = report->addBand(BandKind::PageFooter, 3);
    footer->addHorizontalLine(0, 1, width);
    return report;
}
