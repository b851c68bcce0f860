/*
 * Runs the search again once printing is over, through process().
 */
#include "reports/crepsupply.h"

void Trepsupply::afterPrint()
{
    process();
}
