#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>

class DataSet;

// The sign-in sheet of a course: the students registered for it in a
// period with their phones and five boxes to sign at each meeting. The
// registrations and sales of the history by product, with the product code
// as the subject; the phone and the teacher text come with each row.
namespace AttendanceSheet {

// The request side is always sale.
const History::Config &config();

// The products by code or name; "กลับ ใช้งาน" takes the code.
extern const History::SearchList search;

// "วิชา " + course name + "  อาจารย์ " + its teacher text, of the current row.
QString title(const DataSet &rows);

std::unique_ptr<Report> makeReport(DataSet &rows, const QString &title, bool english);

} // namespace AttendanceSheet
