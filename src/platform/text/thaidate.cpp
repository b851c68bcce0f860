/*
 * Converts between date values and Buddhist-era text and works out the first and last days of
 * months. Text is judged in two ways: ThaiDateParts ignores the separators and uses the plain
 * four-year leap rule, while ThaiTextToDate demands slashes, lets QDate decide and shows a message
 * when it refuses.
 */
#include "platform/text/thaidate.h"

#include "platform/messages.h"

namespace {

constexpr int BuddhistEraOffset = 543;

// A whole number written only in digits (no sign, no blanks).
std::optional<int> digitsValue(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Only ASCII digits pass; QChar::isDigit() would let Thai digits through as well.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // The callers pass at most four characters, so toInt() cannot overflow.
    return text.toInt();
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<ThaiDateParts> ThaiDateParts::fromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 10)
        return std::nullopt;
    const auto day = digitsValue(t.mid(0, 2));
    const auto month = digitsValue(t.mid(3, 2));
    const auto year = digitsValue(t.mid(6, 4));
    if (!day || !month || !year)
        return std::nullopt;
    return ThaiDateParts{*day, *month, *year};
}

bool ThaiDateParts::isValid() const
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonthThai(month, year);
}

QString ThaiDateParts::toText() const
{
    return twoDigits(day) + QLatin1Char('/') + twoDigits(month) + QLatin1Char('/') + QString::number(year);
}

QString DateToThaiText(const DateValue &date)
{
    if (!date || !date->isValid())
        return EmptyThaiDate;
    return ThaiDateParts{date->day(), date->month(), date->year() + BuddhistEraOffset}.toText();
}

DateValue ThaiTextToDate(const QString &text)
{
    const QString t = text.trimmed();
    // EmptyThaiDate trims to "/  /", four characters, so an empty date also ends here and shows
    // the message.
    if (t.size() != 10) {
        Messages::info(QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
        return std::nullopt;
    }
    const auto day = digitsValue(t.mid(0, 2));
    const auto month = digitsValue(t.mid(3, 2));
    // Blanks before a short year are accepted: "01/01/ 999" reads as year 999 here, while
    // fromText() refuses it.
    const auto year = digitsValue(t.mid(6, 4).trimmed());
    const bool separators = t.at(2) == QLatin1Char('/') && t.at(5) == QLatin1Char('/');
    if (day && month && year && separators) {
        // QDate follows the Gregorian calendar, as the date values always did.
        const QDate date(*year - BuddhistEraOffset, *month, *day);
        // QDate has no year 0 but accepts negative years as BC. Buddhist year 542 becomes -1,
        // which isValid() lets through, so the lower bound has to refuse it.
        if (date.isValid() && date.year() >= 1)
            return date;
    }
    Messages::info(QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
    return std::nullopt;
}

bool IsValidThaiDate(const QString &text)
{
    const auto p = ThaiDateParts::fromText(text);
    return p && p->isValid();
}

bool IsLeapYearThai(int buddhistYear)
{
    // 2567 gives 2024, a leap year. 2443 gives 1900, leap here but not for QDate, so "29/02/2443"
    // passes IsValidThaiDate() and is refused by ThaiTextToDate().
    return (buddhistYear - BuddhistEraOffset) % 4 == 0;
}

int DaysInMonthThai(int month, int buddhistYear)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYearThai(buddhistYear) ? 29 : 28;
    default:
        return 0;
    }
}

QString LastDayOfMonthText(int month, int buddhistYear)
{
    if (month < 1 || month > 12)
        return QString();
    return ThaiDateParts{DaysInMonthThai(month, buddhistYear), month, buddhistYear}.toText();
}

QString FirstDayOfMonthText(int month, int buddhistYear)
{
    if (month < 1 || month > 12)
        return QString();
    return ThaiDateParts{1, month, buddhistYear}.toText();
}
