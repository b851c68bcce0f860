#include "billing/chequemenu.h"

#include "billing/cprn_cheque.h"
#include "platform/ui/menuopeners.h"

void addChequeOpeners(MenuOpeners &openers)
{
    // A new window for every click.
    openers.add("mmprint_cheque", [](WindowHost &host) { host.openChild(new Tprn_cheque); });
}
