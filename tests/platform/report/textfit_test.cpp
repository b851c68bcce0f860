#include "platform/report/fontmap.h"
#include "platform/report/report.h"
#include "platform/report/textfit.h"
#include "platform/report/textlayouter.h"
#include "reporttestutil.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Thai is written without blanks between words; a line may end only where
// one of these syllables ends (never inside one, as it would without a Thai
// word breaker).
const QStringList kSyllables = QStringLiteral("ใบ เสร็จ รับ เงิน และ ใบ กำ กับ ภา ษี สำ หรับ สิน ค้า ที่ ลูก ค้า "
                                              "ได้ รับ ไว้ เรียบ ร้อย แล้ว ตาม ราย การ ข้าง บน นี้")
                                   .split(' ');

QString thaiText(int syllables)
{
    return kSyllables.mid(0, syllables).join(QString());
}

QSet<qsizetype> wordEnds()
{
    QSet<qsizetype> ends;
    for (qsizetype at = 0; const QString &s : kSyllables)
        ends.insert(at += s.size());
    return ends;
}

const ReportFont kCardFont("EucrosiaUPC", 14);

// The text elements of the printable whose box starts at `left` mm of the
// paper (the band starts at the 10 mm margin).
std::vector<const PageElement *> linesAt(const PreparedReport &r, double left)
{
    std::vector<const PageElement *> out;
    for (const PageElement *e : textElements(r, 0))
        if (qAbs(e->box.left() - left) < 1e-6)
            out.push_back(e);
    return out;
}

QString joined(const std::vector<const PageElement *> &lines)
{
    QString s;
    for (const PageElement *e : lines)
        s += e->text;
    return s;
}

// A box that keeps its size: the text as designed when it fits, else
// smaller down to the legible minimum, else cut at a word boundary; never
// out of its box.
TEST(ReportTextFit, FixedBoxesShrinkTheTextAndCutItOnlyBelowTheLegibleSize)
{
    enum Outcome
    {
        Designed,
        Shrunk,
        Cut
    };
    struct Case
    {
        const char *name;
        QSizeF box;
        int syllables;
        bool wrap;
        Outcome outcome;
    };
    const Case cases[] = {
        {"one line that fits", {60, 7}, 3, false, Designed},
        {"one line a little too wide", {60, 7}, 20, false, Shrunk},
        {"one line far too wide", {60, 7}, 32, false, Cut},
        {"a short box keeps its one line", {60, 3}, 3, false, Designed},
        {"wrapped lines that fit", {40, 30}, 12, true, Designed},
        {"wrapped lines a little too many", {40, 12}, 12, true, Shrunk},
        {"wrapped lines far too many", {25, 9}, 32, true, Cut},
    };
    const QSet<qsizetype> ends = wordEnds();
    const double smallest = TextFit::kMinimumPoints / FontMap::printedPoints(kCardFont) * kCardFont.size;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = thaiText(c.syllables);
        Report report;
        Band *band = report.addBand(BandKind::Detail, 40);
        band->addLabel({0, 0, c.box.width(), c.box.height()}, text, kCardFont)->setWordWrap(c.wrap);
        const PreparedReport r = report.preparePages();
        expectTextsInsideTheirBoxes(r);
        const auto lines = linesAt(r, 10);
        ASSERT_FALSE(lines.empty());
        const double size = r.font(*lines.front()).size;
        for (const PageElement *e : lines) {
            EXPECT_EQ(r.font(*e).size, size); // one size for the whole text
            EXPECT_EQ(e->box, QRectF(QPointF(10, 10), c.box));
        }
        const QString printed = joined(lines);
        switch (c.outcome) {
        case Designed:
            EXPECT_EQ(size, kCardFont.size);
            EXPECT_EQ(printed, text);
            break;
        case Shrunk:
            EXPECT_LT(size, kCardFont.size);
            EXPECT_GT(size, smallest);
            EXPECT_EQ(printed, text);
            break;
        case Cut:
            EXPECT_NEAR(size, smallest, 1e-9);
            EXPECT_LT(printed.size(), text.size());
            EXPECT_TRUE(text.startsWith(printed)) << printed.toStdString();
            EXPECT_TRUE(ends.contains(printed.size())) << "cut inside a word: " << printed.toStdString();
            break;
        }
        if (c.wrap)
            EXPECT_GT(lines.size(), 1u);
        else
            EXPECT_EQ(lines.size(), 1u);
    }
}

// Shrinking takes the largest size that fits: a quarter point more (as
// printed) would not.
TEST(ReportTextFit, ShrinkingStopsAtTheLargestSizeThatFits)
{
    std::vector<ReportFont> none;
    TextLayouter layouter(none);
    for (const ReportFont &font : {kCardFont, ReportFont("Microsoft Sans Serif", 10, ReportFont::Bold)}) {
        SCOPED_TRACE(font.toString().toStdString());
        const QString text = thaiText(10);
        const QSizeF box(layouter.width(font, text) * 0.8, 10);
        const FittedText fitted = TextFit::fit(layouter, font, text, box, false);
        ASSERT_TRUE(fitted.shrunk);
        EXPECT_FALSE(fitted.cut);
        EXPECT_LE(layouter.width(fitted.font, text), box.width());
        const double step = 0.25 * font.size / FontMap::printedPoints(font);
        EXPECT_GT(layouter.width(fitted.font.sized(fitted.font.size + step), text), box.width());
        EXPECT_NEAR(fitted.font.size, font.size * 0.8, 2 * step);
    }
}

// A text is taken to fit without shaping it only when the estimate from its
// characters is no narrower than the shaped line: in every mapped face,
// plain and bold, at the sizes the layouts use, for Thai with stacked marks,
// SARA AM and tails, for Latin pairs that faces kern or join, for codes and
// amounts. Texts with other characters are always measured.
TEST(ReportTextFit, TheWidthEstimateIsNeverNarrowerThanTheShapedLine)
{
    const QStringList texts = {
        thaiText(int(kSyllables.size())),
        "นักเรียน 12345",
        "สำนักงานใหญ่",
        "ผู้ขาย 17 สาขา 1",
        "กี่ ก้ำ ปั้น ญู ฐุ ฎู ป่ำ ฝื้น ฟ้ำ",
        "ใบกำกับภาษี/ใบเสร็จรับเงิน",
        "ffi fl Wolf AV To Ta LT",
        "VAT-2000123",
        "31/12/2567 10:00:00",
        "1,234,567,890.55",
        "-0.50",
        "S/N 12345678901234567890",
        "ม.1 ชั้น 2 (ห้อง A) ~ {x} | \\ \"q\"",
        "",
    };
    std::vector<ReportFont> none;
    for (const FontMap::Entry &entry : FontMap::entries())
        for (const double size : {8.0, 11.0, 14.0, 18.0})
            for (const ReportFont::Styles style :
                 {ReportFont::Styles(ReportFont::Plain), ReportFont::Styles(ReportFont::Bold)}) {
                const ReportFont font(QString::fromLatin1(entry.layoutName), size, style);
                TextLayouter layouter(none);
                for (const QString &text : texts) {
                    const double estimate = layouter.widthAtMost(font, text);
                    ASSERT_GE(estimate, 0) << font.toString().toStdString() << " " << text.toStdString();
                    EXPECT_GE(estimate, layouter.width(font, text))
                        << font.toString().toStdString() << " " << text.toStdString();
                }
            }
    std::vector<ReportFont> fonts;
    TextLayouter layouter(fonts);
    EXPECT_LT(layouter.widthAtMost(kCardFont, "日本"), 0);
    EXPECT_LT(layouter.widthAtMost(kCardFont, "a\tb"), 0);
    EXPECT_LT(layouter.widthAtMost(kCardFont, QString(QChar(0x0e3c))), 0); // not a Thai character
}

// A growing box wraps at its designed size, shows every line and pushes the
// band and what follows down; the texts of fixed boxes beside it do not.
TEST(ReportTextFit, GrowingBoxesWrapThaiWordsWholeAndPushTheBandDown)
{
    const QString thai = thaiText(int(kSyllables.size()));
    Report report;
    Band *band = report.addBand(BandKind::Detail, 6);
    band->addLabel({0, 0, 40, 6}, thai, kCardFont)->setGrowDown(true);
    band->addLabel({60, 0, 40, 6}, thai, kCardFont)->setWordWrap(true);
    band->addLabel({110, 0, 20, 6}, thai, kCardFont);
    report.addBand(BandKind::Summary, 6)->addLabel({150, 0, 40, 6}, "after");

    const PreparedReport r = report.preparePages();
    ASSERT_EQ(r.pageCount(), 1);
    expectTextsInsideTheirBoxes(r);
    const auto grown = linesAt(r, 10);
    ASSERT_GT(grown.size(), 2u);
    EXPECT_EQ(joined(grown), thai); // every character, in order
    const QSet<qsizetype> ends = wordEnds();
    qsizetype end = 0;
    for (const PageElement *line : grown) {
        EXPECT_EQ(r.font(*line), kCardFont);
        end += line->text.size();
        EXPECT_TRUE(ends.contains(end)) << "broken inside a word: " << line->text.toStdString();
    }
    EXPECT_NEAR(grown.front()->box.height(), grown.size() * grown.front()->rect.height(), 1e-9);
    for (const double left : {70.0, 120.0})
        for (const PageElement *e : linesAt(r, left))
            EXPECT_EQ(e->box.height(), 6);
    const PageElement *after = findText(r, 0, "after");
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->rect.top(), grown.back()->rect.bottom(), 1e-9);
}

// The text's own line breaks keep their lines in a fixed box, each fitted.
TEST(ReportTextFit, OwnLineBreaksInAFixedBox)
{
    Report report;
    Band *band = report.addBand(BandKind::Detail, 30);
    band->addLabel({0, 0, 50, 30}, thaiText(4) + "\n" + thaiText(20) + "\r\n" + thaiText(2), kCardFont);
    const PreparedReport r = report.preparePages();
    expectTextsInsideTheirBoxes(r);
    const auto lines = linesAt(r, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->text, thaiText(4));
    EXPECT_EQ(lines[1]->text, thaiText(20));
    EXPECT_LT(r.font(*lines[0]).size, kCardFont.size);
}

} // namespace
