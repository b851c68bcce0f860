#pragma once

#include "reports/attendancewindow.h"

// The attendance history by subject (course).
class Trep_attend_subject : public AttendanceWindow
{
public:
    explicit Trep_attend_subject(QWidget *parent = nullptr)
        : AttendanceWindow(AttendanceHistory::Subject::Course, parent)
    {
    }
};
