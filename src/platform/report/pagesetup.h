#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

// Paper, orientation and margins of a report, in millimetres. Paper sizes
// are width x length as the paper is fed (half letter is 8.5 in wide and
// 5.5 in long, the cheque form 225.30 x 98.55 mm); landscape turns the page.
//
// A layout may set the margins at run time, also from its before-print
// handler. A negative margin (a bottom margin computed as 12.5 - top offset
// with a large offset) counts as 0: content reaches the paper's edge but
// never runs off it.
class PageSetup
{
public:
    enum class Paper { Letter, HalfLetter, A4, Envelope9, Custom };

    PageSetup() = default;
    explicit PageSetup(Paper paper, QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static PageSetup custom(double widthMm, double lengthMm,
                            QPageLayout::Orientation orientation = QPageLayout::Portrait);

    void setPaper(Paper paper);
    Paper paper() const { return mPaper; }
    // Sets a custom paper (the paper becomes Paper::Custom).
    void setPaperSize(double widthMm, double lengthMm);
    // Paper as fed, before the orientation is applied.
    QSizeF paperSize() const { return mPaperSize; }
    void setOrientation(QPageLayout::Orientation orientation) { mOrientation = orientation; }
    QPageLayout::Orientation orientation() const { return mOrientation; }

    void setMargins(double top, double left, double bottom, double right);
    void setTopMargin(double mm) { mTop = mm; }
    void setLeftMargin(double mm) { mLeft = mm; }
    void setBottomMargin(double mm) { mBottom = mm; }
    void setRightMargin(double mm) { mRight = mm; }
    double topMargin() const { return mTop; }
    double leftMargin() const { return mLeft; }
    double bottomMargin() const { return mBottom; }
    double rightMargin() const { return mRight; }

    // The page as printed (orientation applied).
    QSizeF pageSize() const;
    // The area inside the margins (negative margins taken as 0).
    QRectF printableRect() const;
    // The page for QPdfWriter and QPrinter, without margins: the engine
    // places everything from the paper's top left corner itself.
    QPageLayout pageLayout() const;

    static QSizeF paperSize(Paper paper);

private:
    Paper mPaper = Paper::Letter;
    QSizeF mPaperSize = paperSize(Paper::Letter);
    QPageLayout::Orientation mOrientation = QPageLayout::Portrait;
    // The engine's defaults: 10 mm all round.
    double mTop = 10, mLeft = 10, mBottom = 10, mRight = 10;
};
