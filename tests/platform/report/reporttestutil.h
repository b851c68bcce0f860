#pragma once

#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

#include <QString>
#include <ostream>
#include <QStringList>
#include <QVariantList>
#include <memory>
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

// poppler-utils: the text of a PDF file and its page count / page size line.
bool popplerAvailable();
QString pdfText(const QString &file);
// Thai text as it can be compared with what pdftotext reads back. Qt's PDF
// text layer names the shifted and lowered forms of Thai marks (the glyphs
// the fonts substitute above and below a consonant) by the fonts' legacy
// private-use code points, and SARA AM by its two parts in either order with
// a tone mark; the print itself is right. The key maps those forms back,
// reads SARA AM as SARA AA, sorts the marks of each letter and drops blanks
// (pdftotext puts some between letters and their marks), so the same Thai
// text gives the same key.
QString thaiKey(const QString &text);
QString pdfInfo(const QString &file, const QString &key);

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
