#pragma once

#include "platform/report/preparedreport.h"
#include "platform/report/reportfont.h"
#include "platform/report/textlayouter.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <vector>

class DataSet;

// What a printable sees while its band is being printed: the state of the
// preparation (page, running detail number, print time, the report's data
// set), the font in force, and the helpers that turn a text into page
// elements. Printables write their elements in band coordinates (mm from the
// band's top left corner); the engine moves them onto the page.
class PrintContext
{
public:
    explicit PrintContext(PreparedReport &target);

    int pageNumber = 0;
    // Detail bands printed so far, the one being printed included.
    int detailNumber = 0;
    QDateTime printTime;
    DataSet *dataSet = nullptr;
    // Font of printables that set none: their band's, else the report's.
    ReportFont inheritedFont;

    ReportFont effectiveFont(const ReportFont &font) const { return font.isNull() ? inheritedFont : font; }
    quint16 fontIndex(const ReportFont &font);
    TextLayouter &layouter() { return mLayouter; }

    struct TextStyle
    {
        ReportFont font;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
        QColor color = Qt::black;
        QColor background; // invalid or transparent: none
        bool wordWrap = false;
        bool growDown = false;
        quint8 flags = 0;
    };
    // Adds `text` in `box`. A single line with no wrapping is one element in
    // the box. Otherwise the text is broken into lines, one element each.
    // With `growDown` the box grows to hold every line; any other box keeps
    // its size and the text is fitted into it (see TextFit): made smaller,
    // or cut at a word boundary. Returns the box's height as printed.
    double addText(std::vector<PageElement> &out, const QRectF &box, const QString &text, const TextStyle &style);

private:
    PreparedReport &mTarget;
    QHash<ReportFont, quint16> mFontIndex;
    int mLastIndex = -1; // the font asked for last
    TextLayouter mLayouter;
};
