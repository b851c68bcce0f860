/*
 * Shows a report in a preview window or prints it, and settles who owns the report afterwards.
 */
#include "platform/report/ui/runreport.h"

#include "platform/report/report.h"
#include "platform/report/ui/previewwindow.h"

PreviewWindow *Report::preview(QWidget *parent)
{
    PreparedReport pages = preparePages();
    if (pages.isEmpty())
        return nullptr;
    auto *window = new PreviewWindow(std::move(pages), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &PreviewWindow::closed, this, &Report::notifyPreviewClosed);
    connect(window, &PreviewWindow::printed, this, &Report::notifyPrinted);
    window->show();
    return window;
}

void runReport(std::unique_ptr<Report> report, RunMode mode, QWidget *parent)
{
    if (!report)
        return;
    if (mode == RunMode::Print) {
        report->print();
        return;
    }
    // The window becomes the owner only when there is one. Without pages preview() returns null,
    // and the unique_ptr frees the report on return.
    if (PreviewWindow *window = report->preview(parent))
        report.release()->setParent(window);
}
