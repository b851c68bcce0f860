/*
 * Keeps Print and CSV disabled once the first search has finished.
 */
#include "reports/crepcust.h"

#include <QPushButton>

void Trepcust::afterFirstSearch()
{
    printButton()->setEnabled(false);
    csvButton()->setEnabled(false);
}
