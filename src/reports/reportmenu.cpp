#include "reports/reportmenu.h"

#include "core/globals.h"
#include "platform/ui/menuopeners.h"
#include "platform/ui/runreport.h"
#include "reports/cBest_Buy.h"
#include "reports/cPoint.h"
#include "reports/cProfit.h"
#include "reports/cSaleR.h"
#include "reports/c_sTax.h"
#include "reports/cexpire_product.h"
#include "reports/crPro.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_sn2.h"
#include "reports/crepSale.h"
#include "reports/crep_attend.h"
#include "reports/crep_attend_subject.h"
#include "reports/crep_booking.h"
#include "reports/crep_history_group.h"
#include "reports/crep_history_na.h"
#include "reports/crep_history_pro.h"
#include "reports/crep_history_pro2.h"
#include "reports/crep_history_supply.h"
#include "reports/crep_point.h"
#include "reports/crepcust.h"
#include "reports/crepsupply.h"
#include "reports/crsale_partial.h"
// The stock card, inventory cost and profit windows.
#include "reports/crStock_Card.h"
#include "reports/crep_product_cost.h"
#include "reports/crep_profit.h"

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
    openers.add("mmsalecom", [](WindowHost &host) { host.openChild(new TfSaleR); });
    // Hidden and disabled in the menu: reached from tests only.
    openers.add("mmrep_booking", [](WindowHost &host) { host.openChild(new Trep_booking); });
    openers.add("mmsale_partial", [](WindowHost &host) {
        G.BuySaleMode = QStringLiteral("1");
        host.openChild(new Trsale_partial);
    });
    openers.add("mmrep_in_out", [](WindowHost &host) { host.openChild(new Tprofit); });
    // The ranking copies its mode when it is created.
    openers.add("mmrep_best_sale", [](WindowHost &host) {
        G.BestReportMode = 1;
        host.openChild(new TBest_Buy);
    });
    openers.add("mmrep_best_buy", [](WindowHost &host) {
        G.BestReportMode = 0;
        host.openChild(new TBest_Buy);
    });
    openers.add("mmrep_expire", [](WindowHost &host) { host.openChild(new Texpire_product); });
    openers.add("mmrep_cust", [](WindowHost &host) { host.openChild(new Trepcust); });
    openers.add("mmrep_customer", [](WindowHost &host) { host.openChild(new Trepcust); });
    openers.add("mmrep_supply", [](WindowHost &host) { host.openChild(new Trepsupply); });
    // No window: the listing goes straight to its preview.
    openers.add("mmrep_sale_per", [](WindowHost &host) {
        runReport(std::make_unique<TrepSale>(), RunMode::Preview, host.ownerWindow());
    });
    // The history windows: the purchase/sale choice is each window's own,
    // no mode global.
    openers.add("mmrep_ana_name", [](WindowHost &host) { host.openChild(new Trep_history_pro); });
    openers.add("mmrep_ana_group_supply", [](WindowHost &host) { host.openChild(new Trep_history_supply); });
    openers.add("mmrep_ana_group", [](WindowHost &host) { host.openChild(new Trep_history_group); });
    openers.add("mmrep_ana_cust", [](WindowHost &host) { host.openChild(new Trep_history_na); });
    openers.add("mmin_class", [](WindowHost &host) { host.openChild(new Trep_history_pro2); });
    openers.add("mmrep_attend", [](WindowHost &host) { host.openChild(new Trep_attend); });
    openers.add("N14", [](WindowHost &host) { host.openChild(new Trep_attend_subject); });
    // Each window keeps its scratch rows under its own desk key.
    openers.add("mmrep_member_point", [](WindowHost &host) { host.openChild(new Trep_point); });
    openers.add("mmrep_point", [](WindowHost &host) { host.openChild(new TPoint); });
    // The stock card, inventory cost and profit windows set no mode global.
    openers.add("mmrep_stockcard", [](WindowHost &host) { host.openChild(new TrStock_Card); });
    openers.add("mmcost_of_inventory", [](WindowHost &host) { host.openChild(new Trep_product_course); });
    openers.add("mmrep_profit", [](WindowHost &host) { host.openChild(new Trep_profit); });
}
