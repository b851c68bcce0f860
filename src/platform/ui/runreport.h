#pragma once

#include <memory>

class PreviewWindow;
class QPrinter;
class QString;
class QWidget;
class Report;

// The outputs of a layout. Each prepares the pages once and reads only them;
// failures are shown through the message seam and give false or nullptr.

// Prepares and writes a PDF.
bool writeReportPdf(Report &report, const QString &fileName);
// Prepares and prints on `printer`, or on the system's default printer
// without a dialog when it is nullptr.
bool printReport(Report &report, QPrinter *printer = nullptr);
// Prepares and shows the pages in a preview window of their own (closed and
// freed by the user); nullptr when there is nothing to show.
PreviewWindow *previewReport(Report &report, QWidget *parent = nullptr);

enum class RunMode { Preview, Print };

// Runs a layout the way a print button does: previews it (the window
// owns the layout from then on and frees it when it is closed, after the
// layout's after-preview handler) or prints it straight to the system
// printer and frees it. Either way the layout is released when its preview
// or print is over, and nothing else holds it.
void runReport(std::unique_ptr<Report> report, RunMode mode, QWidget *parent = nullptr);
