/*
 * Runs the main window: it turns the menu table into actions, ties item names to effects and
 * enables items according to the user's rights. A click goes through trigger(), which looks the
 * name up in mEffects and runs what it finds, such as opening a help page or a document window.
 * mActions and mEffects are both keyed by the item names of the table, so buildMenu() has to run
 * before anything that enables or renames items. Document windows are tracked in four slots, and
 * openDocument() uses these to restore an open window or refuse a second one.
 */
#include "app/cMAIN.h"

#include "admin/adminmenu.h"
#include "app/mainmenu.h"
#include "app/quitquestion.h"
#include "app/startup.h"
#include "billing/billingmenu.h"
#include "billing/chequemenu.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "labels/labelmenu.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/text/language.h"
#include "platform/text/paths.h"
#include "platform/ui/helppicture.h"
#include "registers/registermenu.h"
#include "reports/reportmenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {
TMAIN *mainWindow = nullptr;
}

TMAIN *TMAIN::instance()
{
    return mainWindow;
}

TMAIN::TMAIN(const QString &workingFolder, QWidget *parent)
    : QMainWindow(parent), mMdi(new QMdiArea(this)), mWorkingFolder(workingFolder)
{
    // Set before start-up, so instance() already answers while runStartup() is running.
    mainWindow = this;
    setObjectName(QStringLiteral("MAIN"));
    setCentralWidget(mMdi);
    setWindowTitle(thaiTitle());
    // openDocument() dereferences these flags without a test, so every slot gets its flag before a
    // menu item can fire.
    mDocuments[size_t(DocumentWindow::Mobile)].openFlag = &G.MobileOpen;
    mDocuments[size_t(DocumentWindow::Instock)].openFlag = &G.InstockOpen;
    mDocuments[size_t(DocumentWindow::MoveOrder)].openFlag = &G.MoveOrderOpen;
    mDocuments[size_t(DocumentWindow::CreditNote)].openFlag = &G.CreditNoteOpen;
    buildMenu();
    wireEffects();
    // Looks actions up without a null test, so it must come after buildMenu().
    DisableWorkMenus();

    const StartupResult started = runStartup(workingFolder);
    // appFile() reads G.AppPath at the moment of the call, so the path is built from the value in
    // force after start-up.
    HelpPicture::setPictureFile(appFile(QStringLiteral("pict_help.jpg")));
    // The constructor cannot stop the program itself; it leaves the wish in endRequested() for its
    // creator to act on.
    mEndRequested = started.outcome == StartupResult::EndProgram;
    if (started.englishCaptions)
        ApplyEnglishMenuCaptions();
}

TMAIN::~TMAIN()
{
    // If a newer window has taken over the pointer, it is left alone.
    if (mainWindow == this)
        mainWindow = nullptr;
}

QString TMAIN::thaiTitle()
{
    return QStringLiteral(" Velbro  Kadrilo 5.0  โปรแกรมบริหารสถาบันกวดวิชา และสอนพิเศษ");
}

QString TMAIN::englishTitle()
{
    return QStringLiteral(" Velbro  Kadrilo 5.0");
}

QString TMAIN::documentOpenMessage()
{
    return QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น");
}

// Walks the flat table once and derives the tree from the levels. For levels 0, 1, 2, 1 the first
// two items become menus, the third an entry of the second, and the fourth an entry of the first.
// This relies on parents standing directly before their children, and on items with children
// having a level from 0 to 2, since open has three places.
void TMAIN::buildMenu()
{
    const auto &items = MainMenu::items();
    // The open menu of each level while walking the tree in order.
    std::array<QMenu *, 3> open{};
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemDef &item = items[i];
        // An item is a submenu exactly when the next row lies deeper; the last row never is.
        const bool hasChildren = i + 1 < items.size() && items[i + 1].level > item.level;
        const QString caption = MainMenu::caption(item, false);
        QAction *action = nullptr;
        if (hasChildren) {
            QMenu *menu = item.level == 0 ? menuBar()->addMenu(caption)
                                          : open[size_t(item.level - 1)]->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(item.name));
            open[size_t(item.level)] = menu;
            // Submenus are stored by their own action too, so enabling, hiding and renaming work
            // the same for menus and plain entries.
            action = menu->menuAction();
        } else if (item.level == 0) {
            action = menuBar()->addAction(caption);
        } else {
            action = open[size_t(item.level - 1)]->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(item.name));
        if (caption.isEmpty()) // the picture-only item
            action->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
        action->setVisible(!item.hidden);
        const QString name = QString::fromLatin1(item.name);
        mActions.insert(name, action);
        // Only leaves are connected; a submenu merely unfolds. The name is captured by value
        // because it outlives this loop.
        if (!hasChildren)
            connect(action, &QAction::triggered, this, [this, name] { trigger(name); });
    }
}

QAction *TMAIN::action(const QString &name) const
{
    return mActions.value(name);
}

// An unknown name, or one with an empty effect, does nothing.
void TMAIN::trigger(const QString &name)
{
    const auto effect = mEffects.find(name);
    if (effect != mEffects.end() && *effect)
        (*effect)();
}

void TMAIN::on(const char *item, std::function<void()> effect)
{
    // There is one effect per name: inserting again under the same name replaces the earlier one.
    mEffects.insert(QString::fromLatin1(item), std::move(effect));
}

void TMAIN::DisableWorkMenus()
{
    for (const MenuItemDef &item : MainMenu::items())
        if (MainMenu::disabledUntilLogin(item))
            mActions.value(QString::fromLatin1(item.name))->setEnabled(false);
}

// The WindowHost interface's way to the same step, for callers that know only the host.
void TMAIN::disableWorkMenus()
{
    DisableWorkMenus();
}

QWidget *TMAIN::ownerWindow()
{
    return this;
}

void TMAIN::applyRights(const std::array<int, 30> &rights)
{
    // Items that need no login are skipped and keep their state. The others are set both ways, so
    // a second login also takes away what the new user lacks.
    for (const MenuItemDef &item : MainMenu::items())
        if (MainMenu::disabledUntilLogin(item))
            mActions.value(QString::fromLatin1(item.name))
                ->setEnabled(MainMenu::enabledByRights(item, rights));
}

void TMAIN::ApplyEnglishMenuCaptions()
{
    // Without this test a direct call would put English captions into a Thai session. Items with
    // no English text keep the caption they have.
    if (!G.english())
        return;
    setWindowTitle(englishTitle());
    for (const MenuItemDef &item : MainMenu::items())
        if (item.english)
            mActions.value(QString::fromLatin1(item.name))->setText(QString::fromUtf8(item.english));
}

void TMAIN::setDocumentWindowFactory(DocumentWindow which, WindowFactory factory)
{
    mDocuments[size_t(which)].factory = std::move(factory);
}

QWidget *TMAIN::documentWindow(DocumentWindow which) const
{
    return mDocuments[size_t(which)].window;
}

QWidget *TMAIN::openChild(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A window that placed itself keeps its corner in the MDI area, which
    // otherwise places every new child by itself.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    // Read before addSubWindow(), because reparenting the window changes what pos() means.
    const QPoint corner = window->pos();
    QMdiSubWindow *sub = mMdi->addSubWindow(window);
    if (placed)
        sub->move(corner);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    window->show();
    return window;
}

// Opens the slot's window, or deals with the one already there. With the Mobile window open,
// mmoutstock (kind 1, restore) brings it forward, while mmquotation (kind 7, no restore) shows the
// message and leaves G.DocKind as it was. Slots are independent: an open Instock window does not
// stop a Mobile one.
void TMAIN::openDocument(DocumentWindow which, int kind, bool restoreWhenOpen)
{
    DocumentSlot &slot = mDocuments[size_t(which)];
    // Both must hold: the flag belongs to the window itself, and the QPointer turns null once the
    // window is deleted.
    if (*slot.openFlag && slot.window) {
        if (!restoreWhenOpen) {
            Messages::info(documentOpenMessage());
            return;
        }
        // Inside the MDI area the parent is the sub-window frame, and it is the frame that has to
        // be restored from minimized.
        QWidget *frame = slot.window->parentWidget() ? slot.window->parentWidget() : slot.window.data();
        frame->showNormal();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(frame))
            mMdi->setActiveSubWindow(sub);
        return;
    }
    if (!slot.factory)
        return;
    // Set before the factory runs, so that the new window can read its kind while being
    // constructed.
    G.DocKind = kind;
    slot.window = slot.factory();
    // A factory may return null; then nothing is shown and the slot stays empty.
    if (slot.window)
        openChild(slot.window);
}

void TMAIN::wireEffects()
{
    // The effects below capture this helper by value, since the local is gone when a click
    // arrives.
    auto openPage = [this](const QString &relative) {
        Shell::openWithDefault(Paths::join(mWorkingFolder, relative));
    };
    on("Serv", [openPage] { openPage(QStringLiteral("Product\\product.html")); });
    on("N17", [] { ShowHelpVideoOverAll(); });
    on("BackupRestore1", [] { ShowHelpVideoBackup(); });
    on("CannotReadThai1", [] {
        Messages::info(
            lang(QStringLiteral("หากอ่านภาษาไทยไม่ได้ กรุณาดูวิธีตั้งค่าภาษาไทยในคู่มือการใช้งาน (เมนู Help)"),
                 QStringLiteral("If Thai text cannot be read, see the Manual (Help menu) on setting up "
                                "Thai fonts and language.")));
    });
    // close() leads to closeEvent(), so this item asks the same question as the window's close
    // button.
    on("mmEXIT", [this] { close(); });

    on("mmoutstock", [this] { openDocument(DocumentWindow::Mobile, 1, true); });
    on("mmbooking", [this] { openDocument(DocumentWindow::Mobile, 9, false); });
    on("mmquotation", [this] { openDocument(DocumentWindow::Mobile, 7, false); });
    on("mminstock", [this] { openDocument(DocumentWindow::Instock, 3, true); });
    on("mmorder", [this] { openDocument(DocumentWindow::Instock, 5, false); });
    on("mmin_from_order", [this] { openDocument(DocumentWindow::MoveOrder, 3, true); });
    on("mmcredit_note", [this] { openDocument(DocumentWindow::CreditNote, 0, true); });

    on("mmbook", [openPage] { openPage(QStringLiteral("glenfold_book\\index.html")); });
    on("N881161", [openPage] { openPage(QStringLiteral("paper\\paper_long_6.html")); });
    on("N881131", [openPage] { openPage(QStringLiteral("paper\\paper_long_3.html")); });
    on("N88553A41", [openPage] { openPage(QStringLiteral("paper\\paper_short_3.html")); });
    on("mmlan", [openPage] { openPage(QStringLiteral("ODBC_SQLite\\index.html")); });
    on("MSSQL1", [openPage] { openPage(QStringLiteral("admin\\index.html")); });
    on("ODBC1", [openPage] { openPage(QStringLiteral("Odbc_PostgreSQL\\index.html")); });
    on("LAN2", [openPage] { openPage(QStringLiteral("Host_PostgreSQL\\index.html")); });

    // The windows of the subsystems.
    MenuOpeners openers;
    // Each call adds its subsystem's openers to the same collection, which the loop below matches
    // against the menu table.
    addAdminOpeners(openers);
    addRegisterOpeners(openers);
    addBillingOpeners(openers);
    addChequeOpeners(openers);
    addLabelOpeners(openers);
    addReportOpeners(openers);
    // Only names present in the table are wired. The opener is copied into the lambda because
    // openers is destroyed when this method returns.
    for (const MenuItemDef &item : MainMenu::items())
        if (const MenuOpener *opener = openers.find(QString::fromLatin1(item.name)))
            on(item.name, [this, open = *opener] { open(*this); });

    // Mode globals that the windows behind these items read when created.
    on("mmrep_best_buy", [] { G.BestReportMode = 0; });
    on("mmrep_best_sale", [] { G.BestReportMode = 1; });
    on("mmrep_in_stock", [] { G.BuySaleMode = QStringLiteral("0"); });
    on("mmrep_out_stock", [] { G.BuySaleMode = QStringLiteral("1"); });
    on("mmrep_tax_in_stock", [] { G.TaxReportMode = 0; });
    on("mmrep_tax_out_stock", [] { G.TaxReportMode = 1; });
    on("mmrep_out_stock_date", [] { G.SaleListMode = QStringLiteral("1"); });
    on("mmrep_out_stock_sn2", [] { G.SaleListMode = QStringLiteral("1"); });
    on("mmsale_partial", [] { G.BuySaleMode = QStringLiteral("1"); });
}

// With the kadriloEnding property set, the || stops before confirm(), so no question appears. A
// declined question ignores the event, which keeps the window open.
void TMAIN::closeEvent(QCloseEvent *event)
{
    // endProgram() closes without the question.
    if (property("kadriloEnding").toBool() ||
        QuitQuestion::confirm(G.SysSettings.LANGQUE, G.AppPath, QDate::currentDate())) {
        event->accept();
        return;
    }
    event->ignore();
}
