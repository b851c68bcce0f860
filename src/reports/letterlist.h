#pragma once

#include "platform/report/report.h"

#include <memory>

class DataSet;

// The frame the report lists print in: US Letter portrait, the list font,
// one detail band per row of `data`, printed also when empty.
std::unique_ptr<Report> newLetterList(DataSet *data, const QString &title);
// A page footer with the page number (`format`, "%1" for the number) at the
// right, under a rule when `rule`.
Band *addPageNumberFooter(Report &report, const QString &format, bool rule);
