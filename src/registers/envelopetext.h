#pragma once

#include "core/globals.h"
#include "layouts/envelopelayout.h"
#include "registers/registerdefinition.h"

class QSqlRecord;

// The lines of a register's envelope: the office of the settings row as the
// sender, the register's row (its `columns`) as the recipient.
EnvelopeText envelopeTextFor(const SystemSettings &office, const QSqlRecord &row,
                             const EnvelopeColumns &columns);
