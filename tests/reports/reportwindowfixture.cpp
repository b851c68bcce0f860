/*
 * Drives report windows from tests: finds their controls by name, sets periods, reads previews and
 * tries menu items. Windows passed to open are tracked until TearDown, while those opened through
 * a menu belong to the ReportHost.
 */
#include "reportwindowfixture.h"

#include "platform/report/report.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/thaidatebox.h"
#include "reports/reportmenu.h"

#include <QApplication>
#include <QPushButton>

void ReportWindowTest::TearDown()
{
    // The windows go before the database they read from. A QPointer turns null when its window has
    // already been deleted, so nothing is deleted twice.
    for (QPointer<QWidget> &w : mWindows)
        delete w.data();
    mWindows.clear();
    ReportDataTest::TearDown();
}

bool ReportWindowTest::enabled(QWidget *w, std::initializer_list<const char *> names)
{
    bool all = true;
    for (const char *n : names)
        all = all && child<QPushButton>(w, n)->isEnabled();
    return all;
}

bool ReportWindowTest::disabled(QWidget *w, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (child<QPushButton>(w, n)->isEnabled())
            return false;
    return true;
}

void ReportWindowTest::period(QWidget *w, const char *begin, const char *end)
{
    child<ThaiDateBox>(w, "DateTimePicker1")->setDateText(QLatin1String(begin));
    child<ThaiDateBox>(w, "DateTimePicker2")->setDateText(QLatin1String(end));
}

QStringList shownPreviewTexts()
{
    PreviewWindow *preview = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(top); p && p->isVisible())
            preview = p;
    if (!preview)
        return {};
    const QStringList texts = preview->report().texts(0);
    preview->close();
    // Deferred deletions run at once, so a preview that deletes itself on closing is gone before
    // the next one is looked for. The texts were taken earlier for the same reason.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

void expectMenuOpens(ReportHost &host, std::initializer_list<MenuCase> cases)
{
    MenuOpeners openers;
    addReportOpeners(openers);
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.item);
        const MenuOpener *opener = openers.find(QLatin1String(c.item));
        ASSERT_NE(opener, nullptr);
        (*opener)(host);
        (*opener)(host);
        ASSERT_GE(host.opened.size(), 2u);
        // The host keeps both windows alive, so a reused address cannot hide or fake a second
        // window.
        EXPECT_NE(host.opened[host.opened.size() - 1].get(), host.opened[host.opened.size() - 2].get());
        EXPECT_EQ(host.opened.back()->windowTitle(), QString::fromUtf8(c.title));
    }
}
