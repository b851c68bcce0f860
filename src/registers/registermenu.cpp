#include "registers/registermenu.h"

#include "core/globals.h"
#include "platform/ui/menuopeners.h"
#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_How.h"
#include "registers/cRef_Part_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"
#include "registers/cRef_declare.h"
#include "registers/cexport_product.h"
#include "registers/cfscale.h"
#include "registers/cfscale_mix.h"
#include "registers/cfsuit_product.h"
#include "registers/cref_point.h"
#include "registers/csearch.h"

namespace {
// The registers are top-level windows of their own, opened here in their
// normal mode (no document window waits for a hand-back).
void showRegister(QWidget *w)
{
    w->show();
    w->raise();
}
} // namespace

void addRegisterOpeners(MenuOpeners &openers)
{
    openers.add("mmref_customer", [](WindowHost &host) {
        G.CustPickMode = QStringLiteral("0");
        showRegister(new TRef_Cust_Sql(host.ownerWindow()));
    });
    openers.add("mmref_supply",
                [](WindowHost &host) { showRegister(new TRef_Supply_Sql(host.ownerWindow())); });
    openers.add("mmref_sale", [](WindowHost &host) {
        G.SalePickMode = QStringLiteral("0");
        showRegister(new TRef_Sale_Sql(host.ownerWindow()));
    });
    // The product register and the price levels are MDI children, a new
    // one for each click.
    openers.add("mmref_product", [](WindowHost &host) {
        G.PartMode = 1;
        host.openChild(new TRef_Part_Sql);
    });
    openers.add("mmref_scale", [](WindowHost &host) { host.openChild(new Tfscale); });
    // The sets: a modal window that frees itself when closed.
    openers.add("mmproduct_group", [](WindowHost &host) {
        auto *sets = new Tfsuit_product(host.ownerWindow());
        sets->setWindowModality(Qt::ApplicationModal);
        sets->show();
    });
    // The small product windows: a new MDI child per click (the menu table
    // keeps its hidden items hidden).
    openers.add("mmref_how", [](WindowHost &host) { host.openChild(new TRef_How); });
    openers.add("mmref_scale_mix", [](WindowHost &host) { host.openChild(new Tfscale_mix); });
    openers.add("mmsearch", [](WindowHost &host) { host.openChild(new Tsearch); });
    openers.add("mmref_short", [](WindowHost &host) { host.openChild(new TRef_declare); });
    openers.add("mmref_point", [](WindowHost &host) { host.openChild(new Tref_point); });
    openers.add("mmrep_pro", [](WindowHost &host) { host.openChild(new Texport_product); });
}
