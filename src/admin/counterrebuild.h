#pragma once

#include "core/settingsrow.h"

#include <QString>
#include <array>
#include <optional>

class SqlConnection;

// The counter row que holds the last issued document number of each kind.
// Rebuilding it finds, for each kind, the highest stored number whose first
// five characters are the kind's prefix and digit, and writes those numbers
// back in one update. The document-number window runs it by hand; a document
// delete runs the same rebuild.
namespace CounterRebuild {

// Indexed by kind digit: numbers[1] is the kind-1 counter, numbers[0] kind 0.
// An empty text means no document of that kind and prefix.
using Numbers = std::array<QString, 10>;

// The counter column and header table of a kind (0-9).
QString counterColumn(int kind);
QString headerTable(int kind);
// Prefix + kind digit; kinds 6 and 8 use the prefixes of 5 and 7.
QString numberHead(const SettingsRow &settings, int kind);

// Highest stored number of every kind under the prefixes of `settings`;
// nullopt with `error` set when a select fails. `providerNo` picks the
// substring function.
std::optional<Numbers> highestNumbers(SqlConnection &db, const SettingsRow &settings,
                                      const QString &providerNo, QString *error = nullptr);

// que_id of the first row of que; nullopt when there is none or the select
// fails.
std::optional<int> counterRowId(SqlConnection &db, QString *error = nullptr);

// One update of the row `queId`: que_srv_n and que_srv_v "0", every kind's
// column from `numbers`. False when the statement fails (db.lastError()
// tells why) or changes no row.
bool writeCounters(SqlConnection &db, int queId, const Numbers &numbers);

// writeCounters in a transaction that re-reads the counter row before it
// commits; rolled back on any failure, with db.failure() and
// db.lastError() telling why. Gives the row id read back.
std::optional<int> storeCounters(SqlConnection &db, int queId, const Numbers &numbers);

} // namespace CounterRebuild
