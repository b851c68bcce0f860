#pragma once

#include "core/globals.h"
#include "layouts/envelopelayout.h"
#include "registers/registerdefinition.h"

class DataSet;

// The lines of a register's envelope: the office of the settings row as the
// sender, the register's row (its `columns`) as the recipient.
EnvelopeText envelopeTextFor(const SystemSettings &office, const DataSet &row,
                             const EnvelopeColumns &columns);
