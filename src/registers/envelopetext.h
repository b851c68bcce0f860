#pragma once

#include "core/globals.h"
#include "layouts/envelopelayout.h"
#include "layouts/sendertexts.h"
#include "registers/registerdefinition.h"

class QSqlRecord;

// The lines of a register's envelope: the office of the settings row as the
// sender, the register's row (its `columns`) as the recipient.
// The office of the settings copy for the sender lines of envelopes and cards.
SenderOffice senderOffice(const SystemSettings &settings);

EnvelopeText envelopeTextFor(const SystemSettings &office, const QSqlRecord &row,
                             const EnvelopeColumns &columns);
