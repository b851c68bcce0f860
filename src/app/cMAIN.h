#pragma once

#include "platform/ui/menuopeners.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;

// The main window: the MDI frame that every work window opens in, with the
// main menu built from the menu table (mainmenu.h). Its creation runs the
// start-up steps; until a user logs in only the items that need no login
// are enabled.
class TMAIN : public QMainWindow, public WindowHost
{
    Q_OBJECT
public:
    explicit TMAIN(const QString &workingFolder, QWidget *parent = nullptr);
    ~TMAIN() override;

    // The one main window (the program-wide reference MAIN); nullptr
    // before it is created.
    static TMAIN *instance();

    // True when start-up found the database unusable: the program ends
    // without showing the window.
    bool endRequested() const { return mEndRequested; }
    QMdiArea *mdiArea() const { return mMdi; }

    static QString thaiTitle();
    static QString englishTitle();

    void DisableWorkMenus();
    void ApplyEnglishMenuCaptions();
    // After a login: every right-bound item follows the user's rights.
    void applyRights(const std::array<int, 30> &rights) override;
    void disableWorkMenus() override;
    QWidget *ownerWindow() override;

    // The menu item's action, by its name in the menu table.
    QAction *action(const QString &name) const;
    // Runs the item as a click does (the item's enabled state aside).
    void trigger(const QString &name);

    // The four document windows, at most one of each.
    enum class DocumentWindow { Mobile, Instock, MoveOrder, CreditNote };
    using WindowFactory = std::function<QWidget *()>;
    // Where a document window comes from; the window sets and clears its
    // own open flag. Without a factory its items do nothing.
    void setDocumentWindowFactory(DocumentWindow which, WindowFactory factory);
    QWidget *documentWindow(DocumentWindow which) const;

    // Shows a window as an MDI child (modeless); it frees itself on close.
    QWidget *openChild(QWidget *window) override;

    static QString documentOpenMessage();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct DocumentSlot
    {
        QPointer<QWidget> window;
        bool *openFlag = nullptr;
        WindowFactory factory;
    };

    void buildMenu();
    void wireEffects();
    void on(const char *item, std::function<void()> effect);
    void openDocument(DocumentWindow which, int kind, bool restoreWhenOpen);

    QMdiArea *mMdi;
    QString mWorkingFolder;
    bool mEndRequested = false;
    QHash<QString, QAction *> mActions;
    QHash<QString, std::function<void()>> mEffects;
    std::array<DocumentSlot, 4> mDocuments;
};
