/*
 * Builds a cheque as a report of one band whose printables sit at millimetre positions matching a
 * pre-printed form. The amount text is first turned into words and figures, and no report is made
 * if it cannot be read as money. The form then picks a geometry, and the request decides on the
 * crossing, the date style and the strike. The margins carry the printer offsets, which the caller
 * can get from readChequeOffsets.
 */
#include "billing/chequelayout.h"

#include "core/bahttext.h"
#include "core/settingsrow.h"
#include "platform/money/moneyformat.h"
#include "platform/report/units.h"
#include "platform/text/thaidate.h"

#include <array>

namespace {

// Where the printables of a form sit, mm from the band's top left corner.
struct ChequeGeometry
{
    PageSetup page;
    double crossLeft, crossWidth;
    double crossTextLeft, crossTextWidth;
    double dateWidth;
    // The left edges of the digit boxes, in the order day, month, year.
    std::array<double, 8> dateBoxes;
    double strikeLow, strikeHigh;
    double figuresTop;
};

const ChequeGeometry &geometry(ChequeForm form)
{
    // Built once on first use and handed out by reference. The initialisers are positional, so a
    // field added to the struct must take the same place in both tables.
    static const ChequeGeometry portrait{
        PageSetup::custom(225.30, 98.55),
        44.7,
        33.9,
        45.0,
        33.3,
        30.4,
        {119.6, 125.7, 131.8, 137.8, 144.2, 150.5, 156.6, 163.0},
        21.17,
        17.73,
        36.2,
    };
    static const ChequeGeometry landscape{
        PageSetup(PageSetup::Paper::Envelope9, QPageLayout::Landscape), 43.7,  34.7,  43.1, 35.7, 28.8,
        {120.1, 126.2, 132.3, 138.4, 144.7, 150.8, 156.9, 163.0},       19.84, 16.93, 36.0,
    };
    return form == ChequeForm::Portrait ? portrait : landscape;
}

ReportFont eucrosia(double points, ReportFont::Styles style = ReportFont::Plain)
{
    return {QStringLiteral("EucrosiaUPC"), points, style};
}

ReportFont cordia(double points)
{
    return {QStringLiteral("CordiaUPC"), points, ReportFont::Bold};
}

// The box of one line of a font: room for the Thai marks above and below.
double lineHeight(double points)
{
    // A point is about 0.353 mm, so the factor leaves about a third more than the font size: 14
    // points give 6.58 mm.
    return points * 0.47;
}

QString crossingText(ChequeCrossing crossing)
{
    switch (crossing) {
    case ChequeCrossing::Co:
        return QStringLiteral("&CO");
    case ChequeCrossing::PayeeOnly:
        return QStringLiteral("A/C PAYEE ONLY");
    // Neither has a text. The empty result lets makeChequeReport draw the lines without a label.
    case ChequeCrossing::None:
    case ChequeCrossing::Lines:
        break;
    }
    return {};
}

} // namespace

std::optional<QString> chequeWords(const QString &amountText, bool english)
{
    const std::optional<Money> amount = Money::fromText(amountText);
    if (!amount)
        return std::nullopt;
    return english ? BahtTextEnglish(*amount) : BahtTextThai(*amount);
}

std::optional<QString> chequeFigures(const QString &amountText)
{
    const std::optional<Money> amount = Money::fromText(amountText);
    if (!amount)
        return std::nullopt;
    // For example, 1234.5 becomes ***1,234.50***, the stars leaving no room to add digits on
    // either side.
    const QString stars = QStringLiteral("***");
    return stars + MoneyFormat::format(*amount, QStringLiteral("###,###,##0.00")) + stars;
}

std::unique_ptr<Report> makeChequeReport(ChequeForm form, const ChequeRequest &request)
{
    const std::optional<QString> words = chequeWords(request.amountText, request.english);
    const std::optional<QString> figures = chequeFigures(request.amountText);
    if (!words || !figures)
        return nullptr;
    const ChequeGeometry &g = geometry(form);

    auto report = std::make_unique<Report>();
    report->setTitle(form == ChequeForm::Portrait ? QStringLiteral("พิมพ์เช็ค (แนวตั้ง)")
                                                  : QStringLiteral("พิมพ์เช็ค 2 (แนวนอน)"));
    // A copy, because the geometry is shared by later cheques.
    PageSetup page = g.page;
    // Positions are measured from the band's corner, so 2 mm more at the left moves the whole
    // cheque 2 mm to the right.
    page.setMargins(request.top, request.left, 9.906, 9.906);
    report->setPage(page);
    Band *band = report->addBand(BandKind::Detail, 50.0);

    if (request.crossing != ChequeCrossing::None) {
        // The lines lie at 2.9 and 12.2 mm. The text starts at 4.0 and is 7.52 high, so it ends at
        // 11.52, between them.
        for (const double top : {2.9, 2.9 + 9.3})
            band->addHorizontalLine(g.crossLeft, top, g.crossWidth)->setPenWidth(Units::fromPixels(3));
        const QString text = crossingText(request.crossing);
        if (!text.isEmpty())
            band->addLabel({g.crossTextLeft, 4.0, g.crossTextWidth, lineHeight(16)}, text,
                           eucrosia(16, ReportFont::Bold), Qt::AlignHCenter);
    }

    const QString date = DateToThaiText(request.date);
    if (request.dateBoxes) {
        // Day, month and the four digits of the year.
        const int characters[] = {0, 1, 3, 4, 6, 7, 8, 9};
        for (size_t i = 0; i < g.dateBoxes.size(); ++i)
            band->addLabel({g.dateBoxes[i], 2.1, 2.4, lineHeight(14)}, date.mid(characters[i], 1), cordia(14),
                           Qt::AlignHCenter);
    } else {
        band->addLabel({134.9, 2.1, g.dateWidth, lineHeight(14)}, date, cordia(14));
    }

    band->addLabel({27.0, 19.1, 97.6, lineHeight(14)}, request.payee, eucrosia(14));
    // strikeHigh counts only together with strike. Its offset is the smaller one because distances
    // run down from the band's top.
    if (request.strike)
        band->addLabel({151.1, request.strikeHigh ? g.strikeHigh : g.strikeLow, 23.0, lineHeight(16)},
                       QStringLiteral("/  /  /  /  /  / "), cordia(16));
    band->addLabel({27.0, 26.7, 149.5, lineHeight(14)}, *words, eucrosia(14));
    band->addLabel({115.9, g.figuresTop, 34.9, lineHeight(16)}, *figures, cordia(16));
    return report;
}

std::optional<ChequeOffsets> readChequeOffsets(SqlConnection &db, QString *error)
{
    const std::optional<SettingsRow> row = readSettingsRow(db, error);
    // An empty result keeps a failed read apart from offsets of zero, which are valid.
    if (!row)
        return std::nullopt;
    return ChequeOffsets{row->PRN_C_TOP, row->PRN_C_LEFT};
}
