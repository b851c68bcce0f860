/*
 * Works out due dates and warranty end dates from short term texts such as "30 ว." or "3 M.". Two
 * fixed tables give each term a kind and a number; DueDateFromTerm and TermEndDate look the text
 * up with findTerm and branch on the kind. Day terms are added to a converted date value, while
 * month and year terms are worked out on the day, month and year parts. Dates come in and go out
 * as Thai date texts.
 */
#include "core/creditterm.h"

#include <array>
#include <optional>

namespace {

enum class TermKind
{
    Cash,
    Days,
    Months,
    Years
};

struct Term
{
    const char *thai;
    const char *english; // nullptr: a warranty term, Thai only
    TermKind kind;
    int n;
};

// The row order is the order of the list that creditTermTexts returns. "0 ด." differs from cash:
// it moves the date to the end of its own month, while cash leaves it alone.
constexpr std::array<Term, 16> CreditTerms = {{
    {"สด", "Cash", TermKind::Cash, 0},
    {"3 ว.", "3 D.", TermKind::Days, 3},
    {"7 ว.", "7 D.", TermKind::Days, 7},
    {"15 ว.", "15 D.", TermKind::Days, 15},
    {"30 ว.", "30 D.", TermKind::Days, 30},
    {"45 ว.", "45 D.", TermKind::Days, 45},
    {"60 ว.", "60 D.", TermKind::Days, 60},
    {"90 ว.", "90 D.", TermKind::Days, 90},
    {"120 ว.", "120 D.", TermKind::Days, 120},
    {"0 ด.", "0 M.", TermKind::Months, 0},
    {"1 ด.", "1 M.", TermKind::Months, 1},
    {"2 ด.", "2 M.", TermKind::Months, 2},
    {"3 ด.", "3 M.", TermKind::Months, 3},
    {"4 ด.", "4 M.", TermKind::Months, 4},
    {"5 ด.", "5 M.", TermKind::Months, 5},
    {"6 ด.", "6 M.", TermKind::Months, 6},
}};

// Kept apart from the credit terms because the two lists differ: "1 ป." is found only here, so
// DueDateFromTerm treats it as unknown and keeps the date.
constexpr std::array<Term, 18> WarrantyTerms = {{
    {"3 ว.", nullptr, TermKind::Days, 3},
    {"7 ว.", nullptr, TermKind::Days, 7},
    {"15 ว.", nullptr, TermKind::Days, 15},
    {"30 ว.", nullptr, TermKind::Days, 30},
    {"45 ว.", nullptr, TermKind::Days, 45},
    {"60 ว.", nullptr, TermKind::Days, 60},
    {"90 ว.", nullptr, TermKind::Days, 90},
    {"120 ว.", nullptr, TermKind::Days, 120},
    {"180 ว.", nullptr, TermKind::Days, 180},
    {"1 ด.", nullptr, TermKind::Months, 1},
    {"2 ด.", nullptr, TermKind::Months, 2},
    {"3 ด.", nullptr, TermKind::Months, 3},
    {"4 ด.", nullptr, TermKind::Months, 4},
    {"5 ด.", nullptr, TermKind::Months, 5},
    {"6 ด.", nullptr, TermKind::Months, 6},
    {"1 ป.", nullptr, TermKind::Years, 1},
    {"2 ป.", nullptr, TermKind::Years, 2},
    {"3 ป.", nullptr, TermKind::Years, 3},
}};

// A template because the two tables differ in length. The match is exact, so "30 ว." with a blank
// after it is not found. The null test on the English text must come before the comparison, as
// warranty rows have none.
template <std::size_t N> std::optional<Term> findTerm(const std::array<Term, N> &terms, const QString &text)
{
    for (const Term &t : terms)
        if (text == QString::fromUtf8(t.thai) || (t.english && text == QLatin1String(t.english)))
            return t;
    return std::nullopt;
}

// Only blanks and separators: the empty date or no text at all.
bool isBlankDate(const QString &text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/'))
            return false;
    return true;
}

QString addDays(const QString &dateText, int days)
{
    const DateValue date = ThaiTextToDate(dateText);
    return date ? DateToThaiText(date->addDays(days)) : EmptyThaiDate;
}

// The month `n` months after `date`'s month, with the year carried.
ThaiDateParts monthsOn(const ThaiDateParts &date, int n)
{
    // The day is carried over unchanged and may not exist in the new month, so callers set it
    // before making a text. Month 11 plus 3 is 14, which becomes month 2 of the next year.
    ThaiDateParts out = date;
    out.month += n;
    while (out.month > 12) {
        out.month -= 12;
        ++out.year;
    }
    return out;
}

} // namespace

QStringList creditTermTexts(bool english)
{
    QStringList out;
    // Every row of this table has an English text; a new row needs one too, or the English list
    // gets an empty entry.
    for (const Term &t : CreditTerms)
        out << (english ? QString::fromLatin1(t.english) : QString::fromUtf8(t.thai));
    return out;
}

QStringList warrantyTermTexts()
{
    QStringList out;
    for (const Term &t : WarrantyTerms)
        out << QString::fromUtf8(t.thai);
    return out;
}

QString AddMonthsMonthEnd(int n, const ThaiDateParts &date)
{
    if (!date.isValid() || n < 0)
        return EmptyThaiDate;
    ThaiDateParts end = monthsOn(date, n);
    end.day = DaysInMonthThai(end.month, end.year);
    return end.toText();
}

QString AddMonthsForTerm(int n, const ThaiDateParts &date)
{
    if (!date.isValid() || n < 0)
        return EmptyThaiDate;
    ThaiDateParts end = monthsOn(date, n);
    const int days = DaysInMonthThai(end.month, end.year);
    // The last covered day lies in the month before, possibly in the year before: 01/12/2566 plus
    // 1 reaches month 1 of 2567, steps back to month 0 and becomes 31/12/2566.
    if (date.day == 1) {
        end.month -= 1;
        if (end.month == 0) {
            end.month = 12;
            --end.year;
        }
        end.day = DaysInMonthThai(end.month, end.year);
    } else if (date.day <= 27) {
        // No check against the month's length is needed: the result is at most 26, and the
        // shortest month has 28 days.
        end.day = date.day - 1;
    } else if (date.day == 28) {
        // 28/01/2567 plus 1 gives 29/02/2567, as that February has 29 days.
        end.day = days;
    } else {
        end.day = qMin(date.day, days);
    }
    return end.toText();
}

QString AddYearsForTerm(int n, const ThaiDateParts &date)
{
    if (!date.isValid() || n < 0)
        return EmptyThaiDate;
    // One year from 01/01/2567 ends on 31/12/2567, hence the year less one.
    if (date.day == 1 && date.month == 1)
        return ThaiDateParts{31, 12, date.year + n - 1}.toText();
    ThaiDateParts end = date;
    end.year += n;
    // The leap test uses the new year, not the old: 29/02/2567 plus 1 gives 28/02/2568.
    if (end.month == 2 && end.day == 29 && !IsLeapYearThai(end.year))
        end.day = 28;
    return end.toText();
}

QString DueDateFromTerm(const QString &dateText, const QString &term)
{
    // Tested before anything is parsed, so an empty date box does not lead to a message about an
    // unreadable date.
    if (isBlankDate(dateText))
        return dateText;
    const auto t = findTerm(CreditTerms, term);
    if (!t || t->kind == TermKind::Cash)
        return dateText;
    if (t->kind == TermKind::Days)
        return addDays(dateText, t->n);
    const auto parts = ThaiDateParts::fromText(dateText);
    return parts ? AddMonthsMonthEnd(t->n, *parts) : EmptyThaiDate;
}

QString TermEndDate(const QString &startText, const QString &term)
{
    const auto t = findTerm(WarrantyTerms, term);
    if (!t || isBlankDate(startText))
        return startText;
    // The start day is the first covered day: "7 ว." from 01/01/2567 ends on 07/01/2567, while the
    // same credit term falls due on 08/01/2567.
    if (t->kind == TermKind::Days)
        return addDays(startText, t->n - 1);
    const auto parts = ThaiDateParts::fromText(startText);
    if (!parts)
        return EmptyThaiDate;
    // Only months and years get this far: day terms have returned above and the warranty table has
    // no cash row.
    return t->kind == TermKind::Months ? AddMonthsForTerm(t->n, *parts) : AddYearsForTerm(t->n, *parts);
}
