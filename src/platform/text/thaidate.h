#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates are kept and shown as Buddhist-era text "dd/mm/yyyy" (Gregorian year
// + 543). A date value is a QDate; "no date" (the old date value 0, shown as
// the empty date "  /  /    ") is std::nullopt.
using DateValue = std::optional<QDate>;

// The text of "no date": two blanks, "/", two blanks, "/", four blanks.
inline const QString EmptyThaiDate = QStringLiteral("  /  /    ");

// Day, month and Buddhist year read from the fixed places of a date text
// (characters 1-2, 4-5 and 7-10); the separators are not looked at.
struct ThaiDateParts
{
    int day = 0;
    int month = 0;
    int year = 0; // Buddhist era

    // nullopt unless the trimmed text is 10 characters long and the three
    // parts are whole numbers written in digits.
    static std::optional<ThaiDateParts> fromText(const QString &text);
    // Month 1 to 12 and day 1 to the month's days (Buddhist leap rule).
    bool isValid() const;
    // Two-digit day and month, the year as a number: "29/02/2567".
    QString toText() const;
};

// "dd/mm/yyyy" in the Buddhist era; no date gives EmptyThaiDate.
QString DateToThaiText(const DateValue &date);
// The date of a text. A text that is not 10 characters long shows
// "ข้อมูล วัน เดือน ปี  ไม่ครบ", one that is no date of the calendar shows
// "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"; both answer no date.
DateValue ThaiTextToDate(const QString &text);
// True when the text is a possible date: month 1 to 12 and day 1 to the
// month's days, February by the Buddhist leap rule. A part that is not a
// number, or day "00", is no date. Silent.
bool IsValidThaiDate(const QString &text);

// The text routines' leap rule: (year - 543) divisible by 4, no century
// exception.
bool IsLeapYearThai(int buddhistYear);
// 28 to 31 days; 0 for a month outside 1 to 12.
int DaysInMonthThai(int month, int buddhistYear);
// "dd/mm/yyyy" of the month's last day, the year as given; empty for a month
// outside 1 to 12.
QString LastDayOfMonthText(int month, int buddhistYear);
// "01/" + two-digit month + "/" + year; empty for a month outside 1 to 12.
QString FirstDayOfMonthText(int month, int buddhistYear);
