#pragma once

#include "core/settingsrow.h"

#include <QString>
#include <array>
#include <optional>

class SqlConnection;

// The save of the print settings window: layout number, preview choice,
// paper, logo, date and points flags, the document and cheque offsets, and
// the hidden point-of-sale values written back as loaded.
namespace PrintSettingsSave {

// An offset box as typed: a number (blanks around it ignored, "." as the
// decimal point), or nullopt. The ranges shown beside the boxes are
// guidance only.
std::optional<double> parseOffset(const QString &typed);

// An offset as the box shows it: "0", "2.5", "12.25".
QString offsetText(double value);

// The four offset boxes: PRN_TOP, PRN_LEFT, PRN_C_TOP, PRN_C_LEFT.
using OffsetTexts = std::array<QString, 4>;

// Writes the print columns of `row` with the four offsets as typed, in one
// transaction. An offset that is not a number is refused with the failure
// message and nothing is written (it is never stored as 0); a failed update
// is rolled back with the same message. True when saved.
bool save(SqlConnection &db, SettingsRow row, const OffsetTexts &offsets);

} // namespace PrintSettingsSave
