#pragma once

#include "platform/report/report.h"
#include "reports/historyreport.h"

#include <memory>

class DataSet;

// The attendance histories: the attendance records (quotation tables, kinds
// 7 and 8 alike) of a period, for every student and subject or for one
// student (by name) or one subject (course name). They count the lines.
namespace AttendanceHistory {

enum class Subject
{
    Student,
    Course
};

// The request side is always attendance; its orders are document number,
// student name and course name.
const History::Config &config(Subject subject);
extern const History::Text caption, csvFile;
// The grid; only the student heading has an English text.
std::vector<History::GridColumn> grid();

// "รายงาน 1" (document and date centred) and "รายงาน 2" (more room for the
// course and the reference).
std::unique_ptr<Report> makeReport(DataSet &rows, const History::Request &request, bool second);

} // namespace AttendanceHistory
