/*
 * Shows a finished report in a window of its own, with a tool bar above a scrolled PageView. The
 * view holds the current page and zoom; buttons and keys go through showPage(), which clamps the
 * number and refreshes the bar, while zoom choices go through setZoomMode() and applyZoom().
 * Printing and PDF export hand the same report to ReportRenderer and show its error text on
 * failure. Page numbers are 1-based here and 0-based in the view.
 */
#include "platform/ui/previewwindow.h"

#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/pageview.h"
#include "platform/ui/renderer.h"
#include "platform/ui/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Percentage i stands in the zoom box at index i + 2, after the two fitting modes; setZoomMode()
// and zoomChosen() both count on that.
const int kPercents[] = {50, 75, 100, 150, 200};

} // namespace

PreviewWindow::PreviewWindow(PreparedReport report, QWidget *parent)
    : QWidget(parent), mReport(std::move(report))
{
    setWindowFlag(Qt::Window);
    const QString caption = lang("ตัวอย่างก่อนพิมพ์", "Print Preview");
    setWindowTitle(mReport.title.isEmpty() ? caption : caption + QStringLiteral(" - ") + mReport.title);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar is built once the layout exists, since it adds itself there, and before the scroll
    // area, so that it stands on top.
    buildToolBar();

    // The view refers to the member, not to the parameter, which has been moved from.
    mView = new PageView(mReport);
    mScroll = new QScrollArea;
    mScroll->setWidget(mView);
    mScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mScroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(mScroll, 1);

    // A resize leads to applyZoom(), which needs the scroll area and the view, so both are made
    // first.
    resize(900, 700);
    // In front of the window it was opened from, on the same place each
    // time, and never partly off the screen.
    centreOnOwner(this);
    applyZoom();
    updateNavigation();
}

PreviewWindow::~PreviewWindow()
{
    announceClosed();
}

void PreviewWindow::buildToolBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    auto button = [&](QStyle::StandardPixmap icon, const QString &tip, auto slot) {
        auto *b = new QToolButton;
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    auto textButton = [&](const QString &text, auto slot) {
        auto *b = new QToolButton;
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };

    textButton(lang("พิมพ์...", "Print..."), [this] { choosePrinter(); });
    textButton(lang("บันทึกเป็น PDF...", "Save as PDF..."), [this] { choosePdfFile(); });
    row->addSpacing(12);

    mZoomBox = new QComboBox;
    mZoomBox->addItem(lang("ทั้งหน้า", "Whole page"));
    mZoomBox->addItem(lang("เต็มความกว้าง", "Page width"));
    for (int p : kPercents)
        mZoomBox->addItem(QStringLiteral("%1%").arg(p));
    // This signal comes only from a choice by the user, so setCurrentIndex() in setZoomMode() does
    // not lead back to zoomChosen().
    connect(mZoomBox, &QComboBox::activated, this, &PreviewWindow::zoomChosen);
    row->addWidget(mZoomBox);
    row->addSpacing(12);

    mFirst = button(QStyle::SP_MediaSkipBackward, lang("หน้าแรก", "First page"), [this] { firstPage(); });
    mPrevious =
        button(QStyle::SP_MediaSeekBackward, lang("หน้าก่อน", "Previous page"), [this] { previousPage(); });
    mPageLabel = new QLabel;
    mPageLabel->setMinimumWidth(80);
    mPageLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(mPageLabel);
    mNext = button(QStyle::SP_MediaSeekForward, lang("หน้าถัดไป", "Next page"), [this] { nextPage(); });
    mLast = button(QStyle::SP_MediaSkipForward, lang("หน้าสุดท้าย", "Last page"), [this] { lastPage(); });
    row->addStretch(1);
    textButton(lang("ปิด", "Close"), [this] { close(); });

    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
}

int PreviewWindow::currentPage() const
{
    return mView ? mView->page() + 1 : 1;
}

// Numbers out of range go to the nearest page, so previousPage() on page 1 asks for 0 and stays.
// An empty report returns first, because std::clamp needs a lower bound that is not above the
// upper one.
void PreviewWindow::showPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    mView->setPage(page - 1);
    mScroll->verticalScrollBar()->setValue(0);
    updateNavigation();
}

QString PreviewWindow::pageText() const
{
    return lang(QStringLiteral("%1 จาก %2"), QStringLiteral("%1 of %2")).arg(currentPage()).arg(pageCount());
}

void PreviewWindow::updateNavigation()
{
    mPageLabel->setText(pageText());
    const bool notFirst = currentPage() > 1, notLast = currentPage() < pageCount();
    mFirst->setEnabled(notFirst);
    mPrevious->setEnabled(notFirst);
    mNext->setEnabled(notLast);
    mLast->setEnabled(notLast);
}

// Brings the box and the view to the same mode. 150 percent is entry 3 of kPercents and so selects
// index 5.
void PreviewWindow::setZoomMode(ZoomMode mode, int percent)
{
    mZoomMode = mode;
    mPercent = percent;
    int index = 0;
    if (mode == ZoomMode::PageWidth)
        index = 1;
    else if (mode == ZoomMode::Percent)
        for (size_t i = 0; i < std::size(kPercents); ++i)
            if (kPercents[i] == percent)
                index = int(i) + 2;
    mZoomBox->setCurrentIndex(index);
    applyZoom();
}

void PreviewWindow::zoomChosen(int index)
{
    if (index == 0)
        setZoomMode(ZoomMode::WholePage);
    else if (index == 1)
        setZoomMode(ZoomMode::PageWidth);
    else
        setZoomMode(ZoomMode::Percent, kPercents[index - 2]);
}

double PreviewWindow::zoom() const
{
    return mView->zoom();
}

// Fitting divides the free room by the page's size at zoom 1. With a viewport 884 pixels wide, 856
// are free; a 210 mm page takes 793.7 at 96 dpi, which gives about 1.08. Whole page takes the
// smaller of the two ratios, so neither side is cut off.
void PreviewWindow::applyZoom()
{
    const QSizeF mm = mReport.page.pageSize();
    const double realPxPerMm = logicalDpiX() / 25.4;
    // The 28 pixels cover the view's 12-pixel desk on both sides and leave 4 spare.
    const QSize room = mScroll->viewport()->size() - QSize(28, 28);
    double zoom = mPercent / 100.0;
    if (mZoomMode == ZoomMode::PageWidth && mm.width() > 0)
        zoom = room.width() / (mm.width() * realPxPerMm);
    else if (mZoomMode == ZoomMode::WholePage && mm.width() > 0 && mm.height() > 0)
        zoom =
            std::min(room.width() / (mm.width() * realPxPerMm), room.height() / (mm.height() * realPxPerMm));
    // A viewport smaller than that margin would otherwise give a zero or negative zoom.
    mView->setZoom(std::max(0.05, zoom));
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A fixed percentage does not depend on the window's size.
    if (mZoomMode != ZoomMode::Percent)
        applyZoom();
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        nextPage();
        break;
    case Qt::Key_PageUp:
        previousPage();
        break;
    case Qt::Key_Home:
        firstPage();
        break;
    case Qt::Key_End:
        lastPage();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool PreviewWindow::printTo(QPrinter &printer, int from, int to)
{
    QString error;
    // Only a missing end is filled in here; print() cuts the range to the report. The signal
    // follows only when printing succeeded.
    if (!ReportRenderer::print(mReport, printer, from, to <= 0 ? pageCount() : to, &error)) {
        Messages::error(error);
        return false;
    }
    emit printed();
    return true;
}

bool PreviewWindow::saveAsPdf(const QString &fileName)
{
    QString error;
    if (!ReportRenderer::writePdf(mReport, fileName, &error)) {
        Messages::error(error);
        return false;
    }
    return true;
}

void PreviewWindow::choosePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(mReport.page.pageLayout());
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All pages, unless the dialog says otherwise; the printer's own numbers are read only when a
    // range was chosen.
    int from = 1, to = pageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = currentPage();
    }
    printTo(printer, from, to);
}

void PreviewWindow::choosePdfFile()
{
    const QString name = askSaveFileName(this, lang("บันทึกเป็น PDF", "Save as PDF"),
                                         mReport.title.isEmpty() ? QStringLiteral("report.pdf")
                                                                 : mReport.title + QStringLiteral(".pdf"),
                                         QStringLiteral("PDF (*.pdf)"));
    if (!name.isEmpty())
        saveAsPdf(name);
}

// Called by closeEvent() and by the destructor, so a window destroyed without being closed still
// emits closed(). The flag is set before the signal, so a slot that closes the window again causes
// no second one.
void PreviewWindow::announceClosed()
{
    if (mClosedAnnounced)
        return;
    mClosedAnnounced = true;
    emit closed();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    announceClosed();
    QWidget::closeEvent(event);
}
