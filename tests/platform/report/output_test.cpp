/*
 * Takes reports all the way to their output: PDF files, a printer, images and the preview window,
 * along with the messages shown when one of these fails. Results are read back with outside tools,
 * PDF text and page data through poppler and barcodes through a scanner, so a test sees what a
 * reader of the file would. Printers are set to write PDF, which lets print jobs run without a
 * device. Tests that open a preview close it and deliver the deferred deletion themselves, since
 * no event loop is running.
 */
#include "../barcode/barcodescan.h"
#include "platform/report/report.h"
#include "platform/text/language.h"
#include "platform/ui/pageview.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/renderer.h"
#include "platform/ui/runreport.h"
#include "reporttestutil.h"
#include "support/requiredtools.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kThaiTitle = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี");
const QString kThaiName = QStringLiteral("น้ำดื่มบรรจุขวด ตราช้าง");

// A three-page listing with Thai texts and page "n of m".
std::unique_ptr<Report> thaiListing(MemoryTable &table)
{
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("listing"));
    // The report gets only a pointer, so the caller's table must outlive it; the tests declare the
    // table first for that reason.
    report->setDataSet(&table.set());
    Band *head = report->addBand(BandKind::PageHeader, 20);
    head->addLabel({0, 0, 195, 10}, kThaiTitle, {"EucrosiaUPC", 18, ReportFont::Bold}, Qt::AlignHCenter);
    Band *detail = report->addBand(BandKind::Detail, 10);
    detail->addField({0, 0, 100, 8}, nullptr, "name", {"CordiaUPC", 14});
    detail->addField({150, 0, 45, 8}, nullptr, "amount", {"CordiaUPC", 14}, Qt::AlignRight, "##,###,##0.00");
    Band *foot = report->addBand(BandKind::PageFooter, 10);
    foot->addSystemData({150, 0, 45, 8}, SystemData::Kind::PageOfPages, QStringLiteral("หน้า %1/%2"));
    return report;
}

MemoryTable thaiRows(int count)
{
    std::vector<QVariantList> rows;
    // The last amount can be worked out from the count: row 60 holds 60 * 1000.25 = 60015, which
    // is looked for as 60,015.00.
    for (int i = 1; i <= count; ++i)
        rows.push_back({kThaiName + QStringLiteral(" %1").arg(i), i * 1000.25});
    return MemoryTable({"name text", "amount real"}, rows);
}

// Pixels of text, rules and bars.
int darkPixels(const QImage &image)
{
    // Counts pixels darker than mid-grey, which leaves out the paper and the light edges of
    // anti-aliased text.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Each test gets its own fixture object, and with it a new temporary folder and a new record of
// the messages shown.
class ReportOutput : public ::testing::Test
{
protected:
    void SetUp() override { KADRILO_REQUIRE_TOOL(popplerAvailable(), "poppler-utils (pdftotext)"); }
    // Only joins the path and creates nothing, so it also serves to name files in folders that do
    // not exist.
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    ScriptedMessages messages;
};

TEST_F(ReportOutput, PdfHoldsTheThaiTextAndTheRightPages)
{
    MemoryTable table = thaiRows(60); // 23 rows a page
    auto report = thaiListing(table);
    ASSERT_TRUE(writeReportPdf(*report, file("listing.pdf")));
    EXPECT_EQ(pdfInfo(file("listing.pdf"), "Pages"), "3");
    EXPECT_TRUE(pdfInfo(file("listing.pdf"), "Page size").startsWith("612 x 792 pts")); // Letter
    const QString text = pdfText(file("listing.pdf"));
    // The title stands in the page header, so three pages must hold it exactly three times.
    EXPECT_EQ(text.count(kThaiTitle), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(kThaiName + QStringLiteral(" 60")));
    EXPECT_TRUE(text.contains(QStringLiteral("60,015.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("หน้า 3/3")));
    EXPECT_TRUE(messages.shown().empty());
}

// Copied or searched, the text of a PDF is the text printed, tone marks and
// all: in every face the layouts print with, Thai that the faces draw in
// their shifted forms reads back whole, each box's text as one line.
TEST_F(ReportOutput, PdfTextReadsBackAsPrinted)
{
    const QStringList texts = {
        "กรุณาส่ง",
        "เข้าใช้งาน",
        "ป่า ป้า ฝ้าย ฟ้า",
        "ที่ นี่ ปี่ ปิ่น ปั้น ฝั่ง",
        "น้ำ ค่ำ ป่ำ ทำ ตำบล",
        "กตัญญู บุญ ฐาน ฐุ ญุ",
        "กิ๊ก ก๋วยเตี๋ยว ป์ การ์ตูน ฤทธิ์",
        "ปู่ ฎุ ฏู",
        "สมุทรปราการ 10540",
        "Invoice No. 0042/2567",
    };
    const QStringList faces = {"EucrosiaUPC",          "CordiaUPC",  "AngsanaUPC", "BrowalliaUPC",
                               "Microsoft Sans Serif", "Courier New"};
    // Each style gets its own report and file, so a line that reads back wrong can be traced to
    // one style.
    for (const ReportFont::Styles style :
         {ReportFont::Styles(ReportFont::Plain), ReportFont::Styles(ReportFont::Bold)}) {
        Report report;
        report.page().setPaper(PageSetup::Paper::A4);
        QStringList printed;
        for (const QString &face : faces) {
            // There is one summary band per face, ten texts of 7 mm making 70 mm. No data set is
            // needed, and the bands print in the order they were added.
            Band *band = report.addBand(BandKind::Summary, 7.0 * texts.size());
            double top = 0;
            for (const QString &text : texts) {
                band->addLabel({0, top, 150, 7}, text,
                               ReportFont(face, face.endsWith("UPC") ? 14 : 9, style));
                // Noted in printing order, because the lines read back are compared with this list
                // one by one.
                printed << text;
                top += 7;
            }
        }
        const QString name = file(QStringLiteral("faces%1.pdf").arg(int(style)));
        ASSERT_TRUE(writeReportPdf(report, name));
        const QStringList lines = pdfLines(name);
        // The counts must agree before the loop below uses one index for both lists; a text split
        // into two lines would already fail here.
        ASSERT_EQ(lines.size(), printed.size()) << lines.join(QLatin1Char('|')).toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], printed[i]) << faces[i / texts.size()].toStdString() << " " << int(style);
        // The layout mode keeps each line whole too.
        for (const QString &text : texts)
            EXPECT_EQ(pdfText(name).count(text), faces.size()) << text.toStdString();
    }
}

TEST_F(ReportOutput, PdfPagesTakeThePaperOfTheLayout)
{
    struct Case
    {
        PageSetup page;
        const char *size; // as pdfinfo reports it, in points
    };
    // Sizes are millimetres * 72 / 25.4, rounded to whole points: 160 mm is 453.5 and reads as
    // 454, 98.55 mm is 279.4 and reads as 279.
    const Case cases[] = {
        {PageSetup(PageSetup::Paper::HalfLetter), "612 x 396 pts"},
        {PageSetup(PageSetup::Paper::A4, QPageLayout::Landscape), "842 x 595 pts"},
        {PageSetup::custom(160, 220), "454 x 624 pts"},
        {PageSetup::custom(225.30, 98.55), "639 x 279 pts"},
    };
    int n = 0;
    for (const Case &c : cases) {
        Report report;
        report.setPage(c.page);
        report.addBand(BandKind::Detail, 10)->addLabel({0, 0, 50, 8}, "x");
        const QString name = file(QStringLiteral("page%1.pdf").arg(n++));
        ASSERT_TRUE(writeReportPdf(report, name));
        // Only the start is compared, as pdfinfo may add the name of the paper after the size.
        EXPECT_TRUE(pdfInfo(name, "Page size").startsWith(QString::fromLatin1(c.size)))
            << pdfInfo(name, "Page size").toStdString();
    }
}

TEST_F(ReportOutput, AFileThatCannotBeWrittenIsReported)
{
    Report report;
    report.addBand(BandKind::Detail, 10)->addLabel({0, 0, 50, 8}, "x");
    int printed = 0;
    report.onAfterPrint([&] { ++printed; });
    // The folder does not exist, so the file cannot be opened for writing.
    EXPECT_FALSE(writeReportPdf(report, file("no/such/folder/x.pdf")));
    // A printer that cannot start its job: reported, and not announced as printed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("no/such/folder/printed.pdf"));
    EXPECT_FALSE(printReport(report, &printer));
    EXPECT_EQ(printed, 0);
    // One message for each failed call. The size is asserted because the lines below index into
    // the list.
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto &shown : messages.shown())
        EXPECT_EQ(shown.kind, Messages::Kind::Error);
    // Whole messages in the user's language, naming the file.
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("ไม่สามารถบันทึกแฟ้ม PDF")));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("x.pdf")));
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("ไม่สามารถพิมพ์ได้: เครื่องพิมพ์ไม่พร้อม"));
    Language::setEnglish(true);
    EXPECT_FALSE(writeReportPdf(report, file("no/such/folder/x.pdf")));
    // The language is a global setting, so it is put back before the result is checked and later
    // tests are not affected.
    Language::setEnglish(false);
    EXPECT_EQ(messages.last(), QStringLiteral("Cannot save the PDF file %1: the file cannot be written")
                                   .arg(file("no/such/folder/x.pdf")));
}

TEST_F(ReportOutput, PreviewReportsWhatItCannotPrintOrSave)
{
    MemoryTable table = thaiRows(3);
    auto report = thaiListing(table);
    int printed = 0;
    report->onAfterPrint([&] { ++printed; });
    // QPointer turns null when the window is deleted, so it can be tested without touching freed
    // memory.
    QPointer<PreviewWindow> window = previewReport(*report);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->saveAsPdf(file("no/such/folder/p.pdf")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("range.pdf"));
    // The range runs backwards from 3 to 2 and holds no page. The job is refused with a message,
    // and the after-print handler is not called.
    EXPECT_FALSE(window->printTo(printer, 3, 2));
    EXPECT_EQ(printed, 0);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("p.pdf")));
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("ไม่สามารถพิมพ์ได้: ไม่มีหน้าในช่วงที่เลือก"));
    window->close();
    // Delivers the deferred deletion now, while the report and its table still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ReportOutput, PrintingGoesToThePrinterAndFiresAfterPrint)
{
    MemoryTable table = thaiRows(30);
    auto report = thaiListing(table);
    int printed = 0;
    report->onAfterPrint([&] { ++printed; });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("printed.pdf"));
    ASSERT_TRUE(printReport(*report, &printer));
    // The handler fires once for the job, not once for each of its two pages.
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(pdfInfo(file("printed.pdf"), "Pages"), "2");
    EXPECT_TRUE(pdfText(file("printed.pdf")).contains(kThaiTitle));
}

TEST_F(ReportOutput, NoSystemPrinterGivesAMessageNotACrash)
{
    // With a default printer present, the call below would put real pages on paper.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    MemoryTable table = thaiRows(3);
    auto report = thaiListing(table);
    EXPECT_FALSE(printReport(*report));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, Messages::Kind::Error);
}

TEST_F(ReportOutput, RenderingNeedsNothingButThePreparedData)
{
    // The pages are filled in by hand, with no Report, band or data set, to show that the renderer
    // draws from this structure alone.
    PreparedReport pages;
    pages.page = PageSetup(PageSetup::Paper::A4);
    pages.fonts.push_back(ReportFont("EucrosiaUPC", 16));
    PageElement e;
    e.rect = QRectF(20, 20, 100, 8);
    e.text = kThaiName;
    pages.pages.push_back({{e}});
    ASSERT_TRUE(ReportRenderer::writePdf(pages, file("hand.pdf")));
    EXPECT_EQ(pdfLines(file("hand.pdf")), QStringList{kThaiName});
    const QImage image = ReportRenderer::renderImage(pages, 0, 100);
    // At 100 dots per inch A4 is 826.8 by 1169.3 pixels, and both are rounded up.
    EXPECT_EQ(image.size(), QSize(827, 1170));
}

TEST_F(ReportOutput, AMissingLogoLeavesItsBoxEmptyAndThePrintGoesOn)
{
    ASSERT_TRUE(QImage(40, 40, QImage::Format_RGB32).save(file("logo.bmp")));
    Report report;
    Band *head = report.addBand(BandKind::PageHeader, 30);
    ImageBox *logo = head->addImage({0, 0, 15.9, 15.9});
    head->addLabel({30, 0, 100, 8}, kThaiTitle);
    // The image is loaded when the report starts. A failed load is ignored here, and since the
    // bool is left alone the printing goes on.
    report.onBeforePrint([&](bool &) { logo->load(file("missing-logo.bmp")); });
    PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.texts(0), QStringList{kThaiTitle});
    for (const PageElement &e : r.pages[0].elements)
        EXPECT_NE(e.kind, PageElement::Kind::Image);
    EXPECT_TRUE(writeReportPdf(report, file("nologo.pdf")));
    EXPECT_TRUE(messages.shown().empty());

    report.onBeforePrint([&](bool &) { EXPECT_TRUE(logo->load(file("logo.bmp"))); });
    r = report.preparePages();
    // The image was added to the band first, so it is the first element on the page, ahead of the
    // title.
    ASSERT_EQ(r.pages[0].elements.front().kind, PageElement::Kind::Image);
    EXPECT_EQ(r.pages[0].elements.front().rect, QRectF(10, 10, 15.9, 15.9)); // stretched into its box
}

TEST_F(ReportOutput, BarcodesOnAPageScanBackAndBadCodesPrintTheirError)
{
    // This test needs a second tool besides the one the fixture asks for.
    KADRILO_REQUIRE_TOOL(BarcodeScan::available(), "zbar-tools (zbarimg)");
    Report sheet;
    sheet.page().setPaperSize(160, 220);
    Band *band = sheet.addBand(BandKind::Detail, 200);
    const ReportFont digits("Microsoft Sans Serif", 10);
    // Twelve digits are given; the scan must return thirteen, with the check digit 0 added at the
    // end.
    band->addBarcode({5, 5, 29.90, 15.08}, Symbology::Ean13, "885000000001", digits);
    band->addBarcode({60, 5, 31.75, 13.23}, Symbology::Code128, "P-0042/x", digits);
    band->addBarcode({5, 60, 58.74, 15.88}, Symbology::Code39, "PRO-7", digits)->setShowText(false);
    // Letters cannot be encoded in EAN-13, so this box must yield an error text in place of bars.
    BarcodeBox *bad = band->addBarcode({80, 60, 30, 15}, Symbology::Ean13, "12AB", digits);
    // A name label printed over the top of a barcode box, on white.
    band->addLabel({5, 5, 29.9, 3}, "name", {"EucrosiaUPC", 8})->setBackground(Qt::white);

    const PreparedReport r = sheet.preparePages();
    // Drawn at 600 dots per inch, so that even narrow bars are several pixels wide.
    QStringList codes = BarcodeScan::scan(ReportRenderer::renderImage(r, 0, 600));
    // The scanner may report the codes in any order, so they are sorted before comparing.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"8850000000010", "P-0042/x", "PRO-7"}));
    const PageElement *error = nullptr;
    for (const PageElement &e : r.pages[0].elements)
        if (e.kind == PageElement::Kind::Barcode && e.barcode && !e.barcode->error.isEmpty())
            error = &e;
    ASSERT_TRUE(error);
    // The message names the rejected code, so a reader of the printed page can tell what was
    // wrong.
    EXPECT_TRUE(error->text.contains("12AB")) << error->text.toStdString();
    EXPECT_EQ(bad->code(), "12AB");
}

TEST_F(ReportOutput, PreviewPagesThroughZoomsPrintsWhatItShowsAndReportsItsClose)
{
    MemoryTable table = thaiRows(60);
    auto report = thaiListing(table);
    int closed = 0, printed = 0;
    report->onAfterPreview([&] { ++closed; });
    report->onAfterPrint([&] { ++printed; });
    QPointer<PreviewWindow> window = previewReport(*report);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->pageCount(), 3);
    EXPECT_EQ(window->pageText(), QStringLiteral("1 จาก 3"));
    window->nextPage();
    EXPECT_EQ(window->currentPage(), 2);
    window->lastPage();
    window->nextPage(); // stays on the last page
    EXPECT_EQ(window->pageText(), QStringLiteral("3 จาก 3"));
    window->firstPage();
    window->previousPage();
    // Going back from the first page stays there, just as going forward stays on the last.
    EXPECT_EQ(window->currentPage(), 1);

    // The two fitting modes depend on the size of the window, so it is fixed before the zoom
    // factors are compared.
    window->resize(800, 600);
    window->setZoomMode(PreviewWindow::ZoomMode::Percent, 200);
    EXPECT_DOUBLE_EQ(window->zoom(), 2.0);
    window->setZoomMode(PreviewWindow::ZoomMode::PageWidth);
    const double width = window->zoom();
    window->setZoomMode(PreviewWindow::ZoomMode::WholePage);
    EXPECT_LT(window->zoom(), width); // a Letter page is taller than wide

    // The view draws the page it says it shows, as the renderer draws it.
    auto *view = window->findChild<PageView *>();
    ASSERT_TRUE(view);
    // At 100 percent the view draws at its own logical resolution, the one given to the renderer
    // below, so both images have the same scale.
    window->setZoomMode(PreviewWindow::ZoomMode::Percent, 100);
    for (int page : {1, 3}) {
        window->showPage(page);
        // The window counts pages from 1 and the renderer from 0.
        const QImage drawn = ReportRenderer::renderImage(window->report(), page - 1, view->logicalDpiX());
        // The paper lies 12 pixels into the grey desk.
        const QImage shown = view->grab().toImage().copy(12, 12, drawn.width() - 1, drawn.height() - 1);
        const int want = darkPixels(drawn);
        // Makes sure there is something to compare: two blank pages would also agree with each
        // other.
        EXPECT_GT(want, 1000);
        EXPECT_NEAR(darkPixels(shown), want, want * 0.1) << "page " << page;
    }
    window->firstPage();

    // The data change after the preview was prepared: printing from the
    // preview prints the pages shown, not a new preparation.
    table.connection().exec("delete from t");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("from-preview.pdf"));
    ASSERT_TRUE(window->printTo(printer, 2, 3));
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(pdfInfo(file("from-preview.pdf"), "Pages"), "2");
    // The file has two pages, but they keep the numbers of the preview: its first page still reads
    // 2 of 3.
    EXPECT_TRUE(pdfText(file("from-preview.pdf")).contains(QStringLiteral("หน้า 2/3")));
    // Saving takes all three prepared pages, whatever range was printed before and although the
    // table is now empty.
    ASSERT_TRUE(window->saveAsPdf(file("saved.pdf")));
    EXPECT_EQ(pdfInfo(file("saved.pdf"), "Pages"), "3");

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window); // freed on close
    EXPECT_EQ(closed, 1);
}

TEST_F(ReportOutput, ALayoutRunLikeAPrintButtonIsReleasedAfterPreviewOrPrint)
{
    MemoryTable table = thaiRows(5);
    {
        auto report = thaiListing(table);
        int closed = 0;
        report->onAfterPreview([&] { ++closed; });
        // Taken before the report is moved away, as the unique_ptr is empty after the call.
        QPointer<Report> alive = report.get();
        runReport(std::move(report), RunMode::Preview);
        ASSERT_TRUE(alive);
        // The report has become a child of its preview window, so deleting the window deletes the
        // report too.
        auto *window = qobject_cast<PreviewWindow *>(alive->parent());
        ASSERT_TRUE(window);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);
        EXPECT_EQ(closed, 1);
    }
    {
        auto report = thaiListing(table);
        QPointer<Report> alive = report.get();
        runReport(std::move(report), RunMode::Print); // printed or refused: released either way
        // No deferred deletion is delivered here: the report must already be gone when runReport()
        // returns.
        EXPECT_FALSE(alive);
    }
    {
        // Nothing to show: released at once.
        MemoryTable empty({"name text", "amount real"}, {});
        auto report = thaiListing(empty);
        QPointer<Report> alive = report.get();
        // An empty data set gives no pages and so no window to own the report, which has to be
        // freed before the call returns.
        runReport(std::move(report), RunMode::Preview);
        EXPECT_FALSE(alive);
    }
}

} // namespace
