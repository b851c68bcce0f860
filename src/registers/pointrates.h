#pragma once

#include "platform/text/thaidate.h"

#include <QString>
#include <array>
#include <optional>

class SqlConnection;

// The member point rates: the one row of table `point`, the amount of money
// that earns one point for each grade A to E, and the period setting
// (0 all, 1 a date range) with its two Buddhist-era dates. The row is made
// by the installer; the program only updates it.
struct PointRates
{
    std::array<QString, 5> rates; // the box texts of grades A .. E
    int periodType = 0;
    DateValue begin, end;
};

namespace PointRateStore {

// The row as the window shows it; nullopt for an empty table or a failed
// read (the reason shown). A stored date that is no date shows the date
// routine's message and gives no date.
std::optional<PointRates> load(SqlConnection &connection);

// Every row of `point` takes the values. A rate box left empty shows
// "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้", a rate that is no number or a failed
// write "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "; nothing is written then.
bool save(SqlConnection &connection, const PointRates &values);

// The first and last day of the month of `today`, through the Buddhist-era
// month routines, as the date pickers start.
std::pair<DateValue, DateValue> monthOf(const QDate &today);

} // namespace PointRateStore
