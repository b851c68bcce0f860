#pragma once

#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <ostream>
#include <vector>

// An in-memory table as a layout's data source: the columns are given as
// "name type" pairs, the rows as values in column order.
class MemoryTable
{
public:
    MemoryTable(const QStringList &columns, const std::vector<QVariantList> &rows);

    DataSet &set() { return *mSet; }
    SqlConnection &connection() { return mConnection; }

private:
    SqlConnection mConnection;
    std::unique_ptr<DataSet> mSet;
};

// The text elements of a page, in the order they were laid out.
std::vector<const PageElement *> textElements(const PreparedReport &r, int page);
// The first text element of a page that reads `text`; nullptr when none.
const PageElement *findText(const PreparedReport &r, int page, const QString &text);
// Texts of a page that start with `prefix`, in order.
QStringList textsStartingWith(const PreparedReport &r, int page, const QString &prefix);

// Checks every text element of every page against the box of the printable
// it came from: the line lies in the box (a box lower than one line keeps
// its first line), the text set in its font is no wider than the box, and
// the box is on the paper.
void expectTextsInsideTheirBoxes(const PreparedReport &r);
// Where a text element's text prints: as wide as the text set in its font,
// placed in the element's line by its alignment.
QRectF textArea(const PreparedReport &r, const PageElement &e);

// poppler-utils: the text of a PDF file and its page count / page size line.
bool popplerAvailable();
// With `layout` the columns keep their places (blanks between them).
QString pdfText(const QString &file, bool layout = true);
// The lines of pdftotext's output, blanks at either end trimmed, empty ones left out.
QStringList pdfLines(const QString &file);
QString pdfInfo(const QString &file, const QString &key);

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
