#include "platform/report/report.h"

#include "app/language.h"
#include "platform/messages.h"
#include "platform/report/pagebuilder.h"
#include "platform/report/renderer.h"
#include "platform/sql/dataset.h"

#include <QPrinter>
#include <QPrinterInfo>

Report::Report(QObject *parent) : QObject(parent) {}

Report::~Report() = default;

Band *Report::addBand(BandKind kind, double height)
{
    mBands.push_back(std::make_unique<Band>(kind, height));
    return mBands.back().get();
}

Band *Report::addChild(Band *parent, double height)
{
    Band *child = addBand(BandKind::Child, height);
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
    return addGroupHeader(
        [this, field]() -> QVariant { return mDataSet ? mDataSet->value(field) : QVariant(); }, height);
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
    mBuilder = &builder;
    builder.run();
    mBuilder = nullptr;
    return out;
}

int Report::prepare()
{
    return preparePages().pageCount();
}

bool Report::writePdf(const QString &fileName)
{
    const PreparedReport pages = preparePages();
    if (pages.isEmpty())
        return false;
    QString error;
    if (!ReportRenderer::writePdf(pages, fileName, &error)) {
        Messages::error(error);
        return false;
    }
    return true;
}

bool Report::print(QPrinter *printer)
{
    const PreparedReport pages = preparePages();
    if (pages.isEmpty())
        return false;
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            Messages::error(lang(QStringLiteral("ไม่พบเครื่องพิมพ์ในเครื่องนี้"),
                                 QStringLiteral("No printer is set up on this computer.")));
            return false;
        }
        own = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer = own.get();
    }
    QString error;
    if (!ReportRenderer::print(pages, *printer, 1, pages.pageCount(), &error)) {
        Messages::error(error);
        return false;
    }
    notifyPrinted();
    return true;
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
