/*
 * Shows one report page in a widget whose size follows the zoom. The setters store a value and ask
 * for a repaint; paintEvent() then draws desk, shadow, paper and page. The report is held by
 * reference, so it must outlive the view.
 */
#include "platform/ui/pageview.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int kDesk = 12; // grey border around the page, in pixels

} // namespace

PageView::PageView(const PreparedReport &report, QWidget *parent)
    : QWidget(parent), mReport(report), mRenderer(report)
{
    // Qt then leaves the background uncleared, so paintEvent() must fill the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(int index)
{
    mPage = index;
    update();
}

void PageView::setZoom(double zoom)
{
    mZoom = zoom;
    resize(sizeHint());
    update();
}

double PageView::pxPerMm() const
{
    return mZoom * logicalDpiX() / 25.4;
}

// At zoom 1 and 96 dpi, 210 mm are 793.7 pixels, rounded up to 794, plus 2 * 12 of desk: 818.
QSize PageView::sizeHint() const
{
    const QSizeF mm = mReport.page.pageSize();
    return {int(std::ceil(mm.width() * pxPerMm())) + 2 * kDesk, int(std::ceil(mm.height() * pxPerMm())) + 2 * kDesk};
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(128, 128, 128));
    if (mReport.isEmpty())
        return;
    const QSizeF mm = mReport.page.pageSize();
    const QRectF paper(kDesk, kDesk, mm.width() * pxPerMm(), mm.height() * pxPerMm());
    painter.fillRect(paper.translated(3, 3), QColor(80, 80, 80));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(paper);
    mRenderer.render(painter, mPage, pxPerMm(), paper.topLeft());
}
