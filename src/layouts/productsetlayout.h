#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

class DataSet;

// The set report: one set's code and name under the title, then one line
// per item (code, name, quantity, unit price, unit, amount, group, stock
// flag). A4 portrait. The items stay the caller's and must outlive the
// report.
std::unique_ptr<Report> makeProductSetReport(const QString &setCode, const QString &setName, DataSet &items,
                                             bool english);
