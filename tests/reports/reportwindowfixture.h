#pragma once

#include "platform/ui/menuopeners.h"
#include "reportsfixture.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

class QPushButton;

// The texts of the first page of the preview window that is showing, which
// is then closed; empty when none shows.
QStringList shownPreviewTexts();

// Report windows on the report documents: windows opened by a test are
// freed at its end; children are found by name.
class ReportWindowTest : public ReportDataTest
{
protected:
    void TearDown() override;

    template <class T> T *open(T *window)
    {
        mWindows.emplace_back(window);
        window->show();
        return window;
    }
    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool enabled(QWidget *w, std::initializer_list<const char *> names);
    static bool disabled(QWidget *w, std::initializer_list<const char *> names);
    static void period(QWidget *w, const char *begin, const char *end);
    static QStringList previewTexts() { return shownPreviewTexts(); }

    std::vector<QPointer<QWidget>> mWindows;
};

// A menu item and the title of the window it opens.
struct MenuCase
{
    const char *item;
    const char *title;
};

// A main window for the menu openers: it shows what they open and keeps it.
class ReportHost : public WindowHost
{
public:
    QWidget *openChild(QWidget *window) override
    {
        opened.emplace_back(window);
        window->show();
        return window;
    }
    QWidget *ownerWindow() override { return nullptr; }
    void applyRights(const std::array<int, 30> &) override {}
    void disableWorkMenus() override {}
    std::vector<std::unique_ptr<QWidget>> opened;
};

// Clicks each item of the report menu twice on `host`: two new windows with
// the item's title.
void expectMenuOpens(ReportHost &host, std::initializer_list<MenuCase> cases);
