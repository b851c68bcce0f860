/*
 * Builds a font's readable text from its family, size and style flags, in a fixed order.
 */
#include "platform/report/reportfont.h"

QString ReportFont::toString() const
{
    QString s = family + QLatin1Char(' ') + QString::number(size);
    if (bold())
        s += QStringLiteral(" bold");
    if (italic())
        s += QStringLiteral(" italic");
    if (underline())
        s += QStringLiteral(" underline");
    return s;
}
