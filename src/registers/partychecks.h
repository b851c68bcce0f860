#pragma once

#include "registers/registerdefinition.h"

#include <QString>

// What the party registers (students and suppliers) share: their checks
// before a save, two messages and the envelope columns.

// True when `text` is one of the sixteen credit terms of the language in
// use (Thai terms are refused in English and the other way round).
bool isCreditTermText(const QString &text, bool english);
// An empty discount box is stored as "0".
QString discountOrZero(const QString &text);
// A student grade: "A" to "E".
bool isGradeText(const QString &text);

QString incorrectCreditMessage();
QString incorrectGradeMessage();

// A party table: the ten columns both party tables write first (code, id,
// branch or reference, name, address lines, province, postal code, phone,
// fax) followed by `more`.
RegisterTable partyTable(const QString &table, const std::vector<RegisterColumn> &more);

// A new party starts at head office with no discount.
RegisterValues partyAddDefaults();
Caption partyDuplicateMessage();
Caption partySaveFailedMessage();
EnvelopeColumns partyEnvelopeColumns();
