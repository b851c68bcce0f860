// The two cheque forms: where each printable lands with the offsets, the
// crossing, strike and date options, the words, and an amount that is no
// number; the offsets come from the print settings' cheque columns.
#include "billing/chequelayout.h"
#include "layouts/layouttestutil.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

// The request the tests start from and then vary. Crossing, strike and date boxes stay at their
// defaults, which print neither lines nor strike and give the date as one text.
ChequeRequest cheque()
{
    ChequeRequest r;
    r.date = QDate(2024, 3, 5); // 05/03/2567
    r.payee = QStringLiteral("บริษัท ตัวอย่าง จำกัด");
    r.amountText = QStringLiteral("1500");
    // The two offsets are non-zero and differ, so a form that ignored or swapped them would put
    // its texts in the wrong place.
    r.top = 3.5;
    r.left = 7.25;
    return r;
}

// The strike and the crossing text keep their narrow boxes of the form: the
// text shrinks where the installed font sets it wider.
void expectFittedTextAt(const PreparedReport &r, const QString &text, double left, double top,
                        const QString &family)
{
    SCOPED_TRACE(text.toStdString());
    const PageElement *e = findText(r, 0, text);
    // A failed assertion leaves this helper but not the test that called it; it is here so that
    // the lines below never use a null element.
    ASSERT_TRUE(e) << r.texts(0).join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(e->box.left(), left, 1e-6);
    EXPECT_NEAR(e->box.top(), top, 1e-6);
    EXPECT_EQ(r.font(*e).family, family);
    EXPECT_TRUE(r.font(*e).bold());
    // 16 is the full size and 12 the smallest accepted. The exact size depends on the font
    // installed on the machine, so a range is checked.
    EXPECT_LE(r.font(*e).size, 16);
    EXPECT_GE(r.font(*e).size, 12);
}

PreparedReport prepared(ChequeForm form, const ChequeRequest &r)
{
    std::unique_ptr<Report> report = makeChequeReport(form, r);
    // ASSERT macros cannot be used in a function that returns a value. The failure is recorded
    // instead, and an empty report goes back to the caller.
    if (!report) {
        ADD_FAILURE() << "no cheque";
        return {};
    }
    return report->preparePages();
}

// What differs between the two forms, in millimetres. Apart from the page size and crossWidth, the
// numbers are positions before the request's offsets are added: portrait crossLeft 44.7 with a
// left offset of 7.25 is expected at 51.95.
struct FormCase
{
    const char *name;
    ChequeForm form;
    QSizeF page;
    // Heights are measured from the top, so strikeHigh is the smaller number of the two strikes.
    double crossLeft, crossWidth, crossTextLeft, dateBoxFirst, dateBoxLast, strikeLow, strikeHigh, figuresTop;
};

const FormCase kForms[] = {
    {"portrait", ChequeForm::Portrait, {225.30, 98.55}, 44.7, 33.9, 45.0, 119.6, 163.0, 21.17, 17.73, 36.2},
    {"landscape",
     ChequeForm::Landscape,
     {225.425, 98.425},
     43.7,
     34.7,
     43.1,
     120.1,
     163.0,
     19.84,
     16.93,
     36.0},
};

TEST(ChequeLayout, EachFormPlacesItsPrintablesFromTheOffsets)
{
    for (const FormCase &f : kForms) {
        SCOPED_TRACE(f.name);
        // Made anew for each form, because the second half of the loop switches on options that
        // must not carry over to the next form.
        ChequeRequest r = cheque();
        r.crossing = ChequeCrossing::PayeeOnly;
        r.strike = true;
        const PreparedReport p = prepared(f.form, r);
        ASSERT_EQ(p.pageCount(), 1);
        // The two pages differ by little more than a tenth of a millimetre (225.30 and 225.425
        // wide), so the tolerance has to stay below that to tell them apart.
        EXPECT_NEAR(p.page.pageSize().width(), f.page.width(), 0.01);
        EXPECT_NEAR(p.page.pageSize().height(), f.page.height(), 0.01);
        EXPECT_NEAR(p.page.bottomMargin(), 9.906, 1e-9);
        EXPECT_NEAR(p.page.rightMargin(), 9.906, 1e-9);
        // The same offsets as in cheque(); change both together.
        const double x = 7.25, y = 3.5;
        expectTextAt(p, "05/03/2567", x + 134.9, y + 2.1, 14, true, "CordiaUPC");
        expectTextAt(p, "บริษัท ตัวอย่าง จำกัด", x + 27.0, y + 19.1, 14, false);
        expectFittedTextAt(p, "/  /  /  /  /  / ", x + 151.1, y + f.strikeLow, "CordiaUPC");
        expectTextAt(p, QStringLiteral(" หนึ่งพัน ห้าร้อยบาทถ้วน"), x + 27.0, y + 26.7, 14, false);
        expectTextAt(p, "***1,500.00***", x + 115.9, y + f.figuresTop, 16, true, "CordiaUPC");
        expectFittedTextAt(p, "A/C PAYEE ONLY", x + f.crossTextLeft, y + 4.0, "EucrosiaUPC");

        const auto lines = elementsOf(p, 0, PageElement::Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(lines[i]->rect.left(), x + f.crossLeft, 1e-6);
            EXPECT_NEAR(lines[i]->rect.width(), f.crossWidth, 1e-6);
            // Three pixels at 96 to the inch, turned into millimetres: 3 * 25.4 / 96 = 0.79375.
            EXPECT_NEAR(lines[i]->penWidth, 3 * 25.4 / 96, 1e-4);
        }
        EXPECT_NEAR(lines[0]->rect.top(), y + 2.9, 1e-6);
        EXPECT_NEAR(lines[1]->rect.top(), y + 2.9 + 9.3, 1e-6);

        // The high strike, and the date in its eight boxes instead of the text.
        r.strikeHigh = true;
        r.dateBoxes = true;
        const PreparedReport boxes = prepared(f.form, r);
        expectFittedTextAt(boxes, "/  /  /  /  /  / ", x + 151.1, y + f.strikeHigh, "CordiaUPC");
        EXPECT_EQ(findText(boxes, 0, "05/03/2567"), nullptr);
        std::vector<const PageElement *> digits;
        // The digits are picked out by length: no other text on this cheque is a single character,
        // so exactly eight must remain.
        for (const PageElement *e : textElements(boxes, 0))
            if (e->text.size() == 1)
                digits.push_back(e);
        ASSERT_EQ(digits.size(), 8u);
        QString read;
        for (const PageElement *d : digits) {
            read += d->text;
            EXPECT_NEAR(d->box.width(), 2.4, 1e-6);
            EXPECT_NEAR(d->box.top(), y + 2.1, 1e-6);
        }
        EXPECT_EQ(read, "05032567");
        // Only the outer boxes are compared, with the offset added: on the portrait form 119.6 +
        // 7.25 = 126.85 for the first and 163.0 + 7.25 = 170.25 for the last.
        EXPECT_NEAR(digits.front()->box.left(), x + f.dateBoxFirst, 1e-6);
        EXPECT_NEAR(digits.back()->box.left(), x + f.dateBoxLast, 1e-6);
    }
}

TEST(ChequeLayout, TheCrossingShowsItsLinesAndText)
{
    struct Case
    {
        ChequeCrossing crossing;
        int lines;
        const char *text; // nullptr: none
    };
    const Case cases[] = {
        {ChequeCrossing::None, 0, nullptr},
        {ChequeCrossing::Lines, 2, nullptr},
        {ChequeCrossing::Co, 2, "&CO"},
        {ChequeCrossing::PayeeOnly, 2, "A/C PAYEE ONLY"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.crossing));
        ChequeRequest r = cheque();
        r.crossing = c.crossing;
        const PreparedReport p = prepared(ChequeForm::Portrait, r);
        EXPECT_EQ(int(elementsOf(p, 0, PageElement::Kind::Line).size()), c.lines);
        const QStringList texts = p.texts(0);
        // The null test comes first because the cases without a text hold nullptr. Each wording
        // must appear in its own case and be absent from the other three.
        EXPECT_EQ(texts.contains("&CO"), c.text && QLatin1String(c.text) == QLatin1String("&CO"));
        EXPECT_EQ(texts.contains("A/C PAYEE ONLY"),
                  c.text && QLatin1String(c.text) == QLatin1String("A/C PAYEE ONLY"));
        EXPECT_FALSE(texts.contains("/  /  /  /  /  / ")); // no strike unless asked
        // The four are date, payee, words and figures; a crossing text makes five. The count also
        // catches any text printed unasked.
        EXPECT_EQ(texts.size(), 4 + (c.text ? 1 : 0));
    }
}

TEST(ChequeLayout, WordsAndFiguresOfTheAmount)
{
    struct Case
    {
        const char *amount;
        bool english;
        const char *words;
        const char *figures;
    };
    // Spaces are part of the expected words, at the start, between groups and sometimes at the
    // end. Zero is a valid amount with words of its own, and 1234567.25 covers the millions and
    // the satang.
    const Case cases[] = {
        {"1500", false, " หนึ่งพัน ห้าร้อยบาทถ้วน", "***1,500.00***"},
        {"1500", true, " one thousand  five hundred  Baht Only ", "***1,500.00***"},
        {"0", false, "ศูนย์บาทถ้วน", "***0.00***"},
        {"1234567.25", false, "หนึ่งล้าน สองแสนสามหมื่นสี่พัน ห้าร้อยหกสิบเจ็ดบาท ยี่สิบห้าสตางค์ ", "***1,234,567.25***"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(chequeWords(QString::fromLatin1(c.amount), c.english), QString::fromUtf8(c.words));
        // The figures take no language: both 1500 cases expect the same text.
        EXPECT_EQ(chequeFigures(QString::fromLatin1(c.amount)), QString::fromLatin1(c.figures));
        ChequeRequest r = cheque();
        r.amountText = QString::fromLatin1(c.amount);
        r.english = c.english;
        const QStringList texts = prepared(ChequeForm::Landscape, r).texts(0);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.words))) << texts.join('|').toStdString();
    }
}

// A thousands separator, letters or nothing: no words, no cheque.
TEST(ChequeLayout, AnAmountThatIsNoNumberPrintsNothing)
{
    // The second amount ends in two capital letters O, not zeros. Reading just its leading digits
    // would print a cheque for 15.
    for (const char *amount : {"1,500", "15OO", "", "  "}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(chequeWords(QString::fromLatin1(amount), false), std::nullopt);
        ChequeRequest r = cheque();
        r.amountText = QString::fromLatin1(amount);
        // Called directly, not through prepared(), which would count the missing report as a
        // failure.
        EXPECT_EQ(makeChequeReport(ChequeForm::Portrait, r), nullptr);
        EXPECT_EQ(makeChequeReport(ChequeForm::Landscape, r), nullptr);
    }
}

// The print settings window writes the cheque offsets; every read takes
// what the row holds now.
class ChequeOffsetsTest : public DatabaseTest
{
};

TEST_P(ChequeOffsetsTest, TheOffsetsAreThePrintSettingsColumnsAsTheyStandNow)
{
    // CHEQUE_TOP and CHEQUE_LEFT get values of their own, 40 and 30, so that reading the offsets
    // from the wrong pair of columns shows up at once.
    ASSERT_TRUE(conn->exec("update tarnsys set PRN_C_TOP = 4.5, PRN_C_LEFT = 12.25, CHEQUE_TOP = 40, "
                           "CHEQUE_LEFT = 30 where OF_ID = 1"));
    std::optional<ChequeOffsets> o = readChequeOffsets(*conn);
    ASSERT_TRUE(o);
    // The values are sums of halves and quarters, which binary floating point holds exactly, so
    // they can be compared without a tolerance of the test's own.
    EXPECT_DOUBLE_EQ(o->top, 4.5);
    EXPECT_DOUBLE_EQ(o->left, 12.25);
    ASSERT_TRUE(conn->exec("update tarnsys set PRN_C_TOP = 0.75 where OF_ID = 1"));
    o = readChequeOffsets(*conn);
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(o->top, 0.75);
}

// Applies to the offsets test alone; the layout tests above are plain TESTs, need no database and
// run once.
KADRILO_ON_BOTH_BACKENDS(ChequeOffsetsTest);

} // namespace
