#pragma once

#include "reports/attendancehistory.h"
#include "reports/historywindow.h"

// The attendance histories, by student or by subject: the attendance
// records of a period with their count, two printed lists and the CSV file.
class AttendanceWindow : public HistoryWindow
{
    Q_OBJECT
public:
    AttendanceWindow(AttendanceHistory::Subject subject, QWidget *parent);
};
