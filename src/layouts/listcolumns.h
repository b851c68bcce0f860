#pragma once

#include "platform/report/report.h"

#include <QString>

class DataSet;

// The columns of a printed list: a field of the list's data set at a place
// of the row, with its alignment and display mask.
namespace ListColumns {

inline const ReportFont titleFont{QStringLiteral("EucrosiaUPC"), 18, ReportFont::Bold};
inline const ReportFont rowFont{QStringLiteral("EucrosiaUPC"), 12};
inline const QString amountMask = QStringLiteral("###,###,##0.00");
constexpr double rowHeight = 6;

struct Column
{
    const char *field;
    double left, width;
    Qt::Alignment align = Qt::AlignLeft;
    QString mask;

    QRectF cell(double top = 0) const { return {left, top, width, rowHeight}; }
};

// One field per column on `band`, from the current record of `data`.
template <size_t N> void addFields(Band *band, DataSet *data, const Column (&columns)[N])
{
    for (const Column &c : columns)
        band->addField(c.cell(), data, QString::fromLatin1(c.field), rowFont, c.align, c.mask);
}

} // namespace ListColumns
