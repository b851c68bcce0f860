#pragma once

#include "registers/registerdefinition.h"

// The supplier register (suppliers and creditors, table `supply`).
RegisterDefinition supplierRegister();
