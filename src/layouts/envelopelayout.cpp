/*
 * Builds the envelope as a single title band of labels at fixed places. The paper choice sets the
 * page size and how far left the heading and recipient stand; the sender's place is the same on
 * both.
 */
#include "layouts/envelopelayout.h"

#include "platform/report/units.h"

namespace {

// Places on the envelope band, in mm from its top left corner.
constexpr double kBandHeight = 84.1;
constexpr double kSenderLeft = 6.9;
constexpr double kOfficeNameTop = 4.2;
constexpr double kOfficeAddressTop = 9.5;
constexpr double kOfficeAddressWidth = 184.9;
constexpr double kHeadingTop = 18.8;
constexpr double kRecipientWidth = 142;
// The length of this array sets how many recipient lines print; further entries in the list are
// ignored.
constexpr double kRecipientTops[] = {32.3, 42.1, 52.1, 62.2};

struct PaperPlaces
{
    double headingLeft;
    double recipientLeft;
};

PaperPlaces placesFor(EnvelopePaper paper)
{
    // Both places move left by 7.4 mm on the student paper, so the recipient stays indented 14.8
    // mm from the heading.
    return paper == EnvelopePaper::Student ? PaperPlaces{26.5, 41.3} : PaperPlaces{33.9, 48.7};
}

// A line of text, one and a half times as high as its font.
QRectF lineBox(double left, double top, double width, double points)
{
    // At 10 points the box is about 5.29 mm high, so the office name at 4.2 ends just above the
    // address at 9.5.
    return {left, top, width, Units::fromPoints(points) * 1.5};
}

} // namespace

std::unique_ptr<Report> makeEnvelopeReport(const EnvelopeText &text, EnvelopePaper paper, bool english)
{
    auto report = std::make_unique<Report>();
    report->setTitle(english ? QStringLiteral("Envelope") : QStringLiteral("ซอง จม."));
    if (paper == EnvelopePaper::Student)
        report->page().setPaperSize(210, 127.5);
    else
        report->page().setPaper(PageSetup::Paper::A4);
    report->page().setMargins(10, 10, 10, 10);

    const ReportFont base = report->font();
    const PaperPlaces places = placesFor(paper);
    // At 84.1 mm the band fits the 107.5 mm that the margins leave of the shorter paper.
    Band *band = report->addBand(BandKind::Title, kBandHeight);

    band->addLabel(lineBox(kSenderLeft, kOfficeNameTop, kOfficeAddressWidth, 10), text.officeName,
                   base.sized(10));
    band->addLabel(lineBox(kSenderLeft, kOfficeAddressTop, kOfficeAddressWidth, 8), text.officeAddress,
                   base.sized(8));
    band->addLabel(lineBox(places.headingLeft, kHeadingTop, kRecipientWidth, 14),
                   english ? QStringLiteral("TO") : QStringLiteral("กรุณาส่ง"), base.sized(14));
    // Name, two address lines and the province line; a missing one prints empty.
    for (int i = 0; i < int(std::size(kRecipientTops)); ++i)
        band->addLabel(lineBox(places.recipientLeft, kRecipientTops[i], kRecipientWidth, 12),
                       text.recipient.value(i), base.sized(12));
    return report;
}
