/*
 * Assembles report layouts from bands: newLetter() sets paper, font and rows, and newReport() adds
 * margins, a page header and a page footer. The band functions then place captions, fields and
 * totals from one list of columns, which keeps them aligned. They measure the printable width when
 * called, so paper, orientation and margins must be set before any band is added.
 */
#include "reports/reportlayout.h"

#include "layouts/listcolumns.h"
#include "platform/sql/dataset.h"
#include "reports/reportframe.h"

namespace ReportLayout {

Column column(const char *field, double left, double width, const char *thai, const char *english,
              bool amount)
{
    // Filled by position, so the order must follow the members of Column.
    return {QString::fromLatin1(field), left,  width, QString::fromUtf8(thai),
            QString::fromUtf8(english), amount};
}

QString pageNumberFormat(bool english)
{
    return english ? QStringLiteral("Page %1") : QStringLiteral("หน้า %1");
}

std::unique_ptr<Report> newLetter(const QString &title, bool landscape, DataSet *rows, const ReportFont &font)
{
    auto report = std::make_unique<Report>();
    report->setTitle(title);
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    report->setFont(font);
    report->setDataSet(rows);
    return report;
}

std::unique_ptr<Report> newLetterList(DataSet *rows, const QString &title)
{
    auto report = newLetter(title, false, rows, ListColumns::rowFont);
    report->setPrintIfEmpty(true);
    return report;
}

std::unique_ptr<Report> newReport(const QString &title, bool landscape, DataSet *rows, bool english)
{
    auto report = newLetter(title, landscape, rows, rowFont);
    // Set before the width is read: portrait Letter, 215.9 mm wide, leaves 195.9 mm between the
    // margins.
    report->page().setMargins(10, 10, 10, 10);
    const double width = report->page().printableRect().width();

    Band *header = report->addBand(BandKind::PageHeader, 16);
    header->addLabel({0, 0, width, 9}, title, titleFont, Qt::AlignHCenter);
    header->addSystemData({width - 60, 10, 60, rowHeight}, SystemData::Kind::DateTime, {}, rowFont,
                          Qt::AlignRight);

    addPageNumberFooter(*report, pageNumberFormat(english), false, rowHeight);
    return report;
}

Band *addPageNumberFooter(Report &report, const QString &format, bool rule, double lineHeight)
{
    const double width = report.page().printableRect().width();
    // The line starts at 1, below the place of the rule, so the band is 2 higher than the text.
    Band *footer = report.addBand(BandKind::PageFooter, lineHeight + 2);
    if (rule)
        footer->addHorizontalLine(0, 1, width);
    footer->addSystemData({width - 40, 1, 40, lineHeight}, SystemData::Kind::PageNumber, format,
                          report.font(), Qt::AlignRight);
    return footer;
}

Band *addColumnHeader(Report &report, const std::vector<Column> &columns, bool english)
{
    const double width = report.page().printableRect().width();
    // With rows of 5.5 the band is 8.5 high: a rule at 0.5, captions from 1 to 6.5 and a rule at
    // 7.5.
    Band *band = report.addBand(BandKind::ColumnHeader, rowHeight + 3);
    band->addHorizontalLine(0, 0.5, width);
    for (const Column &c : columns)
        band->addLabel(c.cell(1), c.caption(english), rowFont, c.amount ? Qt::AlignRight : Qt::AlignLeft);
    band->addHorizontalLine(0, rowHeight + 2, width);
    return band;
}

Band *addDetail(Report &report, DataSet *rows, const std::vector<Column> &columns)
{
    Band *band = report.addBand(BandKind::Detail, rowHeight);
    for (const Column &c : columns) {
        if (c.amount)
            band->addField(c.cell(), rows, c.field, rowFont, Qt::AlignRight, ReportFrame::layoutMask);
        else
            band->addField(c.cell(), rows, c.field, rowFont);
    }
    return band;
}

Band *addSummary(Report &report, const std::vector<SummaryLine> &lines, double captionLeft, double valueRight)
{
    const double width = report.page().printableRect().width();
    // The height is provisional and is set again once the printed lines are known.
    Band *band = report.addBand(BandKind::Summary, 2);
    band->addHorizontalLine(0, 1, width);
    double top = 2;
    for (const SummaryLine &line : lines) {
        // A line left out takes no space; the next one moves up into its place.
        if (!line.printed)
            continue;
        // The value takes the last 35 before `valueRight` and the caption the rest, so
        // `captionLeft` must lie further left than that.
        band->addLabel({captionLeft, top, valueRight - 35 - captionLeft, rowHeight}, line.caption, rowFont);
        band->addLabel({valueRight - 35, top, 35, rowHeight}, line.value, rowFont, Qt::AlignRight);
        top += rowHeight;
    }
    // Two printed lines bring `top` from 2 to 13, so the band becomes 14 high.
    band->setHeight(top + 1);
    return band;
}

void addSums(Band *band, DataSet *rows, const std::vector<Column> &columns, const QStringList &fields,
             double top)
{
    // Each sum sits at the left and width of its own column, under the amounts it adds. The order
    // of `fields` has no effect, and a name without a column adds nothing.
    for (const Column &c : columns)
        if (fields.contains(c.field))
            band->addTotal(c.cell(top), rows, c.field, ReportFrame::layoutMask, rowFont);
}

} // namespace ReportLayout
