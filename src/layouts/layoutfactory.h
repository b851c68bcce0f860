#pragma once

#include "layouts/documentprintrequest.h"
#include "layouts/layoutchoice.h"

#include <memory>

class Report;

// The layout a step of the dispatch names, built from the button's request
// with the kind, print type and numbering options of the step (empty
// options leave the request's). Nothing for a layout not built. The stock
// in/out layout and the report-class layouts are prepared once first, to
// count the pages their footers number or wait for.
std::unique_ptr<Report> createLayout(const LayoutStep &step, DocumentPrintRequest request);
