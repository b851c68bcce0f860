/*
 * Prints the member points rows as a list with a date stamp, on the frame and columns of
 * StockListLayout, and adds a running number in front of each row.
 */
#include "reports/memberpointslayout.h"

#include "reports/stocklistlayout.h"

using namespace ListColumns;

std::unique_ptr<Report> makeMemberPointsReport(DataSet &rows)
{
    auto report = StockListLayout::newList(QStringLiteral("แต้มสะสม"), &rows, StockListLayout::Stamp::Date);
    report->setPrintIfEmpty(true);
    const double width = StockListLayout::width(*report);
    // A mask without decimals: mpoint is filled from a plain division, so the paper may show less
    // than the row holds.
    const QString wholeNumber = QStringLiteral("#########");
    // The fields start at 12 because 0 to 10 belongs to the running number, which is no field and
    // is therefore added separately to heading and detail.
    const Column columns[] = {
        {"cust_no", 12, 28, Qt::AlignLeft, {}},
        {"cust_name", 41, 75, Qt::AlignLeft, {}},
        {"mbath", 117, 30, Qt::AlignRight, amountMask},
        {"mrate", 148, 22, Qt::AlignRight, wholeNumber},
        {"mpoint", width - 22, 22, Qt::AlignRight, wholeNumber},
    };
    const QString titles[] = {QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("จำนวนเงิน"),
                              QStringLiteral("อัตรา : แต้ม"), QStringLiteral("แต้ม")};
    Band *detail = StockListLayout::addColumns(*report, &rows, columns, titles);
    report->band(BandKind::ColumnHeader)
        ->addLabel({0, 0, 10, rowHeight}, QStringLiteral("ที่"), rowFont, Qt::AlignRight);
    detail->addSystemData({0, 0, 10, rowHeight}, SystemData::Kind::DetailNumber, {}, rowFont, Qt::AlignRight);
    StockListLayout::addPageNumber(*report, QStringLiteral("หน้า"))->addHorizontalLine(0, 0, width);
    return report;
}
