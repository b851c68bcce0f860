/*
 * Ties the names of menu items to functions that open the administration windows. Nothing is built
 * at registration; each function makes its window when it is called with the host. Login runs as a
 * dialog of its own, while the others are handed to the host as child windows.
 */
#include "admin/adminmenu.h"

#include "admin/cAboutMe.h"
#include "admin/cChoose_Database.h"
#include "admin/cCut_Tovalu.h"
#include "admin/cRef_Branch.h"
#include "admin/cRef_Office_Sql.h"
#include "admin/cRef_Print.h"
#include "admin/cRef_Sys_Sql.h"
#include "admin/ccheck_head.h"
#include "admin/cpassword_advance.h"
#include "platform/ui/menuopeners.h"

void addAdminOpeners(MenuOpeners &openers)
{
    openers.add("mmlogin1", [](WindowHost &host) { Tpassword_advance::create(host)->exec(); });
    openers.add("mmchoose_database", [](WindowHost &host) {
        if (auto *w = TChoose_Database::create())
            host.openChild(w);
    });
    openers.add("mmabout_about", [](WindowHost &host) {
        // create() gives null when the text of the box cannot be read. It has shown the error
        // itself by then, so nothing more is done here.
        if (auto *w = TAboutMe::create())
            host.openChild(w);
    });

    // Settings windows: a new MDI child per click.
    openers.add("mmCheck_Head", [](WindowHost &host) { host.openChild(new Tcheck_head); });
    openers.add("mmref_print", [](WindowHost &host) { host.openChild(new TRef_Print); });
    openers.add("N18", [](WindowHost &host) { host.openChild(new TRef_Branch); });
    openers.add("mmref_sys", [](WindowHost &host) { host.openChild(new TRef_Sys_Sql); });
    openers.add("mmref_office", [](WindowHost &host) { host.openChild(new TRef_Office_Sql); });
    openers.add("mmcut", [](WindowHost &host) { host.openChild(new TCut_Tovalu); });
}
