#include "platform/money/decimaltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hasNonZero(QStringView digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return true;
    return false;
}

QString withoutLeadingZeros(const QString &digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

// Digits `all` with the decimal point `pointAt` digits from the left (may be
// negative or beyond the end).
DecimalText split(bool negative, const QString &all, qsizetype pointAt)
{
    DecimalText d;
    d.negative = negative;
    if (pointAt <= 0) {
        d.fracDigits = QString(-pointAt, QLatin1Char('0')) + all;
    } else if (pointAt >= all.size()) {
        d.intDigits = all + QString(pointAt - all.size(), QLatin1Char('0'));
    } else {
        d.intDigits = all.left(pointAt);
        d.fracDigits = all.mid(pointAt);
    }
    d.intDigits = withoutLeadingZeros(d.intDigits);
    if (d.isZero())
        d.negative = false;
    return d;
}

} // namespace

std::optional<DecimalText> DecimalText::parse(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        negative = t.at(i++) == QLatin1Char('-');
    QString intPart, fracPart;
    while (i < t.size() && isDigit(t.at(i)))
        intPart += t.at(i++);
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && isDigit(t.at(i)))
            fracPart += t.at(i++);
    }
    if (intPart.isEmpty() && fracPart.isEmpty())
        return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            expNegative = t.at(i++) == QLatin1Char('-');
        const qsizetype start = i;
        while (i < t.size() && isDigit(t.at(i))) {
            exponent = exponent * 10 + t.at(i++).digitValue();
            // Beyond any double's range; refuse rather than build huge texts.
            if (exponent > 400)
                return std::nullopt;
        }
        if (i == start)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != t.size())
        return std::nullopt;
    return split(negative, intPart + fracPart, intPart.size() + exponent);
}

namespace {

// The 15 significant digits of a finite non-negative double, correctly
// rounded, and the exponent of the first, without going through a bignum
// where the shortest text that reads back as the double settles them: a
// double whose shortest text has at most 15 digits rounds to exactly those;
// one of 17 digits, or of 16 not ending in 5, cannot lie halfway between two
// 15-digit numbers, so any correct rounding gives the digits. Only a double
// that may be such a halfway case is left to the caller (false), and so are
// subnormal doubles, whose shortest texts are shorter than their precision.
bool fastDigits(double magnitude, char (&digits)[15], int &exponent)
{
    if (magnitude != 0 && !std::isnormal(magnitude))
        return false;
    char text[32];
    auto parse = [&](const char *end) {
        int n = 0;
        const char *p = text;
        for (; p < end && *p != 'e'; ++p)
            if (*p != '.' && n < 15)
                digits[n++] = *p;
        for (; n < 15; ++n)
            digits[n] = '0';
        std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    };
    const auto shortest = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    const char *e = std::find(text, shortest.ptr, 'e');
    const auto significant = (e - text) - (e - text > 1 ? 1 : 0);
    if (significant <= 15) {
        parse(shortest.ptr);
        return true;
    }
    if (significant == 16 && e[-1] == '5')
        return false;
    parse(std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr);
    return true;
}

} // namespace

std::optional<DecimalText> DecimalText::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char digits[15];
    int power = 0;
    if (fastDigits(std::fabs(value), digits, power))
        return split(value < 0, QString::fromLatin1(digits, 15), 1 + power);
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded.
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const QString mantissa = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = e.mid(ePos + 1).toInt();
    return split(value < 0, mantissa, 1 + exponent);
}

DecimalText DecimalText::fromScaled(qint64 units, int places)
{
    // Through unsigned so that the most negative value has a magnitude.
    const quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    QString all = QString::number(magnitude);
    if (all.size() <= places)
        all = QString(places - all.size() + 1, QLatin1Char('0')) + all;
    return split(units < 0, all, all.size() - places);
}

DecimalText DecimalText::rounded(int places, RoundingMode mode) const
{
    DecimalText d = *this;
    if (d.fracDigits.size() <= places) {
        d.fracDigits += QString(places - d.fracDigits.size(), QLatin1Char('0'));
        return d;
    }
    const QChar first = fracDigits.at(places);
    const bool restNonZero = hasNonZero(QStringView(fracDigits).mid(places + 1));
    QString kept = intDigits + fracDigits.left(places);
    bool up =
        first > QLatin1Char('5') || (first == QLatin1Char('5') && mode == RoundingMode::HalfAwayFromZero);
    if (first == QLatin1Char('5') && mode == RoundingMode::HalfEven) {
        const bool lastOdd = !kept.isEmpty() && kept.back().digitValue() % 2 == 1;
        up = restNonZero || lastOdd;
    }
    if (up) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9'))
            kept[i--] = QLatin1Char('0');
        if (i >= 0)
            kept[i] = QChar(kept.at(i).unicode() + 1);
        else
            kept.prepend(QLatin1Char('1'));
    }
    return split(negative, kept, kept.size() - places);
}

std::optional<qint64> DecimalText::toScaled(int places, RoundingMode mode) const
{
    const DecimalText r = rounded(places, mode);
    const QString all = withoutLeadingZeros(r.intDigits + r.fracDigits);
    if (all.size() > 19)
        return std::nullopt;
    bool ok = false;
    const quint64 magnitude = all.isEmpty() ? 0 : all.toULongLong(&ok);
    if (!all.isEmpty() && !ok)
        return std::nullopt;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (r.negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return r.negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

bool DecimalText::isZero() const
{
    return !hasNonZero(intDigits) && !hasNonZero(fracDigits);
}

QString DecimalText::toPlainText() const
{
    QString frac = fracDigits;
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = negative ? QStringLiteral("-") : QString();
    out += intDigits.isEmpty() ? QStringLiteral("0") : intDigits;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    return out;
}
