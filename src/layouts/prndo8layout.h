#pragma once

// What the sales window's print buttons include: the request and the
// Letter sales layout.
#include "layouts/documentprintrequest.h"
#include "layouts/lettersaleslayout.h"
#include "layouts/printedtotals.h"
