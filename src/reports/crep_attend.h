#pragma once

#include "reports/attendancewindow.h"

// The attendance history by student.
class Trep_attend : public AttendanceWindow
{
public:
    explicit Trep_attend(QWidget *parent = nullptr)
        : AttendanceWindow(AttendanceHistory::Subject::Student, parent)
    {
    }
};
