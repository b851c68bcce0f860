/*
 * Sets up a history window that deals with attendance records alone. The base class receives the
 * configuration, captions, grid and CSV names, and the constructor then adds the controls from top
 * to bottom. The subject decides the configuration and the wording of the subject choice; the rest
 * is common to both windows.
 */
#include "reports/attendancewindow.h"

#include "platform/text/language.h"

using AttendanceHistory::Subject;

// Caption and CSV name are given twice and the grid function ignores its side, so either side
// yields the attendance version.
AttendanceWindow::AttendanceWindow(Subject subject, QWidget *parent)
    : HistoryWindow({AttendanceHistory::config(subject),
                     {AttendanceHistory::caption, AttendanceHistory::caption},
                     [](History::Side) { return AttendanceHistory::grid(); },
                     {AttendanceHistory::csvFile, AttendanceHistory::csvFile}},
                    parent)
{
    fixSide(History::Side::Attendance);
    if (subject == Subject::Student)
        addSubjectChoice(
            {QStringLiteral("นักเรียน"), QStringLiteral(" Student ")}, History::allSubjects,
            History::oneSubject, {QStringLiteral("นักเรียน  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Student")},
            {QStringLiteral("นักเรียน  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Student Click from table")});
    else
        addSubjectChoice(
            {QStringLiteral("วิชา"), QStringLiteral(" Subject ")}, History::allSubjects, History::oneSubject,
            {QStringLiteral("วิชา  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("subject")},
            {QStringLiteral("วิชา  ( คลิ๊กเลือกจากตาราง )"), QStringLiteral("Subject Click from table")});
    // The entries stand in the same sequence as the orders of the configuration: document number,
    // student name, course name.
    addSortChoice({{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill")},
                   {QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Student name")},
                   {QStringLiteral("ชื่อวิชา"), QStringLiteral("Subject name")}});
    addOfficesAndPeriod(true);
    // The function runs when the report is asked for, so it uses the rows and the request of that
    // moment. The last argument selects the layout: false for report 1, true for report 2.
    addReportButton(QStringLiteral("SpeedButton4"),
                    lang(QStringLiteral("รายงาน 1"), QStringLiteral("&Report 1")),
                    [this] { return AttendanceHistory::makeReport(rows(), request(), false); });
    addReportButton(QStringLiteral("SpeedButton3"),
                    lang(QStringLiteral("รายงาน 2"), QStringLiteral("&Report 2")),
                    [this] { return AttendanceHistory::makeReport(rows(), request(), true); });
    addCsv();
    addCount({QStringLiteral("จำนวนครั้ง"), QStringLiteral("Times")});
    // Comes last, after the controls have been added.
    sideChanged();
}
