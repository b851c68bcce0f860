/*
 * Formats numbers through display masks made of digit placeholders, a point, commas and literal
 * text. The public functions bring a value to DecimalText, maskOf supplies the parsed mask from a
 * per-thread cache, and render rounds the digits and then walks the mask items in order. Rounding
 * works on decimal digits with halves away from zero.
 */
#include "platform/money/moneyformat.h"

#include <QHash>

#include <cmath>
#include <vector>

namespace {

// A mask read once into what it shows, in order.
struct Mask
{
    enum class Kind
    {
        Literal,
        Digit,
        Point
    };
    struct Item
    {
        Kind kind;
        QString text; // Literal only
    };

    std::vector<Item> items;
    int intPlaces = 0;  // digit placeholders before the point
    int fracPlaces = 0; // and after it
    int minInt = 0;     // integer digits always shown (from the first "0")
    int minFrac = 0;    // fraction digits always shown (up to the last "0")
    bool grouping = false;
};

void appendLiteral(Mask &m, const QString &text)
{
    if (!m.items.empty() && m.items.back().kind == Mask::Kind::Literal)
        m.items.back().text += text;
    else
        m.items.push_back({Mask::Kind::Literal, text});
}

Mask parseMask(const QString &mask)
{
    Mask m;
    bool afterPoint = false;
    int firstIntZero = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted run ends at the same kind of quote, so the other kind can stand inside it;
            // without a closing quote it runs to the end of the mask.
            qsizetype end = mask.indexOf(c, i + 1);
            if (end < 0)
                end = mask.size();
            appendLiteral(m, mask.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++m.fracPlaces;
                if (c == QLatin1Char('0'))
                    m.minFrac = m.fracPlaces;
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = m.intPlaces;
                ++m.intPlaces;
            }
            m.items.push_back({Mask::Kind::Digit, {}});
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            m.items.push_back({Mask::Kind::Point, {}});
        } else if (c == QLatin1Char(',')) {
            // A comma emits nothing where it stands; anywhere in the mask it turns on grouping for
            // the whole integer part.
            m.grouping = true;
        } else {
            appendLiteral(m, QString(c));
        }
    }
    // For "#,##0.00" the first zero is integer placeholder 3 of 4, counted from 0, so minInt is 4
    // - 3 = 1 and 0.5 shows as "0.50".
    m.minInt = firstIntZero < 0 ? 0 : m.intPlaces - firstIntZero;
    return m;
}

// A report formats every row through the same few masks: each is read once
// per thread (a small table, emptied should a program use many).
const Mask &maskOf(const QString &text)
{
    // The returned reference points into this table, so use it before the next maskOf call on the
    // same thread, which may clear or rehash it.
    thread_local QHash<QString, Mask> masks;
    auto it = masks.constFind(text);
    if (it == masks.constEnd()) {
        if (masks.size() >= 64)
            masks.clear();
        it = masks.insert(text, parseMask(text));
    }
    return *it;
}

QString render(const DecimalText &value, const Mask &m)
{
    // Rounding comes before any layout because a carry can add an integer digit: 9.995 with "0.00"
    // becomes "10.00".
    const DecimalText r = value.rounded(m.fracPlaces, RoundingMode::HalfAwayFromZero);
    QString intDigits = r.intDigits;
    if (intDigits.size() < m.minInt)
        intDigits.prepend(QString(m.minInt - intDigits.size(), QLatin1Char('0')));
    QString frac = r.fracDigits;
    // Only zeros beyond the last "0" of the mask go: with "0.0#", 2.50 shows as "2.5" and 2.00 as
    // "2.0".
    while (frac.size() > m.minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);

    const qsizetype n = intDigits.size();
    QString out;
    out.reserve(n + n / 3 + frac.size() + 8);
    // Tested after rounding, so -0.001 with "0.00" shows no sign. The sign precedes everything,
    // leading literals included.
    if (r.negative && !r.isZero())
        out += QLatin1Char('-');
    auto emitDigits = [&](qsizetype from, qsizetype to) {
        // from is negative where a placeholder has no digit; to is then at most 0 and nothing is
        // written.
        for (qsizetype p = qMax<qsizetype>(from, 0); p < to; ++p) {
            out += intDigits.at(p);
            const qsizetype left = n - 1 - p;
            if (m.grouping && left > 0 && left % 3 == 0)
                out += QLatin1Char(',');
        }
    };

    // Placeholder j of k integer placeholders shows the digit k - j places
    // from the right; the first one also shows every digit beyond them.
    const qsizetype k = m.intPlaces;
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    for (const Mask::Item &item : m.items) {
        switch (item.kind) {
        case Mask::Kind::Literal:
            out += item.text;
            break;
        case Mask::Kind::Point:
            // Without integer placeholders the digits come out here, so 12.5 with ".00" gives
            // "12.50".
            if (k == 0)
                emitDigits(0, n);
            afterPoint = true;
            // A fraction trimmed to nothing takes its point along: 12 with "0.##" is "12".
            if (!frac.isEmpty())
                out += QLatin1Char('.');
            break;
        case Mask::Kind::Digit:
            if (afterPoint) {
                if (fracIndex < frac.size())
                    out += frac.at(fracIndex);
                ++fracIndex;
            } else {
                // With 1234567 and four placeholders, n - k is 3: the first writes digits 0 to 3
                // as "1,234,", the others one digit each, giving "1,234,567".
                const qsizetype at = n - k + intIndex;
                emitDigits(intIndex == 0 ? 0 : at, at + 1);
                ++intIndex;
            }
            break;
        }
    }
    return out;
}

} // namespace

namespace MoneyFormat {

QString format(const DecimalText &value, const QString &mask)
{
    // Without a mask nothing is rounded; only trailing fraction zeros are dropped.
    if (mask.isEmpty())
        return value.toPlainText();
    return render(value, maskOf(mask));
}

QString format(double value, const QString &mask)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // The dereference relies on the two checks above, as fromDouble gives nullopt only for NaN and
    // infinities.
    return format(*DecimalText::fromDouble(value), mask);
}

QString format(const Money &value, const QString &mask)
{
    return format(value.toDecimal(), mask);
}

double roundedByFormat(double value, int places)
{
    const auto d = DecimalText::fromDouble(value);
    if (!d)
        return value;
    // Rounds the decimal digits and reads the text back, so 1.005 to two places gives 1.01
    // although the binary value lies slightly below the half.
    return d->rounded(places, RoundingMode::HalfAwayFromZero).toPlainText().toDouble();
}

} // namespace MoneyFormat
