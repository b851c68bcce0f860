/*
 * Fills edit masks character by character and leaves display masks to the money formatter.
 */
#include "platform/report/masks.h"

#include "platform/money/moneyvalue.h"

namespace ReportMasks {

namespace {

bool isSlot(QChar c)
{
    switch (c.unicode()) {
    case '#':
    case '0':
    case '9':
    case 'A':
    case 'a':
    case 'L':
    case 'l':
    case 'C':
    case 'c':
    case '?':
        return true;
    default:
        return false;
    }
}

} // namespace

// With the mask ####-#-######, 12345678901 gives 1234-5-678901 and 12345 gives 1234-5. An empty
// text stays empty if the mask has any slot.
QString applyEditMask(const QString &text, const QString &maskWithOptions)
{
    const QString mask = maskWithOptions.section(QLatin1Char(';'), 0, 0);
    if (mask.isEmpty())
        return text;
    QString out;
    int next = 0;
    qsizetype lastFilled = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar m = mask[i];
        // A backslash at the very end has nothing to escape and prints as itself.
        if (m == QLatin1Char('\\') && i + 1 < mask.size()) {
            out += mask[++i];
        } else if (isSlot(m)) {
            if (next < text.size()) {
                out += text[next];
                lastFilled = out.size();
            }
            // Counts on past the end of the text, so that a value above its size tells, after the
            // loop, that a slot stayed empty.
            ++next;
        } else {
            out += m;
        }
    }
    // A short text stops at its last character: no dangling separators.
    if (next > text.size())
        out.truncate(lastFilled);
    else
        out += text.mid(next);
    return out;
}

QString formatValue(const QVariant &value, const QString &displayMask)
{
    return MoneyValue::format(value, displayMask);
}

} // namespace ReportMasks
