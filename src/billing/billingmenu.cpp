#include "billing/billingmenu.h"

#include "billing/cP_Bill.h"
#include "billing/cR_Bill.h"
#include "platform/ui/menuopeners.h"

void addBillingOpeners(MenuOpeners &openers)
{
    // A new MDI child for each click.
    openers.add("mmpbill", [](WindowHost &host) { host.openChild(new TP_Bill2); });
    openers.add("mmrbill", [](WindowHost &host) { host.openChild(new TR_Bill); });
}
