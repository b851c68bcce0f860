#pragma once

#include "platform/report/reportfont.h"

#include <QFont>
#include <QString>
#include <vector>

// The one table that turns the Windows font names of the layouts into
// installed fonts of similar width, so that a text fits the box it was laid
// out for.
//
// The Thai UPC faces ("EucrosiaUPC", "CordiaUPC" and their "New" sisters)
// draw small: a 16 pt UPC text sets about as wide as 11 pt of a Tahoma-class
// face. The TLWG faces are drawn at the common scale (their average advance
// is 0.53-0.56 em, about 1.45 times that of the UPC faces), so the UPC names
// map to a TLWG face at 0.7 of the layout's point size. The Latin sans faces
// ("Microsoft Sans Serif", "Arial", "Tahoma") map to Loma at their own size:
// Loma's digits are 0.556 em wide, as Arial's and Microsoft Sans Serif's are.
// Names not in the table are used as they are when installed, else Loma.
//
// Thai text is shaped by Qt (HarfBuzz) and broken into lines at word
// boundaries with libthai.
class FontMap
{
public:
    struct Entry
    {
        const char *layoutName; // as the layouts write it (compared ignoring case and blanks)
        const char *family; // installed TLWG family
        double scale; // point size factor
    };

    // The table, for documentation and tests.
    static const std::vector<Entry> &entries();
    // The entry for a layout font name; nullptr when the name is not mapped.
    static const Entry *find(const QString &layoutName);
    // The installed font to draw `font` with, at its mapped point size.
    static QFont qfont(const ReportFont &font);
    // The size `font` prints at, in points of the installed face.
    static double printedPoints(const ReportFont &font);
};
