/*
 * Lays the bands of a report out on pages. run() sorts them by kind and walks the records; each
 * band then passes through decide(), which may drop it, collect(), which gathers its elements and
 * height, and output(), which places them and changes the page when they do not fit. startPage()
 * and finishPage() send their own bands down the same path with mInFrame set, which keeps these
 * from starting a page in turn. Page counts are filled in last, when the number of pages is known.
 */
#include "platform/report/pagebuilder.h"

#include "platform/report/report.h"
#include "platform/sql/dataset.h"

namespace {

// Slack for the rounding in summed heights, so that a band that just fills the page stays on it.
constexpr double kEpsilon = 1e-6;

} // namespace

PageBuilder::PageBuilder(Report &report, PreparedReport &out) : mReport(report), mOut(out), mContext(out) {}

const std::vector<Band *> &PageBuilder::bandsOf(BandKind kind) const
{
    return mByKind[size_t(kind)];
}

// Meant to run once per builder: the band and total lists are only added to, so a second run would
// hold each band twice.
void PageBuilder::run()
{
    mContext.printTime = mReport.mPrintTime.isValid() ? mReport.mPrintTime : QDateTime::currentDateTime();
    mContext.dataSet = mReport.mDataSet;
    mArea = mOut.page.printableRect();
    for (const auto &b : mReport.mBands) {
        mByKind[size_t(b->kind())].push_back(b.get());
        for (const auto &p : b->printables()) {
            p->startReport();
            if (auto *t = dynamic_cast<Total *>(p.get()))
                mTotals.push_back(t);
        }
    }

    DataSet *ds = mReport.mDataSet;
    bool empty = false;
    if (ds) {
        if (ds->isOpen())
            ds->first();
        // A data set that is not open counts as empty. Without any data set the report is not
        // empty and prints its detail bands once.
        empty = !ds->isOpen() || ds->eof();
    }
    if (empty && !mReport.mPrintIfEmpty)
        return;

    startPage();
    if (!ds)
        printDetail();
    else if (!empty)
        printRecords();
    for (Band *b : bandsOf(BandKind::Summary))
        printBand(*b);
    finishPage(true);
    fillPageCounts();
}

// Groups are ordered from the outermost in. If the values go from (A, 1) to (A, 2), changed is 1
// and only the inner group ends; from (A, 1) to (B, 1) it is 0 and both end, though the inner
// value is the same. A group without an expression ends only with a group outside it or with the
// data.
void PageBuilder::printRecords()
{
    DataSet &ds = *mReport.mDataSet;
    const std::vector<Band *> groups = bandsOf(BandKind::GroupHeader);
    const int levels = int(groups.size());
    auto evaluate = [&] {
        std::vector<QVariant> values(static_cast<size_t>(levels));
        for (int l = 0; l < levels; ++l)
            if (groups[size_t(l)]->groupExpression())
                values[size_t(l)] = groups[size_t(l)]->groupExpression()();
        return values;
    };

    std::vector<QVariant> values = evaluate();
    int headersFrom = 0;
    while (!ds.eof()) {
        for (int l = headersFrom; l < levels; ++l)
            printBand(*groups[size_t(l)]);
        printDetail();

        // Look at the next record to see which groups end here.
        ds.next();
        const bool atEnd = ds.eof();
        std::vector<QVariant> next;
        int changed = 0;
        if (!atEnd) {
            next = evaluate();
            while (changed < levels && next[size_t(changed)] == values[size_t(changed)])
                ++changed;
        }
        // At the end of the data changed is still 0, so all groups close.
        if (changed < levels) {
            // A footer sees the last record of its group as current.
            if (!atEnd)
                ds.prior();
            for (int l = levels - 1; l >= changed; --l)
                if (Band *footer = groups[size_t(l)]->footer())
                    printBand(*footer);
            if (!atEnd)
                ds.next();
        }
        if (atEnd)
            break;
        values = std::move(next);
        headersFrom = changed;
    }
}

void PageBuilder::printDetail()
{
    bool counted = false;
    for (Band *b : bandsOf(BandKind::Detail)) {
        // Decided before the totals add the record, so they see what a beforePrint handler has
        // set.
        const bool print = decide(*b);
        // Totals count every record once, printed or not, so a summary
        // layout that hides its detail rows still sums them.
        if (!counted) {
            for (Total *t : mTotals)
                t->accumulate(mContext);
            counted = true;
        }
        if (print) {
            // Counts printed detail bands, not records: two of them for one record raise it by
            // two.
            ++mContext.detailNumber;
            mRecordCounted = true;
            output(*b);
            mRecordCounted = false;
        }
    }
    if (!counted)
        for (Total *t : mTotals)
            t->accumulate(mContext);
}

bool PageBuilder::decide(Band &band)
{
    if (!band.isVisible())
        return false;
    bool print = true;
    if (band.beforePrint())
        band.beforePrint()(band, print);
    // Asked again because the handler may have hidden the band itself.
    return print && band.isVisible();
}

void PageBuilder::printBand(Band &band)
{
    if (decide(band))
        output(band);
}

double PageBuilder::collect(Band &band, std::vector<PageElement> &elements)
{
    elements.clear();
    mContext.inheritedFont = band.font().isNull() ? mReport.mFont : band.font();
    double height = band.height();
    const bool fill = band.background().isValid() && band.background().alpha() > 0;
    // The fill goes in first to lie beneath the rest; its rectangle has to wait until growing
    // printables have settled the height.
    if (fill) {
        PageElement e;
        e.kind = PageElement::Kind::Fill;
        e.background = band.background().rgba();
        elements.push_back(e);
    }
    for (const auto &p : band.printables()) {
        if (!p->isVisible())
            continue;
        const size_t before = elements.size();
        p->produce(mContext, elements);
        if (p->grows())
            for (size_t i = before; i < elements.size(); ++i)
                height = std::max(height, elements[i].rect.bottom());
    }
    if (fill)
        elements.front().rect = QRectF(0, 0, mArea.width(), height);
    return height;
}

// Only a page that already has content is left, so a band taller than a page, or one that forces a
// new page, does not leave an empty page behind. With the content ending at 280 and mY at 276, a
// band 4 high stays and one 5 high moves.
void PageBuilder::output(Band &band)
{
    double height = collect(band, mScratch);
    if (!mInFrame && mPageHasContent &&
        (band.forceNewPage() || mY + height > mContentBottom + kEpsilon)) {
        // The record belongs to the next page, and so do its totals.
        if (mRecordCounted)
            for (Total *t : mTotals)
                t->withdrawLast();
        finishPage(false);
        startPage();
        if (mRecordCounted)
            for (Total *t : mTotals)
                t->restoreLast();
        // Collected again: the footer and header bands went through the same scratch list and
        // context, and the page number has changed.
        height = collect(band, mScratch);
    }
    // Taken only now, as adding a page can move the pages in memory.
    auto &page = mOut.pages.back().elements;
    const QPointF origin(mArea.left(), mY);
    for (PageElement &e : mScratch) {
        e.rect.translate(origin);
        e.box.translate(origin);
        page.push_back(std::move(e));
    }
    mScratch.clear();
    mY += height;
    if (!mInFrame)
        mPageHasContent = true;
    for (const auto &p : band.printables())
        p->afterPrint();
    if (Band *child = band.child())
        printBand(*child);
}

void PageBuilder::startPage()
{
    // A page of a listing holds about as many elements as the one before.
    const size_t previous = mOut.pages.empty() ? 0 : mOut.pages.back().elements.size();
    mOut.pages.emplace_back();
    mOut.pages.back().elements.reserve(previous);
    ++mContext.pageNumber;
    mY = mArea.top();
    mPageHasContent = false;
    // Runs before the footers are measured and the headers print, so bands it shows or hides count
    // for this page.
    if (mReport.mStartPage)
        mReport.mStartPage(mContext.pageNumber);

    double footer = 0;
    // Reserves the set height of each visible footer, even one whose handler later declines to
    // print.
    for (Band *b : bandsOf(BandKind::PageFooter))
        if (b->isVisible())
            footer += b->height();
    mContentBottom = mArea.bottom() - footer;

    mInFrame = true;
    if (mContext.pageNumber > 1 || mReport.mHeaderOnFirstPage)
        for (Band *b : bandsOf(BandKind::PageHeader))
            printBand(*b);
    if (mContext.pageNumber == 1)
        for (Band *b : bandsOf(BandKind::Title))
            printBand(*b);
    for (Band *b : bandsOf(BandKind::ColumnHeader))
        printBand(*b);
    mInFrame = false;
}

void PageBuilder::finishPage(bool last)
{
    if (last && !mReport.mFooterOnLastPage)
        return;
    mInFrame = true;
    // Footers start at the reserved space, however little the page holds.
    mY = mContentBottom;
    for (Band *b : bandsOf(BandKind::PageFooter))
        printBand(*b);
    mInFrame = false;
}

void PageBuilder::fillPageCounts()
{
    const int count = mOut.pageCount();
    for (PreparedPage &page : mOut.pages)
        for (PageElement &e : page.elements)
            if (e.flags & PageElement::PendingPageCount) {
                // Replaces the lowest place marker: "2 / %1" becomes "2 / 7" on seven pages.
                // Clearing the flag keeps it from being filled twice.
                e.text = e.text.arg(count);
                e.flags &= quint8(~PageElement::PendingPageCount);
            }
}
