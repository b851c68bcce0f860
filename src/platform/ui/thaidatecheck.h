#pragma once

#include "platform/text/thaidate.h"

#include <QString>

// Reading a typed Buddhist-era date "dd/mm/yyyy" for the date boxes. Holds
// no widget, so it moves with the Thai date routines it builds on.
namespace ThaiDateCheck {

enum class Verdict
{
    Valid,
    Blank,      // nothing typed: the empty date "  /  /    "
    Incomplete, // not 10 characters long
    Wrong,      // a part is no number, or no day of the calendar
};

struct Reading
{
    Verdict verdict = Verdict::Blank;
    DateValue date; // set only when valid
};

// A date passes when its parts make a possible date by the Thai date
// routines (day, month and the Buddhist leap rule) and the Gregorian
// calendar, which the date values follow, holds that day too.
Reading read(const QString &text);

// What the user is told: "ข้อมูล วัน เดือน ปี  ไม่ครบ" for a blank or
// incomplete date, "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที" for a wrong one,
// in English when `english`; empty for a valid date.
QString message(Verdict verdict, bool english);

} // namespace ThaiDateCheck
