#pragma once

#include "documents/documentmessages.h"

#include <QString>
#include <optional>

class QRandomGenerator;
class SqlConnection;
class SqlDialect;
struct SettingsRow;

// Document numbers: a 4-character prefix, the kind digit and a 6-digit
// running number ("INV-2000042"). The last issued number of each series is
// in the counter row of que; a save issues the next one inside its own
// transaction, writing the counter before it reads it, so that two desks
// can never take the same number.
namespace DocumentNumber {

constexpr int RunningDigits = 6;
constexpr int HighestRunning = 999999;

// Prefix + digit of the kind's series.
QString head(const SettingsRow &settings, int seriesKind);
// "TEMP" + a random integer 0-999998: the number of a new, unsaved document.
QString temporaryNumber(QRandomGenerator &random);
// The messages a typed first running number earns: not a whole number,
// not six characters (both can apply); empty when it is usable.
DocMessages checkFirstNumber(const QString &text);
// The running number after the one `number` ends with, six digits; nullopt
// when its last six characters are no number or it is 999999 already.
std::optional<QString> followingRunning(const QString &number);

// The counter of a series as a desk sees it before a save.
struct Reading
{
    bool ok = false; // false: a statement failed
    QString head;
    QString stored; // the counter value
    // The counter holds no number of this head: the series starts and the
    // save needs a first running number.
    bool newSeries = false;
    // The running number a new series is offered: the highest stored number
    // of the head + 1, "000001" when there is none; empty when the series is
    // full.
    QString proposal;
};
Reading read(SqlConnection &db, const SettingsRow &settings, int seriesKind, const SqlDialect &dialect);

// The outcome of issuing a number inside a save's transaction.
struct Issue
{
    QString number;       // set when issued
    DocMessages messages; // why not
    bool needsFirstNumber = false;
    QString proposal;
};
// Inside an open transaction: locks the counter row by writing it, reads
// the series, and writes the next number into the counter. A new series
// takes `firstRunning` (nullopt: the answer asks for one). A number that
// exists is refused; a counter behind the stored numbers moves on past
// them.
Issue issue(SqlConnection &db, const SettingsRow &settings, int seriesKind, const SqlDialect &dialect,
            const std::optional<QString> &firstRunning);

// The highest stored number of a head in a header table, empty when none;
// nullopt when the select fails.
std::optional<QString> highestOfHead(SqlConnection &db, const QString &table, const QString &head,
                                     const SqlDialect &dialect);

} // namespace DocumentNumber
