/*
 * Prepares member cards in designs 1, 2 and 3 and checks the resulting page elements by place,
 * text, font and picture size. The tests go through prepareCard, which fills a request and returns
 * the laid-out pages, and they read page 0 through the small finders below. Expected places are
 * written in millimetres relative to the band, so kMargin is added before they are compared with
 * the page. The later tests also write picture files into a temporary folder and name them in the
 * request. There each file gets its own pixel size, because the size of the printed image is what
 * tells the files apart.
 */
#include "layouts/membercardlayout.h"
#include "layouttestutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Page places are the band's plus the 10 mm margins.
constexpr double kMargin = 10;

// The name has a blank at both ends and add2 and fax stay unset. RecordAndSenderTextsAtTheirPlaces
// relies on the blanks, so trimming them here would break its assertion on the name.
CardSender sampleSender()
{
    SenderOffice o;
    o.name = QStringLiteral(" สถาบันกวดวิชา ");
    o.add1 = QStringLiteral("12 ถนนสุขุมวิท");
    o.add4 = QStringLiteral("กรุงเทพฯ");
    o.zip = QStringLiteral("10110");
    o.tel = QStringLiteral("02-123-4567");
    o.email = QStringLiteral("office@example.com");
    return CardSender::from(o);
}

// The values are positional and must follow the order in which the record declares its fields. The
// two dates are repeated as literals in RecordAndSenderTextsAtTheirPlaces, so change them in both
// places.
MemberCardRecord sampleRecord()
{
    return {QStringLiteral("00012"), QStringLiteral("สมหญิง รักเรียน"), QStringLiteral("1234567890123"),
            QStringLiteral("01/06/2567"), QStringLiteral("31/05/2568")};
}

// The defaults give a Thai card of the sample office with empty picture paths. Only tests about
// pictures pass the last argument, and they do it through CardPictures::prepare.
PreparedReport prepareCard(int design, const MemberCardRecord &record, bool english = false,
                           const CardSender &sender = sampleSender(), const MemberCardPictures &pictures = {})
{
    MemberCardRequest request;
    request.design = design;
    request.english = english;
    request.sender = sender;
    request.record = record;
    request.pictures = pictures;
    return makeMemberCardReport(request)->preparePages();
}

// The places of texts on the printed page.
std::vector<QPointF> placesOf(const PreparedReport &r, const QString &text)
{
    // The text must match whole, and one entry is returned for each time it prints. The sender's
    // name on card 1, for example, has one place on the front and one on the back.
    std::vector<QPointF> out;
    for (const PageElement *e : textElements(r, 0))
        if (e->text == text)
            out.push_back(e->rect.topLeft());
    return out;
}

// Finds the first element of the kind whose top left corner is at the page place given, or
// nullptr. The tolerance is needed because places are sums of doubles, such as 10 + 27.3. Size and
// text are not compared, so callers check those themselves.
const PageElement *elementAt(const PreparedReport &r, PageElement::Kind kind, double left, double top)
{
    for (const PageElement *e : elementsOf(r, 0, kind))
        if (qAbs(e->rect.left() - left) < 1e-6 && qAbs(e->rect.top() - top) < 1e-6)
            return e;
    return nullptr;
}

TEST(MemberCardLayout, EveryCardIsOneA4SheetWithItsFaces)
{
    // The faces are in band millimetres, and each signature line is given by its left end, the
    // approver's first. On cards 1 and 2 the faces meet exactly, 10.1 + 79.9 = 90.0. On card 3 the
    // front ends at 88.6 and the back starts at 88.4, so the two frames overlap by 0.2 mm.
    struct Case
    {
        int design;
        QRectF front, back;
        std::vector<QPointF> signatureLines;
    };
    const Case cases[] = {
        {1, {10.1, 10.3, 79.9, 50.0}, {90.0, 10.3, 79.9, 50.0}, {{101.1, 32.3}, {136.8, 32.3}}},
        {2, {10.1, 10.3, 79.9, 50.0}, {90.0, 10.3, 79.9, 50.0}, {{101.1, 43.9}, {136.8, 43.9}}},
        {3, {0.5, 4.0, 88.1, 56.4}, {88.4, 4.0, 87.8, 56.4}, {{102.4, 43.9}, {138.1, 43.9}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.design);
        const PreparedReport r = prepareCard(c.design, sampleRecord());
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.page.pageSize(), QSizeF(210, 297));
        EXPECT_EQ(r.page.orientation(), QPageLayout::Portrait);
        // The margins are taken off both sides: 210 - 2 × 10 = 190 and 297 - 2 × 10 = 277.
        EXPECT_EQ(r.page.printableRect(), QRectF(kMargin, kMargin, 190, 277));
        // A face is looked up by its corner alone, and its size is checked afterwards, so a frame
        // of the wrong size is reported as such and not as missing.
        for (const QRectF &face : {c.front, c.back}) {
            const PageElement *e =
                elementAt(r, PageElement::Kind::Rectangle, kMargin + face.left(), kMargin + face.top());
            ASSERT_TRUE(e) << r.dump().toStdString();
            EXPECT_NEAR(e->rect.width(), face.width(), 1e-6);
            EXPECT_NEAR(e->rect.height(), face.height(), 1e-6);
        }
        // The approver's and the holder's dotted lines.
        const auto lines = elementsOf(r, 0, PageElement::Kind::Line);
        // This must be an ASSERT, since the loop below uses the same index for both lists. It also
        // pairs them by order, so the report has to emit the approver's line before the holder's.
        ASSERT_EQ(lines.size(), c.signatureLines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const QPointF start = c.signatureLines[i] + QPointF(kMargin, kMargin);
            // The height is 0 because the line is horizontal. QRectF compares with a fuzzy
            // equality, so the sums need no tolerance of their own here.
            EXPECT_EQ(lines[i]->rect, QRectF(start, QSizeF(21.4, 0)));
            EXPECT_EQ(lines[i]->penStyle, Qt::DotLine);
        }
        expectTextsInsideTheirBoxes(r);
        // Every text is in the card font.
        for (const PageElement *e : textElements(r, 0))
            EXPECT_EQ(r.font(*e).family, QStringLiteral("EucrosiaUPC")) << e->text.toStdString();
    }
}

TEST(MemberCardLayout, CaptionsInEitherLanguage)
{
    const QStringList thaiCard1 = {"เลขที่",      "ชื่อ",    "เลขประชาชน", "วันออกบัตร",
                                   "บัตรหมดอายุ", "ผู้อนุมัติ", "เจ้าของบัตร",  "โปรดแสดงบัตรทุกครั้งที่มาติดต่อ"};
    const QStringList thaiCards23 = {"บัตรประจำตัว", "เลขที่",  "ชื่อ",        "วันออกบัตร",
                                     "บัตรหมดอายุ",  "ผู้อนุมัติ", "เจ้าของบัตร", "โปรดนำบัตรนี้มาแสดงทุกครั้งที่ใช้บริการ"};
    const QStringList englishCard1 = {"NO.",         "Name",    "Id card",  "Issue date",
                                      "Expire date", "Approve", "Students", "Please contact cards on"};
    const QStringList englishCards23 = {"STUDENT CARD", "NO.",     "Name",     "Issue date",
                                        "Expire date",  "Approve", "Students", "Please contact cards on"};
    // A case lists captions that must print and captions that must not. The second list holds the
    // other language's captions, which shows that no caption is left untranslated or printed
    // twice.
    struct Case
    {
        int design;
        bool english;
        QStringList shown, notShown;
    };
    // The captions added to notShown tell the designs apart: card 1 has no card title in either
    // language, and cards 2 and 3 have no caption for the id number. A caption moved to another
    // design therefore fails here even when its language is right.
    const Case cases[] = {
        {1, false, thaiCard1, englishCard1 + QStringList{"บัตรประจำตัว", "STUDENT CARD"}},
        {1, true, englishCard1, thaiCard1 + QStringList{"บัตรประจำตัว", "STUDENT CARD"}},
        {2, false, thaiCards23, englishCards23 + QStringList{"เลขประชาชน", "Id card"}},
        {2, true, englishCards23, thaiCards23 + QStringList{"เลขประชาชน", "Id card"}},
        {3, false, thaiCards23, englishCards23 + QStringList{"เลขประชาชน", "Id card"}},
        {3, true, englishCards23, thaiCards23 + QStringList{"เลขประชาชน", "Id card"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("card %1 %2").arg(c.design).arg(c.english ? "English" : "Thai").toStdString());
        const PreparedReport r = prepareCard(c.design, sampleRecord(), c.english);
        for (const QString &text : c.shown)
            EXPECT_TRUE(findText(r, 0, text)) << text.toStdString();
        for (const QString &text : c.notShown)
            EXPECT_FALSE(findText(r, 0, text)) << text.toStdString();
    }
}

// The record's texts and the sender lines at their places and sizes; the
// walk-in customer "0" prints like any other.
TEST(MemberCardLayout, RecordAndSenderTextsAtTheirPlaces)
{
    // value is a plain function pointer, so the lambdas below cannot capture anything and receive
    // the record and the sender as arguments. left and top are band millimetres, and points is the
    // font size expected when the text fits without shrinking.
    struct Text
    {
        QString (*value)(const MemberCardRecord &, const CardSender &);
        double left, top, points;
        bool bold;
    };
    auto no = [](const MemberCardRecord &m, const CardSender &) { return m.cust_no; };
    auto name = [](const MemberCardRecord &m, const CardSender &) { return m.cust_name; };
    auto card = [](const MemberCardRecord &m, const CardSender &) { return m.cust_card; };
    // start and end ignore the record and return the sample dates. That holds for both records of
    // this test, because walkIn is a copy of sampleRecord with only number, name and id number
    // changed.
    auto start = [](const MemberCardRecord &, const CardSender &) { return QStringLiteral("01/06/2567"); };
    auto end = [](const MemberCardRecord &, const CardSender &) { return QStringLiteral("31/05/2568"); };
    auto sender = [](const MemberCardRecord &, const CardSender &s) { return s.name; };
    auto address = [](const MemberCardRecord &, const CardSender &s) { return s.address; };
    auto contact = [](const MemberCardRecord &, const CardSender &s) { return s.contact; };
    struct Case
    {
        int design;
        std::vector<Text> texts;
    };
    // Card 1 is checked for the sender's name on both faces, at left 10.3 and 90.0. For cards 2
    // and 3 the table expects name, address and contact on the back. The number and name of card 3
    // are set in 16 points instead of 12.
    const Case cases[] = {
        {1,
         {{no, 23.0, 27.5, 12, false},
          {name, 21.2, 35.2, 12, false},
          {card, 33.3, 42.3, 12, false},
          {start, 27.3, 51.6, 12, false},
          {end, 67.2, 51.6, 12, false},
          {sender, 10.3, 11.4, 11, true},
          {sender, 90.0, 11.4, 11, true}}},
        {2,
         {{no, 20.9, 33.9, 12, false},
          {name, 20.6, 42.6, 12, false},
          {start, 27.3, 51.6, 12, false},
          {end, 67.2, 51.6, 12, false},
          {sender, 90.8, 11.6, 11, true},
          {address, 91.3, 19.1, 10, true},
          {contact, 91.3, 24.3, 10, true}}},
        {3,
         {{no, 10.8, 33.1, 16, false},
          {name, 10.6, 41.5, 16, false},
          {start, 18.3, 51.6, 12, false},
          {end, 64.6, 51.6, 12, false},
          {sender, 88.9, 11.6, 12, true},
          {address, 92.6, 19.1, 10, true},
          {contact, 92.6, 24.3, 10, true}}},
    };
    MemberCardRecord walkIn = sampleRecord();
    walkIn.cust_no = QStringLiteral("0");
    walkIn.cust_name = QStringLiteral("ลูกค้าทั่วไป");
    // With no id number, card 1 must still have a text element at 33.3, 42.3. A null QString
    // equals an empty one, so placesOf finds that empty text, and leaving the element out would
    // fail the test.
    walkIn.cust_card = QString();
    const CardSender s = sampleSender();
    // CardSender::from drops the blank before the name and keeps the one after it. The name is
    // looked up by exact match below, so this is settled first.
    ASSERT_EQ(s.name, QStringLiteral("สถาบันกวดวิชา "));
    for (const MemberCardRecord &record : {sampleRecord(), walkIn}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("card %1, %2").arg(c.design).arg(record.cust_no).toStdString());
            const PreparedReport r = prepareCard(c.design, record, false, s);
            for (const Text &t : c.texts) {
                const QString value = t.value(record, s);
                SCOPED_TRACE(value.toStdString());
                const QPointF place(kMargin + t.left, kMargin + t.top);
                const std::vector<QPointF> places = placesOf(r, value);
                // It is enough that one of the text's places is the expected one, since the same
                // text may print more than once. On card 1 the sender's name has two places, and
                // each has its own row in the table.
                const auto at = std::find_if(places.begin(), places.end(), [&](const QPointF &p) {
                    return qAbs(p.x() - place.x()) < 1e-6 && qAbs(p.y() - place.y()) < 1e-6;
                });
                ASSERT_NE(at, places.end()) << r.dump().toStdString();
                // placesOf returns only points, so the element is fetched again by its place to
                // read its font.
                const PageElement *e = elementAt(r, PageElement::Kind::Text, place.x(), place.y());
                ASSERT_TRUE(e);
                // The sample texts are short enough to keep the design's size. A longer sample
                // name could be shrunk to fit its box and would then fail here although its place
                // is right.
                EXPECT_EQ(r.font(*e).size, t.points);
                EXPECT_EQ(r.font(*e).bold(), t.bold);
            }
        }
    }
}

// The dates are free text in the register, printed as they stand.
TEST(MemberCardLayout, DatesPrintAsTheyStand)
{
    // None of these pairs would survive being parsed and formatted as day, month and year: they
    // include a word, a dash, a year-first date and a thirteenth month. Each must reach the card
    // unchanged.
    const struct
    {
        const char *start, *end;
    } dates[] = {{"31/12/2566", "ตลอดชีพ"}, {"1/6/2567", "-"}, {"2024-06-01", "31/13/2568"}};
    for (int design : {1, 2, 3}) {
        for (const auto &d : dates) {
            SCOPED_TRACE(
                QStringLiteral("card %1, %2").arg(design).arg(QString::fromUtf8(d.start)).toStdString());
            MemberCardRecord record = sampleRecord();
            record.cust_start = QString::fromUtf8(d.start);
            record.cust_end = QString::fromUtf8(d.end);
            const PreparedReport r = prepareCard(design, record);
            // Exactly one element has to hold the whole string, so a date that is split,
            // reformatted or printed twice fails.
            EXPECT_EQ(placesOf(r, record.cust_start).size(), 1u);
            EXPECT_EQ(placesOf(r, record.cust_end).size(), 1u);
            // This is an empty date mask, two slashes between blanks. It must not appear when the
            // record has dates, even odd ones such as "-".
            EXPECT_TRUE(placesOf(r, QStringLiteral("  /  /    ")).empty());
        }
    }
}

// An office without phone, fax and e-mail prints an empty contact line, and
// one without its second address line two blanks in the address.
TEST(MemberCardLayout, OfficeWithoutContactPrintsAnEmptyLine)
{
    SenderOffice o;
    o.name = QStringLiteral("สถาบัน");
    o.add1 = QStringLiteral("12 ถนนสุขุมวิท");
    o.add4 = QStringLiteral("กรุงเทพฯ");
    const CardSender sender = CardSender::from(o);
    for (int design : {2, 3}) {
        SCOPED_TRACE(design);
        const PreparedReport r = prepareCard(design, sampleRecord(), false, sender);
        // The address and contact lines share their left edge within a design, but that edge
        // differs between the two: 91.3 on card 2 and 92.6 on card 3.
        const double left = kMargin + (design == 2 ? 91.3 : 92.6);
        const PageElement *address = elementAt(r, PageElement::Kind::Text, left, kMargin + 19.1);
        const PageElement *contact = elementAt(r, PageElement::Kind::Text, left, kMargin + 24.3);
        ASSERT_TRUE(address);
        ASSERT_TRUE(contact);
        // With add2 and the zip unset, the expected text has two blanks in a row in the middle and
        // two more at its end. The blanks are part of the comparison.
        EXPECT_EQ(address->text, QStringLiteral("12 ถนนสุขุมวิท  กรุงเทพฯ  "));
        // The element itself must exist, as asserted above, and only its text is empty.
        EXPECT_EQ(contact->text, QString());
    }
}

// Card 1 carries the code as Code 39 without a check character and without a
// text line; a code the symbology cannot take prints the library's error and
// the card goes on.
TEST(MemberCardLayout, BarcodeOfTheCodeOnCardOne)
{
    struct Case
    {
        QString code, printed; // empty printed: the code cannot be encoded
    };
    // Code 39 puts an asterisk at each end as its start and stop character, so "00012" is carried
    // as "*00012*". Its basic set has capitals only, hence "ab1" becomes "*AB1*". A Thai letter
    // has no Code 39 pattern, so the last code is the failing case.
    const Case cases[] = {
        {"00012", "*00012*"},
        {"0", "*0*"},
        {"ab1", "*AB1*"},
        {"ก12", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        MemberCardRecord record = sampleRecord();
        record.cust_no = c.code;
        const PreparedReport r = prepareCard(1, record);
        ASSERT_EQ(r.pageCount(), 1);
        const auto barcodes = elementsOf(r, 0, PageElement::Kind::Barcode);
        ASSERT_EQ(barcodes.size(), 1u);
        const PageElement *e = barcodes.front();
        // The symbol lies on the back of the card: it runs from 93.4 to 166.2 across, within the
        // face's 90.0 to 169.9, and from 49.7 to 58.4 down, above the lower edge at 60.3.
        EXPECT_EQ(e->rect, QRectF(kMargin + 93.4, kMargin + 49.7, 72.8, 8.7));
        EXPECT_EQ(QColor::fromRgba(e->background), QColor(Qt::white));
        ASSERT_TRUE(e->barcode);
        EXPECT_TRUE(e->barcode->texts.empty());
        // A refused code still yields the one barcode element, now with an error set and a text
        // that names the code, so the printed card shows which code was at fault.
        if (c.printed.isEmpty()) {
            EXPECT_FALSE(e->barcode->error.isEmpty());
            EXPECT_TRUE(e->text.contains(c.code)) << e->text.toStdString();
        } else {
            EXPECT_EQ(e->barcode->error, QString());
            EXPECT_EQ(e->text, c.printed);
            EXPECT_FALSE(e->barcode->bars.empty());
        }
        // The member number also prints as ordinary text, exactly as entered. It is looked up as
        // "ab1", not "AB1", and must be there even when the symbol could not be made.
        EXPECT_TRUE(findText(r, 0, c.code));
    }
    for (int design : {2, 3})
        EXPECT_TRUE(elementsOf(prepareCard(design, sampleRecord()), 0, PageElement::Kind::Barcode).empty());
}

// A normal Thai address and a long name, in either language: every text
// stays in its box; the name of card 1 stops short of the picture; the back
// lines stay on the back, short of the card's edge, whatever their length.
TEST(MemberCardLayout, LongThaiTextsStayInTheirBoxes)
{
    // Unlike sampleSender, this office fills add2 and fax as well, so both the address and the
    // contact line are much longer than usual.
    SenderOffice o;
    o.name = QStringLiteral("สถาบันกวดวิชาคณิตศาสตร์และวิทยาศาสตร์เพื่อการสอบเข้ามหาวิทยาลัย");
    o.add1 = QStringLiteral("123/45 หมู่บ้านสวนหลวงวิลล่า ซอยอ่อนนุช 44 ถนนสุขุมวิท 77");
    o.add2 = QStringLiteral("แขวงสวนหลวง เขตสวนหลวง");
    o.add4 = QStringLiteral("กรุงเทพมหานคร");
    o.zip = QStringLiteral("10250");
    o.tel = QStringLiteral("02-123-4567, 081-234-5678");
    o.fax = QStringLiteral("02-123-4568");
    o.email = QStringLiteral("contact@kadrilo-tutoring.example.com");
    const CardSender sender = CardSender::from(o);
    MemberCardRecord record = sampleRecord();
    record.cust_name = QStringLiteral("เด็กหญิงสุภาพรรณประภาศรี ศรีสุวรรณวงศ์ไพบูลย์");
    // The rectangles repeat the back faces and picture boxes used by the other tests. If a design
    // is moved, all these tables have to change together.
    struct Face
    {
        int design;
        QRectF back; // in band places
        QRectF picture;
    };
    const Face faces[] = {
        {1, {90.0, 10.3, 79.9, 50.0}, {68.3, 19.8, 16.1, 22.2}},
        {2, {90.0, 10.3, 79.9, 50.0}, {65.9, 18.0, 20.4, 28.8}},
        {3, {88.4, 4.0, 87.8, 56.4}, {6.1, 8.2, 18.5, 23.3}},
    };
    for (const Face &f : faces) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("card %1%2").arg(f.design).arg(english ? " English" : "").toStdString());
            const PreparedReport r = prepareCard(f.design, record, english, sender);
            ASSERT_EQ(r.pageCount(), 1);
            expectTextsInsideTheirBoxes(r);
            // No picture files are given in this test, so there is no image element to ask, and
            // the area to keep free comes from the table.
            const QRectF picture = f.picture.translated(kMargin, kMargin);
            const QRectF back = f.back.translated(kMargin, kMargin);
            for (const PageElement *e : textElements(r, 0)) {
                EXPECT_FALSE(textArea(r, *e).intersects(picture)) << e->text.toStdString();
                // A text counts as belonging to the back when its box starts at or right of the
                // back's left edge. Texts of the front are only held to the picture and to their
                // own boxes.
                if (e->box.left() >= back.left())
                    EXPECT_TRUE(back.contains(e->box)) << e->text.toStdString();
            }
            // The name prints whole, in a smaller size where it must.
            EXPECT_TRUE(findText(r, 0, record.cust_name)) << r.dump().toStdString();
            if (f.design != 1) {
                // The address runs long: smaller, or cut, never across the edge.
                const PageElement *address = nullptr;
                // The line is found by the top of its box, because its text may have been cut and
                // can no longer be matched against the full address.
                for (const PageElement *e : textElements(r, 0))
                    if (qAbs(e->box.top() - (kMargin + 19.1)) < 1e-6)
                        address = e;
                ASSERT_TRUE(address);
                // The design's size for this line is 10 points, so anything smaller proves that
                // shrinking took place. The prefix check below then allows the end of the address
                // to be cut, but no change before it.
                EXPECT_LT(r.font(*address).size, 10);
                EXPECT_TRUE(sender.address.startsWith(address->text));
            }
        }
    }
}

// Pictures from a folder of their own, named in the request as the register
// names them; each file has its own size, so the printed picture tells which
// file it came from.
class CardPictures : public ::testing::Test
{
protected:
    // Saving an image does not create folders, so pict_cust has to exist before a test writes into
    // it. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("pict_cust")));
    }

    QString path(const QString &name) const { return mDir.filePath(name); }
    // Gives the paths only; which of the files exist is up to each test. There are two temp files:
    // the one in pict_cust stands in for the student's picture, the one beside the logo for the
    // logo and the licence.
    MemberCardPictures pictures() const
    {
        return {path("pict_cust/00012.jpg"), path("pict_cust/temp.jpg"), path("LOGO.bmp"),
                path("license.jpg"), path("temp.jpg")};
    }
    PreparedReport prepare(int design, const MemberCardPictures &files) const
    {
        return prepareCard(design, sampleRecord(), false, sampleSender(), files);
    }
    // The format is passed explicitly and not taken from the file name, so a BMP needs its third
    // argument. JPG changes pixel values, which does no harm as the tests compare sizes only.
    void write(const QString &name, QSize size, const char *format = "JPG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(name), format)) << name.toStdString();
    }
    // The file exists and can be opened but not decoded, which is a different case from a missing
    // one.
    void writeDamaged(const QString &name)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }

    // Googletest builds a new fixture for each test, so every test starts with an empty folder.
    // Within one test the files stay, so loops over cases have to remove or overwrite what the
    // round before left.
    QTemporaryDir mDir;
};

// The picture printed inside the box `band` (in band places); nullptr when
// none prints there.
const PageElement *pictureIn(const PreparedReport &r, const QRectF &band)
{
    // The box is widened by a millionth of a millimetre on each side, so that a picture filling it
    // exactly is not lost to rounding. Containment is used because a picture scaled with its
    // proportions can be smaller than its box.
    const QRectF box = band.translated(kMargin, kMargin).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const PageElement *e : elementsOf(r, 0, PageElement::Kind::Image))
        if (box.contains(e->rect))
            return e;
    return nullptr;
}

// The size of the picture file printed in the box; empty when none prints.
QSize pictureAt(const PreparedReport &r, const QRectF &band)
{
    // A default QSize is -1 × -1 and invalid, so it cannot be mistaken for the size of a real
    // file. The tables use the same value for "nothing prints".
    const PageElement *e = pictureIn(r, band);
    return e ? e->image.size() : QSize();
}

// Both boxes belong to card 3 and are in band millimetres. The logo's is square and lies on the
// front; the licence's is about twice as wide as high and lies on the back.
const QRectF kLogoBox(59.0, 8.5, 23.8, 23.8);
const QRectF kLicenseBox(100.8, 32.3, 24.1, 12.7);

TEST_F(CardPictures, StudentPictureFallsBackToTempAndElseStaysEmpty)
{
    const QSize own(40, 50), temp(41, 51);
    // These are the states of the student's folder on disk. temp.jpg is written in every state
    // except None, so Damaged means a broken own picture beside a good temp.jpg.
    enum Files
    {
        OwnAndTemp,
        TempOnly,
        Damaged,
        None
    };
    // emptyPath clears the student's path in the request while the file stays on disk. In the
    // third case the 40 × 50 file exists, yet the 41 × 51 temp picture must print.
    struct Case
    {
        Files files;
        bool emptyPath;
        QSize printed;
    };
    const Case cases[] = {
        {OwnAndTemp, false, own}, {TempOnly, false, temp}, {OwnAndTemp, true, temp},
        {Damaged, false, temp},   {None, false, QSize()},
    };
    struct Place
    {
        int design;
        QRectF rect;
    };
    const Place places[] = {
        {1, {68.3, 19.8, 16.1, 22.2}},
        {2, {65.9, 18.0, 20.4, 28.8}},
        {3, {6.1, 8.2, 18.5, 23.3}},
    };
    for (const Case &c : cases) {
        // Files of the case before would otherwise decide this one: an own picture left from the
        // first case would print in TempOnly. Removing a file that is not there just returns
        // false.
        QFile::remove(path("pict_cust/00012.jpg"));
        QFile::remove(path("pict_cust/temp.jpg"));
        if (c.files == OwnAndTemp)
            write("pict_cust/00012.jpg", own);
        if (c.files == Damaged)
            writeDamaged("pict_cust/00012.jpg");
        if (c.files != None)
            write("pict_cust/temp.jpg", temp);
        MemberCardPictures files = pictures();
        if (c.emptyPath)
            files.student.clear();
        for (const Place &p : places) {
            SCOPED_TRACE(QStringLiteral("files %1, card %2").arg(int(c.files)).arg(p.design).toStdString());
            const PreparedReport r = prepare(p.design, files);
            ASSERT_EQ(r.pageCount(), 1);
            EXPECT_EQ(pictureAt(r, p.rect), c.printed);
            if (c.printed.isValid()) {
                const PageElement *e =
                    elementAt(r, PageElement::Kind::Image, kMargin + p.rect.left(), kMargin + p.rect.top());
                ASSERT_TRUE(e);
                // The student's picture does not keep its proportions. The 40 × 50 file has a
                // ratio of 0.8, while card 1's box, 16.1 × 22.2, has about 0.73 and still has to
                // be filled.
                EXPECT_EQ(e->rect.size(), p.rect.size()); // stretched into its box
            }
            EXPECT_TRUE(findText(r, 0, sampleRecord().cust_name));
        }
    }
}

TEST_F(CardPictures, LogoAndLicenseOfCardThreeFallBackToTemp)
{
    const QSize logo(20, 20), license(30, 15), temp(22, 22);
    struct Case
    {
        bool logoFile, licenseFile, tempFile;
        QSize logoPrinted, licensePrinted;
    };
    // Each box falls back on its own. With a logo but no licence file, the logo prints at 20 × 20
    // pixels and the licence box shows the 22 × 22 temp picture. Without temp.jpg either, both
    // stay empty and the card still prints.
    const Case cases[] = {
        {true, true, true, logo, license},       {false, true, true, temp, license},
        {true, false, true, logo, temp},         {false, false, true, temp, temp},
        {false, false, false, QSize(), QSize()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1%2%3").arg(c.logoFile).arg(c.licenseFile).arg(c.tempFile).toStdString());
        for (const char *name : {"LOGO.bmp", "license.jpg", "temp.jpg"})
            QFile::remove(path(name));
        if (c.logoFile)
            write("LOGO.bmp", logo, "BMP");
        if (c.licenseFile)
            write("license.jpg", license);
        if (c.tempFile)
            write("temp.jpg", temp);
        const PreparedReport r = prepare(3, pictures());
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(pictureAt(r, kLogoBox), c.logoPrinted);
        EXPECT_EQ(pictureAt(r, kLicenseBox), c.licensePrinted);
        EXPECT_TRUE(findText(r, 0, QStringLiteral("บัตรประจำตัว")));
    }
    // Cards 1 and 2 print no logo.
    write("LOGO.bmp", logo, "BMP");
    for (int design : {1, 2})
        for (const PageElement *e : elementsOf(prepare(design, pictures()), 0, PageElement::Kind::Image))
            EXPECT_NE(e->image.size(), logo);
}

// The office's logo and licence files come in any size: card 3 prints each
// whole, scaled into its box with its proportions, centred.
TEST_F(CardPictures, LogoAndLicenseFitTheirBoxesKeepingTheirProportions)
{
    struct Case
    {
        QSize logo, license;                // file sizes in pixels
        QRectF logoPrinted, licensePrinted; // in band places
    };
    // A 400 × 200 logo fills the width of 23.8, becomes 11.9 high and leaves 11.9, so 5.95 goes
    // above it. The 600 × 150 licence becomes 24.1 / 4 = 6.025 high, with (12.7 - 6.025) / 2 =
    // 3.3375 above. In the second row the height is the limit: the square licence is 12.7 wide,
    // with (24.1 - 12.7) / 2 = 5.7 to its left.
    const Case cases[] = {
        // Wide pictures far larger than their boxes.
        {{400, 200}, {600, 150}, {59.0, 8.5 + 5.95, 23.8, 11.9}, {100.8, 32.3 + 3.3375, 24.1, 6.025}},
        // Tall and square ones, smaller than their boxes: scaled up, not left at their size.
        {{20, 40}, {30, 30}, {59.0 + 5.95, 8.5, 11.9, 23.8}, {100.8 + 5.7, 32.3, 12.7, 12.7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("logo %1x%2").arg(c.logo.width()).arg(c.logo.height()).toStdString());
        // Both files are overwritten in every round, so nothing has to be removed first, and no
        // temp.jpg exists that could print in their place.
        write("LOGO.bmp", c.logo, "BMP");
        write("license.jpg", c.license);
        const PreparedReport r = prepare(3, pictures());
        // From here on the name pictures means this array and hides the fixture's method, so the
        // call that needs the method has to come before it.
        const struct
        {
            QRectF box, printed;
            QSize file;
        } pictures[] = {{kLogoBox, c.logoPrinted, c.logo}, {kLicenseBox, c.licensePrinted, c.license}};
        for (const auto &p : pictures) {
            // The picture is searched for anywhere in its box, since a centred one does not start
            // at the box's corner and elementAt would miss it.
            const PageElement *e = pictureIn(r, p.box);
            ASSERT_TRUE(e) << r.dump().toStdString();
            EXPECT_EQ(e->image.size(), p.file); // whole, not cropped
            const QRectF want = p.printed.translated(kMargin, kMargin);
            EXPECT_NEAR(e->rect.left(), want.left(), 1e-6);
            EXPECT_NEAR(e->rect.top(), want.top(), 1e-6);
            EXPECT_NEAR(e->rect.width(), want.width(), 1e-6);
            EXPECT_NEAR(e->rect.height(), want.height(), 1e-6);
        }
    }
}

} // namespace
