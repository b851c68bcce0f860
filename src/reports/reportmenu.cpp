#include "reports/reportmenu.h"

#include "core/globals.h"
#include "platform/ui/menuopeners.h"
#include "reports/c_sTax.h"
#include "reports/crPro.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_sn2.h"

#include <QWidget>

void addReportOpeners(MenuOpeners &openers)
{
    // A new window for every click, after the mode global it copies.
    openers.add("mmrep_in_stock", [](WindowHost &host) {
        G.BuySaleMode = QStringLiteral("0");
        host.openChild(new Trbuy_sale_lod);
    });
    openers.add("mmrep_out_stock", [](WindowHost &host) {
        G.BuySaleMode = QStringLiteral("1");
        host.openChild(new Trbuy_sale_lod);
    });
    openers.add("mmrep_tax_in_stock", [](WindowHost &host) {
        G.TaxReportMode = 0;
        host.openChild(new TsTax);
    });
    openers.add("mmrep_tax_out_stock", [](WindowHost &host) {
        G.TaxReportMode = 1;
        host.openChild(new TsTax);
    });
    openers.add("mmrep_out_stock_sn2", [](WindowHost &host) {
        G.SaleListMode = QStringLiteral("1");
        host.openChild(new Trbuy_sale_sn2);
    });
    // Hidden in the menu; reached where the item is shown.
    openers.add("mmrep_out_stock_date", [](WindowHost &host) {
        G.SaleListMode = QStringLiteral("1");
        host.openChild(new Trbuy_sale_name);
    });
    // Hidden in the menu as well; its server comes from the installation's
    // settings file.
    openers.add("N39",
                [](WindowHost &host) { host.openChild(new TrPro(MovementServer::fromSettings(G.AppPath))); });
}
