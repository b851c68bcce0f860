/*
 * Puts money amounts into Thai or English words by way of a fixed twelve-character text. The
 * BahtText functions bring a text or a Money value to a DecimalText, amountDigits rounds and pads
 * it, and thaiWords or englishWords cut the result into millions, thousands, units and satang by
 * position. The group functions word each piece and joinParts sets the blanks between them.
 * Nothing is kept between calls, and an amount that cannot be worded comes back as an empty text.
 */
#include "core/bahttext.h"

#include "platform/money/decimaltext.h"
#include "platform/money/moneyformat.h"

#include <array>
#include <optional>

namespace {

// Indexed by the digit itself. The entry for 0 is empty, so a zero digit adds nothing to the
// words.
const std::array<const char *, 10> ThaiDigit = {"",   "หนึ่ง", "สอง", "สาม", "สี่",
                                                "ห้า", "หก",  "เจ็ด", "แปด", "เก้า"};
const std::array<const char *, 10> EnglishDigit = {"",     "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};
// Indexed by the number less 10: 13 is entry 3.
const std::array<const char *, 10> EnglishTeen = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. Entries 0 and 1 are empty because englishUpTo99 deals with numbers
// below 20 before it looks here.
const std::array<const char *, 10> EnglishTens = {"",      "",      "twenty",  "thirty", "forty",
                                                  "fifty", "sixty", "seventy", "eighty", "ninety"};

// The Thai literals are UTF-8, so they have to be decoded as such; fromLatin1, used for the
// English words, would garble them.
QString thai(const char *s)
{
    return QString::fromUtf8(s);
}

// Words of 1-99 (0 gives the empty text).
QString thaiUpTo99(int n)
{
    const int tens = n / 10, unit = n % 10;
    if (tens == 0)
        return thai(ThaiDigit[unit]);
    // Thai has its own forms here: a single ten takes no digit word, two tens take "ยี่", and a 1
    // after the tens is "เอ็ด". So 11 gives "สิบเอ็ด", 21 gives "ยี่สิบเอ็ด" and 20 gives
    // "ยี่สิบ".
    QString out = tens == 1 ? QString() : tens == 2 ? thai("ยี่") : thai(ThaiDigit[tens]);
    out += thai("สิบ");
    out += unit == 1 ? thai("เอ็ด") : thai(ThaiDigit[unit]);
    return out;
}

QString englishUpTo99(int n)
{
    if (n < 10)
        return QString::fromLatin1(EnglishDigit[n]);
    if (n < 20)
        return QString::fromLatin1(EnglishTeen[n - 10]);
    QString out = QString::fromLatin1(EnglishTens[n / 10]);
    // The hyphen goes in only with a unit after it: 45 gives "forty-five", 40 just "forty".
    if (n % 10 != 0)
        out += QLatin1Char('-') + QString::fromLatin1(EnglishDigit[n % 10]);
    return out;
}

// The digits of a group, "0" in front up to `width`; nullopt when the text
// holds anything but digits or is longer.
std::optional<QString> groupDigits(const QString &text, int width)
{
    // With width 3, " 5 " becomes "005" and "1234" is refused. The padding lets callers take
    // digits by fixed position. Only ASCII digits pass, so Thai numerals are refused as well.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > width)
        return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return QString(width - t.size(), QLatin1Char('0')) + t;
}

// One three-digit group: hundreds digit + hundred word, then the last two
// digits (a single digit word below 10).
QString groupWords(const QString &text, bool english)
{
    const auto g = groupDigits(text, 3);
    if (!g)
        return QString();
    // "101" splits into 1 and 1 and ends in the plain digit word, while "111" splits into 1 and 11
    // and takes the tens rules.
    const int hundreds = g->at(0).digitValue();
    const int rest = g->mid(1).toInt();
    QString out;
    if (hundreds != 0)
        out = english ? QString::fromLatin1(EnglishDigit[hundreds]) + QStringLiteral(" hundred ")
                      : thai(ThaiDigit[hundreds]) + thai("ร้อย");
    if (rest < 10)
        out += english ? QString::fromLatin1(EnglishDigit[rest]) : thai(ThaiDigit[rest]);
    else
        out += english ? englishUpTo99(rest) : thaiUpTo99(rest);
    return out;
}

QString fractionWords(const QString &text, bool english)
{
    // The text is read as a whole number of satang, so "5" is five satang, not fifty. A text that
    // is no group of digits counts as 0 and gives no words.
    const auto d = groupDigits(text, 2);
    const int n = d ? d->toInt() : 0;
    if (n == 0)
        return QString();
    return english ? englishUpTo99(n) + QStringLiteral(" Stang ") : thaiUpTo99(n) + thai("สตางค์ ");
}

// The amount rounded to the satang as "000000000.00"; nullopt when there is
// no number or the amount needs more than nine integer digits.
std::optional<QString> amountDigits(const std::optional<DecimalText> &d)
{
    if (!d)
        return std::nullopt;
    const QString text = MoneyFormat::format(*d, QStringLiteral("000000000.00"));
    // This test has to come before the length test: the minus sign makes the text longer than
    // twelve characters, and the amount would be refused instead of giving the zero words.
    if (text.startsWith(QLatin1Char('-')))
        return QStringLiteral("000000000.00");
    // Nine digits, the point and two decimals make twelve. The length is taken after rounding, so
    // 999999999.995 has become 1000000000.00, with thirteen characters, and is refused.
    if (text.size() != 12)
        return std::nullopt;
    return text;
}

// Millions part, thousands part and baht part joined with one blank before
// each of the last two (before the thousands only when there is one).
QString joinParts(const QString &millions, const QString &thousands, const QString &baht)
{
    // The blank before the baht part is added even when nothing precedes it, so 500.00 starts with
    // a blank.
    QString out = millions;
    if (!thousands.isEmpty())
        out += QLatin1Char(' ') + thousands;
    return out + QLatin1Char(' ') + baht;
}

} // namespace

QString HundredsTextThai(const QString &digits)
{
    return groupWords(digits, false);
}

QString MillionsTextThai(const QString &digits)
{
    return groupWords(digits, false);
}

// Thai names each place in this group separately, so groupWords cannot be used. Zero digits are
// skipped together with their unit: "250" gives "สองแสนห้าหมื่น".
QString ThousandsTextThai(const QString &digits)
{
    const auto g = groupDigits(digits, 3);
    if (!g)
        return QString();
    const char *units[] = {"แสน", "หมื่น", "พัน"};
    QString out;
    for (int i = 0; i < 3; ++i) {
        const int d = g->at(i).digitValue();
        if (d != 0)
            out += thai(ThaiDigit[d]) + thai(units[i]);
    }
    return out;
}

QString SatangTextThai(const QString &digits)
{
    return fractionWords(digits, false);
}

QString HundredsTextEnglish(const QString &digits)
{
    return groupWords(digits, true);
}

// English reads the thousands as an ordinary number up to 999, so the common group rule serves;
// englishWords adds the word "thousand".
QString ThousandsTextEnglish(const QString &digits)
{
    return groupWords(digits, true);
}

QString MillionsTextEnglish(const QString &digits)
{
    return groupWords(digits, true);
}

QString CentsTextEnglish(const QString &digits)
{
    return fractionWords(digits, true);
}

namespace {

// The words of an amount; the empty text when there is none or it is too large.
QString thaiWords(const std::optional<DecimalText> &amount)
{
    const auto text = amountDigits(amount);
    if (!text)
        return QString();
    // Position 9 holds the decimal point, so the satang start at 10.
    const QString m = text->mid(0, 3), t = text->mid(3, 3), u = text->mid(6, 3), s = text->mid(10, 2);
    // The whole text is compared, satang included, so 0.25 does not count as zero. Returning here
    // also bypasses joinParts, so the Thai zero has no leading blank, unlike the English one.
    if (*text == QLatin1String("000000000.00"))
        return thai("ศูนย์บาทถ้วน");
    // Each group is tested first, since its unit word would otherwise stand alone for a group of
    // "000".
    const QString millions = m.toInt() > 0 ? MillionsTextThai(m) + thai("ล้าน") : QString();
    const QString thousands = t.toInt() > 0 ? ThousandsTextThai(t) : QString();
    QString baht = (u.toInt() > 0 ? HundredsTextThai(u) : QString()) + thai("บาท");
    // 1500.25 gives " หนึ่งพัน ห้าร้อยบาท ยี่สิบห้าสตางค์ "; without satang the closing word takes
    // their place.
    baht += s.toInt() == 0 ? thai("ถ้วน") : QLatin1Char(' ') + SatangTextThai(s);
    return joinParts(millions, thousands, baht);
}

QString englishWords(const std::optional<DecimalText> &amount)
{
    const auto text = amountDigits(amount);
    if (!text)
        return QString();
    const QString m = text->mid(0, 3), t = text->mid(3, 3), u = text->mid(6, 3), s = text->mid(10, 2);
    const QString millions = m.toInt() > 0 ? MillionsTextEnglish(m) + QStringLiteral(" million ") : QString();
    const QString thousands =
        t.toInt() > 0 ? ThousandsTextEnglish(t) + QStringLiteral(" thousand ") : QString();
    // The currency word stays even when the last group is zero. 5.25 gives " five Baht and
    // twenty-five Stang ".
    QString baht = u.toInt() > 0 ? HundredsTextEnglish(u) + QStringLiteral(" Baht") : QStringLiteral("Baht");
    baht += s.toInt() == 0 ? QStringLiteral(" Only ") : QStringLiteral(" and ") + CentsTextEnglish(s);
    return joinParts(millions, thousands, baht);
}

} // namespace

QString BahtTextThai(const QString &amount)
{
    return thaiWords(DecimalText::parse(amount));
}

QString BahtTextEnglish(const QString &amount)
{
    return englishWords(DecimalText::parse(amount));
}

// A Money value needs no parsing, but from here on it takes the same path as a text, so equal
// amounts get equal words.
QString BahtTextThai(const Money &amount)
{
    return thaiWords(amount.toDecimal());
}

QString BahtTextEnglish(const Money &amount)
{
    return englishWords(amount.toDecimal());
}
