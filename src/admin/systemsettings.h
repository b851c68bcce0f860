#pragma once

#include "core/settingsrow.h"

#include <QString>
#include <array>

class SqlConnection;

// The save of the system settings window: prefixes, VAT and language flags,
// the cash-drawer port, and the hidden flags written back as loaded.
namespace SystemSettingsSave {

// The six prefix boxes hold these kinds' prefixes; kinds 6 and 8 take the
// prefixes of 5 and 7.
inline constexpr std::array<int, 6> prefixKinds{1, 2, 3, 4, 5, 7};
using Prefixes = std::array<QString, 6>;

// The six prefixes of `row` in box order.
Prefixes prefixesOf(const SettingsRow &row);

// The file that holds the cash-drawer port, in the application folder.
inline constexpr char cashDrawerFile[] = "App_Cash.txt";
// The trimmed content of that file; empty when it cannot be read.
QString readCashDrawerPort(const QString &appPath);

enum class Outcome
{
    Refused, // a prefix without 4 characters: nothing written
    Failed,  // rolled back; the row and the port file are as they were
    Changed, // another desk changed these columns since the row was read:
             // nothing written; the window shows the stored row
    Saved,   // row and port file written; the program must end now
};

// Saves `row` (prefix boxes already put into PREFIX1..PREFIX5 and PREFIX7)
// with `port` as COM_PORT and as the only line of "App_Cash.txt", in one
// transaction. Shows the point-of-sale stock warning, the refusal or
// failure, and after a save the prefix-changed message (when a prefix
// differs from `remembered`, the prefixes shown at Edit) and the program-end
// message.
Outcome save(SqlConnection &db, SettingsRow row, const QString &port, const Prefixes &remembered,
             const QString &appPath, bool english);

// Texts of the window.
QString posNoStockCheckMessage(bool english);
QString prefixLengthMessage();
QString prefixChangedMessage(bool english);

} // namespace SystemSettingsSave
