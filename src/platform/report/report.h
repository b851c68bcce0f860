#pragma once

#include "platform/report/band.h"
#include "platform/report/pagesetup.h"
#include "platform/report/preparedreport.h"
#include "platform/report/reportfont.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class DataSet;
class PageBuilder;

// The banded report engine every document, label and listing of the system
// is written on.
//
// A layout is a Report (usually a small subclass that owns its connection
// and data sets) built from bands, each holding printables, all measured in
// millimetres (Units converts inches and the 96-dpi screen pixels of older
// layouts):
//
//   Report r;
//   r.page().setPaper(PageSetup::Paper::Letter);
//   r.setDataSet(&lines);                          // one detail band per record
//   Band *head = r.addBand(BandKind::PageHeader, 30);
//   head->addLabel({0, 0, 196, 8}, "รายงาน", {"EucrosiaUPC", 18, ReportFont::Bold}, Qt::AlignHCenter);
//   Band *row = r.addBand(BandKind::Detail, 6);
//   row->addField({0, 0, 40, 6}, &lines, "pro_no");
//   row->addField({150, 0, 40, 6}, &lines, "price", {}, Qt::AlignRight, "###,###,##0.00");
//   Band *foot = r.addBand(BandKind::PageFooter, 8);
//   foot->addSystemData({150, 1, 40, 6}, SystemData::Kind::PageOfPages, "Page %1/%2");
//   r.onBeforePrint([&](bool &) { lines.open(sql, params); });
//   writeReportPdf(r, path);   // or previewReport(), printReport(), r.prepare()
//
// The data source is a DataSet of the SQL layer (a query, or an in-memory
// table on an SQLite memory connection) or none, in which case the detail
// bands print once (a sticker sheet, an envelope, a cheque). An empty data
// set prints nothing unless setPrintIfEmpty(true): then the page, its headers
// and footers and the summary print, without detail rows.
//
// Bands and the order they print in:
//   page header (every page; setPageHeaderOnFirstPage(false) skips page 1),
//   title (page 1, under the page header), column header (every page),
//   group headers (outermost first) when their expression changes,
//   detail (once per record) with its child band,
//   group footers (innermost first) after a group's last record, seeing
//   that record as current, summary (once, after the last record),
//   page footer (at the bottom of every page; setPageFooterOnLastPage(false)
//   skips the last page). A band that does not fit above the page footer
//   starts a new page; a band taller than an empty page prints anyway.
//
// Events:
//   onBeforePrint   before the preparation: open queries, set captions,
//                   change the page set-up; clearing `print` cancels it.
//                   The page set-up is taken when it returns: margins
//                   changed later, from a band's handler, do not move the
//                   pages being prepared.
//   onStartPage     each new page, before its page header.
//   Band::onBeforePrint  each time the band is about to print.
//   onAfterPreview  the preview window was closed.
//   onAfterPrint    the pages went to the printer.
// pageNumber() and detailNumber() tell a handler where the preparation is.
//
// Operations: prepare() builds the pages and gives their count, keeping
// nothing (the two-pass page count of the stock layout); preparePages()
// gives the pages themselves. The outputs (platform/ui/runreport.h:
// writeReportPdf(), printReport(), previewReport()) prepare and read only
// the prepared pages; runReport() runs a layout the way a print button does
// and releases it after the preview or the print, whatever the preview
// setting.
class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    PageSetup &page() { return mPage; }
    const PageSetup &page() const { return mPage; }
    void setPage(const PageSetup &page) { mPage = page; }
    // Caption of the preview window and name of the print job.
    void setTitle(const QString &title) { mTitle = title; }
    QString title() const { return mTitle; }
    // Font of every printable that sets none and whose band sets none.
    void setFont(const ReportFont &font) { mFont = font; }
    ReportFont font() const { return mFont; }

    void setDataSet(DataSet *dataSet) { mDataSet = dataSet; }
    DataSet *dataSet() const { return mDataSet; }
    void setPrintIfEmpty(bool print) { mPrintIfEmpty = print; }
    void setPageHeaderOnFirstPage(bool print) { mHeaderOnFirstPage = print; }
    void setPageFooterOnLastPage(bool print) { mFooterOnLastPage = print; }
    bool printIfEmpty() const { return mPrintIfEmpty; }
    bool pageHeaderOnFirstPage() const { return mHeaderOnFirstPage; }
    bool pageFooterOnLastPage() const { return mFooterOnLastPage; }

    // Bands are owned by the report; bands of one kind print in the order
    // they were added.
    Band *addBand(BandKind kind, double height);
    // A child band printed right after `parent` whenever `parent` prints.
    Band *addChild(Band *parent, double height);
    // A group header on the value of `expression`, or of a column of the
    // report's data set.
    Band *addGroupHeader(std::function<QVariant()> expression, double height);
    Band *addGroupHeader(const QString &field, double height);
    Band *addGroupFooter(Band *header, double height);
    // The first band of a kind, or nullptr.
    Band *band(BandKind kind) const;
    const std::vector<std::unique_ptr<Band>> &bands() const { return mBands; }

    void onBeforePrint(std::function<void(bool &print)> handler) { mBeforePrint = std::move(handler); }
    void onStartPage(std::function<void(int page)> handler) { mStartPage = std::move(handler); }
    void onAfterPreview(std::function<void()> handler) { mAfterPreview = std::move(handler); }
    void onAfterPrint(std::function<void()> handler) { mAfterPrint = std::move(handler); }

    // While preparing: the page being filled (1-based) and the detail bands
    // printed so far, the current one included; 0 otherwise.
    int pageNumber() const;
    int detailNumber() const;
    // The date and time the system-data fields print; now when not set.
    void setPrintTime(const QDateTime &time) { mPrintTime = time; }

    // Builds the pages. Empty when the before-print handler cancels, or when
    // the data set is empty without setPrintIfEmpty.
    PreparedReport preparePages();
    // Builds the pages and gives their count; the pages are not kept.
    int prepare();
    // The outputs report back.
    void notifyPreviewClosed();
    void notifyPrinted();

private:
    friend class PageBuilder;

    PageSetup mPage;
    QString mTitle;
    ReportFont mFont{QStringLiteral("Microsoft Sans Serif"), 10};
    DataSet *mDataSet = nullptr;
    bool mPrintIfEmpty = false;
    bool mHeaderOnFirstPage = true;
    bool mFooterOnLastPage = true;
    std::vector<std::unique_ptr<Band>> mBands;
    std::function<void(bool &)> mBeforePrint;
    std::function<void(int)> mStartPage;
    std::function<void()> mAfterPreview;
    std::function<void()> mAfterPrint;
    QDateTime mPrintTime;
    PageBuilder *mBuilder = nullptr;
};
