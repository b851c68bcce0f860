#pragma once

#include "core/globals.h"
#include "platform/report/report.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

class SqlConnection;

// Usage labels: twelve stickers of 2 x 6 on a 160 x 220 mm sheet, each with
// the office name and a product's description texts (table how).

// The twelve labels read row by row, left before right; label i stands for
// entry usageLabelEntry(i) of StickerCells (1, 2, 4, 5, ... 17, 0-based
// here), so the entries between them are never touched.
constexpr int usageLabelCount = 12;
constexpr size_t usageLabelEntry(int label)
{
    return size_t(3 * (label / 2) + label % 2);
}

// The label choice of the window: 0 none, 1 the top three rows, 2 the
// bottom three, 3 all; which labels it ticks.
std::array<bool, usageLabelCount> usageLabelChoice(int choice);

// The description of the product a sheet prints: the first row of product
// joined with how for the code, and the name of that product. Empty texts
// when the product has no description row.
struct UsageDescription
{
    QString proName;
    QString howType;
    std::array<QString, 4> howTo; // how_to1 .. how_to4
};
std::optional<UsageDescription> readUsageDescription(SqlConnection &db, const QString &proNo,
                                                     QString *error = nullptr);

// The sheet for the usage hand-over values (UsageLevel picks how_to1, 2 or
// 3 for the fourth line; UsageTop and UsageLeft are its top and left
// margins) and the office name.
std::unique_ptr<Report> makeUsageLabelReport(const AppGlobals &handOver, const QString &officeName,
                                             const UsageDescription &description);

// What the print button asks: the boxes as typed (an empty one counts as
// "0"), the usage choice and the ticks, into the hand-over values. False,
// with the failing text, when an offset box holds no number; then nothing
// is written.
struct UsagePrintOptions
{
    QString proNo;
    QString topBox;
    QString leftBox;
    int level = 0;
    std::array<bool, usageLabelCount> ticks{};
};
bool requestUsageLabels(const UsagePrintOptions &options, AppGlobals &handOver,
                        QString *failedText = nullptr);

// The usage-label sheet of the hand-over values: reads the description of
// UsageProNo on `db`. nullptr, with `error`, when the lookup fails.
class Tbarcode_a12
{
public:
    static std::unique_ptr<Report> report(SqlConnection &db, const AppGlobals &handOver,
                                          QString *error = nullptr);
};
