#pragma once

#include <memory>

class Report;
class QWidget;

enum class RunMode { Preview, Print };

// Runs a layout the way a print button does: previews it (the window
// owns the layout from then on and frees it when it is closed, after the
// layout's after-preview handler) or prints it straight to the system
// printer and frees it. Either way the layout is released when its preview
// or print is over, and nothing else holds it.
void runReport(std::unique_ptr<Report> report, RunMode mode, QWidget *parent = nullptr);
