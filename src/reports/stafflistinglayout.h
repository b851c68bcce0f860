#pragma once

#include "platform/report/report.h"
#include "reports/stafflisting.h"

#include <memory>

class DataSet;

struct StaffListingPrint
{
    bool english = false;
    QString haveVat; // which totals the summary prints
    StaffListingTotals totals;
};

// The teacher income listing's layout: Letter landscape, one row per line.
std::unique_ptr<Report> makeTeacherIncomeReport(DataSet &rows, const StaffListingPrint &print);
// The staff sales layouts: 1 portrait by line, 2 portrait by document, 3
// landscape by line, 4 landscape by document. Every one ends with the totals
// the window shows, its grand total the window's.
std::unique_ptr<Report> makeStaffSalesReport(int number, DataSet &rows, const StaffListingPrint &print);
