#pragma once

#include "platform/report/report.h"
#include "reports/bookinglisting.h"

#include <memory>

class DataSet;

struct BookingLayoutRequest
{
    QString from, to; // Buddhist-era "dd/mm/yyyy"
    bool english = false;
    BookingTotals totals; // the figures the window shows
};

// The booking lines, with the two totals the window shows repeated at the
// foot of every page. US Letter portrait, printed also when empty; the
// column heads are Thai in both languages. The listing stays the caller's.
std::unique_ptr<Report> makeBookingReport(DataSet &listing, const BookingLayoutRequest &request);

QString bookingPeriodLine(const BookingLayoutRequest &request);
