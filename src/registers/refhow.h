#pragma once

#include "registers/registerdefinition.h"

// The description texts (table `how`): a code of at most 5 characters (the
// width of product.how_no), a type of use and four text lines: the amounts
// for the small, medium and large level and the frequency of use. A
// product names its text by how_no.
RegisterDefinition descriptionTextRegister();
