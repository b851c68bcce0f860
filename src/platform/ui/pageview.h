#pragma once

#include "platform/report/preparedreport.h"
#include "platform/ui/renderer.h"

#include <QWidget>

// One prepared page drawn on screen at a zoom, on a grey desk.
class PageView : public QWidget
{
    Q_OBJECT
public:
    PageView(const PreparedReport &report, QWidget *parent = nullptr);

    void setPage(int index);
    int page() const { return mPage; }
    // 1.0 draws the page at its real size on the screen.
    void setZoom(double zoom);
    double zoom() const { return mZoom; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double pxPerMm() const;

    const PreparedReport &mReport;
    PageRenderer mRenderer;
    int mPage = 0;
    double mZoom = 1.0;
};
