#include "layouts/membercardlayout.h"

// Every place below is in mm from the top left corner of the card band.
namespace {

constexpr double kBandHeight = 69.1;
constexpr double kDateBoxTop = 50.5;
constexpr double kDateBoxHeight = 7.7;
constexpr double kDateTextTop = 51.6;
constexpr double kDateFieldWidth = 19.8;
constexpr double kTextHeight = 5.3;
constexpr double kGap = 0.5;

// A caption reaches to just before its field, so that the English one
// ("Name" where the Thai is "ชื่อ") fits at its size.
constexpr double captionWidth(double captionLeft, double fieldLeft)
{
    return fieldLeft - kGap - captionLeft;
}

ReportFont cardFont(double points, bool bold = false)
{
    return {QStringLiteral("EucrosiaUPC"), points, bold ? ReportFont::Bold : ReportFont::Plain};
}

Label *addText(Band *band, const QRectF &rect, const QString &text, double points, bool bold = false,
               bool centred = false)
{
    return band->addLabel(rect, text, cardFont(points, bold), centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

// The fixed captions of a card in the report language.
struct Captions
{
    QString title, number, name, idCard, issued, expires, approver, holder, notice;
};

Captions captionsFor(int design, bool english)
{
    if (english)
        return {QStringLiteral("STUDENT CARD"),
                QStringLiteral("NO."),
                QStringLiteral("Name"),
                QStringLiteral("Id card"),
                QStringLiteral("Issue date"),
                QStringLiteral("Expire date"),
                QStringLiteral("Approve"),
                QStringLiteral("Students"),
                QStringLiteral("Please contact cards on")};
    return {QStringLiteral("บัตรประจำตัว"),
            QStringLiteral("เลขที่"),
            QStringLiteral("ชื่อ"),
            QStringLiteral("เลขประชาชน"),
            QStringLiteral("วันออกบัตร"),
            QStringLiteral("บัตรหมดอายุ"),
            QStringLiteral("ผู้อนุมัติ"),
            QStringLiteral("เจ้าของบัตร"),
            design == 1 ? QStringLiteral("โปรดแสดงบัตรทุกครั้งที่มาติดต่อ")
                        : QStringLiteral("โปรดนำบัตรนี้มาแสดงทุกครั้งที่ใช้บริการ")};
}

// A framed date: the box, its caption and the date.
struct DatePlace
{
    double boxLeft, boxWidth, labelLeft, fieldLeft;
};

void addDate(Band *band, const DatePlace &at, const QString &caption, const QString &date)
{
    band->addRectangle({at.boxLeft, kDateBoxTop, at.boxWidth, kDateBoxHeight});
    addText(band, {at.labelLeft, kDateTextTop, at.fieldLeft - at.labelLeft, kTextHeight}, caption, 12);
    addText(band, {at.fieldLeft, kDateTextTop, kDateFieldWidth, kTextHeight}, date, 12);
}

void addDates(Band *band, const DatePlace &issued, const DatePlace &expires, const Captions &c,
              const MemberCardRecord &record)
{
    addDate(band, issued, c.issued, record.cust_start);
    addDate(band, expires, c.expires, record.cust_end);
}

// Cards 1 and 2 frame their dates at the same places.
void addFrontDates(Band *band, const Captions &c, const MemberCardRecord &record)
{
    addDates(band, {11.6, 37.0, 13.0, 27.3}, {49.5, 38.9, 50.5, 67.2}, c, record);
}

// The approver's and the holder's dotted lines with their captions under them.
struct SignaturePlace
{
    double approverLine, holderLine, lineTop, approverCaption, holderCaption, captionTop;
};

void addSignatures(Band *band, const SignaturePlace &at, const Captions &c)
{
    for (const double left : {at.approverLine, at.holderLine})
        band->addHorizontalLine(left, at.lineTop, 21.4, Qt::DotLine);
    addText(band, {at.approverCaption, at.captionTop, 15.6, 6.3}, c.approver, 10, true, true);
    addText(band, {at.holderCaption, at.captionTop, 15.6, 6.3}, c.holder, 10, true, true);
}

// The back's centred lines: heading, address and contact, notice.
void addBackLine(Band *band, double left, double top, const QString &text)
{
    addText(band, {left, top, 77.3, 4.5}, text, 10, true, true);
}

void addFaces(Band *band, const QRectF &front, const QRectF &back)
{
    band->addRectangle(front);
    band->addRectangle(back);
}

// Cards 1 and 2 share their faces.
void addSmallFaces(Band *band)
{
    addFaces(band, {10.1, 10.3, 79.9, 50.0}, {90.0, 10.3, 79.9, 50.0});
}

// A missing or unreadable picture falls back to the other file; when that
// fails too the box stays empty and the card still prints.
void loadPicture(ImageBox *box, const QString &file, const QString &fallback)
{
    if (!box->load(file) && !box->load(fallback))
        box->clear();
}

// The student picture is read each time the card band prints.
void addStudentPicture(Band *band, const QRectF &rect, const MemberCardPictures &files)
{
    ImageBox *picture = band->addImage(rect, {}, true);
    band->onBeforePrint([picture, file = files.student, fallback = files.studentFallback](Band &, bool &) {
        loadPicture(picture, file, fallback);
    });
}

// Card 3's logo and licence: scaled into the box whole, centred, never
// cropped or distorted, whatever size the office's file has.
ImageBox *addFittedPicture(Band *band, const QRectF &rect)
{
    ImageBox *picture = band->addImage(rect, {}, true);
    picture->setKeepAspect(true);
    return picture;
}

void buildCard1(Band *band, const Captions &c, const MemberCardRequest &request)
{
    const CardSender &sender = request.sender;
    const MemberCardRecord &record = request.record;
    addSmallFaces(band);
    addText(band, {10.3, 11.4, 79.4, 7.1}, sender.name, 11, true, true);
    addText(band, {13.0, 27.5, 6.1, kTextHeight}, c.number, 12);
    addText(band, {23.0, 27.5, 35.2, kTextHeight}, record.cust_no, 12);
    addText(band, {12.7, 35.2, captionWidth(12.7, 21.2), kTextHeight}, c.name, 12);
    // The name stops short of the student picture.
    addText(band, {21.2, 35.2, 68.3 - kGap - 21.2, kTextHeight}, record.cust_name, 12);
    addText(band, {12.7, 42.3, 15.1, kTextHeight}, c.idCard, 12);
    addText(band, {33.3, 42.3, 52.9, kTextHeight}, record.cust_card, 12);
    addFrontDates(band, c, record);
    addStudentPicture(band, {68.3, 19.8, 16.1, 22.2}, request.pictures);

    addText(band, {90.0, 11.4, 79.6, 7.1}, sender.name, 11, true, true);
    addSignatures(band, {101.1, 136.8, 32.3, 104.5, 140.2, 34.9}, c);
    addBackLine(band, 91.3, 41.8, c.notice);
    // Code 39 as the cards have always printed it: without a check
    // character, so a reader gives back the student code as it is.
    BarcodeBox *barcode = band->addBarcode({93.4, 49.7, 72.8, 8.7}, Symbology::Code39, record.cust_no);
    barcode->setShowText(false);
    barcode->setColor(Qt::black);
    barcode->setBackground(Qt::white);
}

void buildCard2(Band *band, const Captions &c, const MemberCardRequest &request)
{
    const CardSender &sender = request.sender;
    const MemberCardRecord &record = request.record;
    addSmallFaces(band);
    addText(band, {10.8, 11.4, 78.1, 7.1}, c.title, 16, true, true);
    addText(band, {13.0, 33.9, 6.1, kTextHeight}, c.number, 12);
    addText(band, {20.9, 33.9, 35.2, kTextHeight}, record.cust_no, 12);
    addText(band, {12.7, 42.6, captionWidth(12.7, 20.6), kTextHeight}, c.name, 12);
    addText(band, {20.6, 42.6, 44.7, kTextHeight}, record.cust_name, 12);
    addFrontDates(band, c, record);
    addStudentPicture(band, {65.9, 18.0, 20.4, 28.8}, request.pictures);

    addText(band, {90.8, 11.6, 78.6, 7.1}, sender.name, 11, true, true);
    addBackLine(band, 91.3, 19.1, sender.address);
    addBackLine(band, 91.3, 24.3, sender.contact);
    addSignatures(band, {101.1, 136.8, 43.9, 104.5, 140.2, 46.6}, c);
    addBackLine(band, 91.3, 53.4, c.notice);
}

void buildCard3(Report &report, Band *band, const Captions &c, const MemberCardRequest &request)
{
    const CardSender &sender = request.sender;
    const MemberCardRecord &record = request.record;
    addFaces(band, {0.5, 4.0, 88.1, 56.4}, {88.4, 4.0, 87.8, 56.4});
    Shape *frame = band->addRectangle({5.6, 7.7, 19.3, 24.3});
    frame->setColor(Qt::gray);
    frame->setFill(Qt::gray);
    addStudentPicture(band, {6.1, 8.2, 18.5, 23.3}, request.pictures);
    addText(band, {28.8, 11.4, 27.5, 7.1}, c.title, 16, true, true);
    ImageBox *logo = addFittedPicture(band, {59.0, 8.5, 23.8, 23.8});
    addText(band, {2.9, 33.9, 6.1, kTextHeight}, c.number, 12);
    addText(band, {10.8, 33.1, 42.6, 7.1}, record.cust_no, 16);
    addText(band, {2.6, 42.6, captionWidth(2.6, 10.6), kTextHeight}, c.name, 12);
    addText(band, {10.6, 41.5, 76.5, 7.1}, record.cust_name, 16);
    addDates(band, {2.6, 37.0, 4.0, 18.3}, {46.8, 38.9, 47.9, 64.6}, c, record);

    addText(band, {88.9, 11.6, 86.5, 7.1}, sender.name, 12, true, true);
    addBackLine(band, 92.6, 19.1, sender.address);
    addBackLine(band, 92.6, 24.3, sender.contact);
    ImageBox *license = addFittedPicture(band, {100.8, 32.3, 24.1, 12.7});
    addSignatures(band, {102.4, 138.1, 43.9, 105.8, 141.6, 46.6}, c);
    addBackLine(band, 92.6, 53.4, c.notice);

    // The logo and the approver's picture are read when the card prints.
    report.onBeforePrint([logo, license, files = request.pictures](bool &) {
        loadPicture(logo, files.logo, files.fallback);
        loadPicture(license, files.license, files.fallback);
    });
}

} // namespace

std::unique_ptr<Report> makeMemberCardReport(const MemberCardRequest &request)
{
    const int design = request.design == 2 || request.design == 3 ? request.design : 1;
    const bool english = request.english;
    auto report = std::make_unique<Report>();
    report->setTitle(english ? QStringLiteral("Student card #%1").arg(design)
                             : QStringLiteral("บัตรแบบที่ %1").arg(design));
    report->page().setPaper(PageSetup::Paper::A4);
    report->page().setMargins(10, 10, 10, 10);
    report->setFont(cardFont(12));

    Band *band = report->addBand(BandKind::Title, kBandHeight);
    const Captions captions = captionsFor(design, english);
    switch (design) {
    case 2:
        buildCard2(band, captions, request);
        break;
    case 3:
        buildCard3(*report, band, captions, request);
        break;
    default:
        buildCard1(band, captions, request);
        break;
    }
    return report;
}
