#pragma once

#include "registers/registerdefinition.h"

// The staff register (teachers and staff, table `sale`).
RegisterDefinition staffRegister();
