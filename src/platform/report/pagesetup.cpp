/*
 * Turns a choice of paper, orientation and margins into millimetre geometry. The stored size stays
 * as the paper is fed; pageSize() applies the turn on each call, so paper and orientation can be
 * set in either order. The printable area and the Qt layout both start from that turned size.
 */
#include "platform/report/pagesetup.h"

#include "platform/report/units.h"

#include <QPageSize>
#include <algorithm>

PageSetup::PageSetup(Paper paper, QPageLayout::Orientation orientation)
    : mPaper(paper), mPaperSize(paperSize(paper)), mOrientation(orientation)
{
}

PageSetup PageSetup::custom(double widthMm, double lengthMm, QPageLayout::Orientation orientation)
{
    PageSetup p;
    p.setPaperSize(widthMm, lengthMm);
    p.setOrientation(orientation);
    return p;
}

QSizeF PageSetup::paperSize(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return {Units::fromInches(8.5), Units::fromInches(11)};
    case Paper::HalfLetter:
        return {Units::fromInches(8.5), Units::fromInches(5.5)};
    case Paper::A4:
        return {210, 297};
    case Paper::Envelope9:
        return {Units::fromInches(3.875), Units::fromInches(8.875)};
    case Paper::Custom:
        // Custom has no size of its own here and falls through to the Letter size.
        break;
    }
    return {Units::fromInches(8.5), Units::fromInches(11)};
}

void PageSetup::setPaper(Paper paper)
{
    mPaper = paper;
    // Custom keeps the size in force: after A4 it stays 210 x 297.
    if (paper != Paper::Custom)
        mPaperSize = paperSize(paper);
}

void PageSetup::setPaperSize(double widthMm, double lengthMm)
{
    mPaper = Paper::Custom;
    mPaperSize = QSizeF(widthMm, lengthMm);
}

void PageSetup::setMargins(double top, double left, double bottom, double right)
{
    mTop = top;
    mLeft = left;
    mBottom = bottom;
    mRight = right;
}

QSizeF PageSetup::pageSize() const
{
    return mOrientation == QPageLayout::Landscape ? mPaperSize.transposed() : mPaperSize;
}

QRectF PageSetup::printableRect() const
{
    // Margins come off the turned page: A4 landscape with 10 mm all round leaves 277 x 190.
    // Margins wider than the page leave 0, not a negative size.
    const QSizeF page = pageSize();
    const double top = std::max(0.0, mTop), left = std::max(0.0, mLeft);
    const double bottom = std::max(0.0, mBottom), right = std::max(0.0, mRight);
    return QRectF(left, top, std::max(0.0, page.width() - left - right), std::max(0.0, page.height() - top - bottom));
}

QPageLayout PageSetup::pageLayout() const
{
    // Qt keeps page sizes portrait; a page wider than long is its portrait
    // size turned to landscape.
    const QSizeF page = pageSize();
    // The shape decides, not mOrientation: a 225.30 x 98.55 form fed portrait becomes 98.55 x
    // 225.30 turned to landscape.
    const bool wide = page.width() > page.height();
    const QSizeF portrait = wide ? page.transposed() : page;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
