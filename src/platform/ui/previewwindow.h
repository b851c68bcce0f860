#pragma once

#include "platform/report/preparedreport.h"

#include <QWidget>

class PageView;
class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

// The print preview: the prepared pages with zoom (whole page, page width,
// percentages), first, previous, next and last page, "n of m", printing with
// the printer dialog, and saving as PDF. It holds the prepared pages only:
// printing from here prints the pages shown, without preparing again.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    enum class ZoomMode { WholePage, PageWidth, Percent };

    explicit PreviewWindow(PreparedReport report, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const PreparedReport &report() const { return mReport; }
    int pageCount() const { return mReport.pageCount(); }
    // 1-based.
    int currentPage() const;
    void showPage(int page);
    void firstPage() { showPage(1); }
    void previousPage() { showPage(currentPage() - 1); }
    void nextPage() { showPage(currentPage() + 1); }
    void lastPage() { showPage(pageCount()); }
    QString pageText() const;

    void setZoomMode(ZoomMode mode, int percent = 100);
    ZoomMode zoomMode() const { return mZoomMode; }
    // Page pixels per screen pixel of real size.
    double zoom() const;

    // Prints the pages `from` to `to` (1-based; 0 for the last page).
    bool printTo(QPrinter &printer, int from = 1, int to = 0);
    bool saveAsPdf(const QString &fileName);

signals:
    void printed();
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildToolBar();
    void applyZoom();
    void updateNavigation();
    void choosePrinter();
    void choosePdfFile();
    void zoomChosen(int index);
    void announceClosed();

    PreparedReport mReport;
    PageView *mView = nullptr;
    QScrollArea *mScroll = nullptr;
    QComboBox *mZoomBox = nullptr;
    QLabel *mPageLabel = nullptr;
    QToolButton *mFirst = nullptr;
    QToolButton *mPrevious = nullptr;
    QToolButton *mNext = nullptr;
    QToolButton *mLast = nullptr;
    ZoomMode mZoomMode = ZoomMode::WholePage;
    int mPercent = 100;
    bool mClosedAnnounced = false;
};
