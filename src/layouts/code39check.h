#pragma once

#include <QString>

// Code 39 with its modulo-43 check character appended, for the barcodes
// printed "with automatic check digit". Lower-case letters count as the
// capitals they print as. A code holding a character outside the Code 39
// set is given back unchanged: the barcode library decides what it prints.
QString withCode39CheckCharacter(const QString &code);
