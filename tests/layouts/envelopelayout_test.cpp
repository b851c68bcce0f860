/*
 * Checks the printed envelope on both papers and in both heading languages, with places given in
 * millimetres. The helper functions first turn raw address values into an office name, an office
 * address and recipient lines; makeEnvelopeReport() then places these on a single page. The tests
 * cover the two halves together: blanks are dropped from the sender's address, while blank
 * recipient lines keep their room.
 */
#include "layouts/envelopelayout.h"
#include "layouts/sendertexts.h"
#include "layouttestutil.h"

#include <gtest/gtest.h>

namespace {

// Page places are the band's plus the 10 mm margins.
constexpr double kMargin = 10;

// The five recipient values become four lines, because the province and the postal code share the
// last one. The tests below rely on that count.
EnvelopeText sampleText()
{
    return {QStringLiteral("โรงเรียนกวดวิชา"), QStringLiteral("12 ถนนสุขุมวิท กรุงเทพฯ 10110"),
            envelopeRecipientLines(QStringLiteral("สมชาย ใจดี"), QStringLiteral("99 หมู่ 1"),
                                   QStringLiteral("ตำบลบางพลี"), QStringLiteral("สมุทรปราการ"),
                                   QStringLiteral("10540"))};
}

TEST(EnvelopeLayout, PaperHeadingAndLinesAtTheirPlaces)
{
    struct Case
    {
        EnvelopePaper paper;
        bool english;
        QSizeF paperSize;
        // Distances from the left margin, not from the paper's edge. The student envelope has both
        // 7.4 mm further left than A4: 33.9 - 26.5 and 48.7 - 41.3. The heights are the same on
        // both papers.
        double headingLeft, recipientLeft;
        QString heading;
    };
    const Case cases[] = {
        {EnvelopePaper::A4, false, {210, 297}, 33.9, 48.7, QStringLiteral("กรุณาส่ง")},
        {EnvelopePaper::A4, true, {210, 297}, 33.9, 48.7, QStringLiteral("TO")},
        {EnvelopePaper::Student, false, {210, 127.5}, 26.5, 41.3, QStringLiteral("กรุณาส่ง")},
        {EnvelopePaper::Student, true, {210, 127.5}, 26.5, 41.3, QStringLiteral("TO")},
    };
    // The expected font family is that of a plain Report, so the test doesn't depend on a font
    // name.
    const QString family = Report().font().family;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading.toStdString() + (c.paper == EnvelopePaper::A4 ? " A4" : " student"));
        const EnvelopeText text = sampleText();
        const PreparedReport r = makeEnvelopeReport(text, c.paper, c.english)->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.page.pageSize(), c.paperSize);
        EXPECT_EQ(r.page.orientation(), QPageLayout::Portrait);
        // Margins of 10 mm on each side take 20 mm off: the width is 210 - 20 = 190, and the
        // height is 277 on A4 and 107.5 on the student envelope.
        EXPECT_EQ(r.page.printableRect(), QRectF(kMargin, kMargin, 190, c.paperSize.height() - 20));

        expectTextAt(r, text.officeName, kMargin + 6.9, kMargin + 4.2, 10, false, family);
        expectTextAt(r, text.officeAddress, kMargin + 6.9, kMargin + 9.5, 8, false, family);
        EXPECT_NEAR(findText(r, 0, text.officeAddress)->rect.width(), 184.9, 1e-6);
        expectTextAt(r, c.heading, kMargin + c.headingLeft, kMargin + 18.8, 14, false, family);
        // The heading of the other language must not be printed as well.
        EXPECT_FALSE(findText(r, 0, c.english ? QStringLiteral("กรุณาส่ง") : QStringLiteral("TO")));

        const double tops[] = {32.3, 42.1, 52.1, 62.2};
        // The loop reads four entries, so a shorter list has to stop the test here.
        ASSERT_EQ(text.recipient.size(), 4);
        for (int i = 0; i < 4; ++i) {
            expectTextAt(r, text.recipient[i], kMargin + c.recipientLeft, kMargin + tops[i], 12, false,
                         family);
            EXPECT_NEAR(findText(r, 0, text.recipient[i])->rect.width(), 142, 1e-6);
        }
        EXPECT_TRUE(findText(r, 0, QStringLiteral("สมุทรปราการ 10540")));
        expectTextsInsideTheirBoxes(r);
    }
}

// The register builds the sender address from the settings row; blank
// values are left out, so no double blank and no blank at either end.
TEST(EnvelopeLayout, SenderAddressSkipsBlankValues)
{
    // Each value is trimmed by itself, and one made of blanks alone counts as empty. In the third
    // case the spaces around the street and the city go, and the second value leaves no gap.
    struct Case
    {
        QString add1, add2, add4, zip, printed;
    };
    const Case cases[] = {
        {"12 ถนนสุขุมวิท", "แขวงคลองเตย", "กรุงเทพฯ", "10110", "12 ถนนสุขุมวิท แขวงคลองเตย กรุงเทพฯ 10110"},
        {"12 ถนนสุขุมวิท", "", "กรุงเทพฯ", "10110", "12 ถนนสุขุมวิท กรุงเทพฯ 10110"},
        {" 12 ถนนสุขุมวิท ", "   ", " กรุงเทพฯ", "", "12 ถนนสุขุมวิท กรุงเทพฯ"},
        {"", "", "", "10110", "10110"},
        {"", " ", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        EnvelopeText text = sampleText();
        text.officeName = envelopeOfficeName(QStringLiteral("  โรงเรียนกวดวิชา  "));
        text.officeAddress = envelopeOfficeAddress(c.add1, c.add2, c.add4, c.zip);
        const PreparedReport r = makeEnvelopeReport(text, EnvelopePaper::A4, false)->preparePages();
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_TRUE(findText(r, 0, QStringLiteral("โรงเรียนกวดวิชา")));
        const PageElement *address = nullptr;
        // The address is looked up by its place and not by its text. That way a wrong text is
        // reported as such, and the last case can find an element whose text is empty.
        for (const PageElement *e : textElements(r, 0))
            if (qAbs(e->rect.top() - (kMargin + 9.5)) < 1e-6)
                address = e;
        // Holds for the case without any values too: the address element is still there, only with
        // nothing in it.
        ASSERT_TRUE(address);
        EXPECT_EQ(address->text, c.printed);
    }
}

// Blank recipient values keep their lines, so the province line stays at
// its place; a recipient with fewer lines prints what it has.
TEST(EnvelopeLayout, RecipientLinesKeepTheirPlaces)
{
    EnvelopeText text = sampleText();
    // The two missing address values give empty second and third lines. The list still has four
    // entries, so the province stays 62.2 mm below the margin and doesn't move up to 42.1.
    text.recipient = envelopeRecipientLines(QStringLiteral("ร้านค้า"), {}, {}, QStringLiteral("ชลบุรี"),
                                            QStringLiteral("20000"));
    PreparedReport r = makeEnvelopeReport(text, EnvelopePaper::Student, true)->preparePages();
    expectTextAt(r, QStringLiteral("ร้านค้า"), kMargin + 41.3, kMargin + 32.3, 12, false,
                 Report().font().family);
    expectTextAt(r, QStringLiteral("ชลบุรี 20000"), kMargin + 41.3, kMargin + 62.2, 12, false,
                 Report().font().family);

    // A list put together by hand, without envelopeRecipientLines(), has a single entry here. The
    // report must go by the length of the list and not count on four lines.
    text.recipient = {QStringLiteral("ร้านค้า")};
    r = makeEnvelopeReport(text, EnvelopePaper::A4, false)->preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_TRUE(findText(r, 0, QStringLiteral("ร้านค้า")));
    EXPECT_TRUE(findText(r, 0, QStringLiteral("กรุณาส่ง")));
}

} // namespace
