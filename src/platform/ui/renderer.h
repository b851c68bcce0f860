#pragma once

#include "platform/report/preparedreport.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;
class QPrinter;

// Draws prepared pages on any device: PDF, printer, screen, image. It reads
// nothing but the prepared data. Lengths go from millimetres to device
// pixels by `pxPerMm`; fonts are scaled by the same factor against the
// device's own resolution, so text keeps its size at every zoom.
class PageRenderer
{
public:
    explicit PageRenderer(const PreparedReport &report);

    // Draws page `index` (0-based) with the paper's top left corner at
    // `origin` (device pixels). The page's white is not painted.
    void render(QPainter &painter, int index, double pxPerMm, const QPointF &origin = {});

private:
    const QFont &deviceFont(int index, double scale);

    const PreparedReport &mReport;
    std::vector<QFont> mFonts;
    double mFontScale = 0;
};

namespace ReportRenderer {

// On failure `error` receives the message to show, in the user's language.

// All pages into a PDF file (fonts embedded).
bool writePdf(const PreparedReport &report, const QString &fileName, QString *error = nullptr);
// Pages `from` to `to` (1-based, both included) on `printer`, placed from the
// paper's corner; the printer takes the report's page size.
bool print(const PreparedReport &report, QPrinter &printer, int from, int to, QString *error = nullptr);
// One page as a picture at `dpi`, on white.
QImage renderImage(const PreparedReport &report, int index, double dpi);

} // namespace ReportRenderer
