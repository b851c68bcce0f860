/*
 * Moves the choices of the usage-label window into the shared hand-over values and turns those
 * values into a sticker sheet. requestUsageLabels has to succeed first, because
 * Tbarcode_a12::report takes the product code, margins, level and ticked stickers from the
 * hand-over values alone. It then reads the product's texts with up to two queries and gives them
 * to makeUsageLabelReport, which needs no database.
 */
#include "labels/usagelabels.h"

#include "core/inputchecks.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqltext.h"

#include <QSqlQuery>

namespace {

// Left edges of the two columns inside the band: the left column ends at 3.97 + 60.85 = 64.82,
// which leaves 21.17 free before the right one.
constexpr double kColumns[2] = {3.97, 85.99};
constexpr double kWidth = 60.85;
// Tops of the five lines of each row of the left column; the right column's
// lie within 0.3 mm of them and print at the same tops.
constexpr double kTops[6][5] = {
    {2.12, 8.73, 14.02, 19.31, 24.61},        {38.63, 45.24, 50.54, 56.09, 61.38},
    {76.73, 83.34, 88.90, 94.19, 99.48},      {113.24, 119.86, 125.15, 130.44, 135.73},
    {150.55, 156.90, 162.19, 167.75, 173.30}, {186.53, 192.88, 198.17, 202.94, 208.23},
};

} // namespace

// Labels count row by row, so the first six are the top three rows. A choice outside 1 to 3 ticks
// nothing.
std::array<bool, usageLabelCount> usageLabelChoice(int choice)
{
    std::array<bool, usageLabelCount> ticks{};
    for (int i = 0; i < usageLabelCount; ++i) {
        const bool top = i < usageLabelCount / 2;
        ticks[size_t(i)] = choice == 3 || (choice == 1 && top) || (choice == 2 && !top);
    }
    return ticks;
}

std::optional<UsageDescription> readUsageDescription(SqlConnection &db, const QString &proNo, QString *error)
{
    UsageDescription d;
    QSqlQuery how;
    SqlText sql("select product.pro_no, how.how_type, how.how_to1, how.how_to2, how.how_to3, how.how_to4");
    sql << "from product inner join how on product.how_no = how.how_no"
        << "where product.pro_no = :pro_no";
    if (!db.select(how, sql, {{"pro_no", proNo}})) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    // A missing row is no failure: the caller gets empty texts here, and nullopt only when a query
    // fails.
    if (!how.next())
        return d;
    const QString code = how.value(0).toString();
    d.howType = how.value(1).toString();
    for (int i = 0; i < 4; ++i)
        d.howTo[size_t(i)] = how.value(2 + i).toString();

    QSqlQuery name;
    if (!db.select(name, "select pro_name from product where pro_no = :pro_no", {{"pro_no", code}})) {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    }
    if (name.next())
        d.proName = name.value(0).toString();
    return d;
}

std::unique_ptr<Report> makeUsageLabelReport(const AppGlobals &handOver, const QString &officeName,
                                             const UsageDescription &description)
{
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("barcode_a12"));
    PageSetup page = PageSetup::custom(160, 220);
    page.setMargins(handOver.UsageTop, handOver.UsageLeft, 1, 1);
    report->setPage(page);
    // One band as high as the printable area holds all twelve labels, so the tops in kTops count
    // from the top margin and a larger UsageTop moves every sticker down together.
    Band *band = report->addBand(BandKind::Detail, page.printableRect().height());

    const int level = handOver.UsageLevel;
    // A level other than 1 or 2 falls back to how_to1. The fifth line is how_to4 whatever the
    // level.
    const QString &usage = description.howTo[size_t(level == 2 ? 2 : level == 1 ? 1 : 0)];
    const QString texts[5] = {officeName, description.howType, description.proName, usage,
                              description.howTo[3]};
    const ReportFont plain{QStringLiteral("EucrosiaUPC"), 12};
    for (int i = 0; i < usageLabelCount; ++i) {
        // Label 5, for instance, reads entry 3 * 2 + 1 = 7 and lies in row 5 / 2 = 2, column 5 % 2
        // = 1, so its first line starts at left 85.99, top 76.73.
        if (!handOver.StickerCells[usageLabelEntry(i)])
            continue;
        const double left = kColumns[i % 2];
        for (int line = 0; line < 5; ++line) {
            const double top = kTops[i / 2][line];
            const QRectF rect(left, top, kWidth, line == 0 ? 5.56 : 5.29);
            Label *l = band->addLabel(rect, texts[line], line == 0 ? plain.styled(ReportFont::Bold) : plain,
                                      line < 2 ? Qt::AlignHCenter : Qt::AlignLeft);
            l->setWordWrap(true);
            l->setBackground(Qt::white);
        }
    }
    return report;
}

bool requestUsageLabels(const UsagePrintOptions &options, AppGlobals &handOver, QString *failedText)
{
    const QString topText = options.topBox.isEmpty() ? QStringLiteral("0") : options.topBox;
    const QString leftText = options.leftBox.isEmpty() ? QStringLiteral("0") : options.leftBox;
    const std::optional<double> top = numberFromText(topText);
    const std::optional<double> left = numberFromText(leftText);
    // Both boxes are parsed before the first write, so a bad offset leaves the earlier hand-over
    // values whole. If both fail, the top box is the one reported.
    if (!top || !left) {
        if (failedText)
            *failedText = top ? leftText : topText;
        return false;
    }
    handOver.UsageProNo = options.proNo;
    handOver.UsageTop = *top;
    handOver.UsageLeft = *left;
    handOver.UsageLevel = options.level;
    for (int i = 0; i < usageLabelCount; ++i)
        handOver.StickerCells[usageLabelEntry(i)] = options.ticks[size_t(i)];
    return true;
}

std::unique_ptr<Report> Tbarcode_a12::report(SqlConnection &db, const AppGlobals &handOver, QString *error)
{
    const std::optional<UsageDescription> description = readUsageDescription(db, handOver.UsageProNo, error);
    if (!description)
        return nullptr;
    return makeUsageLabelReport(handOver, handOver.SysSettings.OF_NAME, *description);
}
