#include "labels/labelmenu.h"

#include "labels/cprint_barcode.h"
#include "platform/ui/menuopeners.h"

void addLabelOpeners(MenuOpeners &openers)
{
    // A new window for every click.
    openers.add("mmprint_barcode", [](WindowHost &host) { host.openChild(new Tprint_barcode); });
}
