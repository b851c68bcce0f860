/*
 * Turns a layout into a PDF, a print or a preview. Pages are prepared first, and an empty result
 * ends the job with false or nullptr. The renderer or the window then works from those pages, and
 * the layout is told afterwards of a finished print or a closed preview.
 */
#include "platform/ui/runreport.h"

#include "platform/messages.h"
#include "platform/report/report.h"
#include "platform/text/language.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/renderer.h"

#include <QPrinter>
#include <QPrinterInfo>

bool writeReportPdf(Report &report, const QString &fileName)
{
    const PreparedReport pages = report.preparePages();
    if (pages.isEmpty())
        return false;
    QString error;
    if (!ReportRenderer::writePdf(pages, fileName, &error)) {
        Messages::error(error);
        return false;
    }
    return true;
}

bool printReport(Report &report, QPrinter *printer)
{
    const PreparedReport pages = report.preparePages();
    if (pages.isEmpty())
        return false;
    // Declared outside the if so that a printer made here lives until print() has returned.
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            Messages::error(lang(QStringLiteral("ไม่พบเครื่องพิมพ์ในเครื่องนี้"),
                                 QStringLiteral("No printer is set up on this computer.")));
            return false;
        }
        own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer = own.get();
    }
    QString error;
    if (!ReportRenderer::print(pages, *printer, 1, pages.pageCount(), &error)) {
        Messages::error(error);
        return false;
    }
    // Reached only when print() succeeded, so a failed print does not notify the layout.
    report.notifyPrinted();
    return true;
}

PreviewWindow *previewReport(Report &report, QWidget *parent)
{
    PreparedReport pages = report.preparePages();
    if (pages.isEmpty())
        return nullptr;
    auto *window = new PreviewWindow(std::move(pages), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The layout must stay alive while the window is open, or these signals no longer reach it.
    QObject::connect(window, &PreviewWindow::closed, &report, &Report::notifyPreviewClosed);
    QObject::connect(window, &PreviewWindow::printed, &report, &Report::notifyPrinted);
    window->show();
    return window;
}

void runReport(std::unique_ptr<Report> report, RunMode mode, QWidget *parent)
{
    if (!report)
        return;
    if (mode == RunMode::Print) {
        printReport(*report);
        return;
    }
    // Ownership moves only once a window exists. Without one, the unique_ptr frees the layout on
    // return.
    if (PreviewWindow *window = previewReport(*report, parent))
        report.release()->setParent(window);
}
