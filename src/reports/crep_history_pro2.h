#pragma once

#include "reports/historywindow.h"

// The sign-in sheet of a course: the registrations and sales of a period
// for one course (by its code), printed with the students' phones and boxes
// to sign. The title names the course of the current row: the first after a
// run, or the row last clicked.
class Trep_history_pro2 : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_pro2(QWidget *parent = nullptr);

protected:
    bool runQuery(QString &error) override;

private:
    QString mTitle;
};
