#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>
#include <vector>

class DataSet;

// The common parts of the report windows' layouts: US Letter with 10 mm
// margins in "CordiaUPC", the title with the print date and time in the page
// header, "หน้า" / "Page" and the number in the page footer, captions over
// fields, and the summary of captions with the totals the window shows. A
// layout reads only what it is given.
namespace ReportLayout {

inline const ReportFont titleFont{QStringLiteral("CordiaUPC"), 16, ReportFont::Bold};
inline const ReportFont rowFont{QStringLiteral("CordiaUPC"), 11};
constexpr double rowHeight = 5.5;

// A printed column: a field of the rows at a place of the line, with its
// captions; amounts print with "##,###,##0.00".
struct Column
{
    QString field;
    double left = 0, width = 0;
    QString thai, english;
    bool amount = false;

    QRectF cell(double top = 0) const { return {left, top, width, rowHeight}; }
    QString caption(bool english_) const { return english_ ? english : thai; }
};

// A column from Latin-1 field and English texts and a UTF-8 Thai caption.
Column column(const char *field, double left, double width, const char *thai, const char *english,
              bool amount = false);

// One line of a summary: caption and the total's text, printed or not.
struct SummaryLine
{
    QString caption;
    QString value;
    bool printed = true;
};

// "หน้า %1" / "Page %1": the page number's format.
QString pageNumberFormat(bool english);
// A layout on US Letter over `rows` in `font`, with no band yet.
std::unique_ptr<Report> newLetter(const QString &title, bool landscape, DataSet *rows,
                                  const ReportFont &font);
// The frame the register and listing reports print in: Letter portrait, the
// list font, one detail band per row, printed also when empty; no margins
// or bands of its own.
std::unique_ptr<Report> newLetterList(DataSet *rows, const QString &title);
// An empty layout on Letter with the page header and footer.
std::unique_ptr<Report> newReport(const QString &title, bool landscape, DataSet *rows, bool english);
// A page footer with the page number (`format`, "%1" for the number) in the
// report's font at the right of a line `lineHeight` high, under a rule when
// `rule`.
Band *addPageNumberFooter(Report &report, const QString &format, bool rule, double lineHeight);
// The captions of the columns, between two rules.
Band *addColumnHeader(Report &report, const std::vector<Column> &columns, bool english);
// One line per record.
Band *addDetail(Report &report, DataSet *rows, const std::vector<Column> &columns);
// The summary lines, caption at `captionLeft`, value right-aligned ending
// at `valueRight`.
Band *addSummary(Report &report, const std::vector<SummaryLine> &lines, double captionLeft,
                 double valueRight);
// Sums of the amount columns of `fields` on `band` at `top`, restarting after
// every print (a group footer's subtotals).
void addSums(Band *band, DataSet *rows, const std::vector<Column> &columns, const QStringList &fields,
             double top);

} // namespace ReportLayout
