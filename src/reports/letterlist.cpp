/*
 * Sets up the shared frame of a letter-size list and, as a separate step, its page number footer.
 */
#include "reports/letterlist.h"

#include "layouts/listcolumns.h"

std::unique_ptr<Report> newLetterList(DataSet *data, const QString &title)
{
    auto report = std::make_unique<Report>();
    report->setTitle(title);
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Portrait);
    report->setFont(ListColumns::rowFont);
    report->setDataSet(data);
    report->setPrintIfEmpty(true);
    return report;
}

Band *addPageNumberFooter(Report &report, const QString &format, bool rule)
{
    using namespace ListColumns;
    // Taken from the page as it is now, so paper and orientation must be set before the footer is
    // added; the number fills the last 40 units of this width.
    const double width = report.page().printableRect().width();
    Band *footer = report.addBand(BandKind::PageFooter, rowHeight + 2);
    if (rule)
        footer->addHorizontalLine(0, 1, width);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber, format, rowFont,
                          Qt::AlignRight);
    return footer;
}
