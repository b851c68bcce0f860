#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// The partial registrations listed, one line per document, and after the
// last the sums of tax, document total, paid and owed that the engine adds
// up while it prints the rows. US Letter portrait, printed also when empty.
// The listing stays the caller's and must outlive the report.
std::unique_ptr<Report> makePartialRegReport(DataSet &listing, bool english);
