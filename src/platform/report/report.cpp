/*
 * Builds the band list of a layout and runs its preparation. The report owns every band, while
 * child and footer links are plain pointers between them. preparePages() calls the before-print
 * handler first, then lets a PageBuilder that lives only for that call fill the result.
 */
#include "platform/report/report.h"

#include "platform/messages.h"
#include "platform/report/columnindex.h"
#include "platform/report/pagebuilder.h"
#include "platform/sql/dataset.h"
#include "platform/text/language.h"


Report::Report(QObject *parent) : QObject(parent) {}

Report::~Report() = default;

Band *Report::addBand(BandKind kind, double height)
{
    mBands.push_back(std::make_unique<Band>(kind, height));
    // Bands are held by unique_ptr, so this pointer stays valid as more bands are added.
    return mBands.back().get();
}

Band *Report::addChild(Band *parent, double height)
{
    Band *child = addBand(BandKind::Child, height);
    // A parent keeps one child: a second call replaces the link. To print several, chain each to
    // the one before.
    if (parent)
        parent->mChild = child;
    return child;
}

Band *Report::addGroupHeader(std::function<QVariant()> expression, double height)
{
    Band *header = addBand(BandKind::GroupHeader, height);
    header->setGroupExpression(std::move(expression));
    return header;
}

Band *Report::addGroupHeader(const QString &field, double height)
{
    auto column = std::make_shared<ColumnIndex>(field);
    // The data set is read when the expression runs, so it may be set after the group is added.
    // The lambda's copies share one ColumnIndex.
    return addGroupHeader([this, column]() -> QVariant { return column->valueIn(mDataSet); }, height);
}

Band *Report::addGroupFooter(Band *header, double height)
{
    Band *footer = addBand(BandKind::GroupFooter, height);
    if (header)
        header->setFooter(footer);
    return footer;
}

Band *Report::band(BandKind kind) const
{
    for (const auto &b : mBands)
        if (b->kind() == kind)
            return b.get();
    return nullptr;
}

int Report::pageNumber() const
{
    return mBuilder ? mBuilder->pageNumber() : 0;
}

int Report::detailNumber() const
{
    return mBuilder ? mBuilder->detailNumber() : 0;
}

PreparedReport Report::preparePages()
{
    PreparedReport out;
    bool print = true;
    if (mBeforePrint)
        mBeforePrint(print);
    if (!print)
        return out;
    out.page = mPage;
    out.title = mTitle;
    PageBuilder builder(*this, out);
    // Lets handlers called during run() read the page and detail numbers; once cleared, both read
    // 0 again.
    mBuilder = &builder;
    builder.run();
    mBuilder = nullptr;
    return out;
}

int Report::prepare()
{
    // This is a full preparation, handlers included, so calling preparePages() afterwards fires
    // them again.
    return preparePages().pageCount();
}

void Report::notifyPreviewClosed()
{
    if (mAfterPreview)
        mAfterPreview();
}

void Report::notifyPrinted()
{
    if (mAfterPrint)
        mAfterPrint();
}
