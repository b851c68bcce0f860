/*
 * Puts zeros before short texts: as many as the width lacks, or exactly one for times.
 */
#include "core/padding.h"

QString ZeroPadLeft(const QString &text, int width)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() >= width)
        return t;
    return QString(width - t.size(), QLatin1Char('0')) + t;
}

QString PadTimeText(const QString &time)
{
    return time.size() == 8 ? time : QLatin1Char('0') + time;
}
