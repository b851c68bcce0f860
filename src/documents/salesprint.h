#pragma once

#include "layouts/layoutchoice.h"
#include "layouts/prndo8layout.h"

#include <QString>
#include <memory>
#include <vector>

struct SettingsRow;

// A print button of the sales window: which layouts it runs, and how. The
// hand-over values (PrnDocNo, PrnDocKind, PrnDocType, PrnRowNo,
// PrnAttribLine, PrnCust) are written into the globals as the button writes
// them; each layout is given them in its request.
struct SalesPrintJob
{
    std::unique_ptr<Report> report;
    bool preview = true; // else printed at once
};

struct SalesPrintPlan
{
    std::vector<SalesPrintJob> jobs; // in the order they run
    QString message;                 // shown instead of printing
    QString notAvailable;            // a chosen layout not built yet
};

// `base` holds the document number, customer, points and connection; the
// plan fills in kind, type and the numbering options of each step.
SalesPrintPlan planSalesPrint(SalesPrintButton button, int kind, const SettingsRow &settings,
                              const DocumentPrintRequest &base, int lines, bool english);
