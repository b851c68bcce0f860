/*
 * Saves three sales layouts as PDF files and reads them back with the poppler tools. One stored
 * sale feeds all three, and each case names the paper and the texts its file must show. The page
 * count is taken from prepare() first and then compared with the count in the file, so a page lost
 * or added while writing is noticed.
 */
#include "layoutfixture.h"
#include "layouts/halflettersaleslayout.h"
#include "layouts/lettersaleslayout.h"
#include "layouts/sliplayout.h"
#include "platform/ui/runreport.h"
#include "support/requiredtools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Document layouts saved as PDF on each of their papers and read back: the
// Thai texts, the page count and the paper.
class DocumentPdfTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        // The tool is asked for before the database fixture is set up.
        KADRILO_REQUIRE_TOOL(popplerAvailable(), "poppler-utils (pdftotext)");
        LayoutTest::SetUp();
    }
    // Removed together with its files when the fixture is destroyed; each case writes a file of
    // its own name.
    QTemporaryDir dir;
};

TEST_P(DocumentPdfTest, EachPaperReadsBackWithItsThaiTextPagesAndSize)
{
    // Thirty lines of 10 make 300, and 7% VAT brings the total to the 321.00 looked for in each
    // file.
    const QString no = sale(2, std::vector<Line>(30, Line{"1", "10"}));
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<DocumentLayout>(const DocumentPrintRequest &)> make;
        // There are 72 points to the inch: 612 x 792 is 8.5 x 11 inches, and 396 is half that
        // height.
        const char *size; // pdfinfo's "Page size" in points
        std::vector<const char *> texts;
    };
    const Case cases[] = {
        {"letter",
         [](const DocumentPrintRequest &r) { return std::make_unique<TfPrnDO8>(r); },
         "612 x 792",
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "สถาบันกวดวิชา", "321.00"}},
        {"halfletter",
         [](const DocumentPrintRequest &r) { return std::make_unique<TfprnDO9s>(r); },
         "612 x 396",
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "สถาบันกวดวิชา", "321.00"}},
        {"slip",
         [](const DocumentPrintRequest &r) { return std::make_unique<TfPos_Slip_Detail_Vat>(r); },
         "612 x 792",
         {"สถาบันกวดวิชา", "321.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DocumentLayout> layout = c.make(request(no, 2, 2));
        const int pages = layout->prepare();
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        ASSERT_TRUE(writeReportPdf(*layout, file)) << layout->lastError().toStdString();
        EXPECT_EQ(pdfInfo(file, QStringLiteral("Pages")).toInt(), pages);
        // Only the beginning is compared, since pdfinfo writes the unit, and for known papers a
        // name, after the numbers.
        EXPECT_TRUE(pdfInfo(file, QStringLiteral("Page size")).startsWith(QString::fromLatin1(c.size)))
            << pdfInfo(file, QStringLiteral("Page size")).toStdString();
        const QString text = pdfText(file, false);
        for (const char *t : c.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    }
}

KADRILO_ON_BOTH_BACKENDS(DocumentPdfTest);

} // namespace
