/*
 * Writes envelopes and member cards to PDF files and compares the text read back from them with
 * the text the layouts prepared. The fixture supplies a temporary folder and a message recorder,
 * and expectSearchable() does the round trip for one report. The A4 envelope is checked more
 * strictly, against its complete list of lines.
 */
#include "layouts/envelopelayout.h"
#include "layouts/membercardlayout.h"
#include "layouts/sendertexts.h"
#include "platform/report/reporttestutil.h"
#include "platform/ui/runreport.h"
#include "support/requiredtools.h"
#include "support/scriptedmessages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LayoutPdf : public ::testing::Test
{
protected:
    void SetUp() override { KADRILO_REQUIRE_TOOL(popplerAvailable(), "poppler-utils (pdftotext)"); }

    // Saves the layout as a PDF and checks that each text it prints is
    // found in the PDF's text as it was printed, tone marks and all (a
    // reader gives a run of blanks as one).
    void expectSearchable(Report &report, const QString &name)
    {
        // The elements looped over below point into this prepared report, so it has to stay alive
        // until the loop ends. Only those of the first page are compared.
        const PreparedReport r = report.preparePages();
        const QString file = mDir.filePath(name);
        ASSERT_TRUE(writeReportPdf(report, file));
        // Lines are joined with a line break, which a simplified text never contains. A text that
        // the PDF splits over two lines is therefore not found.
        const QString text = pdfLines(file).join(QLatin1Char('\n'));
        for (const PageElement *e : textElements(r, 0)) {
            // A blank text simplifies to an empty string, which any text contains, so checking it
            // would prove nothing.
            if (e->text.trimmed().isEmpty())
                continue;
            EXPECT_TRUE(text.contains(e->text.simplified())) << e->text.toStdString() << "\n"
                                                             << text.toStdString();
        }
        // A message shown while the PDF is written fails the test even when the file reads back
        // well.
        EXPECT_TRUE(mMessages.shown().empty());
    }

    // Each test gets its own folder, removed with the fixture, so equal file names cannot clash
    // between tests.
    QTemporaryDir mDir;
    ScriptedMessages mMessages;
};

TEST_F(LayoutPdf, TheEnvelopeReadsBackAsPrinted)
{
    const EnvelopeText text{QStringLiteral("โรงเรียนกวดวิชาเข้าใช้งานได้ทุกวัน"),
                            QStringLiteral("12 ถนนสุขุมวิท แขวงคลองเตย กรุงเทพฯ 10110"),
                            envelopeRecipientLines(QStringLiteral("นางสาวน้ำฝน ใจดี"),
                                                   QStringLiteral("99 หมู่ 1"),
                                                   QStringLiteral("ตำบลบางพลีใหญ่ อำเภอบางพลี"),
                                                   QStringLiteral("สมุทรปราการ"), QStringLiteral("10540"))};
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        auto report = makeEnvelopeReport(text, EnvelopePaper::Student, english);
        // The flag becomes a digit in the name: envelope0.pdf, then envelope1.pdf.
        expectSearchable(*report, QStringLiteral("envelope%1.pdf").arg(english));
    }
    auto report = makeEnvelopeReport(text, EnvelopePaper::A4, false);
    const QString file = mDir.filePath(QStringLiteral("a4.pdf"));
    ASSERT_TRUE(writeReportPdf(*report, file));
    // Equality also fixes the order and the number of lines: office name, address, the caption,
    // then the recipient. An extra, missing or split line fails here, while expectSearchable()
    // would let an extra one pass.
    EXPECT_EQ(pdfLines(file),
              (QStringList{text.officeName, text.officeAddress, QStringLiteral("กรุณาส่ง")} + text.recipient));
}

TEST_F(LayoutPdf, MemberCardsReadBackAsPrinted)
{
    SenderOffice o;
    o.name = QStringLiteral("สถาบันกวดวิชาบ้านเรียนรู้");
    o.add1 = QStringLiteral("12 ถนนสุขุมวิท");
    o.add4 = QStringLiteral("กรุงเทพฯ");
    o.tel = QStringLiteral("02-123-4567");
    // The same sender and record go through all three designs, so a failure in just one of them
    // points to that design.
    for (int design : {1, 2, 3}) {
        SCOPED_TRACE(design);
        MemberCardRequest request;
        request.design = design;
        request.sender = CardSender::from(o);
        request.record = {QStringLiteral("00012"), QStringLiteral("เด็กหญิงน้ำผึ้ง ปิ่นแก้ว"),
                          QStringLiteral("1234567890123"), QStringLiteral("01/06/2567"),
                          QStringLiteral("31/05/2568")};
        auto report = makeMemberCardReport(request);
        expectSearchable(*report, QStringLiteral("card%1.pdf").arg(design));
    }
}

} // namespace
