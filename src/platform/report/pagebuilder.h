#pragma once

#include "platform/report/preparedreport.h"
#include "platform/report/printcontext.h"

#include <QVariant>
#include <array>
#include <vector>

class Band;
enum class BandKind;
class Report;
class Total;

// Lays a report's bands out on pages: the preparation itself. One builder
// runs once, for one preparation (see Report for the band rules).
class PageBuilder
{
public:
    PageBuilder(Report &report, PreparedReport &out);

    void run();

    int pageNumber() const { return mContext.pageNumber; }
    int detailNumber() const { return mContext.detailNumber; }

private:
    const std::vector<Band *> &bandsOf(BandKind kind) const;
    void printRecords();
    void printDetail();
    // Runs the band's before-print handler; true when the band prints.
    bool decide(Band &band);
    // Prints a band that decide() let through, then its child.
    void output(Band &band);
    void printBand(Band &band);
    double collect(Band &band, std::vector<PageElement> &elements);
    void startPage();
    void finishPage(bool last);
    void fillPageCounts();

    Report &mReport;
    PreparedReport &mOut;
    PrintContext mContext;
    std::array<std::vector<Band *>, 9> mByKind;
    std::vector<Total *> mTotals;
    QRectF mArea; // printable area of the page
    double mY = 0; // next band's top, mm from the paper's top
    double mContentBottom = 0; // where the page footer's room begins
    bool mPageHasContent = false; // a band other than the page's headers printed
    bool mInFrame = false; // printing headers or footers: no page breaks
    bool mRecordCounted = false; // the detail being output has been added to the totals
    std::vector<PageElement> mScratch;
};
