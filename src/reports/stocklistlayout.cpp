/*
 * Builds the common parts of the list reports: newList() makes the page and its title, then
 * addColumns() and addPageNumber() add their bands to the report it returned. Positions are worked
 * out from the printable width, so paper, orientation and margins are set before anything is
 * placed.
 */
#include "reports/stocklistlayout.h"

namespace StockListLayout {

using namespace ListColumns;

std::unique_ptr<Report> newList(const QString &title, DataSet *rows, Stamp stamp)
{
    auto report = std::make_unique<Report>();
    report->setTitle(title);
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(rowFont);
    report->setDataSet(rows);
    const double w = width(*report);
    Band *header = report->addBand(BandKind::PageHeader, 12);
    header->addLabel({0, 0, w, 10}, title, titleFont, Qt::AlignHCenter);
    if (stamp != Stamp::None)
        header->addSystemData({w - 45, 2, 45, rowHeight},
                              stamp == Stamp::Date ? SystemData::Kind::Date : SystemData::Kind::DateTime, {},
                              rowFont, Qt::AlignRight);
    return report;
}

double width(const Report &report)
{
    return report.page().printableRect().width();
}

Band *addColumns(Report &report, DataSet *rows, std::span<const Column> columns,
                 std::span<const QString> titles)
{
    Band *columnHeader = report.addBand(BandKind::ColumnHeader, rowHeight + 2);
    // Stops at the shorter of the two spans; a column without a title still gets its field in the
    // detail band.
    for (size_t i = 0; i < columns.size() && i < titles.size(); ++i)
        columnHeader->addLabel(columns[i].cell(), titles[i], rowFont, columns[i].align);
    columnHeader->addHorizontalLine(0, rowHeight + 1, width(report));
    Band *detail = report.addBand(BandKind::Detail, rowHeight);
    for (const Column &c : columns)
        detail->addField(c.cell(), rows, QString::fromLatin1(c.field), rowFont, c.align, c.mask);
    return detail;
}

Band *addPageNumber(Report &report, const QString &caption)
{
    const double w = width(report);
    Band *footer = report.addBand(BandKind::PageFooter, rowHeight + 2);
    // The %1 stays in the text as the place where the report puts the page number.
    footer->addSystemData({w - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          caption + QStringLiteral(" %1"), rowFont, Qt::AlignRight);
    return footer;
}

} // namespace StockListLayout
