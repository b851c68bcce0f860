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

Caption partyDuplicateMessage();
Caption partySaveFailedMessage();
EnvelopeColumns partyEnvelopeColumns();
