#pragma once

#include "layouts/documentprintrequest.h"
#include "layouts/layoutchoice.h"

#include <memory>
#include <vector>

class Report;

// The layout a step of the dispatch names, built from the button's request
// with the kind, print type and numbering options of the step (empty
// options leave the request's). Nothing for a layout not built. The stock
// in/out layout and the report-class layouts are prepared once first, to
// count the pages their footers number or wait for.
std::unique_ptr<Report> createLayout(const LayoutStep &step, DocumentPrintRequest request);

// What a print button runs for a choice, in order: each layout and whether
// it is previewed (always-preview steps, or the preview setting "0") or
// printed at once ("1"). Empty when the choice names none.
struct PlannedLayout
{
    std::unique_ptr<Report> report;
    bool preview = true;
};
std::vector<PlannedLayout> plannedLayouts(const LayoutChoice &choice, const QString &view1,
                                          const DocumentPrintRequest &request);
